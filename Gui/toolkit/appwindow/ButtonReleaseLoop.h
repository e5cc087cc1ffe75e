#pragma once
#include <windows.h>

#include <functional>

// How a ButtonReleaseLoop ended.
enum class ReleaseLoopEnd
{
    Released,
    Quit,
};

// The message loop that runs while the left button is held on a part of the
// application window's frame (a caption button, the resize grip). Every
// message is translated and dispatched, between beforeEach and afterEach when
// they are given, until the button's release (WM_LBUTTONUP or WM_NCLBUTTONUP) or WM_QUIT
// is taken; that message is not dispatched. A WM_QUIT is posted again, so
// that the loop outside ends too. While the queue is empty the loop waits
// for the next message.
ReleaseLoopEnd RunButtonReleaseLoop(const std::function<void()>& beforeEach = nullptr,
                                    const std::function<void()>& afterEach = nullptr);
