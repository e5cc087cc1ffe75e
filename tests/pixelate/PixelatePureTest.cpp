/*
 * Checks the arithmetic behind the effect without a window or a bitmap: the offset of one
 * coordinate, the map built for a whole picture, and the cell size after a trackbar message. The
 * cases are tables, and those at the edges of the ranges matter most.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <climits>
#include <cstdint>

#include "CellSizeStep.h"
#include "PixelateMap.h"

namespace {

TEST(PixelateOffset, ReachesTheNextCellOrBackToZeroOnGridLines)
{
    // An offset is added to its coordinate to find the source. With cells of 4, coordinate 6 is 2
    // into its cell and needs 2 more to reach 8; on a grid line, 4 needs -4 to reach 0. The
    // INT32_MAX rows make sure that the sum stays within 32 bits.
    const struct {
        int32_t i;
        int32_t cell;
        bool grid;
        int32_t offset;
    } cases[] = {
        {0, 4, false, 4},  {0, 4, true, 0},   {1, 4, true, 3},   {3, 4, false, 1},
        {4, 4, false, 4},  {4, 4, true, -4},  {6, 4, true, 2},   {9, 4, true, 3},
        {0, 1, false, 1},  {7, 1, false, 1},  {7, 1, true, -7},  {31, 32, true, 1},
        {32, 32, true, -32}, {5, INT32_MAX, false, INT32_MAX - 5}, {INT32_MAX, INT32_MAX, true, -INT32_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelateOffset(c.i, c.cell, c.grid), c.offset) << c.i << " cell " << c.cell << " grid " << c.grid;
}

TEST(PixelateMap, IsRefusedForCellSizesBelowOneAndEmptyPictures)
{
    const struct {
        int32_t width;
        int32_t height;
        int32_t cell;
        bool made;
    } cases[] = {
        {3, 2, 1, true}, {3, 2, 0, false}, {3, 2, -4, false}, {3, 2, INT32_MIN, false}, {0, 2, 4, false}, {3, 0, 4, false},
    };
    for (const auto& c : cases) {
        DisplacementMap map;
        EXPECT_EQ(MakePixelateMap(map, c.width, c.height, c.cell, true), c.made) << c.width << "x" << c.height << " cell " << c.cell;
    }
    DisplacementMap map;
    ASSERT_TRUE(MakePixelateMap(map, 3, 5, 2, false));
    EXPECT_EQ(map.Width(), 3);
    EXPECT_EQ(map.Height(), 5);
    // Column 2 plus 2 is 4, outside a picture 3 wide: the map keeps raw offsets, and holding the
    // source inside the picture is left to whoever applies them.
    EXPECT_EQ(map.ColumnOffsets()[2], 2);
    EXPECT_EQ(map.RowOffsets()[3], 1);
}

TEST(SteppedCellSize, MovesByOneWithinTheRangeOrTakesTheThumbOrAnEnd)
{
    // The position counts only for the two thumb codes; the 20 given with TB_ENDTRACK and with the
    // unknown code 9 must be ignored. Stepping is not clamping: 40 moves up to 39 rather than
    // jumping to 32.
    const struct {
        int32_t cell;
        int code;
        int position;
        int32_t stepped;
    } cases[] = {
        {8, TB_LINEUP, 0, 7},        {2, TB_LINEUP, 0, 2},         {8, TB_PAGEUP, 0, 7},
        {2, TB_PAGEUP, 0, 2},        {8, TB_LINEDOWN, 0, 9},       {32, TB_LINEDOWN, 0, 32},
        {8, TB_PAGEDOWN, 0, 9},      {32, TB_PAGEDOWN, 0, 32},     {8, TB_THUMBTRACK, 17, 17},
        {8, TB_THUMBPOSITION, 30, 30}, {8, TB_TOP, 0, 2},          {8, TB_BOTTOM, 0, 32},
        {8, TB_ENDTRACK, 20, 8},     {8, 9, 20, 8},
        // A stored size outside the range moves back towards it, never away.
        {40, TB_LINEDOWN, 0, 40},    {40, TB_LINEUP, 0, 39},       {1, TB_LINEUP, 0, 1},
        {1, TB_LINEDOWN, 0, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SteppedCellSize(c.cell, c.code, c.position), c.stepped) << c.cell << " code " << c.code;
}

} // namespace
