#pragma once
#include <windows.h>

// A colour in percent of cyan, magenta, yellow and black.
struct CmykPercent
{
    int cyan;
    int magenta;
    int yellow;
    int black;
};

struct RgbBytes
{
    int red;
    int green;
    int blue;
};

// The black share is what the three channels have in common; the others are
// what is left of each beside it. Black itself is 0, 0, 0, 100.
CmykPercent CmykFromRgb(int red, int green, int blue);
RgbBytes CmykToRgb(int cyan, int magenta, int yellow, int black);

// A colour's values as a colour combo shows them: "CMYK:c,m,y,k" or
// "RGB:r,g,b". False, with out emptied, when they do not fit.
bool FormatColorValues(COLORREF color, bool asCmyk, char* out, int size);
