#pragma once
#include "UIControl.h"
#include "UIWindowSlider.h"
#include "UIWindowSpin.h"

#include <memory>

// A slider between two arrow buttons. It tells its parent every new
// position, whether the slider moved or an arrow stepped it by a line.
class UIWindowScrollBar : public UIControl
{
public:
    // The ids of the parts, which the bar's commands come from.
    static constexpr int SliderId = 1000;
    static constexpr int BackArrowId = 1001;
    static constexpr int ForwardArrowId = 1002;

    UIWindowScrollBar(int id, ScrollBarType orientation);
    ~UIWindowScrollBar() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;

    // A non-zero line or page step replaces the current one; redraw 1
    // repaints the slider at once, 2 invalidates it.
    void SetRange(int range, int page, int lineStep, int pageStep, int redraw);
    void SetPos(int position) { slider->SetPos(position); }
    int GetPos() const { return slider->GetPos(); }
    bool CanScroll() const { return slider->CanScroll(); }
    bool CannotScroll() const { return slider->CannotScroll(); }
    void SetVertImages(const ScrollImageSet* images);
    void SetHorzImages(const ScrollImageSet* images);
    // Takes three new parts in place of the current ones, whose windows are
    // destroyed; redraw 1 lays out and repaints, 2 lays out and invalidates.
    void ReplaceParts(std::unique_ptr<UIWindowSlider> newSlider, std::unique_ptr<UIWindowSpin> newBack,
                      std::unique_ptr<UIWindowSpin> newForward, int redraw);

    UIWindowSlider& Slider() { return *slider; }
    UIWindowSpin& BackArrow() { return *backArrow; }
    UIWindowSpin& ForwardArrow() { return *forwardArrow; }
    // Ends a drag of the thumb or a press of an arrow without notifying.
    void CancelTracking();

private:
    LRESULT StepByArrow(int (UIWindowSlider::*step)());
    void Layout();

    ScrollBarType orientation;
    int lineStep = 1;
    std::unique_ptr<UIWindowSlider> slider;
    std::unique_ptr<UIWindowSpin> backArrow;
    std::unique_ptr<UIWindowSpin> forwardArrow;
};
