/*
 * Lays out and paints the frame around the canvas and runs the edge panels of full-screen mode. A
 * mouse move into an edge zone records it in pendingZone and starts hoverTimer; its tick makes
 * that zone shownPanel and starts leaveTimer, whose ticks hide the panel once the cursor has
 * stayed away. The exit button has its own path, from button down through captured moves to button
 * up. OnSize and the painting read the shared fullScreenActive and canvasRulersVisible, so a
 * change to either needs a new layout as well as a repaint.
 */
#include "CanvasShell.h"

#include "CanvasView.h"
#include "DrawContext.h"
#include "FullScreenMode.h"
#include "FullScreenPanels.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "Popups.h"
#include "ThemeResources.h"
#include "UIControl.h"

#include <cstdio>

namespace {

constexpr COLORREF White = 0xFFFFFF;
constexpr COLORREF Black = 0x000000;
// A COLORREF holds blue, green and red from the high byte down, so this grey has blue EA over
// green and red E8.
constexpr COLORREF RulerFill = 0xEAE8E8;
constexpr COLORREF RulerInnerFill = 0xD6D6D6;
constexpr COLORREF RulerLine = 0xA19D9D;
constexpr COLORREF FrameLine = 0xB4B4B4;
constexpr COLORREF HandleFill = 0xC8C8C8;
constexpr COLORREF HandleShade = 0xB4B4B4;

// The white square between the scroll bars.
constexpr int CornerSquare = 50;
// Where the rulers' darker inner part starts, and their ticks' depth.
constexpr int RulerInnerStart = 10;
// The handle pictures' distance from their screen edge.
constexpr int HandleInset = 4;
// The info text's box: from the client's left, its top and bottom, and the
// room beside the text.
constexpr int InfoTextLeft = 27;
constexpr int InfoTextTop = 2;
constexpr int InfoTextBottom = 21;
constexpr int InfoTextPadding = 20;
constexpr int InfoTextLength = 1024;
const char* const InfoTextFace = "Small Fonts";
constexpr int InfoTextHeight = -9;
constexpr int InfoTextWeight = FW_NORMAL;

LOGFONTA RulerFont()
{
    return MakeUIFontRecord("Arial", -9, FW_NORMAL);
}

// Units other than 0, 1 and 2 read as millimetres, so the ruler corner is never without a text.
const char* UnitName(int32_t unit)
{
    switch (unit) {
    case 0: return "px";
    case 1: return "in";
    case 2: return "cm";
    default: return "mm";
    }
}

void DrawThemeImage(DrawContext* context, ThemeImage::Index index, int x, int y)
{
    if (const SkinImage* image = theme.images[index])
        image->Draw(context->hdc, x, y);
}

// A picture the theme lacks counts as 0 wide, so callers can centre it without a check;
// DrawThemeImage then draws nothing.
int ThemeImageWidth(ThemeImage::Index index)
{
    const SkinImage* image = theme.images[index];
    return image ? image->GetWidth() : 0;
}

int ThemeImageHeight(ThemeImage::Index index)
{
    const SkinImage* image = theme.images[index];
    return image ? image->GetHeight() : 0;
}

} // namespace

void CanvasShell::ViewScrollHost::SetBarRange(bool vertical, int32_t range, int32_t page, int32_t lineStep)
{
    // The qualified call picks the base class's version directly, whatever the shell or a class
    // derived from it may override. The page size is passed a second time after the line step.
    shell_.UIWindowScrollShell::SetBarRange(vertical ? ScrollBarType::Vertical : ScrollBarType::Horizontal, range,
                                            page, lineStep, page, 0);
}

int32_t CanvasShell::ViewScrollHost::GetBarPos(bool vertical)
{
    return shell_.UIWindowScrollShell::GetBarPos(vertical ? ScrollBarType::Vertical : ScrollBarType::Horizontal);
}

void CanvasShell::ViewScrollHost::InvalidateAll(bool updateNow)
{
    shell_.UIWindowScrollShell::InvalidateAll(0, updateNow ? 1 : 0);
    if (updateNow)
        shell_.Update();
}

