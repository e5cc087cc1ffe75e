#pragma once

// Where the settings pages put their rows: a label column and, after it, the
// controls, up to a right margin of 30 or 20 pixels.
namespace PageLayout {

// From one row to the next: the label height and 6 pixels.
constexpr int RowStep = 26;

struct Columns
{
    int labelX;
    int labelWidth;
    int controlX;
    int controlWidth;
};

// The columns of a row group of a page `width` wide.
Columns RowColumns(int width, int labelWidth, int margin);
// A Reset button's left edge: centred on the page.
int ResetButtonX(int width);

} // namespace PageLayout
