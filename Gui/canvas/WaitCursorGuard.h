#pragma once
#include "SystemUtilities.h"

// Shows the wait cursor while a canvas operation runs; guards nest.
class WaitCursorGuard
{
public:
    WaitCursorGuard() { BeginWaitCursor(); }
    ~WaitCursorGuard() { EndWaitCursor(); }
    WaitCursorGuard(const WaitCursorGuard&) = delete;
    WaitCursorGuard& operator=(const WaitCursorGuard&) = delete;
};
