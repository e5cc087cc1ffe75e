#pragma once
#include "WaitCursorScope.h"

// The canvas's name for the toolkit's wait-cursor scope: construction calls
// BeginWaitCursor, destruction EndWaitCursor.
using WaitCursorGuard = WaitCursorScope;
