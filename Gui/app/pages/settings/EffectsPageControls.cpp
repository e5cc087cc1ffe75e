/*
 * Describes the Effects page as data: which controls each mode list row shows and where, and which
 * SelectionProperties field and property code stand behind each control id. The id is what joins
 * the tables: a scale bar listed among the controls gets its range from the entry with the same id
 * in the scale-bar table, so the two must be changed together. The tables are built on first use,
 * stay unchanged, and are handed out by reference.
 */
#include "EffectsPageControls.h"

#include "EffectsPageRules.h"
#include "PageControls.h"
#include "PageLayout.h"
#include "StringIds.h"

namespace {

using Kind = PageElementKind;
using Width = PageWidthRule;
namespace Id = EffectsPageId;

// An enum class does not convert to int32_t by itself, and an element's group is passed as
// int32_t, so the casts are made once here.
constexpr int32_t Shadow = static_cast<int32_t>(EffectsPageRow::Shadow);
constexpr int32_t Blur = static_cast<int32_t>(EffectsPageRow::Blur);
constexpr int32_t Outline = static_cast<int32_t>(EffectsPageRow::Outline);
constexpr int32_t Filters = static_cast<int32_t>(EffectsPageRow::Filters);

// The label column and the controls beside it, up to a margin of 30.
constexpr int LabelX = 13;
// ControlLess exceeds SeparatorLess by exactly this width (70 - 30), so controls and separators
// share a right edge: 53 - 70 and 13 - 30 both give 17 short of the page width. Change the three
// together.
constexpr int LabelWidth = 40;
constexpr int ControlX = LabelX + LabelWidth;
constexpr int ControlLess = 70;
constexpr int SeparatorLess = 30;
constexpr int RowStep = PageLayout::RowStep;
// Colour rows sit lower than the scale-bar rows' step: the combo box is
// taller than its label.
constexpr int ColorRowY = 31;

// A label and its scale bar or combo box.
void AddRow(std::vector<PageElement>& c, int32_t group, int textId, Kind kind, int id, int y)
{
    // Labels and separators all carry the id -1: no table refers to them, so they need no id of
    // their own.
    c.push_back({Kind::Label, group, -1, textId, LabelX, y, Width::Fixed, LabelWidth});
    c.push_back({kind, group, id, 0, ControlX, y, Width::PageLess, ControlLess});
}

// A group's separator, and its Reset button one row below.
void AddEnd(std::vector<PageElement>& c, int32_t group, int resetId, int separatorY)
{
    c.push_back({Kind::Separator, group, -1, 0, LabelX, separatorY, Width::PageLess, SeparatorLess});
    c.push_back({Kind::ResetButton, group, resetId, IDS_RESET, PageElement::Centred, separatorY + RowStep,
                 Width::Fixed, PageControls::ResetWidth});
}

// Groups may reuse the same y positions because only one of them is shown at a time.
std::vector<PageElement> BuildControls()
{
    std::vector<PageElement> c;
    c.push_back({Kind::Separator, PageElement::EveryRow, -1, 0, LabelX, 0, Width::PageLess, SeparatorLess});

    // From the colour row on, the y positions are 26 apart: 31, 57, 83, 109, 135, with the
    // separator next at 161. A new row has to push the later ones and the separator down.
    AddRow(c, Shadow, IDS_SHADOW_COLOR, Kind::ColorCombo, Id::ShadowColor, ColorRowY);
    AddRow(c, Shadow, IDS_SHADOW_OPACITY, Kind::ScaleBar, Id::ShadowOpacity, 57);
    AddRow(c, Shadow, IDS_SHADOW_H_DISP, Kind::ScaleBar, Id::ShadowOffsetX, 83);
    AddRow(c, Shadow, IDS_SHADOW_V_DISP, Kind::ScaleBar, Id::ShadowOffsetY, 109);
    AddRow(c, Shadow, IDS_SHADOW_RADIUS, Kind::ScaleBar, Id::ShadowRadius, 135);
    AddEnd(c, Shadow, Id::ResetShadow, 161);

    // With no colour row, this group starts a plain RowStep down; its separator is at two steps
    // and its Reset at three.
    AddRow(c, Blur, IDS_BLUR_RADIUS, Kind::ScaleBar, Id::BlurRadius, RowStep);
    AddEnd(c, Blur, Id::ResetBlur, 2 * RowStep);

    AddRow(c, Outline, IDS_OUTLINE_COLOR, Kind::ColorCombo, Id::OutlineColor, ColorRowY);
    AddRow(c, Outline, IDS_OUTLINE_OPACITY, Kind::ScaleBar, Id::OutlineOpacity, 57);
    AddRow(c, Outline, IDS_OUTLINE_SIZE, Kind::ScaleBar, Id::OutlineSize, 83);
    AddEnd(c, Outline, Id::ResetOutline, 109);

    // One centred column of check boxes, each as wide as it needs.
    const int filterTexts[] = {IDS_MEAN_3X3, IDS_SHARP_3X3, IDS_EMBOSS_3X3, IDS_EDGE_3X3, IDS_INVERT, IDS_GRAY_SCALE};
    // The ids are computed, so the six filter ids must stay consecutive and in the order of
    // filterTexts: i = 4 gives 2014 + 4 = 2018, Invert, with the text IDS_INVERT at 5 * RowStep.
    for (int i = 0; i < 6; ++i)
        c.push_back({Kind::CheckBox, Filters, Id::Mean3x3 + i, filterTexts[i], PageElement::CentredColumn,
                     RowStep * (i + 1), Width::Preferred, 0});
    // The six boxes fill steps 1 to 6, which leaves step 7 for the separator and step 8 for the
    // Reset.
    AddEnd(c, Filters, Id::ResetFilters, 7 * RowStep);
    return c;
}

} // namespace

