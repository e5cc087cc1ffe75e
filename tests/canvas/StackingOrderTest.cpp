/*
 * Feeds a table of selections to PlanStackStep and checks both results: whether anything moves,
 * and the order it writes. In that order, entry i is the former index of the object now at
 * position i, bottom first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StackingOrder.h"

namespace {

struct StackCase {
    StackStep step;
    const char* selected;  // '1' per selected object, bottom first
    bool moves;
    std::vector<int32_t> order;
};

// Selected objects keep their spacing when sent to an end: for ToBack with "00101", objects 2 and
// 4 both drop two places, giving {2, 0, 4, 1, 3}. One selected object already at that end holds
// back the whole selection, so Backward with "1010" changes nothing.
const StackCase StackCases[] = {
    {StackStep::Backward, "0110", true, {1, 2, 0, 3}},
    {StackStep::Backward, "1100", false, {0, 1, 2, 3}},
    {StackStep::Backward, "1010", false, {0, 1, 2, 3}},
    {StackStep::Backward, "0101", true, {1, 0, 3, 2}},
    {StackStep::Backward, "0000", false, {0, 1, 2, 3}},
    {StackStep::Backward, "1", false, {0}},
    {StackStep::Forward, "0110", true, {0, 3, 1, 2}},
    {StackStep::Forward, "0011", false, {0, 1, 2, 3}},
    {StackStep::Forward, "1010", true, {1, 0, 3, 2}},
    {StackStep::Forward, "10", true, {1, 0}},
    {StackStep::ToBack, "0011", true, {2, 3, 0, 1}},
    {StackStep::ToBack, "0010", true, {2, 0, 1, 3}},
    {StackStep::ToBack, "00101", true, {2, 0, 4, 1, 3}},
    {StackStep::ToBack, "1001", false, {0, 1, 2, 3}},
    {StackStep::ToFront, "1100", true, {2, 3, 0, 1}},
    {StackStep::ToFront, "0100", true, {0, 2, 3, 1}},
    {StackStep::ToFront, "10100", true, {1, 3, 0, 4, 2}},
    {StackStep::ToFront, "0001", false, {0, 1, 2, 3}},
};

TEST(StackingOrderTest, PlansEachStepFromTheSelection)
{
    for (const StackCase& c : StackCases) {
        const std::string flags = c.selected;
        std::vector<uint8_t> selected;
        for (const char flag : flags)
            selected.push_back(flag == '1' ? 1 : 0);
        // Starting from -1, which is no valid index, exposes entries left unwritten, even in cases
        // where nothing moves and the identity order is expected.
        std::vector<int32_t> order(selected.size(), -1);
        EXPECT_EQ(c.moves, PlanStackStep(c.step, selected.data(), static_cast<int32_t>(selected.size()),
                                         order.data()))
            << static_cast<int>(c.step) << " " << flags;
        EXPECT_EQ(c.order, order) << static_cast<int>(c.step) << " " << flags;
    }
}

} // namespace
