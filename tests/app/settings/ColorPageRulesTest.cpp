/*
 * Checks the Color page's rules by calling plain functions and comparing the answers with tables
 * of cases: what a selection kind allows, which row a page mode names, which button and choice a
 * menu item stands for, and where controls are placed. The layout tests share a fixture that lays
 * the page out afresh before each test, at width 200 and item height 17. Its rectangles run
 * parallel to the control table, so one index found by id serves both. Expected heights are mostly
 * offsets from Y0, the first row position.
 */
#include <gtest/gtest.h>

#include <set>

#include "ColorPageControls.h"
#include "ColorPageRules.h"
#include "RectCompare.h"
#include "StringIds.h"

namespace {

using Kind = ColorPageControlKind;
using Row = ColorPageRow;

TEST(ColorPageRulesTest, SelectionKindsDecideControlsModeRowsAndResets)
{
    struct Case
    {
        SelectionKind kind;
        bool controls;
        bool modeRows;
        bool resets;
    };
    // The three answers are independent: a group has its mode rows but no resets, text and shapes
    // the reverse, and a multiple selection keeps its controls with neither. A new selection kind
    // needs a row here.
    const Case cases[] = {
        {SelectionKind::Image, true, true, true},
        {SelectionKind::SimpleText, true, false, true},
        {SelectionKind::ProjectiveText, true, false, true},
        {SelectionKind::CircularText, true, false, true},
        {SelectionKind::ConcaveText, true, false, true},
        {SelectionKind::WaveText, true, false, true},
        {SelectionKind::Shape, true, false, true},
        {SelectionKind::Group, true, true, false},
        {SelectionKind::Canvas, false, false, false},
        {SelectionKind::MultiSelection, true, false, false},
    };
    for (const Case& c : cases) {
        const ColorPageAccess access = ColorPageAccessFor(c.kind);
        // Printed as a number after a failed check, to tell which kind of the table it was.
        const int kind = static_cast<int>(c.kind);
        EXPECT_EQ(access.controls, c.controls) << kind;
        EXPECT_EQ(access.modeRows, c.modeRows) << kind;
        EXPECT_EQ(access.resets, c.resets) << kind;
    }
}

TEST(ColorPageRulesTest, OnlyTheFourRowValuesOfColorPageModeMoveTheRow)
{
    struct Case
    {
        int32_t mode;
        bool named;
        Row row;
    };
    const Case cases[] = {
        {ColorPageMode::Gradient, true, Row::Gradient},    {ColorPageMode::Solid, true, Row::Solid},
        {ColorPageMode::ImageBrush, true, Row::ImageBrush}, {ColorPageMode::Adjustment, true, Row::Adjustment},
        {ColorPageMode::Keep, false, Row::Solid},           {ColorPageMode::AfterReset, false, Row::Solid},
        {5, false, Row::Solid},
    };
    for (const Case& c : cases) {
        // The row starts as Solid, and the Keep, AfterReset and 5 cases expect Solid back: a mode
        // that names no row must leave the caller's row as it was.
        Row row = Row::Solid;
        EXPECT_EQ(RowNamedByColorPageMode(c.mode, &row), c.named) << c.mode;
        EXPECT_EQ(row, c.row) << c.mode;
    }
}

TEST(ColorPageRulesTest, ModeItemsNameTheirButtonAndChoice)
{
    struct Case
    {
        int item;
        int button;
        BrushModeChoice choice;
    };
    const Case cases[] = {
        {1901, ColorPageId::GradientMode, BrushModeChoice::Colorize},
        {1902, ColorPageId::GradientMode, BrushModeChoice::Modulate},
        {1903, ColorPageId::SolidMode, BrushModeChoice::Colorize},
        {1904, ColorPageId::SolidMode, BrushModeChoice::Modulate},
        {1905, ColorPageId::ImageBrushMode, BrushModeChoice::Colorize},
        {1906, ColorPageId::ImageBrushMode, BrushModeChoice::Modulate},
    };
    for (const Case& c : cases) {
        // Starting from Colorize, the three Modulate cases pass only if the lookup writes the
        // choice.
        BrushModeChoice choice = BrushModeChoice::Colorize;
        const BrushModeButton* button = FindBrushModeItem(c.item, &choice);
        // An ASSERT, because the next check reads through the pointer.
        ASSERT_NE(button, nullptr) << c.item;
        EXPECT_EQ(button->id, c.button) << c.item;
        EXPECT_EQ(choice, c.choice) << c.item;
    }
    // A failed lookup must not touch the choice. 1900 and 1907 lie just outside the items 1901 to
    // 1906, and SolidMode is the id of a button, which must not be taken for an item.
    BrushModeChoice untouched = BrushModeChoice::Modulate;
    for (const int other : {1900, 1907, ColorPageId::SolidMode})
        EXPECT_EQ(FindBrushModeItem(other, &untouched), nullptr) << other;
    EXPECT_EQ(untouched, BrushModeChoice::Modulate);
    EXPECT_EQ(BrushModeTextId(0), IDS_COLORIZE);
    EXPECT_EQ(BrushModeTextId(1), IDS_MODULATE);
    // An index beyond the two modes still gives a text: 7 reads as Modulate, like 1.
    EXPECT_EQ(BrushModeTextId(7), IDS_MODULATE);
}

// Every id a handler looks up names exactly one control, of the kind the
// handler casts it to.
TEST(ColorPageRulesTest, EveryHandledIdHasOneControlOfItsKind)
{
    std::set<int> seen;
    for (const ColorPageControl& control : ColorPageControls()) {
        // Elements with no id of their own share -1, so it is left out of the uniqueness check.
        // For the others, insert gives false in second when the id was seen before.
        if (control.id != -1) {
            EXPECT_TRUE(seen.insert(control.id).second) << control.id;
        }
    }
    // An ASSERT in a lambda leaves just the lambda, so a missing id is reported and the loops
    // below go on with the next one. It also keeps -1 from being used as an index.
    const auto expectKind = [](int id, Kind kind) {
        const int index = FindColorPageControl(id);
        ASSERT_GE(index, 0) << id;
        EXPECT_EQ(ColorPageControls()[static_cast<size_t>(index)].kind, kind) << id;
    };
    for (const ColorScaleBar& bar : ColorScaleBars())
        expectKind(bar.id, Kind::ScaleBar);
    for (const ColorChooser& chooser : ColorChoosers())
        expectKind(chooser.id, Kind::ColorCombo);
    for (const BrushModeButton& button : BrushModeButtons())
        expectKind(button.id, Kind::ModeButton);
    for (const ColorFlag& flag : ColorFlags())
        expectKind(flag.id, Kind::CheckBox);
    for (const ColorReset& reset : ColorResets())
        expectKind(reset.id, Kind::ResetButton);
    EXPECT_EQ(ColorScaleBars().size(), 12u);
    EXPECT_EQ(FindColorPageControl(ColorPageId::ModeList), -1) << "the mode list is apart from the table";
}

class ColorPageLayoutTest : public testing::Test
{
protected:
    static constexpr int Width = 200;
    static constexpr int ItemHeight = 17;
    // The first row position: four list rows and 8.
    static constexpr int Y0 = 4 * ItemHeight + 8;

