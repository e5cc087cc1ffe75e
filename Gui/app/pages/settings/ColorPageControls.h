#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "ColorPageRules.h"
#include "PageTable.h"
#include "SelectionProperties.h"

// The Color page's control ids.
namespace ColorPageId {
constexpr int ModeList = 2001;
constexpr int Contrast = 2002;
constexpr int Brightness = 2003;
constexpr int Saturation = 2004;
constexpr int Hue = 2005;
constexpr int RedChannel = 2008;
constexpr int GreenChannel = 2009;
constexpr int BlueChannel = 2010;
constexpr int GradientFrom = 2011;
constexpr int GradientTo = 2012;
constexpr int GradientToOpacity = 2013;
constexpr int GradientFromOpacity = 2014;
constexpr int GradientAngle = 2015;
constexpr int GradientCycles = 2016;
constexpr int Radial = 2021;
constexpr int Linear = 2022;
constexpr int GammaCorrection = 2023;
constexpr int SolidColor = 2024;
constexpr int SolidOpacity = 2025;
constexpr int TiledImageBrush = 2028;
constexpr int Browse = 1888;
constexpr int GradientMode = 1896;
constexpr int SolidMode = 1898;
constexpr int ImageBrushMode = 1900;
constexpr int ResetAdjustment = 1907;
constexpr int ResetSolid = 1908;
constexpr int ResetGradient = 1909;
constexpr int ResetImageBrush = 1910;
} // namespace ColorPageId

using ColorPageControlKind = PageElementKind;
using ColorPageWidth = PageWidthRule;
using ColorPageControl = PageElement;
using ColorPageMetrics = PageMetrics;

// Whether the control is a Mode label or button of a brush group.
bool IsBrushModeRow(const ColorPageControl& control);

// The page's controls, in creation order.
const std::vector<ColorPageControl>& ColorPageControls();
// The index of the control with the id in ColorPageControls(), or -1.
int FindColorPageControl(int id);

using ColorScaleBar = PageScaleBar;
const std::vector<ColorScaleBar>& ColorScaleBars();

using ColorChooser = PageColorChooser;
const std::vector<ColorChooser>& ColorChoosers();

// A Mode button of a brush group: its two popup items (Colorize, then
// Modulate) and the mode it sets.
struct BrushModeButton
{
    int id;
    int colorizeItem;
    int modulateItem;
    int32_t SelectionProperties::*field;
    PropertyCode code;
};
const std::vector<BrushModeButton>& BrushModeButtons();
// The button whose popup holds the item, and the item's mode; null when no
// button has it.
const BrushModeButton* FindBrushModeItem(int itemId, BrushModeChoice* choice);

using ColorReset = PageReset;
const std::vector<ColorReset>& ColorResets();

// Linear and Radial share one field and are handled apart.
using ColorFlag = PageFlag;
const std::vector<ColorFlag>& ColorFlags();

// The mode list's rectangle: four rows and 3 pixels, from y 10.
RECT ColorPageModeListRect(const ColorPageMetrics& metrics);
// The rectangles of ColorPageControls() in their order, before the page's
// scroll offset; preferredWidths holds, at a check box's index, its
// preferred width.
std::vector<RECT> LayoutColorPage(const ColorPageMetrics& metrics, const std::vector<int>& preferredWidths);
