/*
 * Parses comma-separated decimal numbers into a colour, starting from the colour's present
 * components.
 */
#include "ThemeColors.h"

#include <cstdio>

namespace {

BYTE ClampComponent(int value)
{
    return static_cast<BYTE>(value < 0 ? 0 : value > 255 ? 255 : value);
}

} // namespace

bool ParseThemeColor(const char* text, COLORREF* color)
{
    // sscanf stops at the first part it cannot read, and the parts after it keep these starting
    // values: "300,-5" over a blue of 40 gives 255, 0, 40.
    int parts[3] = {GetRValue(*color), GetGValue(*color), GetBValue(*color)};
    if (!text || sscanf(text, "%d,%d,%d", &parts[0], &parts[1], &parts[2]) < 1)
        return false;
    *color = RGB(ClampComponent(parts[0]), ClampComponent(parts[1]), ClampComponent(parts[2]));
    return true;
}

bool ParseThemeColor(const char* text, ThemeRgba* color)
{
    int parts[4] = {color->red, color->green, color->blue, color->alpha};
    // Empty text makes sscanf return EOF, which is negative and so also below 1.
    if (!text || sscanf(text, "%d,%d,%d,%d", &parts[0], &parts[1], &parts[2], &parts[3]) < 1)
        return false;
    *color = ThemeRgba{ClampComponent(parts[0]), ClampComponent(parts[1]), ClampComponent(parts[2]),
                       ClampComponent(parts[3])};
    return true;
}
