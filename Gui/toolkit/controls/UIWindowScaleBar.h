#pragma once
#include "MouseCapture.h"
#include "UIControl.h"
#include "WindowTimer.h"

// What a scale bar tells its parent (the high word of its WM_COMMAND).
namespace ScaleBarNotify {
// lParam is the new value.
constexpr int ValueChanged = 1;
// Once per gesture, before its first ValueChanged; lParam is the value
// before the gesture.
constexpr int TrackBegin = 3;
} // namespace ScaleBarNotify

// The horizontal value slider: a thumb dragged over a track between a
// minimum and a maximum. A drag tells the parent once that it begins and
// then every new value.
class UIWindowScaleBar : public UIControl
{
public:
    UIWindowScaleBar(int id, int minimum, int maximum);
    ~UIWindowScaleBar() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    BOOL Enable() override;
    BOOL Disable() override;
    virtual void DrawTrack(DrawContext* context);
    // look: 0 normal, 1 hover, 2 pressed.
    virtual void DrawThumb(DrawContext* context, int x, int look);

    int GetValue() const { return minimum + position; }
    int GetMinimum() const { return minimum; }
    int GetMaximum() const { return maximum; }
    // Clamped to the range; repaints and notifies nothing.
    void SetValue(int value);
    // A press beside the thumb jumps there (off by default).
    void SetClickAnywhere(int flag) { clickAnywhere = flag; }
    int GetClickAnywhere() const { return clickAnywhere; }
    void SetWhiteTrack(int flag) { whiteTrack = flag; }

private:
    int ThumbX();
    int TrackWidth();
    void MoveThumbTo(int x);
    void NotifyChange();
    void OnHoverTick();

    int position = 0;
    int minimum;
    int maximum;
    int lastNotified = 0;
    int positionAtPress = 0;
    WindowTimer hoverTimer{*this, ControlTimer::Hover};
    int thumbState = 0;
    int dragging = 0;
    int grabOffset = 0;
    int whiteTrack = 0;
    int trackBeginPending = 0;
    int clickAnywhere = 0;
    MouseCapture capture{*this};
};
