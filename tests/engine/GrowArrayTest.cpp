/*
 * Pins down the contracts of GrowArray, GrowGrid and OwningArray: how capacity grows, when storage
 * is released, and what is left after an allocation fails. The failure tests plug TestBlocks in as
 * the allocator, set its allowance to 0 at the chosen moment and then look at the array and at the
 * set of live blocks. TestBlocks keeps its state in statics shared by all arrays that use it, so
 * the GrowArrayFailure fixture resets it before a test runs. Tracked does a similar job for
 * elements, counting the objects that OwningArray creates and deletes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "GrowArray.h"
#include "GrowGrid.h"
#include "OwningArray.h"
#include "Vector2.h"

namespace {

// Heap blocks that can be told to refuse, and that catch leaks, double frees
// and the byte sizes asked for.
struct TestBlocks {
    static int allowed;  // allocations still granted; negative: unlimited
    static uint64_t lastRequest;
    static std::set<void*>& Live()
    {
        static std::set<void*> live;
        return live;
    }
    static bool badFree;

    static void* Allocate(size_t bytes) noexcept
    {
        // Recorded before the refusal, so a test can grant nothing and still see how many bytes
        // were asked for.
        lastRequest = bytes;
        if (allowed == 0)
            return nullptr;
        // A positive allowance counts down to 0 and then refuses; a negative one is left alone and
        // so never runs out.
        if (allowed > 0)
            --allowed;
        void* block = HeapBlocks::Allocate(bytes);
        Live().insert(block);
        return block;
    }
    static void Free(void* block) noexcept
    {
        // Erasing finds exactly one entry for a live block. A second free of the same block finds
        // none, and neither does a pointer that did not come from Allocate.
        if (Live().erase(block) != 1)
            badFree = true;
        HeapBlocks::Free(block);
    }
};
int TestBlocks::allowed = -1;
uint64_t TestBlocks::lastRequest = 0;
bool TestBlocks::badFree = false;

using TestArray = GrowArray<int32_t, TestBlocks>;

class GrowArrayFailure : public ::testing::Test {
protected:
    // The statics outlive a test, so leftovers of an earlier one are dropped here. Clearing Live()
    // forgets the blocks without freeing them.
    void SetUp() override
    {
        TestBlocks::allowed = -1;
        TestBlocks::badFree = false;
        TestBlocks::Live().clear();
    }
    void TearDown() override
    {
        TestBlocks::allowed = -1;
        // Arrays local to the test body are already destroyed at this point, so a bad free in
        // their destructors is caught too.
        EXPECT_FALSE(TestBlocks::badFree);
    }

    static void Fill(TestArray& array, int32_t n)
    {
        // Values are ten times the index, so an element that ends up in the wrong slot shows.
        for (int32_t i = 0; i < n; ++i)
            ASSERT_TRUE(array.Append(i * 10));
    }
    static void ExpectHolds(const TestArray& array, int32_t n)
    {
        ASSERT_EQ(n, array.GetCount());
        for (int32_t i = 0; i < n; ++i)
            EXPECT_EQ(i * 10, array[i]);
    }
};

std::vector<int32_t> Contents(const GrowArray<int32_t>& array)
{
    return std::vector<int32_t>(array.begin(), array.end());
}

}  // namespace

// When an append finds the array full, the capacity becomes twice the new count, not twice the old
// capacity. Appends number 1, 3, 7 and 15 need room, which gives 2, 6, 14 and 30.
TEST(GrowArray, AppendGrowsToTwiceTheNewCount)
{
    GrowArray<int32_t> array;
    std::vector<int32_t> capacities;
    for (int32_t i = 0; i < 15; ++i) {
        const int32_t before = array.GetCapacity();
        ASSERT_TRUE(array.Append(i));
        if (array.GetCapacity() != before)
            capacities.push_back(array.GetCapacity());
    }
    EXPECT_EQ((std::vector<int32_t>{2, 6, 14, 30}), capacities);
    for (int32_t i = 0; i < 15; ++i)
        EXPECT_EQ(i, array[i]);
}

// The arguments of SetSize are the count, whether to keep the elements, and whether the capacity
// must match the count exactly. Three appends leave a capacity of 6, which the exact call cuts to
// 3.
TEST(GrowArray, SetSizeExactShrinksAndKeeps)
{
    GrowArray<int32_t> array;
    array.Append(7);
    array.Append(8);
    array.Append(9);
    EXPECT_EQ(6, array.GetCapacity());
    ASSERT_TRUE(array.SetSize(3, true, true));
    EXPECT_EQ(3, array.GetCapacity());
    EXPECT_EQ((std::vector<int32_t>{7, 8, 9}), Contents(array));

    // Shrinking below the count with keep keeps the first elements only.
    ASSERT_TRUE(array.SetSize(2, true, true));
    EXPECT_EQ(2, array.GetCapacity());
    EXPECT_EQ((std::vector<int32_t>{7, 8}), Contents(array));
}

TEST(GrowArray, SetSizeWithinCapacityOnlyMovesTheCount)
{
    GrowArray<int32_t> array;
    for (int32_t v : {1, 2, 3, 4})
        array.Append(v);
    int32_t* data = array.GetData();
    // Four appends left a capacity of 6, so neither call needs a new block. Slots 1 .. 3 are not
    // cleared when the count drops or rises again, which is why 2, 3 and 4 reappear even without
    // keep.
    ASSERT_TRUE(array.SetSize(1, false, false));
    ASSERT_TRUE(array.SetSize(4, false, false));
    EXPECT_EQ(data, array.GetData());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), Contents(array));
}

// An array that becomes empty gives its block back, whichever call empties it. Removal that leaves
// elements behind keeps the capacity, as InsertRemoveAndFind shows.
TEST(GrowArray, EmptyingReleasesTheStorage)
{
    struct Case {
        const char* name;
        void (*empty)(GrowArray<int32_t>&);
    };
    const Case cases[] = {
        {"SetSize 0 with keep", [](GrowArray<int32_t>& a) { a.SetSize(0, true, false); }},
        {"RemoveAt 0", [](GrowArray<int32_t>& a) { a.RemoveAt(0); }},
        {"RemoveLast", [](GrowArray<int32_t>& a) { a.RemoveLast(); }},
        {"Pop", [](GrowArray<int32_t>& a) { EXPECT_EQ(5, a.Pop()); }},
        {"TakeAt", [](GrowArray<int32_t>& a) { EXPECT_EQ(5, a.TakeAt(0)); }},
        {"CopyFrom empty", [](GrowArray<int32_t>& a) { a.CopyFrom(GrowArray<int32_t>()); }},
        {"Clear", [](GrowArray<int32_t>& a) { a.Clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrowArray<int32_t> array;
        array.Append(5);
        c.empty(array);
        EXPECT_EQ(0, array.GetCount());
        EXPECT_EQ(0, array.GetCapacity());
        EXPECT_EQ(nullptr, array.GetData());
    }
}

TEST(GrowArray, InsertRemoveAndFind)
{
    GrowArray<int32_t> array;
    EXPECT_EQ(-1, array.Find(1));
    array.Append(1);
    array.Append(2);
    ASSERT_TRUE(array.InsertAt(0, 0));
    ASSERT_TRUE(array.InsertAt(3, 3));
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}), Contents(array));

    // An element of the array itself, inserted while the storage grows.
    ASSERT_TRUE(array.SetSize(4, true, true));
    // The argument refers to a slot of the full array, and the insertion needs a new block for
    // five elements. The value must be taken before the old block goes or its elements shift, or
    // something other than 3 could be inserted.
    ASSERT_TRUE(array.InsertAt(1, array[3]));
    EXPECT_EQ((std::vector<int32_t>{0, 3, 1, 2, 3}), Contents(array));
    EXPECT_EQ(1, array.Find(3));

    array.RemoveAt(1);
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}), Contents(array));
    EXPECT_EQ(10, array.GetCapacity());  // removal never shrinks
    array.SwapItems(0, 3);
    EXPECT_EQ((std::vector<int32_t>{3, 1, 2, 0}), Contents(array));
    EXPECT_EQ(2, array.Remove(2));
    // Remove returns the element it took out, or a zero value when there is none, so for numbers 0
    // also stands for "not found".
    EXPECT_EQ(0, array.Remove(42));
    EXPECT_EQ((std::vector<int32_t>{3, 1, 0}), Contents(array));
}

// Both ints hold 1, so a comparison by value would find &b at index 0. They live on the stack, so
// an array that deleted what it removes or drops would free memory that is not on the heap.
TEST(GrowArray, PointersCompareByIdentityAndAreNotOwned)
{
    int a = 1;
    int b = 1;
    GrowArray<int*> array;
    array.Append(&a);
    array.Append(&b);
    EXPECT_EQ(1, array.IndexOf(&b));
    EXPECT_EQ(&b, array.Remove(&b));
    EXPECT_EQ(nullptr, array.Remove(&b));

    GrowArray<int*> copy;
    ASSERT_TRUE(copy.CopyFrom(array));
    EXPECT_EQ(&a, copy[0]);
    copy.Swap(array);
    EXPECT_EQ(1, array.GetCount());
}

TEST(GrowArray, NewSlotsOfVectorsAreZeroed)
{
    GrowArray<Vector2> points;
    ASSERT_TRUE(points.SetSize(5, false, true));
    for (const Vector2& p : points) {
        EXPECT_EQ(0.0f, p.x);
        EXPECT_EQ(0.0f, p.y);
    }
}

// With keep, a growing call must get its new block before it touches the old one. Then a refusal
// leaves pointer, capacity, count and elements as they were.
TEST_F(GrowArrayFailure, FailedGrowthWithKeepLeavesTheArrayAsItWas)
{
    TestArray array;
    Fill(array, 6);  // full: every growth needs a new block
    const int32_t* data = array.GetData();
    const int32_t capacity = array.GetCapacity();
    TestBlocks::allowed = 0;

    EXPECT_FALSE(array.SetSize(10, true, false));
    EXPECT_FALSE(array.Append(99));
    EXPECT_FALSE(array.InsertAt(0, 99));
    EXPECT_FALSE(array.SetSize(7, true, true));
    EXPECT_FALSE(array.SetSize(3, true, true));  // an exact shrink needs a block too

    EXPECT_EQ(data, array.GetData());
    EXPECT_EQ(capacity, array.GetCapacity());
    ExpectHolds(array, 6);
    TestBlocks::allowed = -1;
    array.Clear();
    // After Clear no block may be left, neither the array's own nor one from a failed attempt.
    EXPECT_TRUE(TestBlocks::Live().empty());
}

// Without keep, the old elements are given up even when the new block is refused: 10 exceeds the
// capacity of 6, so the array ends empty with its old block freed. It must still be usable once
// memory is granted again.
TEST_F(GrowArrayFailure, FailedGrowthWithoutKeepLeavesItEmpty)
{
    TestArray array;
    Fill(array, 3);
    TestBlocks::allowed = 0;
    EXPECT_FALSE(array.SetSize(10, false, false));
    EXPECT_EQ(0, array.GetCount());
    EXPECT_EQ(0, array.GetCapacity());
    EXPECT_EQ(nullptr, array.GetData());
    EXPECT_TRUE(TestBlocks::Live().empty());
    // Clearing again must not free the old block a second time.
    array.Clear();

    TestBlocks::allowed = -1;
    ASSERT_TRUE(array.Append(4));
    EXPECT_EQ(4, array[0]);
}

// Five elements do not fit the target's capacity of 2, so the copy needs a block. On refusal the
// target loses its former elements as well, while the source stays untouched.
TEST_F(GrowArrayFailure, CopyFromFailureLeavesTheTargetEmpty)
{
    TestArray source;
    Fill(source, 5);
    TestArray target;
    Fill(target, 2);
    TestBlocks::allowed = 0;
    EXPECT_FALSE(target.CopyFrom(source));
    EXPECT_EQ(0, target.GetCount());
    EXPECT_EQ(nullptr, target.GetData());
    ExpectHolds(source, 5);
}

TEST_F(GrowArrayFailure, SizesAreComputedIn64Bits)
{
    GrowArray<uint64_t, TestBlocks> array;
    TestBlocks::allowed = 0;
    // Doubled, INT32_MAX would not fit: the capacity stops at INT32_MAX, and
    // its byte size is asked for whole instead of wrapping round.
    EXPECT_FALSE(array.SetSize(INT32_MAX, true, false));
    // 2147483647 * 8 is 17179869176; cut to 32 bits it would be 4294967288, a block far too small
    // for the count.
    EXPECT_EQ(uint64_t{INT32_MAX} * 8, TestBlocks::lastRequest);
    EXPECT_FALSE(array.SetSize(-1, true, false));
    EXPECT_EQ(0, array.GetCount());
}

TEST(GrowGrid, ElementsLieRowAfterRow)
{
    GrowGrid<Vector2> grid;
    ASSERT_TRUE(grid.SetDimensions(4, 3));
    EXPECT_EQ(12, grid.GetCount());
    EXPECT_EQ(4, grid.GetWidth());
    EXPECT_EQ(3, grid.GetHeight());
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(0.0f, grid.GetData()[i].x);
    // The element at (x, y) lies at x + width * y: (2, 1) is 2 + 4 = 6, and (3, 2) is 3 + 8 = 11,
    // the last of the twelve.
    EXPECT_EQ(grid.GetData() + 2 + 4 * 1, grid.At(2, 1));
    EXPECT_EQ(grid.GetData() + 11, grid.At(3, 2));
}

// Width and height must drop to 0 along with the count, or they would describe elements that are
// gone. 65536 * 65536 is 2^32, which cut to 32 bits is 0 and would pass for a valid empty grid.
TEST_F(GrowArrayFailure, FailedGridResizeLeavesAnEmptyGrid)
{
    GrowGrid<int32_t, TestBlocks> grid;
    ASSERT_TRUE(grid.SetDimensions(4, 3));
    TestBlocks::allowed = 0;
    EXPECT_FALSE(grid.SetDimensions(5, 5));
    EXPECT_EQ(0, grid.GetWidth());
    EXPECT_EQ(0, grid.GetHeight());
    EXPECT_EQ(0, grid.GetCount());
    TestBlocks::allowed = -1;
    // A product beyond int32 is refused, not wrapped.
    EXPECT_FALSE(grid.SetDimensions(65536, 65536));
    EXPECT_FALSE(grid.SetDimensions(-1, 3));
}

namespace {
struct Tracked {
    static int alive;
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;
}  // namespace

// OwningArray makes a new object for each slot it gains and deletes the object of each slot it
// loses. Shrinking from 5 to 2 deletes the last three and leaves the others at their addresses.
TEST(OwningArray, SetSizeCreatesAndDeletesElements)
{
    Tracked::alive = 0;
    {
        OwningArray<Tracked> array;
        ASSERT_TRUE(array.SetSize(5));
        EXPECT_EQ(5, Tracked::alive);
        Tracked* kept = array.GetAt(1);
        Tracked** slots = array.At(0);

        ASSERT_TRUE(array.SetSize(2));
        EXPECT_EQ(2, Tracked::alive);
        EXPECT_EQ(kept, array.GetAt(1));
        EXPECT_EQ(slots, array.At(0));  // the storage stays

        ASSERT_TRUE(array.SetSize(0));
        EXPECT_EQ(0, Tracked::alive);
        EXPECT_EQ(0, array.GetCount());
        EXPECT_EQ(nullptr, array.GetPointers().GetData());

        // Left filled on purpose: the closing brace destroys the array, and its destructor has to
        // delete these three.
        ASSERT_TRUE(array.SetSize(3));
    }
    EXPECT_EQ(0, Tracked::alive);
}

// Each row is an object of its own from the start, but holds no bytes until it is sized
// separately.
TEST(OwningArray, RowBuffersAreEmptyByteArrays)
{
    RowBufferArray rows;
    ASSERT_TRUE(rows.SetSize(3));
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_NE(nullptr, rows.GetAt(i));
        EXPECT_EQ(0, rows.GetAt(i)->GetCount());
        EXPECT_TRUE(rows.GetAt(i)->SetSize(10, false, true));
    }
}