const std::vector<PageElement>& EffectsPageControls()
{
    static const std::vector<PageElement> controls = BuildControls();
    return controls;
}

const std::vector<PageScaleBar>& EffectsScaleBars()
{
    using P = SelectionProperties;
    // After the id come the minimum, the maximum and the length of the edit field. The pointer to
    // member lets shared code read and write the right field without knowing the page.
    static const std::vector<PageScaleBar> bars = {
        {Id::ShadowOpacity, 0, 255, 4, &P::shadowOpacity, PropertyCode::ShadowOpacity},
        {Id::ShadowOffsetX, -100, 100, 4, &P::shadowOffsetX, PropertyCode::ShadowOffsetX},
        {Id::ShadowOffsetY, -100, 100, 4, &P::shadowOffsetY, PropertyCode::ShadowOffsetY},
        {Id::ShadowRadius, 0, 150, 4, &P::shadowRadius, PropertyCode::ShadowRadius},
        {Id::BlurRadius, 0, 100, 4, &P::blurRadius, PropertyCode::BlurRadius},
        {Id::OutlineSize, 0, 16, 3, &P::outlineSize, PropertyCode::OutlineSize},
        {Id::OutlineOpacity, 0, 255, 4, &P::outlineOpacity, PropertyCode::OutlineOpacity},
    };
    return bars;
}

const std::vector<PageColorChooser>& EffectsColorChoosers()
{
    using P = SelectionProperties;
    static const std::vector<PageColorChooser> choosers = {
        {Id::ShadowColor, &P::shadowColor, PropertyCode::ShadowColor},
        {Id::OutlineColor, &P::outlineColor, PropertyCode::OutlineColor},
    };
    return choosers;
}

const std::vector<PageFlag>& EffectsFilters()
{
    using P = SelectionProperties;
    // Entries are looked up by id, so their order need not follow the order of the check boxes.
    static const std::vector<PageFlag> filters = {
        {Id::Mean3x3, &P::meanFilter, PropertyCode::Mean3x3Filter},
        {Id::Sharp3x3, &P::sharpFilter, PropertyCode::Sharp3x3Filter},
        {Id::Emboss3x3, &P::embossFilter, PropertyCode::Emboss3x3Filter},
        {Id::Edge3x3, &P::edgeFilter, PropertyCode::Edge3x3Filter},
        {Id::Invert, &P::invertFilter, PropertyCode::InvertFilter},
        {Id::GrayScale, &P::grayScaleFilter, PropertyCode::GrayScaleFilter},
    };
    return filters;
}

const std::vector<PageReset>& EffectsResets()
{
    // A reset has no field: only its code is sent, and no new value goes with it.
    static const std::vector<PageReset> resets = {
        {Id::ResetShadow, PropertyCode::ResetShadow},
        {Id::ResetBlur, PropertyCode::ResetBlur},
        {Id::ResetOutline, PropertyCode::ResetOutline},
        {Id::ResetFilters, PropertyCode::ResetFilters},
    };
    return resets;
}
