/*
 * Holds the static tables that describe a settings page: its controls, where they stand, and which
 * selection property and change code they drive. BuildControls makes the control list once, and
 * its order is also the index by which controls, rectangles and preferred widths are matched. The
 * other tables are joined to that list by control id, so a new scale bar or colour combo needs an
 * entry in two tables. Working out the rectangles is left to the shared page functions.
 */
#include "ColorPageControls.h"

#include "PageControls.h"
#include "PageLayout.h"
#include "StringIds.h"

namespace {

using Kind = ColorPageControlKind;
using Width = ColorPageWidth;
using Row = ColorPageRow;
namespace Id = ColorPageId;

// Group numbers are row values, which lets the page show a group by casting its current row.
constexpr int32_t Adjustment = static_cast<int32_t>(Row::Adjustment);
constexpr int32_t Solid = static_cast<int32_t>(Row::Solid);
constexpr int32_t Gradient = static_cast<int32_t>(Row::Gradient);
constexpr int32_t ImageBrush = static_cast<int32_t>(Row::ImageBrush);
constexpr int32_t EveryRow = ColorPageControl::EveryRow;
// This and RightOfPrevious go into the x field in place of a coordinate and are resolved at
// layout.
constexpr int Centred = ColorPageControl::Centred;
constexpr int RightOfPrevious = ColorPageControl::RightOfPrevious;

// The label column and the controls beside it, per group.
constexpr int AdjustLabelX = 13;
constexpr int AdjustLabelWidth = 58;
// 13 + 58 puts the scale bars at x 71.
constexpr int AdjustControlX = AdjustLabelX + AdjustLabelWidth;
// 71 + 17 = 88 is how much narrower than the page a bar is, which leaves 17 pixels free at its
// right.
constexpr int AdjustControlLess = AdjustControlX + 17;
constexpr int BrushLabelX = 8;
constexpr int BrushLabelWidth = 40;
constexpr int BrushControlX = BrushLabelX + BrushLabelWidth;
// For controls at x 48, being 60 narrower than the page leaves 12 pixels at the right; in the
// image group, at x 43, it leaves 17.
constexpr int BrushControlLess = 60;
constexpr int ImageLabelX = 13;
constexpr int ImageLabelWidth = 30;
constexpr int ImageControlX = ImageLabelX + ImageLabelWidth;
constexpr int BrowseWidth = 75;
constexpr int RowStep = PageLayout::RowStep;
constexpr int PreferredWidthExtra = 10;

ColorPageControl Label(int32_t group, int textId, int x, int y, int width)
{
    // Labels and separators share the id -1, so they are told apart by index, group or text and
    // not by id.
    return {Kind::Label, group, -1, textId, x, y, Width::Fixed, width};
}

ColorPageControl Separator(int32_t group, int x, int y, int less)
{
    return {Kind::Separator, group, -1, 0, x, y, Width::PageLess, less};
}

ColorPageControl Reset(int32_t group, int id, int y)
{
    return {Kind::ResetButton, group, id, IDS_RESET, Centred, y, Width::Fixed, PageControls::ResetWidth};
}

// An Adjustment row: its label and its scale bar.
void AddAdjustmentRow(std::vector<ColorPageControl>& controls, int textId, int id, int row)
{
    controls.push_back(Label(Adjustment, textId, AdjustLabelX, RowStep * row, AdjustLabelWidth));
    controls.push_back({Kind::ScaleBar, Adjustment, id, 0, AdjustControlX, RowStep * row, Width::PageLess,
                        AdjustControlLess});
}

// A Solid or Gradient row: its label and its control.
void AddBrushRow(std::vector<ColorPageControl>& controls, int32_t group, int textId, Kind kind, int id, int y)
{
    controls.push_back(Label(group, textId, BrushLabelX, y, BrushLabelWidth));
    // The Mode buttons read "Colorize" until the page is filled.
    const int captionId = kind == Kind::ModeButton ? IDS_COLORIZE : 0;
    controls.push_back({kind, group, id, captionId, BrushControlX, y, Width::PageLess, BrushControlLess});
}

std::vector<ColorPageControl> BuildControls()
{
    std::vector<ColorPageControl> c;
    // Belongs to every row, so this separator stays when the mode changes.
    c.push_back(Separator(EveryRow, 13, 0, 30));

    // The last argument counts steps, not pixels. Separators take steps 5 and 9, so the channels
    // start at 6 and the Reset button stands at 10; a row put in between means renumbering those
    // after it.
    AddAdjustmentRow(c, IDS_CONTRAST, Id::Contrast, 1);
    AddAdjustmentRow(c, IDS_BRIGHTNESS, Id::Brightness, 2);
    AddAdjustmentRow(c, IDS_SATURATION, Id::Saturation, 3);
    AddAdjustmentRow(c, IDS_HUE, Id::Hue, 4);
    c.push_back(Separator(Adjustment, 13, RowStep * 5, 30));
    AddAdjustmentRow(c, IDS_RED_CHANNEL, Id::RedChannel, 6);
    AddAdjustmentRow(c, IDS_GREEN_CHANNEL, Id::GreenChannel, 7);
    AddAdjustmentRow(c, IDS_BLUE_CHANNEL, Id::BlueChannel, 8);
    c.push_back(Separator(Adjustment, 13, RowStep * 9, 30));
    c.push_back(Reset(Adjustment, Id::ResetAdjustment, RowStep * 10));

    // From here on the positions are pixels, so moving one row does not move the rows below it.
    AddBrushRow(c, Solid, IDS_SOLID_COLOR, Kind::ColorCombo, Id::SolidColor, 31);
    AddBrushRow(c, Solid, IDS_SOLID_OPACITY, Kind::ScaleBar, Id::SolidOpacity, 57);
    AddBrushRow(c, Solid, IDS_BRUSH_MODE, Kind::ModeButton, Id::SolidMode, 88);
    c.push_back(Separator(Solid, 12, 114, 25));
    c.push_back(Reset(Solid, Id::ResetSolid, 140));

    // The two colours form pairs, at 31 and 57 and at 103 and 129, with a wider gap between the
    // pairs. From 103 to 259 the rows are 26 apart.
    AddBrushRow(c, Gradient, IDS_GRADIENT_FROM, Kind::ColorCombo, Id::GradientFrom, 31);
    AddBrushRow(c, Gradient, IDS_FROM_OPACITY, Kind::ScaleBar, Id::GradientFromOpacity, 57);
    AddBrushRow(c, Gradient, IDS_GRADIENT_TO, Kind::ColorCombo, Id::GradientTo, 103);
    AddBrushRow(c, Gradient, IDS_TO_OPACITY, Kind::ScaleBar, Id::GradientToOpacity, 129);
    c.push_back(Separator(Gradient, 13, 155, 25));
    AddBrushRow(c, Gradient, IDS_GRADIENT_ANGLE, Kind::ScaleBar, Id::GradientAngle, 181);
    AddBrushRow(c, Gradient, IDS_GRADIENT_CYCLES, Kind::ScaleBar, Id::GradientCycles, 207);
    // One pixel left of the other controls, at x 47.
    c.push_back({Kind::CheckBox, Gradient, Id::Linear, IDS_LINEAR, BrushControlX - 1, 233, Width::Preferred,
                 PreferredWidthExtra});
    // RightOfPrevious refers to the element just before it, so Radial must directly follow Linear
    // in this list.
    c.push_back({Kind::CheckBox, Gradient, Id::Radial, IDS_RADIAL, RightOfPrevious, 233, Width::Preferred,
                 PreferredWidthExtra});
    c.push_back({Kind::CheckBox, Gradient, Id::GammaCorrection, IDS_GAMMA_CORRECTION, BrushControlX - 1, 259,
                 Width::PageLess, BrushControlLess});
    AddBrushRow(c, Gradient, IDS_BRUSH_MODE, Kind::ModeButton, Id::GradientMode, 290);
    c.push_back(Separator(Gradient, 12, 310, 25));
    c.push_back(Reset(Gradient, Id::ResetGradient, 336));

    c.push_back({Kind::PushButton, ImageBrush, Id::Browse, IDS_BROWSE, ImageControlX, 26, Width::Fixed, BrowseWidth});
    c.push_back({Kind::CheckBox, ImageBrush, Id::TiledImageBrush, IDS_TILED_IMAGE_BRUSH, ImageControlX - 1, 62,
                 Width::Preferred, PreferredWidthExtra});
    // Written out in full because AddBrushRow would use the label column of the other brush
    // groups, x 8 and width 40, where this group has x 13 and width 30.
    c.push_back(Label(ImageBrush, IDS_BRUSH_MODE, ImageLabelX, 93, ImageLabelWidth));
    c.push_back({Kind::ModeButton, ImageBrush, Id::ImageBrushMode, IDS_COLORIZE, ImageControlX, 93, Width::PageLess,
                 BrushControlLess});
    c.push_back(Separator(ImageBrush, 17, 110, 30));
    c.push_back(Reset(ImageBrush, Id::ResetImageBrush, 136));
    return c;
}

} // namespace

