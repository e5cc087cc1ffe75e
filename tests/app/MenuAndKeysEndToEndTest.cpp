#include "MainFrameSuite.h"

#include "DialogDriving.h"
#include "DialogIds.h"
#include "FileFunctions.h"
#include "MainFrameIds.h"
#include "ModalDialogScript.h"
#include "ProgramEntry.h"
#include "UIWindowCanvasInfoBar.h"
#include "UIWindowMenuBar.h"

#include <gdiplus.h>

#include <functional>
#include <memory>

namespace {

// The command a person picks in the menu the bar opens, and whether it was
// enabled there.
UINT menuChoice = 0;
bool choiceEnabled = false;

BOOL ChooseFromMenu(HMENU menu, UINT, int, int, HWND owner)
{
    choiceEnabled = (GetMenuState(menu, menuChoice, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    // As the system's menu loop ends: the owner hears of it, then of the choice.
    SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);
    PostMessageA(owner, WM_COMMAND, MAKEWPARAM(menuChoice, 0), 0);
    return TRUE;
}

void HoldControl(bool down)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Ends the program's loop should a step never reach its dialog.
void CALLBACK GiveUp(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    PostQuitMessage(1);
}

class MenuAndKeysEndToEndTest : public MainFrameSuite
{
protected:
    void SetUp() override
    {
        Create();
        PlatformHooks::trackPopupMenu = ChooseFromMenu;
        SetForegroundWindow(frame.hwnd);
        SetFocus(frame.hwnd);
        // The bar takes no clicks until the frame's first resize has settled.
        for (int i = 0; i < 200 && UIWindowMenuBar::menuInputSuspended; ++i) {
            PumpPendingMessages();
            Sleep(20);
        }
        ASSERT_FALSE(UIWindowMenuBar::menuInputSuspended);
    }
    void TearDown() override { HoldControl(false); }

    // Runs the program's own loop until the dialog's script has ended it
    // (or, without a dialog, until the keys are handled); 0 when it did.
    int RunProgramLoop(const char* caption, const ModalDialogScript::Script& script)
    {
        std::unique_ptr<ModalDialogScript> player;
        if (caption) {
            player = std::make_unique<ModalDialogScript>(caption, [&](HWND dialog) {
                HoldControl(false);
                script(dialog);
                // The dialog is over once the script ends; so is the run.
                PostQuitMessage(0);
            });
        } else {
            PostQuitMessage(0);
        }
        const UINT_PTR watchdog = SetTimer(nullptr, 0, 20000, GiveUp);
        const int code = RunMessageLoop(frame.hwnd, frame.accelerators);
        KillTimer(nullptr, watchdog);
        HoldControl(false);
        if (player) {
            EXPECT_TRUE(player->Ran()) << caption;
        }
        return code;
    }

    // Ctrl and a key, pressed on the frame.
    int PressCtrl(char key, const char* caption = nullptr, const ModalDialogScript::Script& script = nullptr)
    {
        HoldControl(true);
        PostMessageA(frame.hwnd, WM_KEYDOWN, static_cast<WPARAM>(key), 1);
        return RunProgramLoop(caption, script);
    }

    // Alt and a title's mnemonic, then the command picked in its menu.
    int PickFromMenu(char mnemonic, UINT command, const char* caption, const ModalDialogScript::Script& script)
    {
        menuChoice = command;
        choiceEnabled = false;
        const LPARAM altDown = 1 | (static_cast<LPARAM>(KF_ALTDOWN) << 16);
        PostMessageA(frame.hwnd, WM_SYSKEYDOWN, static_cast<WPARAM>(mnemonic), altDown);
        const int code = RunProgramLoop(caption, script);
        EXPECT_TRUE(choiceEnabled) << command;
        return code;
    }

    std::string Location() const { return folder.Path() + "\\"; }
    int PageWidth() const { return canvasView->page.Record().width; }
};

TEST_F(MenuAndKeysEndToEndTest, ANewLogoMadeSavedResizedExportedAndReopenedThroughTheMenusAndKeys)
{
    const std::string logo = Location() + "poster.vtl";
    ASSERT_EQ(0, PressCtrl('N', "New logo", [&](HWND dialog) {
                  TypeInto(dialog, IDC_NEW_FILE_NAME, "poster");
                  TypeInto(dialog, IDC_NEW_LOCATION, Location().c_str());
                  TypeInto(dialog, IDC_CANVAS_WIDTH, "300");
                  TypeInto(dialog, IDC_CANVAS_HEIGHT, "200");
                  ClickDialogButton(dialog, IDOK);
              }));
    EXPECT_STREQ(logo.c_str(), documentPath);
    EXPECT_EQ("Vantorel : poster", WindowText(frame.hwnd));
    EXPECT_EQ(300, PageWidth());

    Modify();
    ASSERT_EQ(0, PressCtrl('S'));
    EXPECT_EQ(FileAnswer::Yes, FileExists(logo.c_str()));
    EXPECT_EQ(0, SendCanvasCommand(CanvasCommand::QueryModified, 0));

    ASSERT_TRUE(Visible(frame.infoBar.get()));
    ASSERT_EQ(0, PickFromMenu('E', ID_EDIT_CANVAS, "Canvas", [](HWND dialog) {
                  EXPECT_EQ("300", ItemText(dialog, IDC_CANVAS_WIDTH));
                  TypeInto(dialog, IDC_CANVAS_WIDTH, "320");
                  ClickDialogButton(dialog, IDC_CANVAS_SHOW_INFO);
                  ClickDialogButton(dialog, IDOK);
              }));
    EXPECT_EQ(320, PageWidth());
    EXPECT_FALSE(Visible(frame.infoBar.get())) << "the info bar goes at once";
    ASSERT_EQ(0, PressCtrl('S'));

    ASSERT_EQ(0, PressCtrl('E', "Export", [&](HWND dialog) {
                  EXPECT_EQ("poster.jpg", ItemText(dialog, IDC_EXPORT_FILE_NAME));
                  ClickDialogButton(dialog, IDC_EXPORT_PNG);
                  TypeInto(dialog, IDC_EXPORT_LOCATION, Location().c_str());
                  ClickDialogButton(dialog, IDOK);
              }));
    {
        Gdiplus::Bitmap exported(Widen(folder.PathOf("poster.png")).c_str());
        ASSERT_EQ(Gdiplus::Ok, exported.GetLastStatus());
        EXPECT_EQ(320u, exported.GetWidth());
        EXPECT_EQ(200u, exported.GetHeight());
    }

    ASSERT_EQ(0, PickFromMenu('H', ID_HELP_ABOUT, "Vantorel", [](HWND dialog) { PostKey(dialog, VK_ESCAPE); }));

    // A new logo given up in its dialog keeps the one that is open.
    ASSERT_EQ(0, PickFromMenu('F', ID_FILE_NEW, "New logo", [](HWND dialog) { PostKey(dialog, VK_ESCAPE); }));
    EXPECT_STREQ(logo.c_str(), documentPath);

    // What was saved comes back: the text and the new size.
    Modify();
    answer = IDNO;
    chosenFile = logo;
    ASSERT_EQ(0, PressCtrl('O'));
    EXPECT_EQ(1, canvasView->objects.GetCount());
    EXPECT_EQ(320, PageWidth());
    EXPECT_EQ("Vantorel : poster", WindowText(frame.hwnd));
    EXPECT_EQ(std::vector<std::string>{"Do you want to save changes?"}, questions);
}

} // namespace
