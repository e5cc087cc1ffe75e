#include "IndexKeeping.h"

#include <gtest/gtest.h>

namespace {

TEST(IndexKeeping, AnIndexStaysOnItsEntryWhileOthersComeAndGo)
{
    struct Case { int index, changed, afterInsert, afterRemove; };
    const Case cases[] = {
        {3, 1, 4, 2},     // before it
        {3, 3, 4, -1},    // at it: an insert pushes it back, a removal takes it
        {3, 5, 3, 3},     // after it
        {-1, 0, -1, -1},  // none stays none
        {0, 0, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.afterInsert, IndexAfterInsert(c.index, c.changed)) << c.index << " / " << c.changed;
        EXPECT_EQ(c.afterRemove, IndexAfterRemove(c.index, c.changed)) << c.index << " / " << c.changed;
    }
}

} // namespace
