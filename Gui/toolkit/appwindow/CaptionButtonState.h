#pragma once

// A caption button's look as the frame timer follows the cursor: 0 normal,
// 1 mouse over, 2 pressed. A free button lights while the cursor is on it; a
// pressed one shows pressed while the cursor is on it and mouse over while it
// is off. Any other look is kept.
int FollowedButtonState(int state, bool cursorInside, bool pressed);
