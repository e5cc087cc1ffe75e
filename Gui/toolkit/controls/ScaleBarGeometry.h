#pragma once

// The arithmetic of a scale bar, apart from any window: a thumb thumbWidth
// wide travels over a track `width` wide; its left edge stands for the
// position (value minus minimum) within minimum .. maximum. A track no wider
// than the thumb leaves the thumb at the start and every position at 0.

// The thumb's left edge for a position.
int ScaleThumbX(int position, int minimum, int maximum, int width, int thumbWidth);
// The position for a thumb whose left edge is at x.
int ScalePositionFromX(int x, int minimum, int maximum, int width, int thumbWidth);
// x kept within the thumb's travel, 0 .. width - thumbWidth.
int ClampScaleThumbX(int x, int width, int thumbWidth);

// Reads the text of a scale bar's number field: an optional sign and decimal
// digits, with blanks around them, clamped to minimum .. maximum. False for
// an empty text or one that is not a number (the user may be clearing the
// field to type another), with *value untouched.
bool ReadTypedNumber(const char* text, int minimum, int maximum, int* value);
