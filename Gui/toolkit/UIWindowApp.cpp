/*
 * Runs the program's main window with a frame it paints itself. Frame messages lead to DrawFrame,
 * which draws theme pictures, buttons and title on a window DC, while a 60 ms timer follows the
 * cursor over the buttons and repaints after an activation change. A press on a button or the grip
 * waits in a release loop, and its outcome is then carried out as a close, a system command or a
 * resize. Caption and grip rectangles are in window coordinates and must be offset before a test
 * against the cursor. The placement is read before creation and saved on destruction.
 */
#include "UIWindowApp.h"

#include "DisplayDC.h"
#include "DrawContext.h"
#include "FontList.h"
#include "GdiUtilities.h"
#include "GdiObject.h"
#include "IniStore.h"
#include "ObjectSelection.h"
#include "Popups.h"
#include "SavedDC.h"
#include "ThemeResources.h"
#include "WindowDC.h"
#include "appwindow/ButtonReleaseLoop.h"
#include "appwindow/CaptionButtonState.h"

#include <windowsx.h>

#include <optional>
#include <vector>

namespace {

UIWindowApp* appWindow = nullptr;

const char* const SettingsSection = "Settings";
const char* const MaximizedKey = "maximized";
const char* const LeftKey = "wndX1";
const char* const TopKey = "wndY1";
const char* const RightKey = "wndX2";
const char* const BottomKey = "wndY2";

constexpr int GripPenWidth = 2;
// Timer 100 follows the cursor over the caption buttons and repaints the
// frame after an activation change.
constexpr UINT_PTR FrameTimerId = 100;
constexpr UINT FrameTimerMilliseconds = 60;
constexpr int CountdownRepaint = 5;
constexpr int TopLineHeight = 3;
// The band behind the bars reaches this far below the page bar.
constexpr int BarBandExtra = 20;
const char* const TitleFace = "MS Sans Serif";
constexpr int TitleHeight = -11;
constexpr int TitleLength = 1024;
// The low bits tell the system where the drag begins, so the move starts at once under the mouse
// instead of waiting for the arrow keys.
constexpr WPARAM MoveByCaption = SC_MOVE | HTCAPTION;
constexpr WPARAM SizeFromBottomRight = SC_SIZE | WMSZ_BOTTOMRIGHT;

RECT DesktopRect()
{
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    return desktop;
}

// Returning TRUE keeps the enumeration going; FALSE would end it after the first monitor. The list
// is a local of MonitorRects, which is valid because the enumeration finishes before that function
// returns.
BOOL CALLBACK CollectMonitor(HMONITOR, HDC, RECT* area, LPARAM list)
{
    reinterpret_cast<std::vector<RECT>*>(list)->push_back(*area);
    return TRUE;
}

std::vector<RECT> MonitorRects()
{
    std::vector<RECT> monitors;
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

SavedPlacement ReadSavedPlacement()
{
    const IniStore settings(IniStoreKind::Settings);
    SavedPlacement saved{false, RECT{}};
    RECT& r = saved.rect;
    // The reads stop at the first one that fails, which leaves complete false and the edges after
    // it at 0. The rectangle therefore counts only when complete is true.
    saved.complete = settings.ReadInt(SettingsSection, LeftKey, reinterpret_cast<int*>(&r.left)) &&
                     settings.ReadInt(SettingsSection, TopKey, reinterpret_cast<int*>(&r.top)) &&
                     settings.ReadInt(SettingsSection, RightKey, reinterpret_cast<int*>(&r.right)) &&
                     settings.ReadInt(SettingsSection, BottomKey, reinterpret_cast<int*>(&r.bottom));
    return saved;
}

// The index is not checked, so a caller must sort out -1 first, as DrawCaptionButton does. A null
// entry is fine: the drawing helpers skip it.
const SkinImage* Image(int index)
{
    return theme.images[index];
}

// The theme image stretched into x, y, width, height; -1 keeps its own size.
void DrawImage(HDC dc, int index, int x, int y, int width, int height)
{
    if (const SkinImage* image = Image(index))
        image->Draw(dc, x, y, width, height);
}

// The theme image with its bottom-right corner at x, y, at its own size.
void DrawImageEndingAt(HDC dc, int index, int right, int bottom)
{
    if (const SkinImage* image = Image(index))
        image->Draw(dc, right - image->GetWidth(), bottom - image->GetHeight());
}

// The caption's picture, from the window's top edge to one border below
// the caption.
void DrawCaptionBack(HDC dc, const FrameMetrics& metrics, const RECT& caption)
{
    DrawImage(dc, ThemeImage::NcCaption, caption.left, 0, caption.right - caption.left,
              caption.bottom + metrics.borderHeight);
}

// A caption button's image: states 0 to 2 while the caption is active, the
// fourth image while it is not; -1 for no look.
int CaptionButtonImage(CaptionButton button, int state, bool active)
{
    int first = ThemeImage::NcClose1;
    switch (button) {
    case CaptionButton::Close: first = ThemeImage::NcClose1; break;
    case CaptionButton::Minimize: first = ThemeImage::NcMinimize1; break;
    case CaptionButton::Maximize: first = ThemeImage::NcRestore1; break;
    case CaptionButton::None: return -1;
    }
    // The state is checked before the activity, so a state outside 0 to 2 has no look even on an
    // inactive caption. Each button's four images must have consecutive indices: Minimize in state
    // 2 gives NcMinimize1 + 2 while active and NcMinimize1 + 3 while inactive.
    if (state < 0 || state > 2)
        return -1;
    return active ? first + state : first + 3;
}

POINT CursorPosition()
{
    POINT cursor{};
    GetCursorPos(&cursor);
    return cursor;
}

RECT Offset(RECT rect, int dx, int dy)
{
    OffsetRect(&rect, dx, dy);
    return rect;
}

// The grip's outline, drawn and removed by drawing it again over the whole
// display.
class GripOutlinePainter
{
public:
    GripOutlinePainter() : pen_(CreatePen(PS_SOLID, GripPenWidth, RGB(0, 0, 0)))
    {
        if (display_ && pen_) {
            // This mode stores the inverse of pen OR screen. With a black pen that is the plain
            // inverse of the screen, so a second pass restores it: 0x20 becomes 0xDF and then 0x20
            // again. Another pen colour would break the removal.
            previousMode_ = SetROP2(display_.Get(), R2_NOTMERGEPEN);
            selection_.emplace(display_.Get(), pen_.Get());
        }
    }
    ~GripOutlinePainter()
    {
        selection_.reset();
        if (display_ && pen_)
            SetROP2(display_.Get(), previousMode_);
    }
    GripOutlinePainter(const GripOutlinePainter&) = delete;
    GripOutlinePainter& operator=(const GripOutlinePainter&) = delete;

    // Calls must come in pairs with the same rectangle, or an outline stays on the screen. Without
    // a display DC or a pen nothing is drawn, and the drag still works.
    void Toggle(const RECT& r)
    {
        if (!selection_)
            return;
        // Polyline does not close a figure by itself, so the first corner is repeated as the fifth
        // point.
        const POINT corners[] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                                 {r.left, r.top}};
        Polyline(display_.Get(), corners, 5);
    }

private:
    DisplayDC display_;
    GdiPen pen_;
    int previousMode_ = 0;
    // Declared last so that it is destroyed before the pen and the DC it refers to.
    std::optional<ObjectSelection> selection_;
};

} // namespace

