/*
 * Lets the user pick a value in a range by dragging a thumb along a track. The value is held as
 * position, an offset from minimum, and the thumb's x is derived from it on each paint and hit
 * test. A press takes the capture, moves turn the cursor's x into a position, and changes go to
 * the parent as TrackBegin followed by ValueChanged. A timer returns the thumb to its normal look
 * when the cursor leaves.
 */
#include "UIWindowScaleBar.h"

#include "ControlSkin.h"
#include "DrawContext.h"
#include "ScaleBarGeometry.h"
#include "ThemeResources.h"

#include <algorithm>

namespace {

constexpr UINT HoverCheck = 100;

namespace ThumbLook {
constexpr int Normal = 0;
constexpr int Hover = 1;
constexpr int Pressed = 2;
} // namespace ThumbLook

// The theme images of the track (left, middle, right) and of the thumb.
struct TrackPieces
{
    int left;
    int middle;
    int right;
};
constexpr TrackPieces Track{ThemeImage::ScaleLeft, ThemeImage::ScaleMid, ThemeImage::ScaleRight};
constexpr TrackPieces WhiteTrack{ThemeImage::ScaleLeftWhite, ThemeImage::ScaleMidWhite, ThemeImage::ScaleRightWhite};
constexpr int ThumbNormal = ThemeImage::ScaleSlider;
constexpr int ThumbHover = ThemeImage::ScaleSliderMouseOn;
constexpr int ThumbPressed = ThemeImage::ScaleSliderMouseDown;
constexpr int ThumbDisabled = ThemeImage::ScaleSliderDisable;
// Where the track's middle piece starts to tile.
constexpr int MiddleStart = 3;

} // namespace

UIWindowScaleBar::UIWindowScaleBar(int id, int low, int high) : minimum(low), maximum(high)
{
    controlId = id;
    SetTransparent(1);
}

UIWindowScaleBar::~UIWindowScaleBar() = default;

int UIWindowScaleBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowScaleBar";
    return 1;
}

int UIWindowScaleBar::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

LRESULT UIWindowScaleBar::OnCreate(WindowMessage*)
{
    return 0;
}

LRESULT UIWindowScaleBar::OnCommand(WindowMessage*)
{
    return 0;
}

LRESULT UIWindowScaleBar::OnSize(WindowMessage*)
{
    return 0;
}

// A client rectangle starts at 0, so its right edge is the width.
int UIWindowScaleBar::TrackWidth()
{
    RECT client{};
    GetClientRect(&client);
    return client.right;
}

int UIWindowScaleBar::ThumbX()
{
    return ScaleThumbX(position, minimum, maximum, TrackWidth(), theme.scaleThumbWidth);
}

// With a range of 10 to 50, a value of 60 is limited to 50 and stored as 40. The inner max keeps
// the upper bound from falling below the lower one, which std::clamp does not allow. The parent is
// not notified.
void UIWindowScaleBar::SetValue(int value)
{
    position = std::clamp(value, minimum, std::max(minimum, maximum)) - minimum;
    RepaintOverSnapshot();
}

LRESULT UIWindowScaleBar::OnLButtonDown(WindowMessage* msg)
{
    if (dragging)
        return 0;
    const POINT point = MessagePoint(msg);
    const int thumbX = ThumbX();
    const bool onThumb = point.x >= thumbX && point.x < thumbX + theme.scaleThumbWidth;
    if (!onThumb && !clickAnywhere)
        return 0;
    ::SetFocus(hwnd);
    hoverTimer.Stop();
    thumbState = ThumbLook::Pressed;
    // TrackBegin waits for the first real change, so pressing and releasing the thumb without
    // moving it tells the parent nothing.
    trackBeginPending = 1;
    dragging = 1;
    capture.Take();
    positionAtPress = position;
    if (onThumb) {
        // Keeps the grabbed point under the cursor: gripping a thumb at 50 by x 57 gives 7, and a
        // move to 80 then puts the thumb at 73.
        grabOffset = point.x - thumbX;
        lastNotified = position;
        RepaintOverSnapshot();
        return 0;
    }
    // A press beside the thumb brings the thumb's middle to the cursor.
    grabOffset = theme.scaleThumbWidth / 2;
    MoveThumbTo(point.x - grabOffset);
    NotifyParent(ScaleBarNotify::TrackBegin, GetValue());
    NotifyParent(ScaleBarNotify::ValueChanged, GetValue());
    // TrackBegin has just been sent, so NotifyChange must not send it again during this drag.
    trackBeginPending = 0;
    lastNotified = position;
    return 0;
}

