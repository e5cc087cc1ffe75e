/*
 * Builds a scroll bar from three child windows and turns their commands into one kind of
 * notification to the parent: code 0 with the slider's position. The slider holds the position,
 * range and page step, while the bar itself keeps only the orientation and the line step. A move
 * of the slider is passed on as it comes. An arrow's command steps the slider first and is
 * reported only if the position changed.
 */
#include "UIWindowScrollBar.h"

#include "ThemeResources.h"

// The ids given to the parts here are what OnCommand routes by.
UIWindowScrollBar::UIWindowScrollBar(int id, ScrollBarType barOrientation)
    : orientation(barOrientation), slider(std::make_unique<UIWindowSlider>(SliderId, barOrientation)),
      backArrow(std::make_unique<UIWindowSpin>(BackArrowId, barOrientation, ButtonKind::Back)),
      forwardArrow(std::make_unique<UIWindowSpin>(ForwardArrowId, barOrientation, ButtonKind::Forward))
{
    controlId = id;
    SetDoubleBuffered(0);
}

UIWindowScrollBar::~UIWindowScrollBar() = default;

int UIWindowScrollBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowScrollBar";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

// WS_CLIPCHILDREN keeps the bar's own painting off its three parts.
int UIWindowScrollBar::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

LRESULT UIWindowScrollBar::OnCreate(WindowMessage*)
{
    for (UIWnd* part : {static_cast<UIWnd*>(slider.get()), static_cast<UIWnd*>(backArrow.get()),
                        static_cast<UIWnd*>(forwardArrow.get())}) {
        part->Create(this, nullptr, -1);
        // A new bar takes no input until its parts are enabled. UIWindowScrollShell::SetBarRange,
        // for one, gives the arrows the slider's state after setting a range.
        part->Disable();
    }
    return 0;
}

// A non-zero answer tells Windows that the background is done, which avoids a flash of fill before
// the parts paint.
LRESULT UIWindowScrollBar::OnEraseBkgnd(WindowMessage*)
{
    return 1;
}

LRESULT UIWindowScrollBar::OnSize(WindowMessage*)
{
    Layout();
    return 0;
}

void UIWindowScrollBar::Layout()
{
    RECT client{};
    GetClientRect(&client);
    // The arrow's length is measured along the bar: its height in a vertical bar, its width in a
    // horizontal one.
    const int arrow = orientation == ScrollBarType::Vertical ? theme.vertScrollArrowHeight
                                                             : theme.horzScrollArrowWidth;
    const ScrollBarParts parts = LayoutScrollBar(orientation, client.right, client.bottom, arrow);
    MoveWindowToRect(*backArrow, parts.back);
    MoveWindowToRect(*forwardArrow, parts.forward);
    MoveWindowToRect(*slider, parts.slider);
}

// The result matters for the arrows: 1 when the step moved the slider, 0 when it did not.
// UIWindowScrollShell::StepBar relies on it.
LRESULT UIWindowScrollBar::OnCommand(WindowMessage* msg)
{
    switch (CommandNotification::ControlId(msg->wParam)) {
    case SliderId: NotifyParent(0, msg->lParam); return 0;
    case BackArrowId: return StepByArrow(&UIWindowSlider::StepBack);
    case ForwardArrowId: return StepByArrow(&UIWindowSlider::StepForward);
    default: return 0;
    }
}

// Calls the given step lineStep times, then repaints and notifies once for the whole move. With a
// lineStep of 3 the parent hears one new position, not three. A move that the end of the range
// cuts short still counts; one that leaves the position as it was sends nothing and answers 0.
LRESULT UIWindowScrollBar::StepByArrow(int (UIWindowSlider::*step)())
{
    const int before = slider->GetPos();
    for (int line = 0; line < lineStep; ++line)
        (slider.get()->*step)();
    slider->Refresh();
    if (slider->GetPos() == before)
        return 0;
    NotifyParent(0, slider->GetPos());
    return 1;
}

// The arrows are not touched here, neither their enabled state nor their painting. A redraw value
// other than 1 or 2 requests no repaint of the slider.
void UIWindowScrollBar::SetRange(int range, int page, int newLineStep, int newPageStep, int redraw)
{
    slider->SetRange(range, page);
    if (newLineStep)
        lineStep = newLineStep;
    if (newPageStep)
        slider->SetPageStep(newPageStep);
    if (redraw == 1)
        slider->Refresh();
    else if (redraw == 2)
        slider->Invalidate(nullptr, 0);
}

void UIWindowScrollBar::SetVertImages(const ScrollImageSet* images)
{
    slider->SetVertImages(images);
    backArrow->SetVertImages(images);
    forwardArrow->SetVertImages(images);
}

void UIWindowScrollBar::SetHorzImages(const ScrollImageSet* images)
{
    slider->SetHorzImages(images);
    backArrow->SetHorzImages(images);
    forwardArrow->SetHorzImages(images);
}

// The new parts must already carry SliderId, BackArrowId and ForwardArrowId, because the ids are
// not set here and OnCommand ignores others.
void UIWindowScrollBar::ReplaceParts(std::unique_ptr<UIWindowSlider> newSlider, std::unique_ptr<UIWindowSpin> newBack,
                                     std::unique_ptr<UIWindowSpin> newForward, int redraw)
{
    // The old windows are destroyed while their objects still exist; the assignments below delete
    // those objects.
    slider->Destroy();
    backArrow->Destroy();
    forwardArrow->Destroy();
    slider = std::move(newSlider);
    backArrow = std::move(newBack);
    forwardArrow = std::move(newForward);
    // Any other value also skips Layout, so the new parts stay where they are until the next
    // WM_SIZE.
    if (redraw != 1 && redraw != 2)
        return;
    Layout();
    for (UIWnd* part : {static_cast<UIWnd*>(slider.get()), static_cast<UIWnd*>(backArrow.get()),
                        static_cast<UIWnd*>(forwardArrow.get())}) {
        if (redraw == 1)
            part->Refresh();
        else
            part->Invalidate(nullptr, 0);
    }
}

// The bar does not record which part the mouse holds, so all three are told.
void UIWindowScrollBar::CancelTracking()
{
    slider->CancelDrag();
    backArrow->CancelPress();
    forwardArrow->CancelPress();
}
