/*
 * Checks the Effects page's rules and layout by plain function calls on its control table. One
 * test compares what a selection kind allows, one ties the lists of handled ids to the table in
 * both directions, and one lays the table out and compares rectangles. They share no state, so
 * they can run in any order. As on the Color page, rectangles come in table order, and a row's
 * label is the element before its control.
 */
#include <gtest/gtest.h>

#include <set>

#include "EffectsPageControls.h"
#include "EffectsPageRules.h"
#include "RectCompare.h"

namespace {

namespace Id = EffectsPageId;
using Kind = PageElementKind;

TEST(EffectsPageRulesTest, SelectionKindsDecideControlsOutlineAndResets)
{
    struct Case
    {
        SelectionKind kind;
        bool controls;
        bool outline;
        bool resets;
        bool outlineReset;
    };
    // The outline has its own two answers because an image takes the other effects but no outline.
    // Its reset is allowed in just those rows where the outline is.
    const Case cases[] = {
        {SelectionKind::Image, true, false, true, false},
        {SelectionKind::SimpleText, true, true, true, true},
        {SelectionKind::ProjectiveText, true, true, true, true},
        {SelectionKind::CircularText, true, true, true, true},
        {SelectionKind::ConcaveText, true, true, true, true},
        {SelectionKind::WaveText, true, true, true, true},
        {SelectionKind::Shape, true, true, true, true},
        {SelectionKind::Group, true, false, false, false},
        {SelectionKind::Canvas, false, false, false, false},
        {SelectionKind::MultiSelection, true, false, false, false},
    };
    for (const Case& c : cases) {
        const EffectsPageAccess access = EffectsPageAccessFor(c.kind);
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(access.controls, c.controls) << kind;
        EXPECT_EQ(access.outline, c.outline) << kind;
        EXPECT_EQ(access.resets, c.resets) << kind;
        EXPECT_EQ(access.outlineReset, c.outlineReset) << kind;
    }
}

// Every id a handler looks up names exactly one control, of the kind the
// handler casts it to.
TEST(EffectsPageRulesTest, EveryHandledIdHasOneControlOfItsKind)
{
    const std::vector<PageElement>& table = EffectsPageControls();
    std::set<int> seen;
    for (const PageElement& element : table) {
        // Elements without an id share -1 and would count as duplicates.
        if (element.id != -1) {
            EXPECT_TRUE(seen.insert(element.id).second) << element.id;
        }
    }
    // The ASSERT leaves just the lambda, so one missing id is reported and the rest are still
    // checked.
    const auto expectKind = [&table](int id, Kind kind) {
        const int index = FindPageElement(table, id);
        ASSERT_GE(index, 0) << id;
        EXPECT_EQ(table[static_cast<size_t>(index)].kind, kind) << id;
    };
    for (const PageScaleBar& bar : EffectsScaleBars())
        expectKind(bar.id, Kind::ScaleBar);
    for (const PageColorChooser& chooser : EffectsColorChoosers())
        expectKind(chooser.id, Kind::ColorCombo);
    for (const PageFlag& filter : EffectsFilters())
        expectKind(filter.id, Kind::CheckBox);
    for (const PageReset& reset : EffectsResets())
        expectKind(reset.id, Kind::ResetButton);
    // The ids in the table are distinct and each handled one was found above, so equal counts mean
    // that the table has no further id that the lists leave out.
    EXPECT_EQ(seen.size(), EffectsScaleBars().size() + EffectsColorChoosers().size() + EffectsFilters().size() +
                               EffectsResets().size())
        << "no control without a handler";
    EXPECT_EQ(FindPageElement(table, Id::ModeList), -1) << "the mode list is apart from the table";
}

TEST(EffectsPageRulesTest, RowsSitWhereTheirGroupPutsThem)
{
    constexpr int Width = 200;
    constexpr int ItemHeight = 17;
    constexpr int Y0 = 4 * ItemHeight + 8;
    // Passed to the layout as a measure of its own; it decides where the filter column starts,
    // while each box keeps its own width.
    constexpr int ColumnWidth = 61;
    const std::vector<PageElement>& table = EffectsPageControls();
    std::vector<int> preferred(table.size(), 0);
    // The index makes each check box's width different, so a mix-up between two boxes shows.
    for (size_t i = 0; i < table.size(); ++i)
        preferred[i] = table[i].kind == Kind::CheckBox ? 40 + static_cast<int>(i) : 0;
    const std::vector<RECT> rects = LayoutPageElements(table, {Width, ItemHeight, 20, 20, 20, 27, ColumnWidth},
                                                       preferred);
    // The id must be in the table, since -1 from the lookup is no valid index.
    const auto rectOf = [&](int id) { return rects[static_cast<size_t>(FindPageElement(table, id))]; };
    // A row's label is the element just before its control.
    const auto labelOf = [&](int id) { return rects[static_cast<size_t>(FindPageElement(table, id) - 1)]; };

    EXPECT_EQ(rects[0], (RECT{13, Y0, Width - 17, Y0 + 20})) << "the separator under the mode list";
    struct Row
    {
        int id;
        int y;
    };
    // Offsets from Y0, which is 76. Rows of different groups may share one, such as ShadowColor
    // and OutlineColor at 31. ShadowColor's control is thus expected from 53 to 183 across and 107
    // to 127 down, with its label from 13 to 53.
    const Row rows[] = {{Id::ShadowColor, 31},  {Id::ShadowOpacity, 57}, {Id::ShadowOffsetX, 83},
                        {Id::ShadowOffsetY, 109}, {Id::ShadowRadius, 135}, {Id::BlurRadius, 26},
                        {Id::OutlineColor, 31}, {Id::OutlineOpacity, 57}, {Id::OutlineSize, 83}};
    for (const Row& row : rows) {
        EXPECT_EQ(rectOf(row.id), (RECT{53, Y0 + row.y, Width - 17, Y0 + row.y + 20})) << row.id;
        EXPECT_EQ(labelOf(row.id), (RECT{13, Y0 + row.y, 53, Y0 + row.y + 20})) << row.id;
    }
    // Resets are 70 wide and centred, 65 to 135. The separator starts 26 above and is 20 high,
    // which leaves a gap of 6: for ResetBlur at 78 it runs from 52 to 72.
    const Row resets[] = {{Id::ResetShadow, 187}, {Id::ResetBlur, 78}, {Id::ResetOutline, 135},
                          {Id::ResetFilters, 208}};
    for (const Row& reset : resets) {
        EXPECT_EQ(rectOf(reset.id), (RECT{65, Y0 + reset.y, 135, Y0 + reset.y + 27})) << reset.id;
        EXPECT_EQ(labelOf(reset.id), (RECT{13, Y0 + reset.y - 26, Width - 17, Y0 + reset.y - 6}))
            << "the separator above " << reset.id;
    }
    // The filters share one column, centred on the widest box and 5 pixels.
    const int columnX = Width / 2 - (ColumnWidth + 5) / 2;
    int y = 26;
    for (const PageFlag& filter : EffectsFilters()) {
        const int index = FindPageElement(table, filter.id);
        // The preferred width as it was given, with nothing added, unlike the Color page's boxes.
        const int width = 40 + index;
        EXPECT_EQ(rectOf(filter.id), (RECT{columnX, Y0 + y, columnX + width, Y0 + y + 20})) << filter.id;
        // Filters follow each other in steps of 26 in the order of EffectsFilters(), so reordering
        // that list without the table fails here.
        y += 26;
    }
}

} // namespace
