#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "../../canvas/CanvasObjects.h"
#include "../../canvas/CanvasSuite.h"
#include "../../canvas/SwatchObject.h"
#include "CanvasView.h"
#include "UIWindowSideBar.h"
#include "WPSettings.h"

// One request the canvas received through its command channel, with the
// snapshot flag as it stood at that moment.
struct ChannelSend
{
    int32_t code;
    int32_t value;
    int32_t snapshot;
    bool operator==(const ChannelSend& other) const
    {
        return code == other.code && value == other.value && snapshot == other.snapshot;
    }
};

// A property change as the canvas sees it: code 18 with the property code.
inline ChannelSend PropertyRequest(PropertyCode code, int32_t snapshot)
{
    return ChannelSend{static_cast<int32_t>(CanvasCommand::PropertyChanged), static_cast<int32_t>(code), snapshot};
}

// The canvas view, keeping a log of the channel requests before it handles them.
class ChannelLogCanvas : public CanvasView
{
public:
    LRESULT WindowProc(WindowMessage* msg) override
    {
        if (msg->message == WM_COMMAND && LOWORD(msg->wParam) == CanvasChannelId)
            sends.push_back(ChannelSend{HIWORD(msg->wParam), static_cast<int32_t>(msg->lParam), snapshotOnly});
        return CanvasView::WindowProc(msg);
    }

    std::vector<ChannelSend> sends;
};

// A shown top-level window that holds the side bar.
class SideBarHost : public UIWnd
{
public:
    int PreCreateWindow(const char*, int* style, RECT* placement) override
    {
        *style = WS_POPUP | WS_VISIBLE;
        *placement = RECT{0, 0, Width, Height};
        return 1;
    }
    LRESULT OnEraseBkgnd(WindowMessage*) override { return 1; }

    static constexpr int Width = 220;
    static constexpr int Height = 720;
};

// The settings side bar's pages over a real canvas: the canvas suite (an
// empty 400 x 300 logo, the test font) with a WPSettings in a shown window of
// its own as the receiver of the canvas's announcements, and the canvas as
// the receiver of the pages' requests, which it logs. Each test starts with
// nothing selected, announced to the side bar, and page 1000 in front.
class SettingsPageSuite : public CanvasSuite<ChannelLogCanvas>
{
protected:
    static void SetUpTestSuite()
    {
        CanvasSuite::SetUpTestSuite();
        host = new SideBarHost;
        ASSERT_TRUE(host->Create(nullptr, "", -1));
        settings = new WPSettings;
        ASSERT_TRUE(settings->Create(host, nullptr, -1));
        settings->Move(0, 0, SideBarHost::Width, SideBarHost::Height, 1);
    }

    static void TearDownTestSuite()
    {
        settings->Destroy();
        host->Destroy();
        PumpPendingMessages();
        delete settings;
        delete host;
        settings = nullptr;
        host = nullptr;
        CanvasSuite::TearDownTestSuite();
    }

    void SetUp() override
    {
        CanvasSuite::SetUp();
        settingsBar = settings;
        canvasView = view;
        settings->SideBar().SelectPage(SettingsPageId::Object, true);
        Announce();
        view->sends.clear();
    }

    // The canvas tells the side bar what is selected now.
    static void Announce() { view->BroadcastSelectionKind(CanvasCommand::SelectionChanged); }

    template <typename Page>
    static Page& PageOf(int id)
    {
        auto* page = dynamic_cast<Page*>(settings->SideBar().FindPage(id));
        EXPECT_NE(page, nullptr);
        return *page;
    }

    // What a control does when it tells its page of an event.
    static LRESULT Notify(UIWnd& page, int controlId, int code, LPARAM value)
    {
        return page.SendMsg(WM_COMMAND, MAKEWPARAM(controlId, code), value);
    }

    // A picture object of 40 x 40 at (x, y), prepared.
    static SwatchObject* AddSwatch(float x, float y, bool selected)
    {
        auto* swatch = new SwatchObject(40, 40, 0xFFFF0000u, 0xFF00FF00u);
        swatch->PlaceAt(x, y);
        swatch->Record().selected = selected ? 1 : 0;
        EXPECT_TRUE(view->objects.Append(swatch));
        EXPECT_TRUE(swatch->Prepare());
        return swatch;
    }

    static TextObject* AddText(TextKind kind, bool selected, const wchar_t* text = L"Logo")
    {
        return AddLaidOutText(*view, kind, 200.0f, 150.0f, selected, text);
    }

    static inline SideBarHost* host = nullptr;
    static inline WPSettings* settings = nullptr;
};
