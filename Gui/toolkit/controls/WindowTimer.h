#pragma once
#include <windows.h>

class UIWnd;
struct WindowMessage;

// The fixed timer ids of the controls, on their own windows.
namespace ControlTimer {
// Repeating and tracking: auto-repeat, paging, list auto-scroll.
constexpr UINT_PTR Repeat = 100;
// Finding the end of a hover.
constexpr UINT_PTR Hover = 101;
// Delayed actions, such as applying a typed value.
constexpr UINT_PTR Delayed = 1000;
} // namespace ControlTimer

// One timer of a window under a fixed id. Starting it again restarts it at
// the new period; it is killed when the object goes. A timer cannot run
// before its window exists.
class WindowTimer
{
public:
    WindowTimer(UIWnd& owner, UINT_PTR id);
    ~WindowTimer();
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

    void Start(UINT milliseconds);
    void StartIfIdle(UINT milliseconds);
    void Stop();
    bool IsRunning() const { return running_; }
    // Whether a WM_TIMER is this timer's tick.
    bool IsTick(const WindowMessage* msg) const;

private:
    UIWnd& owner_;
    UINT_PTR id_;
    bool running_ = false;
};