// The view passes to the base class, which leaves canvas empty, so the pointer kept here is read
// back through GetClient. That works because the base is constructed before the members.
CanvasShell::CanvasShell(std::unique_ptr<CanvasView> canvas)
    : UIWindowScrollShell(std::unique_ptr<UIWnd>(canvas.release()),
                          ScrollShellFlags::VertScrollBar | ScrollShellFlags::HorzScrollBar),
      view(static_cast<CanvasView*>(GetClient()))
{
    SetDoubleBuffered(1);
    if (view)
        view->SetScrollHost(&scrollHost);
}

CanvasShell::~CanvasShell()
{
    // The members, scrollHost among them, are destroyed before the base class that holds the view.
    // Without this the view would keep a pointer to a dead host while it is torn down.
    if (view)
        view->SetScrollHost(nullptr);
}

LRESULT CanvasShell::OnClose(WindowMessage* msg)
{
    // In full-screen mode a close request only ends the mode; the window itself stays.
    if (fullScreenActive) {
        ToggleFullScreen();
        return 0;
    }
    return UIWindowScrollShell::OnClose(msg);
}

// Works from the current client size and never reads the message, so other code can call it with
// null after a mode or ruler change.
LRESULT CanvasShell::OnSize(WindowMessage*)
{
    RECT client{};
    GetClientRect(&client);
    layoutRect = CanvasViewArea(client, canvasRulersVisible != 0, fullScreenActive != 0);
    for (EdgeZone zone : {EdgeZone::Top, EdgeZone::Left, EdgeZone::Right}) {
        FullScreenEdgePanel& panel = GetEdgePanel(zone);
        if (!panel.hwnd)
            continue;
        // Outside full-screen mode the panels are parked at -1, -1. That rectangle has no extent,
        // so SWP_NOSIZE must go with it or the panels would shrink to nothing.
        RECT place = fullScreenActive ? EdgeZoneRect(zone, client, true) : RECT{-1, -1, -1, -1};
        // The panels are positioned in screen coordinates, while EdgeZoneRect works from the
        // shell's client rectangle.
        if (fullScreenActive)
            ClientToScreenRect(hwnd, &place);
        const UINT keepSize = fullScreenActive ? 0 : SWP_NOSIZE;
        SetWindowPos(panel.hwnd, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | keepSize);
    }
    Layout();
    return 0;
}

// The order matters: the full-screen bands and lines go over the rulers, and the handles, exit
// button and info text go over the bands.
void CanvasShell::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    context->FillRectCoords(client.right - CornerSquare, client.bottom - CornerSquare, client.right, client.bottom,
                            White);
    if (canvasRulersVisible)
        PaintRulers(context, client);
    if (fullScreenActive)
        PaintFullScreenFrame(context, client);
}

// Each ruler gets a light fill, then a darker strip from 10 pixels in, and only then the view's
// ticks, which the fills would otherwise wipe out.
void CanvasShell::PaintRulers(DrawContext* context, const RECT& client)
{
    const RulerRects rulers = LayOutRulers(client, fullScreenActive != 0);
    context->FillRect(&rulers.top, RulerFill);
    context->FillRect(&rulers.left, RulerFill);
    context->FillRectCoords(rulers.top.left, rulers.top.top + RulerInnerStart, rulers.top.right, rulers.top.bottom,
                            RulerInnerFill);
    context->FillRectCoords(rulers.left.left + RulerInnerStart, rulers.left.top, rulers.left.right,
                            rulers.left.bottom, RulerInnerFill);
    const LOGFONTA font = RulerFont();
    if (view)
        view->DrawRulers(*context, rulers.left, rulers.top, RulerInnerStart, RulerInnerStart, font);
    // The corner follows the view's drawing, so ruler marks that reach into it are covered before
    // the unit's name is written.
    context->FillRect(&rulers.corner, RulerFill);
    RECT unitBox{rulers.corner.left + RulerInnerStart, rulers.corner.top + RulerInnerStart, rulers.corner.right,
                 rulers.corner.bottom};
    context->FillRect(&unitBox, RulerInnerFill);
    RECT corner = rulers.corner;
    context->DrawTextWithLogFont(&font, UnitName(canvasSettings.unit), &corner,
                                 DT_SINGLELINE | DT_CENTER | DT_VCENTER, Black);
    context->Line(client.left, rulers.top.bottom, client.right, rulers.top.bottom, RulerLine);
    context->Line(rulers.left.right, client.top, rulers.left.right, client.bottom, RulerLine);
}

