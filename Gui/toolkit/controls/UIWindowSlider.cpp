/*
 * Turns mouse input on a track into a scroll position and paints track and thumb to match.
 * GetThumbRect supplies the thumb geometry that hit tests, paging and painting share. A button
 * press starts one of two modes: a thumb drag, which recomputes the position on each mouse move,
 * or paging, which a timer drives in steps towards the cursor. Both report through NotifyIfMoved,
 * while SetPos, SetRange and the step methods tell the parent nothing. CancelDrag ends either
 * mode.
 */
#include "UIWindowSlider.h"

#include "ControlSkin.h"
#include "DrawContext.h"
#include "GdipPainter.h"
#include "ThemeResources.h"

namespace {

// Paging: the first page after 50 ms, the next 500 ms later, then every 100 ms.
constexpr int FirstPaging = 50;
constexpr int SecondPaging = 500;
constexpr UINT SteadyPaging = 100;
constexpr UINT HoverCheck = 100;

namespace DragMode {
constexpr int None = 0;
constexpr int Thumb = 1;
constexpr int Paging = 2;
} // namespace DragMode

namespace Shade {
constexpr int None = 1;
constexpr int Before = 2;
constexpr int After = 3;
} // namespace Shade

// The image set entries of a thumb look: start (top or left), middle, end.
struct ThumbPieces
{
    int start;
    int middle;
    int end;
};

// Looks 2 and 3 swap entries between the orientations: look 2 takes 14, 13, 12 when vertical but
// 17, 16, 15 when horizontal. DrawThumb lets only 1 to 3 through, so the default case stands for
// 3.
ThumbPieces ThumbPiecesFor(ScrollBarType orientation, int look)
{
    const bool vertical = orientation == ScrollBarType::Vertical;
    switch (look) {
    case 1: return vertical ? ThumbPieces{2, 1, 0} : ThumbPieces{0, 1, 2};
    case 2: return vertical ? ThumbPieces{14, 13, 12} : ThumbPieces{17, 16, 15};
    default: return vertical ? ThumbPieces{17, 16, 15} : ThumbPieces{14, 13, 12};
    }
}

constexpr int GripEntry = 18;

} // namespace

UIWindowSlider::UIWindowSlider(int id, ScrollBarType sliderOrientation) : orientation(sliderOrientation)
{
    controlId = id;
    InitVertScrollImageSet(&vertImages);
    InitHorzScrollImageSet(&horzImages);
}

UIWindowSlider::~UIWindowSlider() = default;

int UIWindowSlider::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowSlider";
    return 1;
}

LRESULT UIWindowSlider::OnCreate(WindowMessage*)
{
    SetRange(range, page);
    return 0;
}

const ScrollImageSet& UIWindowSlider::Images() const
{
    return orientation == ScrollBarType::Vertical ? vertImages : horzImages;
}

int UIWindowSlider::TrackLength()
{
    RECT client{};
    GetClientRect(&client);
    return orientation == ScrollBarType::Vertical ? client.bottom : client.right;
}

int UIWindowSlider::Along(POINT point) const
{
    return orientation == ScrollBarType::Vertical ? point.y : point.x;
}

void UIWindowSlider::SetRange(int newRange, int newPage)
{
    vertThumbLength = -1;
    horzThumbLength = -1;
    // Needs the old position and range, so it runs before they are overwritten.
    const SliderFit fit = FitSliderRange(position, range, newRange, newPage);
    page = newPage;
    range = newRange;
    position = fit.position;
    if (!fit.enabled && IsEnabled()) {
        Disable();
        Invalidate(nullptr, 0);
    } else if (fit.enabled && !IsEnabled()) {
        Enable();
        Invalidate(nullptr, 0);
    }
    // Undoes any earlier SetPageStep, so a caller wanting its own step must set it after SetRange
    // and, because OnCreate comes here too, after the window is made.
    pageStep = page;
    // Comes last so that the owner's veto beats the Enable above. SetOwnerEnabled only stores its
    // flag, which takes effect here.
    if (!ownerEnabled)
        Disable();
}

void UIWindowSlider::SetPos(int newPosition)
{
    if (newPosition == position || newPosition < 0)
        return;
    position = newPosition;
    Invalidate(nullptr, 0);
}

int UIWindowSlider::StepForward()
{
    // With range 100 and page 10 the last position is 90, and a step from there returns 0.
    // Repainting and notifying are left to the caller.
    if (position >= range - page)
        return 0;
    ++position;
    return 1;
}

int UIWindowSlider::StepBack()
{
    if (position <= 0)
        return 0;
    --position;
    return 1;
}

int UIWindowSlider::PageForward()
{
    // Single steps stop at the end by themselves: from 85 with a limit of 90 and a pageStep of 10,
    // five steps move and five do nothing. The result is 1 even if nothing moved.
    for (int step = 0; step < pageStep; ++step)
        StepForward();
    return 1;
}

int UIWindowSlider::PageBack()
{
    for (int step = 0; step < pageStep; ++step)
        StepBack();
    return 1;
}

