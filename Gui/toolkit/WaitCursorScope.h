#pragma once
#include "SystemUtilities.h"

// Shows the wait cursor for one scope; scopes nest.
class WaitCursorScope
{
public:
    WaitCursorScope() { BeginWaitCursor(); }
    ~WaitCursorScope() { EndWaitCursor(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;
};
