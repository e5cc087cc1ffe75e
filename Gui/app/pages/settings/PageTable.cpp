/*
 * Works out where a settings page's controls go, using only a table of elements and a set of
 * measures. A page passes its table to LayoutPageElements, which settles each width first, then
 * the x that may depend on it, then the y and the height. The rectangles come back in table order,
 * so one index serves table, preferred widths and result.
 */
#include "PageTable.h"

namespace {

using Kind = PageElementKind;

// The mode list starts this far down; the first row position lies 5
// pixels above the list's bottom.
constexpr int ModeListTop = 10;
constexpr int ModeListRows = 4;
constexpr int ModeListExtra = 3;
constexpr int FirstRowOffset = 8;
// A centred column leaves this much beside its widest control.
constexpr int ColumnSlack = 5;

int HeightOf(Kind kind, const PageMetrics& metrics)
{
    switch (kind) {
    case Kind::ColorCombo:
    case Kind::ModeButton: return metrics.editHeight;
    case Kind::CheckBox: return metrics.checkBoxHeight;
    case Kind::PushButton:
    case Kind::ResetButton: return metrics.buttonHeight;
    default: return metrics.labelHeight;
    }
}

int WidthOf(const PageElement& element, const PageMetrics& metrics, int preferredWidth)
{
    switch (element.widthRule) {
    case PageWidthRule::PageLess: return metrics.width - element.width;
    case PageWidthRule::Preferred: return preferredWidth + element.width;
    default: return element.width;
    }
}

} // namespace

RECT PageModeListRect(const PageMetrics& metrics)
{
    return {0, ModeListTop, metrics.width, ModeListTop + ModeListRows * metrics.itemHeight + ModeListExtra};
}

std::vector<RECT> LayoutPageElements(const std::vector<PageElement>& table, const PageMetrics& metrics,
                                     const std::vector<int>& preferredWidths)
{
    const int y0 = ModeListRows * metrics.itemHeight + FirstRowOffset;
    std::vector<RECT> rects;
    rects.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const PageElement& element = table[i];
        // The width comes first because centring needs it. An index past the end of
        // preferredWidths counts as 0, so callers may pass a shorter vector.
        const int width = WidthOf(element, metrics, i < preferredWidths.size() ? preferredWidths[i] : 0);
        // An x that matches none of the three markers is used as it stands. With a page width of
        // 200, a Centred element 51 wide starts at 100 - 25 = 75, and a CentredColumn of 100
        // starts at 100 - 105 / 2 = 48.
        int x = element.x;
        if (x == PageElement::Centred)
            x = metrics.width / 2 - width / 2;
        else if (x == PageElement::RightOfPrevious)
            x = rects.empty() ? 0 : rects.back().right;
        else if (x == PageElement::CentredColumn)
            x = metrics.width / 2 - (metrics.columnWidth + ColumnSlack) / 2;
        const int y = y0 + element.y;
        rects.push_back({x, y, x + width, y + HeightOf(element.kind, metrics)});
    }
    return rects;
}

int FindPageElement(const std::vector<PageElement>& table, int id)
{
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}