// Only position is kept. Painting derives x from it again, so the thumb rests where its value lies
// and not necessarily at the x asked for.
void UIWindowScaleBar::MoveThumbTo(int x)
{
    const int width = TrackWidth();
    const int thumbX = ClampScaleThumbX(x, width, theme.scaleThumbWidth);
    position = ScalePositionFromX(thumbX, minimum, maximum, width, theme.scaleThumbWidth);
    RepaintOverSnapshot();
}

LRESULT UIWindowScaleBar::OnMouseMove(WindowMessage* msg)
{
    const POINT point = MessagePoint(msg);
    if (dragging) {
        MoveThumbTo(point.x - grabOffset);
        NotifyChange();
        return 0;
    }
    hoverTimer.StartIfIdle(HoverCheck);
    const int thumbX = ThumbX();
    const bool onThumb = point.x >= thumbX && point.x < thumbX + theme.scaleThumbWidth;
    const int look = onThumb ? ThumbLook::Hover : ThumbLook::Normal;
    // Repaints only when the look changes, not on every move.
    if (look != thumbState) {
        thumbState = look;
        Invalidate(nullptr, 0);
    }
    return 0;
}

// Silent while the cursor moves within one position. With minimum 10, a first move from position 5
// to 6 sends TrackBegin with 15, the value before the drag, then ValueChanged with 16.
void UIWindowScaleBar::NotifyChange()
{
    if (position == lastNotified)
        return;
    if (trackBeginPending) {
        trackBeginPending = 0;
        NotifyParent(ScaleBarNotify::TrackBegin, minimum + lastNotified);
    }
    // Updated before the parent is told, so a nested call during the notification finds nothing
    // new to report.
    lastNotified = position;
    NotifyParent(ScaleBarNotify::ValueChanged, minimum + position);
}

// Sends nothing, as the moves have already reported each change. The thumb goes back to normal
// even under the cursor, and the next move gives it the hover look.
LRESULT UIWindowScaleBar::OnLButtonUp(WindowMessage*)
{
    if (!dragging)
        return 0;
    thumbState = ThumbLook::Normal;
    dragging = 0;
    capture.Release();
    RepaintOverSnapshot();
    trackBeginPending = 0;
    return 0;
}

LRESULT UIWindowScaleBar::OnTimer(WindowMessage* msg)
{
    if (hoverTimer.IsTick(msg))
        OnHoverTick();
    return 0;
}

void UIWindowScaleBar::OnHoverTick()
{
    if (dragging || IsCursorInWindow())
        return;
    hoverTimer.Stop();
    if (thumbState != ThumbLook::Normal) {
        thumbState = ThumbLook::Normal;
        RepaintOverSnapshot();
    }
}

// The thumb's image depends on the enabled state, so the repaint has to follow the base call.
BOOL UIWindowScaleBar::Enable()
{
    const BOOL result = UIControl::Enable();
    RepaintOverSnapshot();
    return result;
}

BOOL UIWindowScaleBar::Disable()
{
    const BOOL result = UIControl::Disable();
    RepaintOverSnapshot();
    return result;
}

void UIWindowScaleBar::OnPaint(DrawContext* context)
{
    DrawTrack(context);
    DrawThumb(context, ThumbX(), thumbState);
}

// The middle is tiled first and the end pieces are drawn over it. All share one y, which centres
// the middle piece: a client height of 30 and a piece of 10 give 10.
void UIWindowScaleBar::DrawTrack(DrawContext* context)
{
    const TrackPieces& pieces = whiteTrack ? WhiteTrack : Track;
    const SIZE middle = ControlSkin::PieceSize(pieces.middle);
    // Without a usable middle image the track is left out altogether, which also keeps a zero
    // width from the tiling.
    if (middle.cx <= 0)
        return;
    RECT client{};
    GetClientRect(&client);
    const int y = client.bottom / 2 - middle.cy / 2;
    const HDC dc = context->hdc;
    ControlSkin::TileAcross(dc, pieces.middle, MiddleStart, y, client.right - middle.cx);
    ControlSkin::DrawPiece(dc, pieces.left, 0, y);
    ControlSkin::DrawPiece(dc, pieces.right, client.right - ControlSkin::PieceSize(pieces.right).cx, y);
}

// A disabled bar shows the disabled image whatever the look; an enabled one draws nothing for an
// unknown look.
void UIWindowScaleBar::DrawThumb(DrawContext* context, int x, int look)
{
    int image = ThumbDisabled;
    if (IsEnabled()) {
        switch (look) {
        case ThumbLook::Normal: image = ThumbNormal; break;
        case ThumbLook::Hover: image = ThumbHover; break;
        case ThumbLook::Pressed: image = ThumbPressed; break;
        default: return;
        }
    }
    RECT client{};
    GetClientRect(&client);
    ControlSkin::DrawPiece(context->hdc, image, x, client.bottom / 2 - ControlSkin::PieceSize(image).cy / 2);
}