    // Check boxes get a preferred width of 20 plus their table index and everything else 0. The
    // widths all differ, so a box laid out with another box's width shows up as a wrong rectangle.
    void SetUp() override
    {
        const std::vector<ColorPageControl>& table = ColorPageControls();
        std::vector<int> preferred(table.size(), 0);
        for (size_t i = 0; i < table.size(); ++i)
            preferred[i] = table[i].kind == Kind::CheckBox ? 20 + static_cast<int>(i) : 0;
        rects = LayoutColorPage({Width, ItemHeight, 20, 20, 20, 27}, preferred);
    }

    // The id must be in the table: the lookup gives -1 for an unknown one, which is no valid index
    // here.
    RECT RectOf(int id) const { return rects[static_cast<size_t>(FindColorPageControl(id))]; }

    // The label of a row: the label element just before the control.
    RECT LabelOf(int id) const { return rects[static_cast<size_t>(FindColorPageControl(id) - 1)]; }

    // Repeats the formula of SetUp, so it holds for check boxes only.
    int PreferredOf(int id) const { return 20 + FindColorPageControl(id); }

    // In the order of ColorPageControls(), one rectangle per element.
    std::vector<RECT> rects;
};

TEST_F(ColorPageLayoutTest, RowsSitWhereTheirGroupPutsThem)
{
    // The list is 4 * 17 + 3 = 71 high and ends at 81, while Y0 is 76. The separator's rectangle,
    // 76 to 96, thus starts above the list's end, but its line is in the middle.
    EXPECT_EQ(ColorPageModeListRect({Width, ItemHeight, 20, 20, 20, 27}), (RECT{0, 10, Width, 10 + 4 * 17 + 3}));
    EXPECT_EQ(rects[0], (RECT{13, Y0, Width - 17, Y0 + 20})) << "the separator under the mode list";
    struct Case
    {
        int id;
        RECT control;
        RECT label;
    };
    // Margins and label widths depend on the group. Contrast has a label from 13 to 71 and its
    // control from 71 to 183; the gradient and solid rows start at 8, with labels 40 wide, and end
    // at 188. Rows step by 26 within a run: BlueChannel is seven steps below Contrast, 26 + 7 * 26
    // = 208.
    const Case cases[] = {
        {ColorPageId::Contrast, {71, Y0 + 26, Width - 17, Y0 + 46}, {13, Y0 + 26, 71, Y0 + 46}},
        {ColorPageId::BlueChannel, {71, Y0 + 208, Width - 17, Y0 + 228}, {13, Y0 + 208, 71, Y0 + 228}},
        {ColorPageId::GradientFrom, {48, Y0 + 31, Width - 12, Y0 + 51}, {8, Y0 + 31, 48, Y0 + 51}},
        {ColorPageId::GradientToOpacity, {48, Y0 + 129, Width - 12, Y0 + 149}, {8, Y0 + 129, 48, Y0 + 149}},
        {ColorPageId::GradientCycles, {48, Y0 + 207, Width - 12, Y0 + 227}, {8, Y0 + 207, 48, Y0 + 227}},
        {ColorPageId::GradientMode, {48, Y0 + 290, Width - 12, Y0 + 310}, {8, Y0 + 290, 48, Y0 + 310}},
        {ColorPageId::SolidOpacity, {48, Y0 + 57, Width - 12, Y0 + 77}, {8, Y0 + 57, 48, Y0 + 77}},
        {ColorPageId::SolidMode, {48, Y0 + 88, Width - 12, Y0 + 108}, {8, Y0 + 88, 48, Y0 + 108}},
        {ColorPageId::ImageBrushMode, {43, Y0 + 93, Width - 17, Y0 + 113}, {13, Y0 + 93, 43, Y0 + 113}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectOf(c.id), c.control) << c.id;
        EXPECT_EQ(LabelOf(c.id), c.label) << c.id;
    }
}

TEST_F(ColorPageLayoutTest, ButtonsAndCheckBoxesTakeTheirOwnPlaces)
{
    // Radial starts where Linear ends, so its place depends on Linear's preferred width and not
    // just on its own.
    const int linearRight = 47 + PreferredOf(ColorPageId::Linear) + 10;
    struct Case
    {
        int id;
        RECT rect;
    };
    // Reset buttons are 70 wide and centred, from 65 to 135 here. Linear, Radial and
    // TiledImageBrush are 10 wider than they prefer, while GammaCorrection takes the row up to
    // Width - 13 whatever its preferred width.
    const Case cases[] = {
        {ColorPageId::ResetAdjustment, {Width / 2 - 35, Y0 + 260, Width / 2 + 35, Y0 + 287}},
        {ColorPageId::ResetGradient, {Width / 2 - 35, Y0 + 336, Width / 2 + 35, Y0 + 363}},
        {ColorPageId::ResetSolid, {Width / 2 - 35, Y0 + 140, Width / 2 + 35, Y0 + 167}},
        {ColorPageId::ResetImageBrush, {Width / 2 - 35, Y0 + 136, Width / 2 + 35, Y0 + 163}},
        {ColorPageId::Browse, {43, Y0 + 26, 118, Y0 + 53}},
        {ColorPageId::Linear, {47, Y0 + 233, linearRight, Y0 + 253}},
        {ColorPageId::Radial, {linearRight, Y0 + 233, linearRight + PreferredOf(ColorPageId::Radial) + 10, Y0 + 253}},
        {ColorPageId::GammaCorrection, {47, Y0 + 259, Width - 13, Y0 + 279}},
        {ColorPageId::TiledImageBrush, {42, Y0 + 62, 42 + PreferredOf(ColorPageId::TiledImageBrush) + 10, Y0 + 82}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectOf(c.id), c.rect) << c.id;
}

// Controls shown together never cover each other (separators are lines in
// the middle of their rows and may overlap the row above them).
TEST_F(ColorPageLayoutTest, ControlsOfOneGroupDoNotOverlap)
{
    const std::vector<ColorPageControl>& table = ColorPageControls();
    int separators = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        separators += table[i].kind == Kind::Separator ? 1 : 0;
        EXPECT_GE(rects[i].left, 0) << i;
        EXPECT_LE(rects[i].right, Width) << i;
        // Starting at i + 1 compares each pair once and no element with itself.
        for (size_t j = i + 1; j < table.size(); ++j) {
            // Elements of different groups may share a place, as one group is shown at a time.
            if (table[i].group != table[j].group || table[i].kind == Kind::Separator ||
                table[j].kind == Kind::Separator)
                continue;
            // IntersectRect gives FALSE for rectangles that merely touch, so Linear and Radial may
            // share an edge.
            RECT both{};
            EXPECT_FALSE(IntersectRect(&both, &rects[i], &rects[j])) << i << " and " << j;
        }
    }
    // Separators are skipped above, so a control wrongly marked as one would escape the overlap
    // check; the fixed count catches that.
    EXPECT_EQ(separators, 7);
}

} // namespace
