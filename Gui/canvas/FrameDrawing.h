#pragma once

#include <windows.h>

#include "SelectionFrame.h"

// Draws a frame with the pen in XOR mode, so that drawing it again restores
// the screen: the outline and, unless outlineOnly, the rotate handle on its
// stalk, the corner handles, and unless multiStyle the edge handles and the
// perspective quadrilateral with its handles. Handles are filled with the dark
// grey stock brush. The DC's pen, brush and mix mode are as before afterwards.
void DrawSelectionFrame(HDC dc, HPEN xorPen, const SelectionFrame& frame, bool multiStyle, bool outlineOnly);

// The rubber band as an XOR rectangle outline with the pen.
void DrawRubberBand(HDC dc, HPEN xorPen, const IntRect& band);

// True when a corner of the frame, rounded to pixels, lies outside the page:
// the object then shows its outline beyond the page.
bool ReachesOutsidePage(const SelectionFrame& frame, const IntRect& page);
