/*
 * Sends the frame its File and Help commands and checks which document is left open, what was
 * asked and what was started; the last test covers the parsing of a command line path. Before a
 * command, answer holds the reply to message boxes and chosenFile the result of a file dialog,
 * empty for Cancel. Afterwards questions and fileDialogs tell what the user saw. Both add up from
 * command to command, so a test clears them where it counts afresh. Starting programs and opening
 * pages go through PlatformHooks, which tests replace with recorders.
 */
#include "MainFrameSuite.h"

#include "CommandLinePath.h"
#include "DialogDriving.h"
#include "DialogIds.h"
#include "FileFunctions.h"
#include "IniStore.h"
#include "MainFrameIds.h"
#include "ModalDialogScript.h"

#include <fstream>
#include <iterator>

namespace {

const std::string SavePrompt = "Do you want to save changes?";

// Binary mode keeps line ends and control bytes as they are, so two files can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class FileCommandsTest : public MainFrameSuite
{
protected:
    int ObjectCount() const { return canvasView->objects.GetCount(); }
    bool IsModified() const { return SendCanvasCommand(CanvasCommand::QueryModified, 0) != 0; }
    std::string Title() const { return WindowText(frame.hwnd); }
    bool SaveButtonGreyed() const
    {
        return frame.GetAppToolBar()->GetItemState(ID_FILE_SAVE, ItemLookup::ByCommand) == ToolBarItemState::Disabled;
    }

    // Opens the logo at path, giving up any changes of the open one.
    void OpenUnchanged(const std::string& path)
    {
        // No is the reply if the open document has changes and the save prompt comes up.
        answer = IDNO;
        chosenFile = path;
        Send(ID_FILE_OPEN);
        ASSERT_STREQ(path.c_str(), documentPath);
        // Forgets the prompt and the dialog this opening may have caused, so that the test counts
        // only its own.
        questions.clear();
        fileDialogs = 0;
    }
};

TEST_F(FileCommandsTest, PromptedCommandsGiveUpTheDocumentOnlyWhenTheyFinish)
{
    Create();
    const std::string first = SaveLogo("first.vtl");
    const std::string other = SaveLogo("other.vtl");
    ASSERT_TRUE(folder.WriteBytes("broken.vtl", "not a logo"));
    const std::string broken = folder.PathOf("broken.vtl");
    const std::string fresh = folder.PathOf("fresh.vtl");
    // What the user does in the New logo dialog.
    enum class NewLogo
    {
        NotShown,
        Confirmed,
        Cancelled,
    };
    struct Case
    {
        const char* name;
        WORD command;
        int answer;
        std::string chosen;
        NewLogo newLogo;
        // From here on, what is expected after the command.
        std::string path;
        const char* title;
        int objects;
        bool modified;
        std::vector<std::string> messages;
    };
    // The object count tells which document is open: the changed first logo has 2, the other logo
    // 1 and a new one 0. With the damaged file the load fails after the user has said No, and
    // still the changed document must be there with both objects, so it may be given up only once
    // the new one has loaded. The Yes case stands last because it saves the change into first.vtl,
    // which the other cases need as it was.
    const Case cases[] = {
        {"New, Cancel", ID_FILE_NEW, IDCANCEL, "", NewLogo::NotShown, first, "first", 2, true, {SavePrompt}},
        {"New, No, dialog cancelled", ID_FILE_NEW, IDNO, "", NewLogo::Cancelled, first, "first", 2, true,
         {SavePrompt}},
        {"New, No", ID_FILE_NEW, IDNO, "", NewLogo::Confirmed, fresh, "fresh", 0, false, {SavePrompt}},
        {"Open, Cancel", ID_FILE_OPEN, IDCANCEL, other, NewLogo::NotShown, first, "first", 2, true, {SavePrompt}},
        {"Open, No, dialog cancelled", ID_FILE_OPEN, IDNO, "", NewLogo::NotShown, first, "first", 2, true,
         {SavePrompt}},
        {"Open, No, damaged file", ID_FILE_OPEN, IDNO, broken, NewLogo::NotShown, first, "first", 2, true,
         {SavePrompt, "Can not load file."}},
        {"Open, No, other logo", ID_FILE_OPEN, IDNO, other, NewLogo::NotShown, other, "other", 1, false,
         {SavePrompt}},
        {"New, Yes: saved, then new", ID_FILE_NEW, IDYES, "", NewLogo::Confirmed, fresh, "fresh", 0, false,
         {SavePrompt}},
    };
    for (const Case& c : cases) {
        // Each case starts again from the saved first logo, whatever document the case before left
        // open.
        OpenUnchanged(first);
        Modify();
        // Set after OpenUnchanged, which uses both variables for itself.
        answer = c.answer;
        chosenFile = c.chosen;
        // Put in place for every case, even where no dialog is expected: one that came by mistake
        // would be cancelled and noted by Ran instead of holding up the test. The name is typed
        // without an extension, yet the path expected is fresh.vtl.
        ModalDialogScript newLogo("New logo", [&](HWND dialog) {
            TypeInto(dialog, IDC_NEW_FILE_NAME, "fresh");
            TypeInto(dialog, IDC_NEW_LOCATION, (folder.Path() + "\\").c_str());
            ClickDialogButton(dialog, c.newLogo == NewLogo::Confirmed ? IDOK : IDCANCEL);
        });
        Send(c.command);
        EXPECT_EQ(c.newLogo != NewLogo::NotShown, newLogo.Ran()) << c.name;
        EXPECT_STREQ(c.path.c_str(), documentPath) << c.name;
        EXPECT_EQ(std::string("Vantorel : ") + c.title, Title()) << c.name;
        EXPECT_EQ(c.objects, ObjectCount()) << c.name;
        EXPECT_EQ(c.modified, IsModified()) << c.name;
        // Checks the order too: the save prompt comes before the message about the damaged file.
        EXPECT_EQ(c.messages, questions) << c.name;
    }
    // The Yes above saved the changed logo under its own name.
    EXPECT_NE(ReadBytes(other), ReadBytes(first));
}

TEST_F(FileCommandsTest, AnUntitledYesWhoseSaveFailsStopsTheCommand)
{
    Create();
    // The folder named missing is not created, so a save to this path has to fail.
    const std::string unreachable = folder.PathOf("missing\\logo.vtl");
    for (WORD command : {ID_FILE_NEW, ID_FILE_OPEN}) {
        Modify();
        // Counted after Modify and not given as a fixed number, because the second round changes
        // the same document again.
        const int objects = ObjectCount();
        questions.clear();
        fileDialogs = 0;
        answer = IDYES;
        chosenFile = unreachable;
        Send(command);
        EXPECT_EQ((std::vector<std::string>{SavePrompt, "Can't save file:\r\n" + unreachable}), questions) << command;
        // An Open dialog would be given the same chosen path, so the count is what shows that the
        // command stopped after the failed save.
        EXPECT_EQ(1, fileDialogs) << "only the save dialog, for " << command;
        EXPECT_STREQ("", documentPath) << command;
        // Both the current and the previous path must be as before; a failed save may not leave
        // its target in either.
        EXPECT_STREQ("", frame.previousDocumentPath) << command;
        EXPECT_EQ("Vantorel : Untitled", Title()) << command;
        EXPECT_EQ(objects, ObjectCount()) << command;
        EXPECT_TRUE(IsModified()) << command;
    }
}

TEST_F(FileCommandsTest, AFailedSaveSaysSoAndKeepsThePathAndTheChanges)
{
    Create();
    // The logo gets a folder of its own, so that it can be renamed away later while the document
    // is open.
    ASSERT_TRUE(CreateDirectoryA(folder.PathOf("work").c_str(), nullptr));
    const std::string logo = SaveLogo("work\\logo.vtl");
    OpenUnchanged(logo);
    Modify();

    const std::string unreachable = folder.PathOf("missing\\other.vtl");
    chosenFile = unreachable;
    Send(ID_FILE_SAVE_AS);
    EXPECT_EQ(std::vector<std::string>{"Can't save file:\r\n" + unreachable}, questions);
    // The dialog did return the other path, but a save that fails must not make it the document's.
    EXPECT_STREQ(logo.c_str(), documentPath);
    EXPECT_STREQ(logo.c_str(), frame.previousDocumentPath);
    EXPECT_EQ("Vantorel : logo", Title());

    // The document's own folder has gone: Save writes nowhere and says so.
    ASSERT_TRUE(MoveFileA(folder.PathOf("work").c_str(), folder.PathOf("moved").c_str()));
    questions.clear();
    fileDialogs = 0;
    Send(ID_FILE_SAVE);
    EXPECT_EQ(std::vector<std::string>{"Can't save file:\r\n" + logo}, questions);
    // A document with a name does not fall back to asking for another one when its save fails.
    EXPECT_EQ(0, fileDialogs);
    EXPECT_STREQ(logo.c_str(), documentPath);
    // The changes still count as unsaved, so a later Save can try again.
    EXPECT_TRUE(IsModified());
}

TEST_F(FileCommandsTest, SaveAsksForANameOnlyWhenThereIsSomethingToSave)
{
    Create();
    // Nothing changed: Save only beeps, and its button is greyed.
    EXPECT_TRUE(SaveButtonGreyed());
    // A path that could be written: had Save gone ahead, the file would now exist.
    chosenFile = folder.PathOf("never.vtl");
    Send(ID_FILE_SAVE);
    EXPECT_EQ(0, fileDialogs);
    EXPECT_EQ(FileAnswer::No, FileExists(chosenFile.c_str()));

    // An untitled logo whose save dialog is cancelled stays untitled.
    Modify();
    EXPECT_FALSE(SaveButtonGreyed());
    // Stands for Cancel in the save dialog.
    chosenFile.clear();
    Send(ID_FILE_SAVE);
    EXPECT_EQ(1, fileDialogs);
    EXPECT_STREQ("", documentPath);
    EXPECT_EQ("Vantorel : Untitled", Title());
    EXPECT_TRUE(IsModified());

    // Once named, the next Save writes there without asking.
    chosenFile = folder.PathOf("named.vtl");
    Send(ID_FILE_SAVE);
    EXPECT_STREQ(chosenFile.c_str(), documentPath);
    EXPECT_EQ("Vantorel : named", Title());
    EXPECT_FALSE(IsModified());
    EXPECT_TRUE(SaveButtonGreyed());
    Modify();
    Send(ID_FILE_SAVE);
    // The count was not cleared in this test: one dialog was cancelled and one gave the name, and
    // the last Save added none.
    EXPECT_EQ(2, fileDialogs);
    EXPECT_FALSE(IsModified());
    EXPECT_TRUE(questions.empty());
}

// The companion programs' starts, recorded instead of made.
struct StartRecord
{
    std::string program;
    std::string argument;
};
// At namespace scope because RecordStart is a plain function, with no object to keep them in.
std::vector<StartRecord> starts;
// What RecordStart returns: the command takes 0 as started and -1 as failed.
INT_PTR startAnswer = 0;

INT_PTR RecordStart(const char* program, const char* argument)
{
    starts.push_back({program, argument});
    return startAnswer;
}

TEST_F(FileCommandsTest, PrintAndUpdateStartTheirProgramFromTheProgramFolder)
{
    Create();
    Modify();
    // Kept so that the last part of the test can start a program for real.
    const PlatformHooks::StartProgramFn realStart = PlatformHooks::startProgram;
    PlatformHooks::startProgram = RecordStart;
    struct Case
    {
        WORD command;
        const char* program;
        const char* failure;
    };
    const Case cases[] = {
        {ID_FILE_PRINT, "Print.exe", "Unable to start Print application."},
        {ID_HELP_UPDATE, "Update.exe", "Unable to start Update application."},
    };
    for (const Case& c : cases) {
        starts.clear();
        questions.clear();
        startAnswer = 0;
        Send(c.command);
        // Stops the test if nothing was recorded, since the first record is read next.
        ASSERT_EQ(1u, starts.size()) << c.program;
        // The program is named by its full path, which keeps the system from searching other
        // folders for it.
        EXPECT_EQ(programFolder.Folder() + c.program, starts[0].program);
        EXPECT_TRUE(questions.empty()) << c.program;
        if (c.command == ID_FILE_PRINT)
            EXPECT_EQ("\x89PNG", ReadBytes(starts[0].argument).substr(0, 4)) << "the print image";
        else
            EXPECT_EQ("", starts[0].argument);

        // The same command again, now with a start that fails; questions was empty until here, so
        // the one message comes from this try.
        startAnswer = -1;
        Send(c.command);
        EXPECT_EQ(std::vector<std::string>{c.failure}, questions);
    }

    // Really started: no such program in the program folder, and no other
    // one of that name is looked for elsewhere.
    PlatformHooks::startProgram = realStart;
    questions.clear();
    Send(ID_HELP_UPDATE);
    EXPECT_EQ(std::vector<std::string>{"Unable to start Update application."}, questions);
}

std::vector<std::string> opened;

// Notes verb, file and show mode as one line of text. A null verb asks for the default action and
// is noted as open, so both ways of calling give the same record.
INT_PTR RecordOpen(HWND, const char* verb, const char* file, const char*, const char*, int show)
{
    opened.push_back(std::string(verb ? verb : "open") + " " + file + " " + std::to_string(show));
    // ShellExecute reports success with a value above 32, and this is the smallest one.
    return 33;
}

TEST_F(FileCommandsTest, HelpOpensItsPageAndTheWebsite)
{
    Create();
    opened.clear();
    PlatformHooks::shellExecute = RecordOpen;
    const std::string show = " " + std::to_string(SW_SHOWNORMAL);
    Send(ID_HELP_CONTENTS);
    Send(ID_HELP_WEBSITE);
    // Written while the frame is running: the second website command must already use it, so the
    // address is looked up at each command and the built-in one serves only while the setting is
    // absent.
    ASSERT_TRUE(IniStore(IniStoreKind::Settings).WriteString("Settings", "HomePage", "https://example.org/logos"));
    Send(ID_HELP_WEBSITE);
    EXPECT_EQ((std::vector<std::string>{"open " + programFolder.Folder() + "UI\\Help\\English\\index.htm" + show,
                                        "open https://www.corvell.example/" + show,
                                        "open https://example.org/logos" + show}),
              opened);
}

TEST(CommandLinePath, TakesOneQuotedOrPlainPathThatFits)
{
    // With its terminating zero this fills a buffer of MAX_PATH exactly. One letter more is
    // refused and not cut short, while quotes do not count: the quoted line has 261 characters and
    // still fits.
    const std::string longest(MAX_PATH - 1, 'a');
    struct Case
    {
        std::string commandLine;
        bool taken;
        std::string path;
    };
    // Blanks and tabs around the path are dropped, and spaces inside it stay even without quotes.
    // A missing closing quote is accepted. Quotes around nothing or around blanks give no path,
    // just as an empty line does.
    const Case cases[] = {
        {"C:\\logos\\shop.vtl", true, "C:\\logos\\shop.vtl"},
        {"C:\\my logos\\shop.vtl", true, "C:\\my logos\\shop.vtl"},
        {"\"C:\\my logos\\shop.vtl\"", true, "C:\\my logos\\shop.vtl"},
        {"  \"C:\\my logos\\shop.vtl\"  ", true, "C:\\my logos\\shop.vtl"},
        {"\t C:\\shop.vtl \t", true, "C:\\shop.vtl"},
        {"\"C:\\shop.vtl", true, "C:\\shop.vtl"},
        {"", false, ""},
        {"   ", false, ""},
        {"\"\"", false, ""},
        {"\"  \"", false, ""},
        {longest, true, longest},
        {"\"" + longest + "\"", true, longest},
        {longest + "a", false, ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so that a refusal which left the buffer untouched would show: it must
        // come back as an empty string.
        char path[MAX_PATH] = "left over";
        EXPECT_EQ(c.taken, TakeCommandLinePath(c.commandLine.c_str(), path, sizeof(path))) << c.commandLine;
        EXPECT_EQ(c.path, path) << c.commandLine;
    }
    // Room for three characters and the zero; "abcd" needs five bytes.
    char small[4] = "xyz";
    EXPECT_FALSE(TakeCommandLinePath("abcd", small, sizeof(small)));
    EXPECT_STREQ("", small);
    // A null command line is refused like an empty one.
    EXPECT_FALSE(TakeCommandLinePath(nullptr, small, sizeof(small)));
}

} // namespace