void CanvasShell::PaintFullScreenFrame(DrawContext* context, const RECT& client)
{
    context->FillRectCoords(client.left, client.top, client.right, client.top + FullScreenBand, White);
    context->FillRectCoords(client.left, client.top, client.left + FullScreenBand, client.bottom, White);
    context->FillRectCoords(client.right - FullScreenBand, client.top, client.right, client.bottom, White);
    // The right band's inner edge; the lines along the top stop here when the rulers are shown.
    const int inner = client.right - FullScreenBand;
    context->Line(inner, client.top, inner, client.bottom, FrameLine);
    if (canvasRulersVisible) {
        const RulerRects rulers = LayOutRulers(client, true);
        context->Line(rulers.corner.left, rulers.corner.top, inner, rulers.corner.top, FrameLine);
        context->Line(rulers.corner.left, rulers.corner.top, rulers.corner.left, client.bottom, FrameLine);
    } else {
        RECT canvasArea = CanvasViewArea(client, false, true);
        // Growing by one pixel puts the frame just outside the canvas area, where the view does
        // not cover it.
        InflateRect(&canvasArea, 1, 1);
        context->FrameRect(&canvasArea, FrameLine);
        context->Line(client.left, canvasArea.top, client.right, canvasArea.top, FrameLine);
        context->Line(canvasArea.left, client.top, canvasArea.left, client.bottom, FrameLine);
        // A rectangle's right edge is exclusive, so the frame's last column is right - 1; with
        // right at 900 the line runs at 899.
        context->Line(canvasArea.right - 1, client.top, canvasArea.right - 1, client.bottom, FrameLine);
    }
    DrawExitButton(context);
    DrawHandles(context, client);
    DrawInfoText(context);
}

// The three handles follow one pattern: light fill, darker half, black frame, then the theme's
// picture. The darker half is the lower one at the top edge and the one next to the screen edge at
// the sides.
void CanvasShell::DrawHandles(DrawContext* context, const RECT& client)
{
    RECT top = EdgeZoneRect(EdgeZone::Top, client, false);
    --top.bottom;
    context->FillRect(&top, HandleFill);
    context->FillRectCoords(top.left, top.top + (top.bottom - top.top) / 2, top.right, top.bottom, HandleShade);
    context->FrameRect(&top, Black);
    // Centred by halving what the picture leaves over: a handle from 400 to 600 with a picture 40
    // wide puts it at (1000 - 40) / 2 = 480.
    DrawThemeImage(context, ThemeImage::FullScTop, (top.left + top.right - ThemeImageWidth(ThemeImage::FullScTop)) / 2,
                   top.top + HandleInset);

    RECT right = EdgeZoneRect(EdgeZone::Right, client, false);
    --right.left;
    context->FillRect(&right, HandleFill);
    context->FillRectCoords(right.left + (right.right - right.left) / 2, right.top, right.right, right.bottom,
                            HandleShade);
    context->FrameRect(&right, Black);
    // The picture's own width is taken off too, so that its right side, not its left, ends 4
    // pixels from the handle's edge.
    DrawThemeImage(context, ThemeImage::FullScRight, right.right - HandleInset - ThemeImageWidth(ThemeImage::FullScRight),
                   (right.top + right.bottom - ThemeImageHeight(ThemeImage::FullScRight)) / 2);

    RECT left = EdgeZoneRect(EdgeZone::Left, client, false);
    ++left.right;
    context->FillRect(&left, HandleFill);
    context->FillRectCoords(left.left, left.top, left.left + (left.right - left.left) / 2, left.bottom, HandleShade);
    context->FrameRect(&left, Black);
    DrawThemeImage(context, ThemeImage::FullScLeft, left.left + HandleInset,
                   (left.top + left.bottom - ThemeImageHeight(ThemeImage::FullScLeft)) / 2);
}

void CanvasShell::DrawExitButton(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    const RECT button = ExitButtonRect(client);
    // The fill removes the picture's previous position, since the hot state moves it by one pixel.
    context->FillRect(&button, White);
    const int shift = exitButtonHot ? 1 : 0;
    DrawThemeImage(context, ThemeImage::AppFullScreen,
                   (button.left + button.right - ThemeImageWidth(ThemeImage::AppFullScreen)) / 2 + shift,
                   (button.top + button.bottom - ThemeImageHeight(ThemeImage::AppFullScreen)) / 2 + shift);
}

