/*
 * Drives the modal About box with posted keys and button clicks, and checks that Enter and Esc
 * both end it with IDOK. The hook for shell calls is replaced by a recorder, so the agreement
 * button starts no program and the test can compare the path it asked for.
 */
#include "MainFrameSuite.h"

#include "AboutDialog.h"
#include "DialogDriving.h"
#include "DialogIds.h"
#include "ModalDialogScript.h"

namespace {

std::vector<std::string> opened;

INT_PTR RecordOpen(HWND, const char*, const char* file, const char*, const char*, int)
{
    opened.push_back(file);
    // ShellExecute reports success with a value above 32, so 33 reads as a started program.
    return 33;
}

class AboutDialogTest : public MainFrameSuite
{
protected:
    void SetUp() override
    {
        Create();
        opened.clear();
        PlatformHooks::shellExecute = RecordOpen;
    }
};

TEST_F(AboutDialogTest, EnterAndEscCloseItAndTheAgreementOpensBesideIt)
{
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        bool open = false;
        ModalDialogScript player("Vantorel", [&](HWND dialog) {
            EXPECT_EQ(GetDlgItem(dialog, IDOK), GetFocus());
            ClickDialogButton(dialog, IDC_ABOUT_AGREEMENT);
            open = IsWindowVisible(dialog) != FALSE;
            SetFocus(GetDlgItem(dialog, IDOK));
            PostKey(dialog, key);
        });
        AboutDialog about;
        EXPECT_EQ(IDOK, about.Open(&frame, IDD_ABOUT)) << key;
        EXPECT_TRUE(player.Ran());
        EXPECT_TRUE(open) << "the agreement opens without closing the box";
    }
    const std::string agreement = programFolder.Folder() + "license.txt";
    // Two entries, one for each key, because every pass opens a new box and clicks the button
    // once.
    EXPECT_EQ((std::vector<std::string>{agreement, agreement}), opened);
}

} // namespace
