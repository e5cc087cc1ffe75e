/*
 * Pumps the thread's messages from inside a button press, so that timers and painting go on until
 * the release or a quit ends it.
 */
#include "ButtonReleaseLoop.h"

#include "PlatformHooks.h"
#include "Popups.h"

ReleaseLoopEnd RunButtonReleaseLoop(const std::function<void()>& beforeEach, const std::function<void()>& afterEach)
{
    MSG message;
    for (;;) {
        if (!PeekMsg(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Waiting here keeps the loop from spinning on an empty queue.
            PlatformHooks::waitMessage();
            continue;
        }
        switch (message.message) {
        case WM_QUIT:
            PostQuitMessage(static_cast<int>(message.wParam));
            return ReleaseLoopEnd::Quit;
        case WM_LBUTTONUP:
        case WM_NCLBUTTONUP: return ReleaseLoopEnd::Released;
        default: break;
        }
        // Calling an empty std::function would throw, hence the test.
        if (beforeEach)
            beforeEach();
        TranslateAndDispatch(&message);
        if (afterEach)
            afterEach();
    }
}