void CanvasShell::RedrawExitButton()
{
    // Draws straight to the window instead of invalidating it, so the button follows the mouse
    // without a repaint of the whole frame.
    DrawContext context(this);
    DrawExitButton(&context);
}

void CanvasShell::DrawInfoText(DrawContext* context)
{
    if (!canvasInfoTextVisible || !view)
        return;
    char text[InfoTextLength];
    view->StatusText(text, sizeof(text));
    // The text is measured with the same face, height and weight it is drawn with below, so the
    // box fits: a text 100 pixels wide gives a box from 27 to 147.
    GdiFont font(CreateUIFont(InfoTextFace, InfoTextHeight, InfoTextWeight));
    RECT client{};
    GetClientRect(&client);
    RECT box{client.left + InfoTextLeft, client.top + InfoTextTop,
             client.left + InfoTextLeft + GetTextWidth(font.Get(), text) + InfoTextPadding,
             client.top + InfoTextBottom};
    context->FillRect(&box, White);
    context->DrawTextWithFont(InfoTextFace, InfoTextHeight, InfoTextWeight, text, &box, DT_SINGLELINE | DT_VCENTER,
                              Black);
}

// Reads the cursor's present position rather than a message's, so timer ticks can use it too. The
// shown panel is passed along because it takes part in the hit test.
EdgeZone CanvasShell::HitZone()
{
    RECT client{};
    GetClientRect(&client);
    POINT cursor = UIControl::CursorOnScreen();
    ::ScreenToClient(hwnd, &cursor);
    return HitEdgeZone(cursor, client, shownPanel);
}

LRESULT CanvasShell::OnMouseMove(WindowMessage* msg)
{
    // While the intro lingers, moves start no hover, so its panels stay until introTimer hides
    // them.
    if (!fullScreenActive || popupOpen || introTimer.IsRunning())
        return UIWindowScrollShell::OnMouseMove(msg);
    if (exitButtonState) {
        RECT client{};
        GetClientRect(&client);
        const RECT button = ExitButtonRect(client);
        const int inside = PtInRect(&button, UIControl::MessagePoint(msg)) ? 1 : 0;
        // Redraws only when the cursor crosses the button's edge, not on each move.
        if (inside != exitButtonHot) {
            exitButtonHot = inside;
            RedrawExitButton();
        }
    } else if (!hoverTimer.IsRunning()) {
        // Reached only while no hover is pending, so further moves do not restart the 150 ms; they
        // count from the first move into a zone. A panel still showing is hidden at once.
        pendingZone = HitZone();
        if (pendingZone != EdgeZone::None) {
            hoverPoint = UIControl::CursorOnScreen();
            StopHoverTimers();
            HidePanels();
            hoverTimer.Start(HoverDelay);
        }
    }
    return UIWindowScrollShell::OnMouseMove(msg);
}

void CanvasShell::ShowPendingPanel()
{
    // The cursor may have left during the delay, so the zone is tested again. The result is kept
    // because pendingZone is cleared before the last test of it.
    const bool show = pendingZone != EdgeZone::None && HitZone() == pendingZone;
    if (show) {
        ShowOnlyEdgePanel(pendingZone);
        shownPanel = pendingZone;
        pendingZone = EdgeZone::None;
    }
    // Must come before leaveTimer starts, since it stops that timer as well and resets the count
    // of outside ticks.
    StopHoverTimers();
    if (show)
        leaveTimer.Start(LeaveTick);
}

void CanvasShell::OnLeaveTick()
{
    // While a window of this thread has the mouse captured, as in a drag, the panel stays open and
    // the count stands still.
    if (GetCapture())
        return;
    if (HitZone() == shownPanel) {
        outsideTicks = 0;
        return;
    }
    // Two ticks outside only raise the count; the third, with the count at 2, goes on to hide the
    // panel, after about 750 ms. One tick back inside starts the count again.
    if (outsideTicks++ < LeaveTicksToHide - 1)
        return;
    leaveTimer.Stop();
    HidePanels();
}

void CanvasShell::HidePanels()
{
    ShowOnlyEdgePanel(EdgeZone::None);
    shownPanel = EdgeZone::None;
    outsideTicks = 0;
}

