/*
 * Moves a look between two neighbouring values: with pressed set, 1 becomes 2 as the cursor
 * enters.
 */
#include "CaptionButtonState.h"

int FollowedButtonState(int state, bool cursorInside, bool pressed)
{
    const int resting = pressed ? 1 : 0;
    const int lit = resting + 1;
    if (cursorInside && state == resting)
        return lit;
    if (!cursorInside && state == lit)
        return resting;
    return state;
}
