/*
 * Runs the whole checker in the test's own thread and compares what a person would have seen with
 * what was expected: boxes, log, button text and opened pages, along with the files left behind.
 * RunChecker blocks until the checker closes, so the server's reply and the answers to the boxes
 * have to be set before it. The stop tests need something to happen in the middle of a run, so a
 * second thread plays the person while the server holds the download halfway.
 */
#include "CheckerFixture.h"
#include "UpdateMessages.h"
#include "UpdateState.h"
#include "UpdateWorker.h"

#include <thread>

namespace {

using Texts = std::vector<std::string>;

const std::string Checking = UpdateMessage(TextChecking);
const std::string Success = UpdateMessage(TextSuccess);

class UpdateCheckerTest : public CheckerFixture
{
};

TEST_F(UpdateCheckerTest, NewerVersionOffersTheUpdatePage)
{
    ServeVersionFile(ServerVersionFile(5));
    Answer(UpdateMessage(TextNewVersion), IDYES);

    EXPECT_EQ(RunChecker(), 0);

    const std::vector<ShownBox> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, UpdateMessage(TextNewVersion));
    // The type also carries icon and default-button bits; the mask leaves only the set of buttons.
    EXPECT_EQ(boxes[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    // The download's success follows the first line without a break.
    EXPECT_EQ(boxes[0].log, Checking + Success);
    EXPECT_EQ(boxes[0].button, "Stop");
    EXPECT_EQ(OpenedPages(), Texts{server->Url(std::string(ServerFolder) + "/update.htm")});
    EXPECT_EQ(server->RequestedPaths(), Texts{std::string(ServerFolder) + "/update.ini"});
    EXPECT_EQ(ReadFileBytes(ProgramFile("update.ini")), ServerVersionFile(5));
    // The window wears the editor's icon.
    WNDCLASSA windowClass;
    // The class can still be queried after the window has closed, because it stays registered with
    // the process.
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "Update", &windowClass));
    EXPECT_NE(windowClass.hIcon, nullptr);
}

// Older versions compare as equal ones do (see the comparison table); each
// run of the checker costs seconds under Wine, so one run stands for both.
TEST_F(UpdateCheckerTest, SameVersionSaysUpToDate)
{
    ServeVersionFile(ServerVersionFile(4));

    EXPECT_EQ(RunChecker(), 0);

    const std::vector<ShownBox> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, UpdateMessage(TextUpToDate));
    EXPECT_EQ(boxes[0].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes[0].log, Checking + Success + UpdateMessage(TextUpToDate) + "\r\n");
    EXPECT_TRUE(OpenedPages().empty());
}

TEST_F(UpdateCheckerTest, NewMajorVersionPageIsOfferedOnlyWhenItIsAWebPage)
{
    const std::string refused = RefusedWebPageText;
    char question[1024];
    // The message is a format with a place for the major version. wsprintfA writes at most 1024
    // characters, which is the size of this buffer.
    wsprintfA(question, UpdateMessage(TextNewMajorVersion), 2);
    struct Case
    {
        const char* purchase;
        Texts boxes;
        Texts opened;
    };
    // Major version 1 isn't new, and a new one without an address is passed over in silence. An
    // upper-case scheme counts as a web page and is opened just as written, while a local path
    // brings the refusal box and opens nothing.
    const Case cases[] = {
        {"new_major_version=1\r\nnew_major_version_web=http://www.vantorel.com/v1\r\n", {}, {}},
        {"new_major_version=2\r\nnew_major_version_web=\r\n", {}, {}},
        {"new_major_version=2\r\nnew_major_version_web=HTTPS://www.vantorel.com/v2\r\n", {question},
         {"HTTPS://www.vantorel.com/v2"}},
        {"new_major_version=2\r\nnew_major_version_web=C:\\Windows\\notepad.exe\r\n", {refused}, {}},
    };
    Answer(question, IDYES);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchase);
        ServeVersionFile(ServerVersionFile(4, c.purchase));
        // The records grow over the whole test, so the counts taken here mark where this run's
        // entries begin.
        const size_t boxesBefore = Boxes().size();
        const size_t pagesBefore = OpenedPages().size();

        EXPECT_EQ(RunChecker(), 0);

        const Texts texts = BoxTexts();
        // Server version 4 first brings the up-to-date box, which the + 1 skips. In the third case
        // boxesBefore is 2, so index 2 is that box and index 3 the question.
        const Texts afterUpToDate(texts.begin() + boxesBefore + 1, texts.end());
        EXPECT_EQ(afterUpToDate, c.boxes);
        const Texts pages = OpenedPages();
        EXPECT_EQ(Texts(pages.begin() + pagesBefore, pages.end()), c.opened);
        // The button reads "Ok" once the versions are compared.
        if (!c.boxes.empty()) {
            EXPECT_EQ(Boxes().back().button, "Ok");
        }
    }
}