MSG UIWindowApp::currentMessage{};

UIWindowApp::UIWindowApp() : UIWindowApp("App") {}

UIWindowApp::UIWindowApp(const char* name)
{
    // A name longer than the buffer is cut and still terminated, and a null name becomes the empty
    // text.
    lstrcpynA(appName, name ? name : "", sizeof(appName));
    // The object constructed last is the one GetAppWindow and its companions answer with.
    appWindow = this;
}

UIWindowApp::~UIWindowApp()
{
    if (accelerators)
        DestroyAcceleratorTable(accelerators);
    // A later application object may already have taken the place.
    if (appWindow == this)
        appWindow = nullptr;
}

int UIWindowApp::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowApp";
    return 1;
}

int UIWindowApp::PreCreateWindow(const char*, int* style, RECT* placement)
{
    *style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // The rectangle handed back carries the width and height in its right and bottom members, not
    // the coordinates of the opposite corner.
    const FramePlacement start = StartPlacement(DesktopRect(), MonitorRects(), ReadSavedPlacement());
    *placement = RECT{start.x, start.y, start.width, start.height};
    return 1;
}

LRESULT UIWindowApp::OnCreate(WindowMessage*)
{
    int maximized = 0;
    if (IniStore(IniStoreKind::Settings).ReadInt(SettingsSection, MaximizedKey, &maximized) && maximized)
        showMaximized = 1;
    // This one timer drives both the button looks and the delayed frame repaint, so without it
    // neither would follow the mouse or the activation.
    SetTimer(FrameTimerId, FrameTimerMilliseconds, nullptr);
    return 0;
}

