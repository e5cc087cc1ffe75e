#pragma once
#include <windows.h>

class UIWnd;

// The mouse capture a control holds from a press to its release. It is
// active from Take to Release; Release gives the system's capture back only
// while the owner's window holds it, so ending one control's press never
// ends a drag of another window.
class MouseCapture
{
public:
    explicit MouseCapture(UIWnd& owner) : owner_(owner) {}
    ~MouseCapture() { Release(); }
    MouseCapture(const MouseCapture&) = delete;
    MouseCapture& operator=(const MouseCapture&) = delete;

    void Take();
    void Release();
    bool IsActive() const { return active_; }

private:
    UIWnd& owner_;
    bool active_ = false;
};