void CanvasShell::StopHoverTimers()
{
    hoverTimer.Stop();
    leaveTimer.Stop();
    outsideTicks = 0;
}

LRESULT CanvasShell::OnTimer(WindowMessage* msg)
{
    // Ticks that arrive while a popup is open are dropped but the timers run on, so a panel can
    // hide only after the popup has closed.
    if (!fullScreenActive || popupOpen)
        return 0;
    if (hoverTimer.IsTick(msg))
        ShowPendingPanel();
    else if (leaveTimer.IsTick(msg))
        OnLeaveTick();
    else if (introTimer.IsTick(msg)) {
        introTimer.Stop();
        HidePanels();
    }
    return 0;
}

LRESULT CanvasShell::OnLButtonDown(WindowMessage* msg)
{
    if (!fullScreenActive || popupOpen || introTimer.IsRunning() || exitButtonState)
        return UIWindowScrollShell::OnLButtonDown(msg);
    RECT client{};
    GetClientRect(&client);
    const RECT button = ExitButtonRect(client);
    if (PtInRect(&button, UIControl::MessagePoint(msg))) {
        // With the mouse captured, the release reaches this window even when it happens outside
        // it.
        exitCapture.Take();
        exitButtonState = 4;
        exitButtonHot = 1;
        RedrawExitButton();
    } else {
        // Taking the zone from the cursor now makes the test in ShowPendingPanel pass at once, so
        // a click skips the hover delay.
        pendingZone = HitZone();
        ShowPendingPanel();
    }
    return 0;
}

LRESULT CanvasShell::OnLButtonUp(WindowMessage* msg)
{
    if (!exitButtonState)
        return UIWindowScrollShell::OnLButtonUp(msg);
    // The button's state is cleared and redrawn before the mode can change, because
    // ToggleFullScreen ends the mode the button belongs to. A release outside the button cancels
    // the click.
    exitButtonState = 0;
    exitCapture.Release();
    exitButtonHot = 0;
    RedrawExitButton();
    RECT client{};
    GetClientRect(&client);
    const RECT button = ExitButtonRect(client);
    if (PtInRect(&button, UIControl::MessagePoint(msg)))
        ToggleFullScreen();
    return 0;
}

// Expects fullScreenActive to be set already, as OnSize otherwise parks the panels. They take
// their content first, are then placed by the shell's OnSize, and last lay out that content in
// their new size.
void CanvasShell::EnterFullScreen()
{
    for (EdgeZone zone : {EdgeZone::Top, EdgeZone::Left, EdgeZone::Right})
        GetEdgePanel(zone).TakeContent();
    OnSize(nullptr);
    GetEdgePanel(EdgeZone::Top).OnSize(nullptr);
    GetEdgePanel(EdgeZone::Left).OnSize(nullptr);
    GetEdgePanel(EdgeZone::Right).OnSize(nullptr);
    if (IsFullScreenIntroWanted())
        ShowIntro();
}

void CanvasShell::ShowIntro()
{
    const EdgeZone zones[] = {EdgeZone::Top, EdgeZone::Left, EdgeZone::Right};
    for (EdgeZone zone : zones) {
        GetEdgePanel(zone).Show();
        // The panels are on view during the intro but take no input until the dialog's Open has
        // returned.
        GetEdgePanel(zone).Disable();
    }
    FullScreenIntroDialog intro;
    intro.Open(this, FullScreenIntroDialog::TemplateId);
    if (view)
        view->Enable();
    for (EdgeZone zone : zones)
        GetEdgePanel(zone).Enable();
    // Keeps the panels in sight for another 500 ms; the tick in OnTimer then hides them.
    introTimer.Start(IntroLinger);
}

// Clears the hover, button and timer state so that nothing carries over into the next full-screen
// session. The panels are hidden before they give their content back.
void CanvasShell::LeaveFullScreen()
{
    StopHoverTimers();
    exitCapture.Release();
    exitButtonState = 0;
    exitButtonHot = 0;
    hoverPoint = {-1, -1};
    pendingZone = EdgeZone::None;
    HidePanels();
    for (EdgeZone zone : {EdgeZone::Top, EdgeZone::Left, EdgeZone::Right})
        GetEdgePanel(zone).ReturnContent();
    introTimer.Stop();
}