LRESULT UIWindowApp::OnFontChange(WindowMessage*)
{
    RebuildFontList();
    return 0;
}

LRESULT UIWindowApp::OnClose(WindowMessage*)
{
    Destroy();
    return 0;
}

LRESULT UIWindowApp::OnDestroy(WindowMessage*)
{
    KillTimer(FrameTimerId);
    if (accelerators) {
        DestroyAcceleratorTable(accelerators);
        // Cleared so that the destructor, which runs later, does not destroy the table a second
        // time.
        accelerators = nullptr;
    }
    // The window still exists during this message, so its rectangle and its maximized state can
    // still be read.
    SavePlacement();
    PostQuitMessage(0);
    return 0;
}

void UIWindowApp::SavePlacement()
{
    RECT rect{};
    if (!GetWindowRect(&rect))
        return;
    const IniStore settings(IniStoreKind::Settings);
    // Only the flag is written here. The four edges from the last normal placement stay in the
    // settings, so a full-screen rectangle does not replace them.
    if (IsWindowMaximized()) {
        settings.WriteInt(SettingsSection, MaximizedKey, 1);
        return;
    }
    // A minimized window's rectangle is not where it will reopen.
    if (IsIconic(hwnd))
        return;
    settings.WriteInt(SettingsSection, MaximizedKey, 0);
    settings.WriteInt(SettingsSection, LeftKey, rect.left);
    settings.WriteInt(SettingsSection, TopKey, rect.top);
    settings.WriteInt(SettingsSection, RightKey, rect.right);
    settings.WriteInt(SettingsSection, BottomKey, rect.bottom);
}

// Cuts the window to the theme's outline again after each size change, since the polygon is
// computed from the width and height. If a step fails the previous region stays in force. The
// member windowRegion only records the handle and must not be used to delete it.
LRESULT UIWindowApp::OnSize(WindowMessage*)
{
    RECT rect{};
    if (!GetWindowRect(&rect))
        return 0;
    const auto polygon = FrameRegionPolygon(rect.right - rect.left, rect.bottom - rect.top);
    HRGN region = CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), WINDING);
    if (!region)
        return 0;
    // From here the system owns the region, and it deletes the one it replaces.
    // The size change has the whole window repainted already.
    if (SetWindowRgn(hwnd, region, FALSE))
        windowRegion = region;
    else
        DeleteObject(region);
    return 0;
}

// The old table goes before the new one is loaded, so an id of 0 or a failed load leaves the
// window without accelerators.
void UIWindowApp::SetAccelerators(int resourceId)
{
    if (accelerators) {
        DestroyAcceleratorTable(accelerators);
        accelerators = nullptr;
    }
    if (resourceId)
        accelerators = LoadAcceleratorsA(module, MAKEINTRESOURCEA(resourceId));
}

bool UIWindowApp::IsWindowMaximized() const
{
    return IsZoomed(hwnd) != FALSE;
}

// Only the width goes into the calculation, so the result is relative to the window's top-left
// corner and does not change when the window moves. Painting on a window DC uses it as it is; a
// cursor test has to add the window's position, as OnNcLButtonDown does.
RECT UIWindowApp::GetCaptionRect() const
{
    RECT window{};
    ::GetWindowRect(hwnd, &window);
    return CaptionRect(FrameMetrics::FromSystem(), window.right - window.left);
}

RECT UIWindowApp::GetGripRect() const
{
    RECT window{};
    ::GetWindowRect(hwnd, &window);
    return ::GripRect(window.right - window.left, window.bottom - window.top);
}

