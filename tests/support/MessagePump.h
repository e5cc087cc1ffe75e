#pragma once
#include <windows.h>

// Dispatches every message waiting for this thread. A WM_QUIT found on the way
// is posted again, so that a test never swallows it; answers whether one was seen.
bool PumpPendingMessages();