const std::vector<ColorPageControl>& ColorPageControls()
{
    // Built on the first call and unchanged afterwards, so references to the table and indexes
    // into it stay valid.
    static const std::vector<ColorPageControl> controls = BuildControls();
    return controls;
}

bool IsBrushModeRow(const ColorPageControl& control)
{
    // The Mode labels have no id of their own, so they are known by their text. A label that used
    // IDS_BRUSH_MODE for another purpose would be disabled along with them.
    return control.kind == Kind::ModeButton || (control.kind == Kind::Label && control.textId == IDS_BRUSH_MODE);
}

int FindColorPageControl(int id)
{
    return FindPageElement(ColorPageControls(), id);
}

const std::vector<ColorScaleBar>& ColorScaleBars()
{
    using P = SelectionProperties;
    // An entry starts with the control's id and its lowest and highest value. The angle ends at
    // 359 because 360 is the same direction as 0, and the cycles start at 1, so they cannot be set
    // to zero. Each ScaleBar made in BuildControls has its entry here.
    static const std::vector<ColorScaleBar> bars = {
        {Id::Contrast, -100, 100, 4, &P::contrast, PropertyCode::Contrast},
        {Id::Brightness, -100, 100, 5, &P::brightness, PropertyCode::Brightness},
        {Id::Saturation, -100, 100, 4, &P::saturation, PropertyCode::Saturation},
        {Id::Hue, -180, 180, 5, &P::hue, PropertyCode::Hue},
        {Id::RedChannel, 0, 255, 4, &P::red, PropertyCode::RedChannel},
        {Id::GreenChannel, 0, 255, 4, &P::green, PropertyCode::GreenChannel},
        {Id::BlueChannel, 0, 255, 4, &P::blue, PropertyCode::BlueChannel},
        {Id::SolidOpacity, 0, 255, 4, &P::solidOpacity, PropertyCode::SolidOpacity},
        {Id::GradientFromOpacity, 0, 255, 4, &P::gradientFromOpacity, PropertyCode::GradientFromOpacity},
        {Id::GradientToOpacity, 0, 255, 4, &P::gradientToOpacity, PropertyCode::GradientToOpacity},
        {Id::GradientAngle, 0, 359, 4, &P::gradientAngle, PropertyCode::GradientAngle},
        {Id::GradientCycles, 1, 400, 4, &P::gradientCycles, PropertyCode::GradientCycles},
    };
    return bars;
}