// Unlike GetCaptionRect and GetGripRect this answers in screen coordinates, ready for IsCursorIn.
RECT UIWindowApp::GetCaptionButtonHitRect(CaptionButton button) const
{
    RECT window{};
    ::GetWindowRect(hwnd, &window);
    RECT hit = Offset(CaptionButtonRect(GetCaptionRect(), button, theme.captionButtonWidth, theme.captionButtonHeight),
                      window.left, window.top);
    // Maximized, the close button takes the screen's corner: a throw of the
    // mouse into the top-right corner hits it.
    if (button == CaptionButton::Close && IsWindowMaximized()) {
        RECT client{};
        ::GetClientRect(hwnd, &client);
        hit.top = 0;
        hit.right = client.right;
    }
    return hit;
}

bool UIWindowApp::IsCursorIn(const RECT& screenRect) const
{
    const POINT cursor = CursorPosition();
    return PtInRect(&screenRect, cursor) != FALSE;
}

// Returns a reference so that SetButtonState can write through it. Any value other than Minimize
// and Maximize, None included, reaches the close button's state.
int& UIWindowApp::StateOf(CaptionButton button)
{
    switch (button) {
    case CaptionButton::Minimize: return minimizeState;
    case CaptionButton::Maximize: return maximizeState;
    default: return closeState;
    }
}

// Returns true only when the mouse button was released with the cursor still on the caption
// button, so dragging off it cancels the press. The capture brings in a release that happens
// outside the window. While trackedButton is set, OnNcLButtonDown starts no second tracking and
// the timer leaves the other buttons alone; it has to be back at None before returning.
bool UIWindowApp::TrackCaptionButton(CaptionButton button)
{
    trackedButton = button;
    SetButtonState(button, 2);
    SetCapture();
    const ReleaseLoopEnd end = RunButtonReleaseLoop();
    ReleaseCapture();
    trackedButton = CaptionButton::None;
    SetButtonState(button, 0);
    // A program that is quitting acts on no button.
    return end == ReleaseLoopEnd::Released && IsCursorIn(GetCaptionButtonHitRect(button));
}

LRESULT UIWindowApp::OnNcLButtonDown(WindowMessage* msg)
{
    if (trackedButton != CaptionButton::None)
        return DefaultProc(msg);
    EndPopup();
    // The buttons lie within the caption, so they are tested before it; otherwise a press on one
    // would start a window move.
    if (IsCursorIn(GetCaptionButtonHitRect(CaptionButton::Close))) {
        if (TrackCaptionButton(CaptionButton::Close))
            PostMsg(WM_CLOSE, 0, 0);
        return 0;
    }
    if (IsCursorIn(GetCaptionButtonHitRect(CaptionButton::Maximize))) {
        if (TrackCaptionButton(CaptionButton::Maximize))
            SendMsg(WM_SYSCOMMAND, IsWindowMaximized() ? SC_RESTORE : SC_MAXIMIZE, 0);
        return 0;
    }
    if (IsCursorIn(GetCaptionButtonHitRect(CaptionButton::Minimize))) {
        if (TrackCaptionButton(CaptionButton::Minimize))
            PostMsg(WM_SYSCOMMAND, SC_MINIMIZE, 0);
        return 0;
    }
    RECT window{};
    GetWindowRect(&window);
    const POINT cursor = CursorPosition();
    const FrameMetrics metrics = FrameMetrics::FromSystem();
    const RECT caption = Offset(GetCaptionRect(), window.left, window.top);
    // The band reaches one border below and to the right of the caption. The left and top need no
    // test of their own, so the frame beside and above the caption drags the window too.
    if (cursor.y < caption.bottom + metrics.borderHeight && cursor.x < caption.right + metrics.borderWidth) {
        if (GetForegroundWindow() != hwnd) {
            SetFocus(hwnd);
            SetForegroundWindow(hwnd);
        }
        // A maximized window is not moved, but the press still counts as handled.
        if (!IsWindowMaximized())
            SendMsg(WM_SYSCOMMAND, MoveByCaption, MAKELPARAM(cursor.x, cursor.y));
        return 0;
    }
    if (IsCursorIn(Offset(GetGripRect(), window.left, window.top))) {
        SendMsg(WM_SYSCOMMAND, SizeFromBottomRight, MAKELPARAM(cursor.x, cursor.y));
        return 0;
    }
    return DefaultProc(msg);
}

