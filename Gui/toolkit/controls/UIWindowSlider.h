#pragma once
#include "MouseCapture.h"
#include "ScrollGeometry.h"
#include "ScrollImageSet.h"
#include "UIControl.h"
#include "UIWindowButton.h"
#include "WindowTimer.h"

// The track of a scroll bar with its draggable thumb. It keeps a position
// within a range (`range` units, `page` of them visible, positions 0 ..
// range - page), lets the user drag the thumb or page by holding the button
// on the track, and sends its parent every new position.
class UIWindowSlider : public UIControl
{
public:
    UIWindowSlider(int id, ScrollBarType orientation);
    ~UIWindowSlider() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    // shade: 1 none, 2 before the thumb, 3 after it; 0 for a disabled slider.
    virtual void DrawTrack(DrawContext* context, const RECT& client, int shade);
    // look: the thumb's ButtonState; 0 draws nothing.
    virtual void DrawThumb(DrawContext* context, const RECT& thumb, int look);

    // Takes a new range and page; the position is scaled to the new range
    // and kept within it, and the slider is disabled when nothing is left to
    // scroll (or while its owner keeps it disabled).
    void SetRange(int range, int page);
    // Moves without clamping or notifying; negative positions are ignored.
    void SetPos(int position);
    void SetPageStep(int steps) { pageStep = steps; }
    int StepForward();
    int StepBack();
    int PageForward();
    int PageBack();

    int GetRange() const { return range; }
    int GetPos() const { return position; }
    int GetPage() const { return page; }
    ScrollBarType GetOrientation() const { return orientation; }
    bool CanScroll() const { return CanSliderScroll(range, page); }
    bool CannotScroll() const { return !CanScroll(); }
    int GetDragMode() const { return dragMode; }

    // 0 when the slider cannot scroll; otherwise 1 and the thumb's rectangle
    // (raw: before the minimum length).
    int GetThumbRect(RECT* thumb, int raw);
    // The position that puts the dragged thumb under the cursor.
    int PositionFromCursor(POINT cursor);

    void SetVertImages(const ScrollImageSet* images) { vertImages = *images; }
    void SetHorzImages(const ScrollImageSet* images) { horzImages = *images; }

    // The owner's say over the enabled state (a scroll shell disabling its bar).
    void SetOwnerEnabled(int enabled) { ownerEnabled = enabled; }
    // Ends a drag or paging without notifying.
    void CancelDrag();

private:
    const ScrollImageSet& Images() const;
    int TrackLength();
    int Along(POINT point) const;
    void NotifyIfMoved();
    void OnPagingTick();
    void OnHoverTick();

    int position = 0;
    int range = 0;
    int page = 1;
    int lastNotified = -1;
    ScrollBarType orientation;
    ButtonState thumbState = ButtonState::Normal;
    int trackShade = 1;
    RECT dragThumbRect{};
    int grabOffset = 0;
    WindowTimer pagingTimer{*this, ControlTimer::Repeat};
    WindowTimer hoverTimer{*this, ControlTimer::Hover};
    int pagingPeriod = 0;
    int pageStep = 10;
    int vertThumbLength = -1;
    int horzThumbLength = -1;
    ScrollImageSet vertImages{};
    ScrollImageSet horzImages{};
    int dragMode = 0;
    int ownerEnabled = 1;
    MouseCapture capture{*this};
};
