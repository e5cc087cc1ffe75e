#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "SelectionProperties.h"

// The settings pages that show one group of rows at a time, chosen in a mode
// list at their top, describe their controls as a table: what each control
// is, which group it belongs to and where it sits. The tables are laid out
// here, apart from any window.

enum class PageElementKind
{
    Label,
    Separator,
    ScaleBar,
    ColorCombo,
    ModeButton,
    CheckBox,
    PushButton,
    ResetButton,
};

// How an element's width follows the page's client width W.
enum class PageWidthRule
{
    // The width given.
    Fixed,
    // W less the width given.
    PageLess,
    // The check box's preferred width plus the width given.
    Preferred,
};

// One control of a page with its place: x and y (from the first row
// position, below the mode list) and its width rule.
struct PageElement
{
    // Left to lay out (x) rather than fixed.
    static constexpr int Centred = -1;
    static constexpr int RightOfPrevious = -2;
    // The left edge of a column PageMetrics::columnWidth wide, centred.
    static constexpr int CentredColumn = -3;
    // The group outside every row: shown whatever the row.
    static constexpr int32_t EveryRow = -1;

    PageElementKind kind;
    // The page's row whose group holds the control, or EveryRow.
    int32_t group;
    // -1 for labels and separators.
    int id;
    // The label's or caption's text; 0 for none.
    int textId;
    int x;
    int y;
    PageWidthRule widthRule;
    int width;
};

// Where the layout reads the page's measures.
struct PageMetrics
{
    int width;
    int itemHeight;
    int labelHeight;
    int checkBoxHeight;
    int editHeight;
    int buttonHeight;
    // The width of the column that CentredColumn elements share; 0 for none.
    int columnWidth = 0;
};

// The mode list's rectangle: four rows and 3 pixels, from y 10.
RECT PageModeListRect(const PageMetrics& metrics);
// The rectangles of the table's elements in their order, before the page's
// scroll offset; preferredWidths holds, at a check box's index, its
// preferred width.
std::vector<RECT> LayoutPageElements(const std::vector<PageElement>& table, const PageMetrics& metrics,
                                     const std::vector<int>& preferredWidths);
// The index of the element with the id, or -1.
int FindPageElement(const std::vector<PageElement>& table, int id);

// A scale bar: its range and field length, and the value it sets.
struct PageScaleBar
{
    int id;
    int minimum;
    int maximum;
    int editLength;
    int32_t SelectionProperties::*field;
    PropertyCode code;
};

// A palette combo box and the colour it sets.
struct PageColorChooser
{
    int id;
    COLORREF SelectionProperties::*field;
    PropertyCode code;
};

// A check box that sets a flag.
struct PageFlag
{
    int id;
    int32_t SelectionProperties::*field;
    PropertyCode code;
};

// A Reset button and the reset it asks for.
struct PageReset
{
    int id;
    PropertyCode code;
};

// The entry of a table above with the control id, or null.
template <typename Entry>
const Entry* FindPageEntry(const std::vector<Entry>& table, int id)
{
    for (const Entry& entry : table) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}