LRESULT UIWindowApp::OnNcLButtonDblClk(WindowMessage*)
{
    SendMsg(WM_SYSCOMMAND, IsWindowMaximized() ? SC_RESTORE : SC_MAXIMIZE, 0);
    return 0;
}

// The sizing codes from HTLEFT to HTBOTTOMRIGHT are consecutive, so one range test covers all
// edges and corners. Other answers, such as HTCAPTION, pass through unchanged.
LRESULT UIWindowApp::OnNcHitTest(WindowMessage* msg)
{
    const LRESULT hit = DefaultProc(msg);
    // The frame has no sizing borders: the grip resizes.
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT ? HTNOWHERE : hit;
}

LRESULT UIWindowApp::OnSysCommand(WindowMessage* msg)
{
    // The system uses the low four bits itself, so they are masked off before comparing.
    // MoveByCaption, 0xF012, becomes 0xF010 and goes on to the default handling, while the two
    // commands that open a menu end here.
    switch (msg->wParam & 0xFFF0) {
    case SC_KEYMENU:
    case SC_MOUSEMENU: return 0;
    default: return DefaultProc(msg);
    }
}

LRESULT UIWindowApp::OnLButtonUp(WindowMessage*) { return 0; }

LRESULT UIWindowApp::OnLButtonDown(WindowMessage*)
{
    if (IsWindowMaximized())
        return 0;
    EndPopup();
    RECT window{};
    GetWindowRect(&window);
    if (!IsCursorIn(Offset(GetGripRect(), window.left, window.top)))
        return 0;
    RunGripLoop();
    return 0;
}

// Lets the user drag an outline and resizes the window once at the end, so nothing is laid out
// again during the drag. If the loop ends without a release, the window takes the outline last
// shown.
void UIWindowApp::RunGripLoop()
{
    RECT window{};
    GetWindowRect(&window);
    const POINT pressed = CursorPosition();
    // The distance from the cursor to the bottom-right corner at the press: with the right edge at
    // 1000 and a press at 992, grab.x is 8. Without it the corner could not keep its place
    // relative to the cursor.
    const POINT grab{window.right - pressed.x, window.bottom - pressed.y};
    // The limits hold the cursor, not the window.
    const SIZE least{theme.minWindowWidth, theme.minWindowHeight};
    RECT outline = window;
    SetCapture();
    {
        GripOutlinePainter painter;
        outline = GripOutline(window, pressed, grab, least);
        painter.Toggle(outline);
        // The outline is taken away while each message is handled, so that a
        // window repainting under it cannot leave half of it behind.
        const ReleaseLoopEnd end =
            RunButtonReleaseLoop([&] { painter.Toggle(outline); },
                                 [&] {
                                     outline = GripOutline(window, CursorPosition(), grab, least);
                                     painter.Toggle(outline);
                                 });
        // Removes the outline still on the screen, before the resize below changes the pixels
        // under it.
        painter.Toggle(outline);
        // The window goes where the button was let go.
        if (end == ReleaseLoopEnd::Released)
            outline = GripOutline(window, CursorPosition(), grab, least);
    }
    ReleaseCapture();
    SetWindowPos(hwnd, nullptr, outline.left, outline.top, outline.right - outline.left, outline.bottom - outline.top,
                 SWP_NOZORDER);
    SetCursor(LoadCursorA(nullptr, IDC_SIZENWSE));
}

bool UIWindowApp::IsCaptionActive() const
{
    return keepCaptionActive == 1 || lastActivation == 1;
}

void UIWindowApp::DrawFrame()
{
    WindowDC dc(hwnd);
    if (dc)
        PaintFrame(dc.Get());
}

