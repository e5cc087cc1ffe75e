#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../engine/TextFixtures.h"
#include "CanvasChannel.h"
#include "CanvasView.h"
#include "DocumentFile.h"
#include "MemorySink.h"
#include "MessagePump.h"
#include "PlatformHooks.h"
#include "ScopedPlatformHooks.h"
#include "SelectionProperties.h"
#include "UIWnd.h"

// One announcement of the canvas to the settings side bar: (code, value).
using Announcement = std::pair<int32_t, int32_t>;

// Stands in for the settings side bar: keeps every announcement the canvas
// sends it.
class SideBarStandIn : public UIWnd
{
public:
    LRESULT OnCommand(WindowMessage* msg) override
    {
        if (LOWORD(msg->wParam) == CanvasChannelId)
            received.emplace_back(HIWORD(msg->wParam), static_cast<int32_t>(msg->lParam));
        return 1;
    }

    std::vector<Announcement> received;
};

// The canvas suites' common ground. One canvas window of View (a CanvasView
// or a class made from it) for the whole suite, since every top-level window
// costs Wine seconds, 400 x 300 with the stand-in as its side bar and the
// test font registered. Every test starts with the canvas's globals at their
// start values, message boxes recorded instead of shown, and an empty
// 400 x 300 document at zoom 1 with the page's top-left in the client's
// corner, so that client and document coordinates are the same.
template <typename View = CanvasView>
class CanvasSuite : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        font = new RegisteredFont;
        view = new View;
        ASSERT_TRUE(view->Create(nullptr, "", WS_POPUP));
        view->Move(0, 0, 400, 300, 0);
        sideBar = new SideBarStandIn;
        ASSERT_TRUE(sideBar->Create(view, "", WS_CHILD));
    }

    static void TearDownTestSuite()
    {
        settingsBar = nullptr;
        canvasView = nullptr;
        view->objects.DeleteAll();
        view->undo.Clear();
        sideBar->Destroy();
        view->Destroy();
        PumpPendingMessages();
        delete sideBar;
        delete view;
        delete font;
        sideBar = nullptr;
        view = nullptr;
        font = nullptr;
    }

    void SetUp() override
    {
        shown.clear();
        PlatformHooks::messageBox = [](HWND, const char* text, const char*, UINT) {
            shown.push_back(text);
            return IDOK;
        };
        ResetCanvasGlobals();
        ResetDocument();
    }

    void TearDown() override
    {
        settingsBar = nullptr;
        canvasView = nullptr;
        PumpPendingMessages();
    }

    static void ResetCanvasGlobals()
    {
        settingsBar = sideBar;
        canvasView = nullptr;
        canvasSettings = CanvasSettings::Defaults();
        documentPath[0] = '\0';
        libraryItemPath[0] = '\0';
        libraryItemFolder[0] = '\0';
        newObjectText[0] = '\0';
        ResetSelectionProperties();
        snapshotOnly = 0;
        colorPageMode = ColorPageMode::Keep;
        pendingColorPageMode = ColorPageMode::Keep;
    }

    static void ResetDocument()
    {
        View& canvas = *view;
        canvas.objects.DeleteAll();
        canvas.objects.Counters().Reset();
        canvas.clipboard.Clear();
        canvas.undo.Clear();
        canvas.zoom = 1.0f;
        canvas.scrollX = 0;
        canvas.scrollY = 0;
        canvas.multiAngle = 0.0f;
        canvas.multiSelection = 0;
        PageRecord& page = canvas.page.Record();
        page.width = 400;
        page.height = 300;
        page.snapToGrid = 0;
        page.gridSpacing = 50;
        canvas.page.Reset();
        canvas.DocumentChanged();
        sideBar->received.clear();
    }

    // The document as a save writes it: pictures embedded, or named by path
    // as a template stores them (no picture files read).
    static std::vector<uint8_t> DocumentBytes(bool embed = false)
    {
        MemorySink sink;
        EXPECT_TRUE(WriteDocument(sink, view->page, view->objects, embed));
        const GrowArray<uint8_t>& bytes = sink.GetBytes();
        return std::vector<uint8_t>(bytes.GetData(), bytes.GetData() + bytes.GetCount());
    }

    static Announcement LastAnnouncement()
    {
        const std::vector<Announcement>& received = sideBar->received;
        return received.empty() ? std::make_pair(0, -1) : received.back();
    }

    static inline View* view = nullptr;
    static inline SideBarStandIn* sideBar = nullptr;
    static inline RegisteredFont* font = nullptr;
    // The texts of the message boxes the test brought up.
    static inline std::vector<std::string> shown;
    ScopedPlatformHooks hooks;
};