int UIWindowSlider::GetThumbRect(RECT* thumb, int raw)
{
    if (!CanScroll())
        return 0;
    RECT client{};
    GetClientRect(&client);
    const bool vertical = orientation == ScrollBarType::Vertical;
    const int length = vertical ? client.bottom : client.right;
    int* cached = vertical ? &vertThumbLength : &horzThumbLength;
    ThumbSpan span = RawThumbSpan(position, range, page, length, cached);
    if (!raw)
        span = AdjustThumbSpan(span, position, range, length, theme.minThumbLength);
    *thumb = vertical ? RECT{0, span.start, client.right, span.end} : RECT{span.start, 0, span.end, client.bottom};
    return 1;
}

int UIWindowSlider::PositionFromCursor(POINT cursor)
{
    RECT raw{};
    GetThumbRect(&raw, 1);
    const int rawLength = orientation == ScrollBarType::Vertical ? raw.bottom - raw.top : raw.right - raw.left;
    return ::PositionFromCursor(Along(cursor), grabOffset, rawLength, range, page, position, TrackLength(),
                                theme.minThumbLength);
}

void UIWindowSlider::NotifyIfMoved()
{
    // OnLButtonDown sets lastNotified to -1, so the first report of a press goes out even when the
    // position equals the one last sent.
    if (position == lastNotified)
        return;
    lastNotified = position;
    NotifyParent(0, position);
}

LRESULT UIWindowSlider::OnLButtonDown(WindowMessage* msg)
{
    ::SetFocus(hwnd);
    if (!CanScroll())
        return 0;
    lastNotified = -1;
    if (dragMode != DragMode::None)
        return 0;
    // A hover tick during a drag would set the thumb back to Normal once the cursor strayed off
    // it.
    hoverTimer.Stop();
    const POINT point = MessagePoint(msg);
    RECT thumb{};
    if (GetThumbRect(&thumb, 0) && PtInRect(&thumb, point)) {
        dragMode = DragMode::Thumb;
        dragThumbRect = thumb;
        // With the thumb starting at 40 and a press at 47 the offset is 7, kept during the drag so
        // that the thumb does not jump to the cursor.
        grabOffset = Along(point) - (orientation == ScrollBarType::Vertical ? thumb.top : thumb.left);
        thumbState = ButtonState::Pressed;
        Refresh();
        capture.Take();
        return 0;
    }
    dragMode = DragMode::Paging;
    capture.Take();
    pagingPeriod = FirstPaging;
    pagingTimer.Start(FirstPaging);
    return 0;
}

LRESULT UIWindowSlider::OnMouseMove(WindowMessage* msg)
{
    if (!CanScroll())
        return 0;
    const POINT point = MessagePoint(msg);
    if (dragMode == DragMode::Thumb) {
        position = PositionFromCursor(point);
        Refresh();
        NotifyIfMoved();
    } else if (dragMode == DragMode::None) {
        RECT thumb{};
        if (GetThumbRect(&thumb, 0) && PtInRect(&thumb, point)) {
            hoverTimer.StartIfIdle(HoverCheck);
            if (thumbState != ButtonState::Hover) {
                thumbState = ButtonState::Hover;
                Refresh();
            }
        }
    }
    return 0;
}

LRESULT UIWindowSlider::OnLButtonUp(WindowMessage*)
{
    if (dragMode == DragMode::None)
        return 0;
    CancelDrag();
    Refresh();
    return 0;
}

void UIWindowSlider::CancelDrag()
{
    // Paging leaves thumbState alone, so only a thumb drag resets it. The repaint is the caller's
    // task.
    if (dragMode == DragMode::Thumb)
        thumbState = ButtonState::Normal;
    pagingTimer.Stop();
    pagingPeriod = 0;
    dragMode = DragMode::None;
    capture.Release();
}

LRESULT UIWindowSlider::OnTimer(WindowMessage* msg)
{
    if (pagingTimer.IsTick(msg))
        OnPagingTick();
    else if (hoverTimer.IsTick(msg))
        OnHoverTick();
    return 0;
}

void UIWindowSlider::OnPagingTick()
{
    // pagingPeriod holds the delay that has just run out: it goes from 50 to 500 to 0, and at 0
    // the timer is left repeating. Pages therefore fall due at about 50, 550, 650 and 750 ms after
    // the press.
    if (pagingPeriod == FirstPaging) {
        pagingPeriod = SecondPaging;
        pagingTimer.Start(SecondPaging);
    } else if (pagingPeriod == SecondPaging) {
        pagingPeriod = 0;
        pagingTimer.Start(SteadyPaging);
    }
    RECT thumb{};
    if (!GetThumbRect(&thumb, 0))
        return;
    const int cursor = Along(CursorPoint());
    const bool vertical = orientation == ScrollBarType::Vertical;
    const int start = vertical ? thumb.top : thumb.left;
    const int end = vertical ? thumb.bottom : thumb.right;
    // The end is exclusive, as in PtInRect: for a thumb from 40 to 60, 39 is Before, 59 is None
    // and 60 is After.
    const int shade = cursor < start ? Shade::Before : cursor >= end ? Shade::After : Shade::None;
    // The timer keeps running when the thumb reaches the cursor, so paging goes on if the cursor
    // moves off it again.
    if (shade == Shade::None)
        return;
    const int previousShade = trackShade;
    // Set for the Refresh below alone and put back afterwards, so later paints use the earlier
    // shade.
    trackShade = shade;
    if (shade == Shade::Before)
        PageBack();
    else
        PageForward();
    if (position != lastNotified) {
        Refresh();
        NotifyIfMoved();
    }
    trackShade = previousShade;
}