// Paints from back to front in window coordinates: the bottom and side strips, the caption picture
// over them, the top line and corners, the buttons, the edge lines and last the title. Moving the
// caption picture further down would cover the buttons and the title.
void UIWindowApp::PaintFrame(HDC dc)
{
    RECT window{};
    if (!GetWindowRect(&window))
        return;
    const int w = window.right - window.left;
    const int h = window.bottom - window.top;
    const FrameMetrics metrics = FrameMetrics::FromSystem();
    RECT caption = CaptionRect(metrics, w);
    DrawImage(dc, ThemeImage::NcCaption, 0, h - metrics.frameHeight, w, metrics.frameHeight);
    DrawImage(dc, ThemeImage::NcBackMid, 0, 0, metrics.frameWidth, h);
    DrawImage(dc, ThemeImage::NcBackMid, w - metrics.frameWidth, 0, metrics.frameWidth, h);
    DrawCaptionBack(dc, metrics, caption);
    DrawImage(dc, ThemeImage::NcFrameTopLine, 0, 0, w, TopLineHeight);
    DrawImage(dc, ThemeImage::NcFrameLeftTop, 0, 0, -1, -1);
    if (const SkinImage* corner = Image(ThemeImage::NcFrameRightTop))
        corner->Draw(dc, w - corner->GetWidth(), 0);
    DrawCaptionButtons(dc);
    DrawLine(dc, 0, h - 1, w, h - 1, theme.colorDn, 1);
    DrawLine(dc, 0, 0, 0, h, theme.colorUp, 1);
    DrawLine(dc, w - 1, 0, w - 1, h, theme.colorDn, 1);

    char text[TitleLength] = {};
    GetText(text, sizeof(text));
    DrawContext context;
    context.hdc = dc;
    context.DrawTextWithFont(TitleFace, TitleHeight, FW_BOLD, text, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                             IsCaptionActive() ? theme.windowTextTitleColor : theme.windowTextTitleColorInactive);
}

