/*
 * Drains the calling thread's message queue without blocking, stopping early at a WM_QUIT.
 */
#include "MessagePump.h"

bool PumpPendingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Leaving at once matters, as the loop would otherwise fetch the reposted message
            // again without end.
            PostQuitMessage(static_cast<int>(message.wParam));
            return true;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return false;
}
