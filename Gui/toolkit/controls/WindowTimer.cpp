/*
 * Pairs a system timer with the running_ flag, which decides whether StartIfIdle starts it and
 * whether Stop has one to kill.
 */
#include "WindowTimer.h"

#include "UIWnd.h"

WindowTimer::WindowTimer(UIWnd& owner, UINT_PTR id) : owner_(owner), id_(id) {}

WindowTimer::~WindowTimer()
{
    Stop();
}

void WindowTimer::Start(UINT milliseconds)
{
    running_ = owner_.hwnd && owner_.SetTimer(id_, milliseconds, nullptr) != 0;
}

void WindowTimer::StartIfIdle(UINT milliseconds)
{
    if (!running_)
        Start(milliseconds);
}

void WindowTimer::Stop()
{
    // Timers die with their window, so without one just the flag is cleared.
    if (running_ && owner_.hwnd)
        owner_.KillTimer(id_);
    running_ = false;
}

bool WindowTimer::IsTick(const WindowMessage* msg) const
{
    return msg->message == WM_TIMER && msg->wParam == id_;
}
