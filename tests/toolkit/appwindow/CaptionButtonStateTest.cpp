/*
 * Checks, as one table, which look a caption button takes next from its old state, the cursor's
 * place and the mouse button. With the mouse free, states 0 and 1 follow the cursor; held, state 1
 * or 2 gives 2 inside and 1 outside, while 0 stays 0.
 */
#include "CaptionButtonState.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionButtonState, LightsUnderTheCursorAndShowsPressedOnlyWhileOnTheButton)
{
    const struct {
        int state;
        bool inside;
        bool pressed;
        int expected;
    } cases[] = {
        {0, true, false, 1},  {1, true, false, 1},  {1, false, false, 0}, {0, false, false, 0},
        {2, false, false, 2}, {2, true, false, 2},  // a pressed look waits for its own loop
        {1, true, true, 2},   {2, true, true, 2},   {2, false, true, 1},  {1, false, true, 1},
        {0, true, true, 0},   {0, false, true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, FollowedButtonState(c.state, c.inside, c.pressed))
            << "state " << c.state << (c.inside ? " inside" : " outside") << (c.pressed ? " pressed" : " free");
}

} // namespace
