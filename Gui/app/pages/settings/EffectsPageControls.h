#pragma once
#include <vector>

#include "PageTable.h"

// The Effects page's control ids.
namespace EffectsPageId {
constexpr int ModeList = 2001;
constexpr int ShadowColor = 2005;
constexpr int ShadowOpacity = 2006;
constexpr int ShadowOffsetX = 2007;
constexpr int ShadowOffsetY = 2008;
constexpr int ShadowRadius = 2009;
constexpr int BlurRadius = 2010;
constexpr int OutlineSize = 2011;
constexpr int OutlineColor = 2012;
constexpr int OutlineOpacity = 2013;
constexpr int Mean3x3 = 2014;
constexpr int Sharp3x3 = 2015;
constexpr int Emboss3x3 = 2016;
constexpr int Edge3x3 = 2017;
constexpr int Invert = 2018;
constexpr int GrayScale = 2019;
constexpr int ResetShadow = 1907;
constexpr int ResetBlur = 1908;
constexpr int ResetOutline = 1909;
constexpr int ResetFilters = 1910;
} // namespace EffectsPageId

// The page's controls, in creation order, grouped by EffectsPageRow.
const std::vector<PageElement>& EffectsPageControls();
const std::vector<PageScaleBar>& EffectsScaleBars();
const std::vector<PageColorChooser>& EffectsColorChoosers();
// The six filter check boxes.
const std::vector<PageFlag>& EffectsFilters();
const std::vector<PageReset>& EffectsResets();
