#pragma once
#include <windows.h>

// A colour with alpha as theme.ini writes it: red, green, blue, alpha.
struct ThemeRgba
{
    BYTE red;
    BYTE green;
    BYTE blue;
    BYTE alpha;
};

// Colour values of the theme file: "red,green,blue" for a COLORREF,
// "red,green,blue,alpha" for a ThemeRgba, in decimal. Each number that is
// present replaces its component of the colour and is clamped to 0..255;
// components without a number keep their value. False, with the colour
// unchanged, when the text holds no number at all.
bool ParseThemeColor(const char* text, COLORREF* color);
bool ParseThemeColor(const char* text, ThemeRgba* color);