TEST_F(UpdateCheckerTest, UnreachableServerIsToldAndTheCheckerCloses)
{
    ServeVersionFile("", 404);

    EXPECT_EQ(RunChecker(), 0);

    const std::vector<ShownBox> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, UpdateMessage(TextServerUnreachableBox));
    // A failure starts on a new line after the first text, whereas the success text follows it
    // directly.
    EXPECT_EQ(boxes[0].log, Checking + "\r\n" + UpdateMessage(TextServerUnreachable) + "\r\n");
    EXPECT_EQ(boxes[0].button, "Ok");
    EXPECT_EQ(ProgramFiles(), Texts{"version.ini"});
}

TEST_F(UpdateCheckerTest, UnreadableServerFileEndsTheCheck)
{
    // The file lacks a version number but has purchase lines that would otherwise offer a page.
    // The single error box shows that the check ends before they are used.
    ServeVersionFile("[Info]\r\nname=x\r\n[PurchaseInfo]\r\nnew_major_version=2\r\n"
                     "new_major_version_web=http://www.vantorel.com/v2\r\n");

    EXPECT_EQ(RunChecker(), 0);

    EXPECT_EQ(BoxTexts(), Texts{UpdateMessage(TextServerFileError)});
    EXPECT_TRUE(OpenedPages().empty());
}

// Presses Stop the way the button's click does, once the server holds the
// download in the middle of the body.
void PressStopDuringTheDownload(LocalHttpServer& server)
{
    // The hold proves that the download is under way and can't finish before the server is
    // released.
    ASSERT_TRUE(server.WaitUntilHeld(20000));
    PostMessageA(updateWindow, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(updateButton));
    // A sent message is answered only after the click above has been handled.
    DWORD_PTR unused;
    // WM_NULL asks for no action, and the limit of 20 seconds keeps a hung window from blocking
    // this thread for good.
    SendMessageTimeoutA(updateWindow, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &unused);
    server.Release();
}

// The padding makes the body longer than 30000 bytes whatever the text, so a hold after 15000 is
// sure to fall inside it.
HttpReply HeldVersionFile(const std::string& text)
{
    HttpReply reply;
    reply.body = text + std::string(30000, ';');
    reply.hold = HttpReply::Hold::InBody;
    reply.holdAfterBytes = 15000;
    return reply;
}

TEST_F(UpdateCheckerTest, StopAnsweredNoLetsTheCheckGoOn)
{
    // No answer is set for the stop question, so the fixture answers No; the up-to-date box for
    // version 4 then shows that the download was completed and compared.
    server->Serve(std::string(ServerFolder) + "/update.ini", HeldVersionFile(ServerVersionFile(4)));

    std::thread person([this] { PressStopDuringTheDownload(*server); });
    EXPECT_EQ(RunChecker(), 0);
    person.join();

    EXPECT_EQ(BoxTexts(), (Texts{UpdateMessage(TextConfirmStop), UpdateMessage(TextUpToDate)}));
}

TEST_F(UpdateCheckerTest, StopAnsweredYesClosesAndLeavesNoVersionFile)
{
    // Version 5 would bring the new-version box if the check went on, so its absence shows that
    // the stop came before the comparison.
    server->Serve(std::string(ServerFolder) + "/update.ini", HeldVersionFile(ServerVersionFile(5)));
    Answer(UpdateMessage(TextConfirmStop), IDYES);

    std::thread person([this] { PressStopDuringTheDownload(*server); });
    EXPECT_EQ(RunChecker(), 0);
    // Joined before the results are read; a std::thread destroyed while still joinable would end
    // the whole test program.
    person.join();

    EXPECT_EQ(BoxTexts(), Texts{UpdateMessage(TextConfirmStop)});
    EXPECT_EQ(ProgramFiles(), Texts{"version.ini"});
    EXPECT_EQ(updateStatus, -1);
}

} // namespace
