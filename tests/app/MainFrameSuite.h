#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CanvasChannel.h"
#include "CanvasView.h"
#include "DocumentFile.h"
#include "FrameCommandRoute.h"
#include "MessagePump.h"
#include "ProgramFolderOverride.h"
#include "RegistryTestLock.h"
#include "ScopedPlatformHooks.h"
#include "TempFiles.h"
#include "TempFolder.h"
#include "TextObject.h"
#include "UIVantorelApp.h"
#include "UIWindowPanel.h"
#include "UIWindowToolBar.h"

inline std::string WindowText(HWND window)
{
    char text[256] = {};
    GetWindowTextA(window, text, sizeof(text));
    return text;
}

// A real main frame per test, in a program folder of its own, with the file
// dialogs and message boxes answered by stand-ins: no test waits for a person.
class MainFrameSuite : public testing::Test
{
protected:
    // What the stand-in dialogs answer, and the texts of the message boxes
    // shown; fileDialogs counts the file dialogs opened.
    static inline std::string chosenFile;
    static inline int answer = IDNO;
    static inline std::vector<std::string> questions;
    static inline int fileDialogs = 0;

    static BOOL ChooseFile(OPENFILENAMEA* request)
    {
        ++fileDialogs;
        if (chosenFile.empty())
            return FALSE;
        lstrcpynA(request->lpstrFile, chosenFile.c_str(), static_cast<int>(request->nMaxFile));
        return TRUE;
    }

    static int Answer(HWND, const char* text, const char*, UINT)
    {
        questions.push_back(text);
        return answer;
    }

    MainFrameSuite()
    {
        SetTempFileFolder(Widen(folder.Path()).c_str());
        chosenFile.clear();
        questions.clear();
        answer = IDNO;
        PlatformHooks::messageBox = Answer;
        PlatformHooks::getOpenFileName = ChooseFile;
        PlatformHooks::getSaveFileName = ChooseFile;
        fileDialogs = 0;
        canvasInfoTextVisible = 1;
        frame.module = GetModuleHandleA(nullptr);
    }
    ~MainFrameSuite() override
    {
        if (IsWindow(frame.hwnd))
            DestroyWindow(frame.hwnd);
        // The frame's destroy posted the quit; it is not the suite's.
        MSG quit;
        while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
        SetTempFileFolder(nullptr);
        documentPath[0] = '\0';
        newObjectText[0] = '\0';
        canvasInfoTextVisible = 1;
        canvasSettings = CanvasSettings::Defaults();
    }

    void Create()
    {
        ASSERT_TRUE(frame.Create(nullptr, nullptr, -1));
        frame.Move(0, 0, 900, 700, 1);
        ShowWindow(frame.hwnd, SW_SHOWNOACTIVATE);
        PumpPendingMessages();
    }

    void Send(WORD low, WORD high = 0) { SendMessageA(frame.hwnd, WM_COMMAND, MAKEWPARAM(low, high), 0); }

    // A 200 x 120 logo with one text, made and saved by the frame's canvas as
    // the editor saves a logo; a new, unchanged document is open afterwards.
    std::string SaveLogo(const char* name)
    {
        const std::string path = folder.PathOf(name);
        canvasSettings = CanvasSettings::Defaults();
        canvasSettings.width = 200;
        canvasSettings.height = 120;
        EXPECT_EQ(1, SendCanvasCommand(CanvasCommand::NewDocument, 0));
        lstrcpynA(newObjectText, "Logo", sizeof(newObjectText));
        EXPECT_EQ(1, SendCanvasCommand(CanvasCommand::InsertSimpleText, 0));
        char open[MAX_PATH];
        lstrcpynA(open, documentPath, sizeof(open));
        lstrcpynA(documentPath, path.c_str(), sizeof(documentPath));
        EXPECT_EQ(1, SendCanvasCommand(CanvasCommand::SaveDocument, 0));
        lstrcpynA(documentPath, open, sizeof(documentPath));
        EXPECT_EQ(1, SendCanvasCommand(CanvasCommand::NewDocument, 0));
        return path;
    }

    // Leaves the open document with unsaved changes.
    void Modify()
    {
        lstrcpynA(newObjectText, "Changed", sizeof(newObjectText));
        ASSERT_EQ(1, SendCanvasCommand(CanvasCommand::InsertSimpleText, 0));
        ASSERT_NE(0, SendCanvasCommand(CanvasCommand::QueryModified, 0));
    }

    bool Visible(UIWnd* window) { return IsWindowVisible(window->hwnd) != FALSE; }

    void ExpectPage(UIVantorelApp::Page page, int pageId)
    {
        EXPECT_EQ(page, frame.GetCurrentPage());
        ASSERT_NE(nullptr, GetActivePanel());
        EXPECT_EQ(pageId, GetActivePanel()->controlId);
        for (int i = 0; i < UIVantorelApp::PageCount; ++i) {
            EXPECT_EQ(i == page, Visible(frame.toolBars[i].get())) << "tool bar " << i;
            EXPECT_EQ(i == page, Visible(frame.pages[i].get())) << "page " << i;
        }
    }

    ScopedPlatformHooks hooks;
    TempFolder folder;
    // The frame's settings and registry entries are the test folder's.
    ProgramFolderOverride programFolder{folder.Path()};
    RegistryTestLock registry;
    UIVantorelApp frame;
};