const std::vector<ColorChooser>& ColorChoosers()
{
    using P = SelectionProperties;
    // One entry for each ColorCombo made in BuildControls.
    static const std::vector<ColorChooser> choosers = {
        {Id::SolidColor, &P::solidColor, PropertyCode::SolidColor},
        {Id::GradientFrom, &P::gradientFromColor, PropertyCode::GradientFromColor},
        {Id::GradientTo, &P::gradientToColor, PropertyCode::GradientToColor},
    };
    return choosers;
}

const std::vector<BrushModeButton>& BrushModeButtons()
{
    using P = SelectionProperties;
    // The plain numbers are popup item ids, Colorize before Modulate. They arrive in the same
    // command handler as the control ids, so the two sets must not overlap.
    static const std::vector<BrushModeButton> buttons = {
        {Id::GradientMode, 1901, 1902, &P::gradientMode, PropertyCode::GradientMode},
        {Id::SolidMode, 1903, 1904, &P::solidMode, PropertyCode::SolidMode},
        {Id::ImageBrushMode, 1905, 1906, &P::imageBrushMode, PropertyCode::ImageBrushMode},
    };
    return buttons;
}

const BrushModeButton* FindBrushModeItem(int itemId, BrushModeChoice* choice)
{
    for (const BrushModeButton& button : BrushModeButtons()) {
        // Item 1904 is the modulateItem of the second entry, so the Solid button is returned with
        // Modulate. For an unknown item, choice is left as it was.
        if (itemId == button.colorizeItem || itemId == button.modulateItem) {
            *choice = itemId == button.colorizeItem ? BrushModeChoice::Colorize : BrushModeChoice::Modulate;
            return &button;
        }
    }
    return nullptr;
}

const std::vector<ColorReset>& ColorResets()
{
    // ColorPage::UpdateResets passes the code to CanReset and enables the button with the matching
    // id if the answer is yes.
    static const std::vector<ColorReset> resets = {
        {Id::ResetAdjustment, PropertyCode::ResetAdjustment},
        {Id::ResetSolid, PropertyCode::ResetSolid},
        {Id::ResetGradient, PropertyCode::ResetGradient},
        {Id::ResetImageBrush, PropertyCode::ResetImageBrush},
    };
    return resets;
}

const std::vector<ColorFlag>& ColorFlags()
{
    using P = SelectionProperties;
    // ColorPage has no handler of its own for these check boxes; the table alone ties them to
    // their fields.
    static const std::vector<ColorFlag> flags = {
        {Id::GammaCorrection, &P::gradientGamma, PropertyCode::GradientGamma},
        {Id::TiledImageBrush, &P::imageBrushTiled, PropertyCode::ImageBrushTiled},
    };
    return flags;
}

RECT ColorPageModeListRect(const ColorPageMetrics& metrics)
{
    return PageModeListRect(metrics);
}

std::vector<RECT> LayoutColorPage(const ColorPageMetrics& metrics, const std::vector<int>& preferredWidths)
{
    // Needs no window: the metrics and the preferred widths are enough to work out the rectangles.
    return LayoutPageElements(ColorPageControls(), metrics, preferredWidths);
}
