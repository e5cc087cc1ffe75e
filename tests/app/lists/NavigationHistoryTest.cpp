/*
 * Runs one history through a fixed series of visits and moves, and after each step compares the
 * entries, the current position and whether it can go back or forward. Every step starts from the
 * state the step before it left, so the order of the table matters. Moving past either end changes
 * nothing, and visiting the current entry again adds a second one.
 */
#include "NavigationHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The entries, the current one marked with a star.
std::string Describe(const NavigationHistory& history)
{
    std::string text;
    for (int i = 0; i < history.GetCount(); ++i) {
        text += i ? " " : "";
        text += history.GetString(i);
        text += i == history.GetCurrentIndex() ? "*" : "";
    }
    return text;
}

} // namespace

TEST(NavigationHistory, VisitsBackAndForwardMoveLikeABrowsersHistory)
{
    struct Step
    {
        const char* action;  // "push X", "back" or "forward"
        const char* entries;
        bool canGoBack, canGoForward;
    };
    const std::vector<Step> steps = {
        {"back", "", false, false},
        {"forward", "", false, false},
        {"push A", "A*", false, false},
        {"back", "A*", false, false},
        {"forward", "A*", false, false},
        {"push B", "A B*", true, false},
        {"push C", "A B C*", true, false},
        {"forward", "A B C*", true, false},
        {"back", "A B* C", true, true},
        {"back", "A* B C", false, true},
        {"back", "A* B C", false, true},
        {"forward", "A B* C", true, true},
        {"back", "A* B C", false, true},
        // A visit after going back drops the newer entries.
        {"push D", "A D*", true, false},
        {"push D", "A D D*", true, false},
    };
    NavigationHistory history;
    // An empty history has no current entry, and this has to be asked before the first push.
    EXPECT_EQ(nullptr, history.GetCurrent());
    for (const Step& step : steps) {
        const std::string action = step.action;
        if (action == "back")
            history.Back();
        else if (action == "forward")
            history.Forward();
        else
            EXPECT_EQ(1, history.Push(action.substr(5).c_str())) << action;
        EXPECT_EQ(step.entries, Describe(history)) << action;
        EXPECT_EQ(step.canGoBack, history.CanGoBack()) << action << " -> " << step.entries;
        EXPECT_EQ(step.canGoForward, history.CanGoForward()) << action << " -> " << step.entries;
    }
    EXPECT_STREQ("D", history.GetCurrent());
}