void UIWindowSlider::OnHoverTick()
{
    RECT thumb{};
    if (GetThumbRect(&thumb, 0) && PtInRect(&thumb, CursorPoint()))
        return;
    hoverTimer.Stop();
    thumbState = ButtonState::Normal;
    Refresh();
}

void UIWindowSlider::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    const bool enabled = IsEnabled() != 0;
    DrawTrack(context, client, enabled ? trackShade : 0);
    RECT thumb{};
    if (GetThumbRect(&thumb, 0))
        DrawThumb(context, thumb, enabled ? static_cast<int>(thumbState) : 0);
}

void UIWindowSlider::DrawTrack(DrawContext* context, const RECT& client, int shade)
{
    const ScrollImageSet& images = Images();
    const HDC dc = context->hdc;
    const bool vertical = orientation == ScrollBarType::Vertical;
    if (vertical)
        ControlSkin::TileDown(dc, images[4], client.left, client.top, client.bottom, true);
    else
        ControlSkin::TileAcross(dc, images[4], client.left, client.top, client.right, true);
    if (IsEnabled()) {
        // With a client bottom of 200 and a piece 10 high, it starts at 191 rather than 190, so
        // its last row lies just outside the client area.
        const SIZE end = ControlSkin::PieceSize(images[5]);
        ControlSkin::DrawPiece(dc, images[3], client.left, client.top);
        if (vertical)
            ControlSkin::DrawPiece(dc, images[5], client.left, client.bottom - end.cy + 1);
        else
            ControlSkin::DrawPiece(dc, images[5], client.right - end.cx + 1, client.top);
    }
    if (shade != Shade::Before && shade != Shade::After)
        return;
    RECT thumb{};
    if (!GetThumbRect(&thumb, 0))
        return;
    // For a vertical thumb from 40 to 60 the shade covers 0 to 41 or starts at 59, one pixel under
    // the thumb; horizontally it stops at 40 or starts at 60. OnPaint draws the thumb afterwards,
    // over the overlap.
    RECT shaded = client;
    if (shade == Shade::Before) {
        if (vertical)
            shaded.bottom = thumb.top + 1;
        else
            shaded.right = thumb.left;
    } else {
        if (vertical)
            shaded.top = thumb.bottom - 1;
        else
            shaded.left = thumb.right;
    }
    GdipPainter::FillRect(dc, &shaded, RGB(0, 0, 0), theme.trackShadeAlpha);
}

void UIWindowSlider::DrawThumb(DrawContext* context, const RECT& thumb, int look)
{
    if (look < 1 || look > 3)
        return;
    const ScrollImageSet& images = Images();
    const ThumbPieces pieces = ThumbPiecesFor(orientation, look);
    const HDC dc = context->hdc;
    const int startImage = images[pieces.start];
    const int middleImage = images[pieces.middle];
    const int endImage = images[pieces.end];
    const SIZE endSize = ControlSkin::PieceSize(endImage);
    const SIZE startSize = ControlSkin::PieceSize(startImage);
    const SIZE grip = ControlSkin::PieceSize(images[GripEntry]);
    if (orientation == ScrollBarType::Vertical) {
        // The ends are drawn after the middle and cover it where they overlap, and the grip goes
        // on top. For a thumb from 40 to 80 a grip 10 high lands at (120 - 10) / 2 = 55.
        const int endAt = thumb.bottom - endSize.cy;
        ControlSkin::TileDown(dc, middleImage, thumb.left, thumb.top + startSize.cy,
                              endAt - ControlSkin::PieceSize(middleImage).cy, true);
        ControlSkin::DrawPiece(dc, startImage, thumb.left, thumb.top);
        ControlSkin::DrawPiece(dc, endImage, thumb.left, endAt);
        ControlSkin::DrawPiece(dc, images[GripEntry], thumb.left, (thumb.top + thumb.bottom - grip.cy) / 2);
    } else {
        const int endAt = thumb.right - endSize.cx;
        ControlSkin::TileAcross(dc, middleImage, thumb.left + startSize.cx, thumb.top,
                                endAt - ControlSkin::PieceSize(middleImage).cx, true);
        ControlSkin::DrawPiece(dc, startImage, thumb.left, thumb.top);
        ControlSkin::DrawPiece(dc, endImage, endAt, thumb.top);
        ControlSkin::DrawPiece(dc, images[GripEntry], (thumb.left + thumb.right - grip.cx) / 2, thumb.top);
    }
}
