/*
 * Reads up to three comma-separated numbers over the colour's present components, so "300,-5" on
 * RGB(1, 2, 3) gives 255, 0 and 3.
 */
#include "ThemeColors.h"

#include <cstdio>

namespace {

int ClampComponent(int value)
{
    return value < 0 ? 0 : value > 255 ? 255 : value;
}

} // namespace

bool ParseThemeColor(const char* text, COLORREF* color)
{
    int parts[3] = {GetRValue(*color), GetGValue(*color), GetBValue(*color)};
    if (!text || sscanf(text, "%d,%d,%d", &parts[0], &parts[1], &parts[2]) < 1)
        return false;
    *color = RGB(ClampComponent(parts[0]), ClampComponent(parts[1]), ClampComponent(parts[2]));
    return true;
}
