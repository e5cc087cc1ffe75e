/*
 * Paints the canvas view into bitmaps and reads single pixels back to check the page, its frame,
 * the objects, the handles and the busy notice. Other tests send scroll, wheel, mouse and paint
 * messages and read the view's fields. The count of renders runs through many of them: scrolling
 * and zooming reuse the objects' rendered picture, and a change to the document calls for a new
 * one. The fixture gives each of its tests a fresh window and a small blue page; the last test
 * checks the bitmap wrapper without a window.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "CanvasView.h"
#include "MessagePump.h"
#include "PageDib.h"
#include "PaintGuard.h"
#include "PixelCanvas.h"
#include "ScopedPlatformHooks.h"
#include "SwatchObject.h"
#include "TextObject.h"
#include "ThemeResources.h"

namespace {

// Global because the message box hook is a plain function and has no fixture to write to. SetUp
// empties it for each test.
std::vector<std::string> shownMessages;

// Answers OK at once, so a reported failure does not stop the run with a real dialog.
int RecordMessage(HWND, const char* text, const char*, UINT)
{
    shownMessages.push_back(text);
    return IDOK;
}

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF PageBlue = RGB(0, 0, 255);

class CanvasViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        shownMessages.clear();
        PlatformHooks::messageBox = RecordMessage;
        ASSERT_TRUE(view.Create(nullptr, "", WS_POPUP));
        Resize(300, 200);
        PageRecord& record = view.page.Record();
        record.width = 100;
        record.height = 80;
        // Here blue is the lowest byte, below red and green, with alpha on top; a COLORREF has red
        // lowest. The value is the same opaque blue as PageBlue.
        record.backgroundColor = 0xFF0000FFu;
        view.page.Reset();
    }
    void TearDown() override
    {
        view.Destroy();
        // Failures are reported through the message queue, so what is still waiting is cleared out
        // before the next test.
        PumpPendingMessages();
    }

    void Resize(int width, int height) { view.Move(0, 0, width, height, 0); }
    // Left half half-transparent red, right half a transparent hole.
    SwatchObject* AddSwatch()
    {
        // Centred on (50, 40), it spans x 30..70 and y 30..50, with the hole from x 50 on.
        auto* swatch = new SwatchObject(40, 20, 0x80FF0000u, 0x00000000u);
        swatch->PlaceAt(50.0f, 40.0f);
        EXPECT_TRUE(view.objects.Append(swatch));
        view.DocumentChanged();
        return swatch;
    }
    void Paint() { SendMessageA(view.hwnd, WM_PAINT, 0, 0); }
    // The page 10 pixels in from the client's top-left corner.
    void ShowPageWithMargin()
    {
        // A screen position is the page position times the zoom, less the scroll, so a scroll of
        // -10 puts the page's origin at (10, 10).
        view.scrollX = -10;
        view.scrollY = -10;
    }
    // Converts with the scroll and zoom the view has now, so both must still be those the canvas
    // was painted with.
    COLORREF PixelAtDocument(PixelCanvas& canvas, float x, float y)
    {
        const Vector2 screen = view.DocumentToScreen(Vector2(x, y));
        return canvas.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // Declared before the view and therefore destroyed after it.
    ScopedPlatformHooks hooks;
    CanvasView view;
};

// Allows each channel to be off by 3 either way, for the rounding in blending and scaling. The
// channels are compared as ints, so a negative difference does not wrap.
bool Near(COLORREF actual, COLORREF expected)
{
    const auto close = [](int a, int b) { return a - b <= 3 && b - a <= 3; };
    return close(GetRValue(actual), GetRValue(expected)) && close(GetGValue(actual), GetGValue(expected)) &&
           close(GetBValue(actual), GetBValue(expected));
}

TEST_F(CanvasViewTest, PaintShowsFramedPageBlendedObjectAndHole)
{
    AddSwatch();
    ShowPageWithMargin();
    // Filled with a colour that no check expects, so a spot the view leaves unpainted fails.
    PixelCanvas canvas(300, 200, RGB(1, 2, 3));
    view.PaintClient(canvas.Get());

    EXPECT_EQ(canvas.At(5, 5), White);
    // The page covers client x 10..109 and y 10..89. The frame lies just outside it, at 9 and 110
    // across and at 9 and 90 down, and hides no pixel of the page.
    EXPECT_EQ(canvas.At(9, 30), Black);
    EXPECT_EQ(canvas.At(110, 30), Black);
    EXPECT_EQ(canvas.At(30, 9), Black);
    EXPECT_EQ(canvas.At(30, 90), Black);
    EXPECT_EQ(PixelAtDocument(canvas, 5, 5), PageBlue);
    // An alpha of 0x80 is 128 of 255: red contributes 128, and the blue below keeps the remaining
    // 127.
    EXPECT_PRED2(Near, PixelAtDocument(canvas, 40, 40), RGB(128, 0, 127));
    EXPECT_EQ(PixelAtDocument(canvas, 60, 40), PageBlue);
    EXPECT_EQ(view.GetRenderCount(), 1);
}

TEST_F(CanvasViewTest, ZoomScalesThePageAndTheObjects)
{
    AddSwatch();
    for (const float zoom : {0.5f, 2.0f, 3.0f}) {
        view.zoom = zoom;
        PixelCanvas canvas(300, 200, RGB(1, 2, 3));
        view.PaintClient(canvas.Get());
        const RECT& page = view.GetPageRect();
        EXPECT_EQ(page.right - page.left, static_cast<LONG>(100 * zoom));
        EXPECT_EQ(page.bottom - page.top, static_cast<LONG>(80 * zoom));
        EXPECT_PRED2(Near, PixelAtDocument(canvas, 40, 40), RGB(128, 0, 127)) << zoom;
        EXPECT_EQ(PixelAtDocument(canvas, 60, 40), PageBlue) << zoom;
    }
    // Three paints at three zooms, one render: the zoom is applied when the finished picture is
    // drawn.
    EXPECT_EQ(view.GetRenderCount(), 1);
}

TEST_F(CanvasViewTest, OnlyAChangeRendersTheObjectsAgain)
{
    AddSwatch();
    Paint();
    EXPECT_EQ(view.GetRenderCount(), 1);

    SendMessageA(view.hwnd, ToolkitMessage::HorzScrollPos, 0, 5);
    SendMessageA(view.hwnd, ToolkitMessage::VertScrollPos, 0, 7);
    EXPECT_EQ(view.scrollX, 5);
    EXPECT_EQ(view.scrollY, 7);
    Paint();
    SendMessageA(view.hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(10, 10));
    EXPECT_EQ(view.zoom, 1.5f);
    Paint();
    // The wheel distance travels as a signed number in the high word. The cast keeps the 16 bits
    // of -120, which the view has to read back as negative.
    SendMessageA(view.hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(10, 10));
    SendMessageA(view.hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(10, 10));
    EXPECT_EQ(view.zoom, 0.75f);
    Paint();
    EXPECT_EQ(view.GetRenderCount(), 1);

    view.DocumentChanged();
    Paint();
    Paint();
    EXPECT_EQ(view.GetRenderCount(), 2);
}

TEST_F(CanvasViewTest, MousePositionsAreSigned)
{
    // In the message -5 is the word 65531. Reading it without its sign would put the mouse far to
    // the right instead of just left of the client, where it can be during a captured drag.
    SendMessageA(view.hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(-5, -7));
    EXPECT_EQ(view.mousePoint.x, -5);
    EXPECT_EQ(view.mousePoint.y, -7);
}

TEST_F(CanvasViewTest, PaintGuardHoldsPaintsBack)
{
    AddSwatch();
    {
        // The inner block ends the guard's life, which is what lets paints through again.
        PaintGuard guard(view);
        EXPECT_EQ(view.paintSuppressed, 1);
        Paint();
        EXPECT_EQ(view.GetRenderCount(), 0);
    }
    EXPECT_EQ(view.paintSuppressed, 0);
    Paint();
    EXPECT_EQ(view.GetRenderCount(), 1);
}

TEST_F(CanvasViewTest, FailuresAreReportedOnceAfterThePaint)
{
    SwatchObject* swatch = AddSwatch();
    swatch->SetFailing(true);
    Paint();
    // A message box runs its own message loop, which could bring another WM_PAINT into the one
    // still being handled. The report therefore waits until the queue is pumped, and further
    // paints of the unchanged document do not repeat it.
    EXPECT_TRUE(shownMessages.empty()) << "no message box inside WM_PAINT";
    PumpPendingMessages();
    Paint();
    Paint();
    PumpPendingMessages();
    EXPECT_EQ(shownMessages, (std::vector<std::string>{"Error preparing the bitmap"}));

    shownMessages.clear();
    // A page without width cannot get a bitmap. Every paint tries again, since reRender stays set,
    // but one message covers all the attempts until DocumentChanged allows the next report.
    view.page.Record().width = 0;
    view.DocumentChanged();
    for (int i = 0; i < 3; ++i) {
        const size_t before = shownMessages.size();
        Paint();
        EXPECT_EQ(shownMessages.size(), before);
        PumpPendingMessages();
    }
    EXPECT_EQ(shownMessages, (std::vector<std::string>{"Can not prepare canvas"}));
    EXPECT_EQ(view.reRender, 1) << "the next paint tries again";

    view.DocumentChanged();
    Paint();
    PumpPendingMessages();
    EXPECT_EQ(shownMessages.size(), 2u);
}

TEST_F(CanvasViewTest, SelectedObjectShowsItsHandlesAndIsHitInsideItsFrame)
{
    SwatchObject* swatch = AddSwatch();
    ShowPageWithMargin();
    PixelCanvas plain(300, 200, RGB(1, 2, 3));
    // Serves as the baseline: the handles are found by comparing against this picture, so their
    // colours need not be known here.
    view.PaintClient(plain.Get());
    // Unselected, the swatch is caught on its opaque half only.
    EXPECT_EQ(view.HitTest(POINT{50, 50}), swatch);
    EXPECT_EQ(view.HitTest(POINT{70, 50}), nullptr);
    EXPECT_EQ(view.HitTest(POINT{5, 5}), nullptr);

    swatch->Record().selected = 1;
    PixelCanvas framed(300, 200, RGB(1, 2, 3));
    view.PaintClient(framed.Get());
    // The top-left corner handle covers client (37..43, 37..43) around (40, 40).
    EXPECT_EQ(plain.At(38, 38), PageBlue);
    EXPECT_NE(framed.At(38, 38), PageBlue);
    EXPECT_NE(framed.At(82, 62), plain.At(82, 62)) << "bottom-right handle";
    EXPECT_EQ(framed.At(30, 30), PageBlue);
    EXPECT_EQ(view.multiSelection, 0);
    // The same point missed while the swatch was unselected. Once selected, it is caught over its
    // whole frame, the hole included.
    EXPECT_EQ(view.HitTest(POINT{70, 50}), swatch);
}

TEST_F(CanvasViewTest, ObjectBeyondThePageShowsItsOutlineOnlyOutsideIt)
{
    SwatchObject* swatch = AddSwatch();
    // Now x 80..120 on a page that ends at 100. The part that sticks out is the transparent hole,
    // so what shows there can only be the outline. No new DocumentChanged is needed, as nothing
    // has been painted yet.
    swatch->PlaceAt(100.0f, 40.0f);
    ShowPageWithMargin();
    PixelCanvas canvas(300, 200, RGB(1, 2, 3));
    view.PaintClient(canvas.Get());
    // The right edge of the frame runs at client x 130, the top edge at y 40.
    EXPECT_NE(canvas.At(130, 50), White);
    EXPECT_NE(canvas.At(120, 40), White);
    // Inside the page the top edge runs over the object's first row, untouched.
    EXPECT_PRED2(Near, PixelAtDocument(canvas, 85, 30), RGB(128, 0, 127)) << "no outline inside the page";
}

TEST_F(CanvasViewTest, StatusTextShowsTheDocumentPointUnderTheMouse)
{
    // The settings are global and are put back at the end. The checks in between are EXPECTs,
    // which do not leave the test early and skip that.
    const CanvasSettings kept = canvasSettings;
    canvasSettings.unit = 0;
    canvasSettings.width = 1200;
    canvasSettings.height = 1200;
    view.scrollX = 10;
    view.scrollY = 20;
    SendMessageA(view.hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(4, 6));
    char text[80];
    view.StatusText(text, sizeof(text));
    // The mouse at (4, 6) plus the scroll of (10, 20) gives (14, 26). The size comes from the
    // canvas settings, not from the 100 x 80 page.
    EXPECT_STREQ(text, "Zoom: 100%, Canvas: 1200x1200 (px), X: 14, Y: 26");
    char shortText[8];
    view.StatusText(shortText, sizeof(shortText));
    // Eight bytes hold seven characters and the terminator; the rest is cut off.
    EXPECT_STREQ(shortText, "Zoom: 1");
    canvasSettings = kept;
}

TEST_F(CanvasViewTest, TextMadeByTheListShowsOnceItHasAKind)
{
    auto* text = static_cast<TextObject*>(view.objects.CreateText());
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->SetText(L"HH"));
    TextRecord& record = text->GetTextRecord();
    lstrcpynA(record.font.lfFaceName, "Liberation Sans", LF_FACESIZE);
    record.SetParam(0, 0.0f);
    record.SetParam(1, 40.0f);
    // A new text has no layout: it cannot be built until it is given a kind.
    EXPECT_FALSE(text->RebuildPaths(true, true, true));
    record.kind = static_cast<int32_t>(TextKind::Simple);
    ASSERT_TRUE(text->RebuildPaths(true, true, true));
    text->Record().centerX = 50.0f;
    text->Record().centerY = 40.0f;
    view.DocumentChanged();

    PixelCanvas canvas(300, 200, RGB(1, 2, 3));
    view.PaintClient(canvas.Get());
    // With no scroll the page fills exactly the pixels counted here, and its black frame lies
    // outside them, so black can only come from the letters.
    int inked = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x)
            inked += canvas.At(x, y) == Black ? 1 : 0;
    }
    EXPECT_GT(inked, 100);
    EXPECT_FALSE(text->HasPendingFailure());
}

TEST_F(CanvasViewTest, FitPageKeepsTheZoomWithoutAClient)
{
    view.page.Record().width = 1200;
    view.page.Record().height = 1200;
    view.zoom = 2.0f;
    Resize(0, 0);
    view.FitPage();
    // Without a client the fit would come out as zero, so the zoom stays as it was.
    EXPECT_EQ(view.zoom, 2.0f);

    Resize(1000, 800);
    view.scrollX = 30;
    view.FitPage();
    // The height is the tighter side: 800 / 1200 is about 0.667 against 0.833 for the width. The
    // factor 0.97 leaves a little room, for a zoom of about 0.647.
    EXPECT_FLOAT_EQ(view.zoom, 800.0f / 1200.0f * 0.97f);
    EXPECT_EQ(view.scrollX, 0);
    EXPECT_EQ(view.scrollY, 0);
}

TEST_F(CanvasViewTest, BusyNoticeAloneIsCentredOnWhiteInTheThemesColours)
{
    AddSwatch();
    view.busy = 1;
    const ThemeRgba back = theme.toolTipBack;
    const COLORREF text = theme.toolTipText;
    theme.toolTipBack = ThemeRgba{200, 220, 240, 255};
    theme.toolTipText = RGB(255, 0, 0);
    PixelCanvas canvas(300, 200, RGB(1, 2, 3));
    view.PaintClient(canvas.Get());
    // The theme is global and goes back right after the paint, before the ASSERT below can end the
    // test.
    theme.toolTipBack = back;
    theme.toolTipText = text;

    const RECT drawn = canvas.BoundsOfAllBut(White);
    ASSERT_FALSE(IsRectEmpty(&drawn));
    EXPECT_NEAR((drawn.left + drawn.right) / 2, 150, 2);
    EXPECT_NEAR((drawn.top + drawn.bottom) / 2, 100, 2);
    // While the view is busy the swatch is not rendered at all.
    EXPECT_EQ(view.GetRenderCount(), 0);
    // Framed in black, filled with the tooltip colour, the text in the
    // tooltip text colour from the string table.
    EXPECT_EQ(RGB(0, 0, 0), canvas.At(drawn.left, drawn.top));
    EXPECT_EQ(RGB(200, 220, 240), canvas.At(drawn.left + 2, drawn.top + 2));
    // Loose limits also count pixels softened at the edges of the letters. The fill cannot slip
    // in: its red is 200, not above, and its green is 220.
    int red = 0;
    for (int y = drawn.top; y < drawn.bottom; ++y)
        for (int x = drawn.left; x < drawn.right; ++x)
            red += GetRValue(canvas.At(x, y)) > 200 && GetGValue(canvas.At(x, y)) < 60;
    EXPECT_GT(red, 10);
    // "Building logo..." is wider than it is high many times over.
    EXPECT_GT(drawn.right - drawn.left - 100, 4 * (drawn.bottom - drawn.top - 20));
}

TEST_F(CanvasViewTest, TheViewKeepsItsOwnDc)
{
    // Such a window keeps one device context for its whole life, with the settings made in it.
    EXPECT_TRUE(GetClassLongPtrA(view.hwnd, GCL_STYLE) & CS_OWNDC);
}

TEST(PageDibTest, ReleaseDeletesTheBitmapAfterDeselectingIt)
{
    PageDib dib;
    ASSERT_TRUE(dib.Create(64, 32, nullptr));
    // Kept beyond Release just to ask Windows about the handle; GetObjectType returns 0 once the
    // object is gone.
    const HBITMAP bitmap = dib.Bitmap();
    EXPECT_EQ(GetCurrentObject(dib.Dc(), OBJ_BITMAP), bitmap);
    const auto* bits = static_cast<const uint32_t*>(dib.Bits());
    // The first and the last of the 64 x 32 pixels: a new bitmap starts out as zeros.
    EXPECT_EQ(bits[0] | bits[64 * 32 - 1], 0u);
    dib.Release();
    EXPECT_EQ(GetObjectType(bitmap), 0u) << "a bitmap still selected cannot be deleted";
    EXPECT_FALSE(dib.Create(0, 10, nullptr));
    EXPECT_EQ(dib.Dc(), nullptr);
}

} // namespace
