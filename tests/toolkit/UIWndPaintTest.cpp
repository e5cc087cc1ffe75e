#include "ClientDC.h"
#include "DrawContext.h"
#include "MessagePump.h"
#include "UIWnd.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window that paints one colour over part or all of itself.
class SwatchWindow : public UIWnd
{
public:
    COLORREF color = RGB(0, 0, 255);
    RECT area{0, 0, 10000, 10000};
    int paints = 0;

    void OnPaint(DrawContext* context) override
    {
        ++paints;
        context->FillRect(&area, color);
    }
};

// A transparent control that draws nothing of its own.
class GlassWindow : public UIWnd
{
public:
    GlassWindow() { transparent = 1; }
};

// Paints its whole client red and leaves its DC changed: another origin,
// another clip, another brush and mix mode.
class CarelessWindow : public UIWnd
{
public:
    void OnPaint(DrawContext* context) override
    {
        RECT client;
        GetClientRect(&client);
        context->FillRect(&client, RGB(255, 0, 0));
        SetViewportOrgEx(context->hdc, 25, 25, nullptr);
        ExcludeClipRect(context->hdc, -25, -25, 5, 5);
        SelectObject(context->hdc, GetStockObject(WHITE_BRUSH));
        SetROP2(context->hdc, R2_NOT);
    }
};

// Paints green and, while painting, has its child paint at once.
class NestingWindow : public SwatchWindow
{
public:
    SwatchWindow inner;

    NestingWindow() { color = RGB(0, 255, 0); }
    void OnPaint(DrawContext* context) override
    {
        SwatchWindow::OnPaint(context);
        inner.Invalidate(nullptr, 1);
        inner.Update();
    }
};

class UIWndPaint : public testing::Test
{
protected:
    // One top-level parent for the suite: Wine waits on the X server each
    // time a top-level window appears or goes.
    static void SetUpTestSuite()
    {
        parent = new SwatchWindow;
        ASSERT_EQ(1, parent->Create(nullptr, nullptr, WS_POPUP | WS_VISIBLE));
        parent->Move(100, 100, 200, 150, 1);
        PumpPendingMessages();
    }
    static void TearDownTestSuite()
    {
        parent->Destroy();
        delete parent;
    }
    void SetUp() override
    {
        parent->color = RGB(0, 0, 255);
        parent->Refresh();
    }

    // The pixel on screen after the window and its children have repainted.
    static COLORREF PixelOf(UIWnd& window, int x, int y)
    {
        window.Invalidate(nullptr, 1);
        RedrawWindow(window.hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        ClientDC dc(window.hwnd);
        return GetPixel(dc.Get(), x, y);
    }

    template <typename Child>
    static void CreateChild(Child& child, int doubleBuffered)
    {
        child.SetDoubleBuffered(doubleBuffered);
        ASSERT_EQ(1, child.Create(parent, nullptr, WS_CHILD | WS_VISIBLE));
        child.Move(20, 30, 60, 40, 1);
        PumpPendingMessages();
    }

    static SwatchWindow* parent;
};

SwatchWindow* UIWndPaint::parent = nullptr;

TEST_F(UIWndPaint, ADoubleBufferedWindowShowsItsPaintOverTheClassBackground)
{
    SwatchWindow child;
    child.area = RECT{0, 0, 10, 10};
    child.color = RGB(255, 0, 0);
    CreateChild(child, 1);
    EXPECT_EQ(RGB(255, 0, 0), PixelOf(child, 5, 5));
    EXPECT_EQ(GetSysColor(COLOR_MENU), PixelOf(child, 30, 30));
    child.Destroy();
}

TEST_F(UIWndPaint, ATransparentWindowShowsTheParentPixelsUnderIt)
{
    for (int doubleBuffered : {1, 0}) {
        GlassWindow child;
        CreateChild(child, doubleBuffered);
        ASSERT_NE(nullptr, child.GetBackgroundSnapshot());
        EXPECT_EQ(RGB(0, 0, 255), PixelOf(child, 10, 10)) << "double-buffered " << doubleBuffered;
        child.Destroy();
    }
}

TEST_F(UIWndPaint, ATransparentWindowFollowsItsParentUnlessRecaptureIsOff)
{
    GlassWindow child;
    CreateChild(child, 1);
    child.SetRecaptureOnErase(0);
    parent->color = RGB(0, 255, 0);
    EXPECT_EQ(RGB(0, 0, 255), PixelOf(*parent, 30, 40));

    child.SetRecaptureOnErase(1);
    parent->color = RGB(255, 255, 0);
    EXPECT_EQ(RGB(255, 255, 0), PixelOf(*parent, 30, 40));
    child.Destroy();
}

TEST_F(UIWndPaint, APaintShowsNothingOfAnEarlierPaintOrItsDeviceContext)
{
    // Its snapshot taken over the parent's blue, before anything else paints there.
    GlassWindow glass;
    CreateChild(glass, 1);
    glass.SetRecaptureOnErase(0);
    SwatchWindow swatch;
    swatch.area = RECT{0, 0, 10, 10};
    swatch.color = RGB(255, 0, 255);
    CreateChild(swatch, 1);
    swatch.Move(120, 20, 60, 40, 1);
    CarelessWindow careless;
    CreateChild(careless, 1);
    careless.Move(0, 0, 160, 140, 1);
    // The careless paint comes right before each probed one.
    const auto pixelAfterCarelessPaint = [&careless](UIWnd& window, int x, int y) {
        EXPECT_EQ(RGB(255, 0, 0), PixelOf(careless, 100, 100));
        return PixelOf(window, x, y);
    };

    // What a snapshot of a smaller size leaves shows black, as a new bitmap does.
    glass.Move(20, 30, 90, 70, 1);
    EXPECT_EQ(RGB(0, 0, 255), pixelAfterCarelessPaint(glass, 10, 10));
    EXPECT_EQ(RGB(0, 0, 0), pixelAfterCarelessPaint(glass, 80, 60));

    EXPECT_EQ(RGB(255, 0, 255), pixelAfterCarelessPaint(swatch, 2, 2));
    EXPECT_EQ(RGB(255, 0, 255), pixelAfterCarelessPaint(swatch, 9, 9));
    EXPECT_EQ(GetSysColor(COLOR_MENU), pixelAfterCarelessPaint(swatch, 30, 30));
    careless.Destroy();
    swatch.Destroy();
    glass.Destroy();
}

TEST_F(UIWndPaint, AWindowPaintedWhileAnotherPaintsLeavesThatPaintWhole)
{
    NestingWindow outer;
    CreateChild(outer, 1);
    outer.Move(10, 10, 150, 100, 1);
    outer.inner.color = RGB(255, 0, 0);
    ASSERT_EQ(1, outer.inner.Create(&outer, nullptr, WS_CHILD | WS_VISIBLE));
    outer.inner.Move(80, 50, 40, 30, 1);
    PumpPendingMessages();

    outer.Invalidate(nullptr, 1);
    outer.Update();
    ClientDC dc(outer.hwnd);
    EXPECT_EQ(RGB(0, 255, 0), GetPixel(dc.Get(), 5, 5));
    EXPECT_EQ(RGB(0, 255, 0), GetPixel(dc.Get(), 70, 40));
    EXPECT_LT(0, outer.inner.paints);
    outer.Destroy();
}

TEST_F(UIWndPaint, RefusingToPaintSkipsThePaintWhole)
{
    class Refusing : public SwatchWindow
    {
    public:
        int CanPaint() override { return 0; }
    } child;
    CreateChild(child, 1);
    child.Refresh();
    EXPECT_EQ(0, child.paints);
    child.Destroy();
}

} // namespace
