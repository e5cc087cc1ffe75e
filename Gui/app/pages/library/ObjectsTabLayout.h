#pragma once
#include <windows.h>

// Where the Objects page puts its category list and thumbnails, apart from
// any window.

// The splitter between the category list and the thumbnails.
constexpr int ObjectsSplitterHeight = 8;

// The category list's height for the stored one: a sixth of the page at the
// first layout (stored 0), otherwise kept between a sixth of the page from
// its top and a third of the page from its bottom. A page without height
// keeps the stored value.
int FitCategoryListHeight(int stored, const RECT& client);

// The y of the splitter feedback's upper line for a mouse at y (screen)
// with the offset taken at the press, kept between a sixth of the page from
// its top and a third from its bottom (the page's screen rectangle).
int SplitterLineY(int mouseY, int offset, int pageTop, int pageBottom);
