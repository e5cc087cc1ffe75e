#pragma once
#include <windows.h>

// Colour values of the theme file: "red,green,blue" in decimal. Each number
// that is present replaces its component of the colour and is clamped to
// 0..255; components without a number keep their value. False, with the
// colour unchanged, when the text holds no number at all.
bool ParseThemeColor(const char* text, COLORREF* color);