void UIWindowApp::DrawCaptionButton(HDC dc, CaptionButton button)
{
    // The buttons ask the system for the foreground window at the time of drawing, whereas the
    // title colour comes from the activation that OnNcActivate recorded. With keepCaptionActive at
    // 1 both look active.
    const bool active = keepCaptionActive == 1 || GetForegroundWindow() == hwnd;
    const int image = CaptionButtonImage(button, StateOf(button), active);
    if (image < 0)
        return;
    const RECT r = CaptionButtonRect(GetCaptionRect(), button, theme.captionButtonWidth, theme.captionButtonHeight);
    DrawImage(dc, image, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void UIWindowApp::DrawCaptionButtons(HDC dc)
{
    for (const CaptionButton button : {CaptionButton::Close, CaptionButton::Maximize, CaptionButton::Minimize})
        DrawCaptionButton(dc, button);
}

void UIWindowApp::SetButtonState(CaptionButton button, int state)
{
    // The timer calls this for the buttons on each tick, so an unchanged state must return without
    // drawing, or the buttons would be repainted many times a second.
    if (StateOf(button) == state)
        return;
    StateOf(button) = state;
    WindowDC dc(hwnd);
    if (dc)
        RedrawCaptionButton(dc.Get(), button);
}

void UIWindowApp::RedrawCaptionButton(HDC dc, CaptionButton button)
{
    const RECT caption = GetCaptionRect();
    const RECT r = CaptionButtonRect(caption, button, theme.captionButtonWidth, theme.captionButtonHeight);
    {
        // The looks are keyed: what the old look covered would show through
        // the new one's transparent parts.
        const SavedDC saved(dc);
        // The caption picture is drawn at its full size through this clip, so the piece behind the
        // button matches what PaintFrame put there. The clip applies to this block only.
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        DrawCaptionBack(dc, FrameMetrics::FromSystem(), caption);
    }
    DrawCaptionButton(dc, button);
}

void UIWindowApp::OnPaint(DrawContext* context)
{
    RECT c{};
    GetClientRect(&c);
    const HDC dc = context->hdc;
    const int strip = theme.frameBorderWidth;
    DrawImage(dc, ThemeImage::NcBackMid, c.left, c.top, strip, c.bottom - c.top);
    DrawImage(dc, ThemeImage::NcBackMid, c.right - strip, c.top, strip, c.bottom - c.top);
    // The top band and the bottom bar go over the side strips, and the grip image comes last. With
    // bar heights of 20, 30 and 25 the band is 95 pixels high.
    DrawImage(dc, ThemeImage::BackUp, c.left, c.top, c.right - c.left,
              c.top + theme.menuBarHeight + theme.toolBarHeight + theme.pageBarHeight + BarBandExtra);
    DrawImage(dc, ThemeImage::NcCaption, c.left, c.bottom - theme.bottomBarHeight, c.right - c.left,
              theme.bottomBarHeight);
    if (!IsWindowMaximized())
        DrawImageEndingAt(dc, ThemeImage::Resize, c.right, c.bottom);
}

LRESULT UIWindowApp::OnTimer(WindowMessage* msg)
{
    if (msg->wParam != FrameTimerId)
        return 1;
    // Counts ticks up to the repaint; -1 means that none is due. An activation sets 5, so the next
    // tick repaints. A deactivation sets 0, so five ticks count up and the sixth repaints, about
    // 360 ms later.
    if (captionRepaintCountdown == CountdownRepaint) {
        DrawFrame();
        captionRepaintCountdown = -1;
    } else if (captionRepaintCountdown >= 0) {
        ++captionRepaintCountdown;
    }
    if (GetForegroundWindow() == hwnd)
        FollowCursorOverButtons();
    return 1;
}

void UIWindowApp::FollowCursorOverButtons()
{
    const auto follow = [this](CaptionButton button, bool pressed) {
        const bool inside = IsCursorIn(GetCaptionButtonHitRect(button));
        SetButtonState(button, FollowedButtonState(StateOf(button), inside, pressed));
    };
    // While a button is pressed only that one follows the cursor.
    if (trackedButton != CaptionButton::None) {
        follow(trackedButton, true);
        return;
    }
    for (const CaptionButton button : {CaptionButton::Close, CaptionButton::Maximize, CaptionButton::Minimize})
        follow(button, false);
    // A maximized window shows no grip, so the cursor shape is left alone.
    if (IsWindowMaximized())
        return;
    RECT window{};
    GetWindowRect(&window);
    const bool onGrip = IsCursorIn(Offset(GetGripRect(), window.left, window.top));
    SetCursor(onGrip ? LoadCursorA(nullptr, IDC_SIZENWSE) : theme.arrowCursor);
}

LRESULT UIWindowApp::OnNcPaint(WindowMessage*)
{
    DrawFrame();
    return 0;
}

// Lets the system do its own bookkeeping for a message without drawing the standard caption over
// the theme's: a window without the visible style is not painted. The saved style is written back
// whole, so a style change made during the call would be lost.
LRESULT UIWindowApp::DefaultProcUnpainted(WindowMessage* msg)
{
    const LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
    SetWindowLongPtrA(hwnd, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_VISIBLE));
    const LRESULT result = DefaultProc(msg);
    SetWindowLongPtrA(hwnd, GWL_STYLE, style);
    return result;
}

LRESULT UIWindowApp::OnNcActivate(WindowMessage* msg)
{
    const int active = msg->wParam ? 1 : 0;
    // Set even when the activation is unchanged, so each such message brings a later repaint.
    captionRepaintCountdown = active ? CountdownRepaint : 0;
    if (active == lastActivation)
        return 1;
    DefaultProcUnpainted(msg);
    lastActivation = active;
    // For a deactivation the result 1 lets the change go ahead; 0 would prevent it.
    return 1;
}

LRESULT UIWindowApp::OnSetText(WindowMessage* msg)
{
    const LRESULT result = DefaultProcUnpainted(msg);
    // The new text is stored by now, and OnNcPaint redraws the whole frame with it.
    SendMsg(WM_NCPAINT, 1, 0);
    return result;
}

// The timer does the hover tracking, so the default handling is left out.
LRESULT UIWindowApp::OnNcMouseMove(WindowMessage*) { return 0; }

UIWindowApp* GetAppWindow()
{
    return appWindow;
}

// Points into the application object, so the text is valid only while that object lives; null
// without one.
const char* GetAppName()
{
    return appWindow ? appWindow->appName : nullptr;
}

HWND GetAppWindowHandle()
{
    return appWindow ? appWindow->hwnd : nullptr;
}
