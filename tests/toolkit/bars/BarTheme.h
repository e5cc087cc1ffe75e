#pragma once
#include <windows.h>

#include "FixtureTheme.h"

// The pictures and colours of the bar tests: solid colours throughout, each
// state's look opaque, so that a pixel tells which look is drawn.
class BarTheme
{
public:
    static constexpr COLORREF Background = RGB(240, 240, 240);
    static constexpr COLORREF Image = RGB(200, 0, 0);
    static constexpr COLORREF Separator = RGB(90, 90, 90);
    static constexpr COLORREF HotFill = RGB(0, 255, 0);
    static constexpr COLORREF PressedFill = RGB(255, 255, 0);
    static constexpr COLORREF PressedOutsideFill = RGB(0, 255, 255);
    static constexpr COLORREF CheckedFill = RGB(255, 0, 255);
    static constexpr COLORREF Frame = RGB(0, 0, 128);
    static constexpr COLORREF TooltipFill = RGB(30, 30, 30);
    static constexpr COLORREF MenuBack = RGB(255, 255, 255);
    static constexpr COLORREF MenuText = RGB(0, 0, 0);
    static constexpr COLORREF MenuHighlight = RGB(0, 0, 160);

    // Item pictures are 24 x 20; "item.bmp" in Image, "sep.bmp" 2 x 20, the
    // background pieces "bar_l.bmp", "bar_m.bmp", "bar_r.bmp" 4 x 34 (and
    // "pal_t.bmp", "pal_m.bmp", "pal_b.bmp" 62 x 4) in Background; the
    // palette separators "sep_h.bmp" 20 x 2, "sep_h2.bmp" 22 x 2, "sep_v.bmp"
    // 2 x 20, "sep_v2.bmp" 2 x 22; the menu bar's "menu_back.bmp" in MenuBack.
    BarTheme();

    bool IsReady() const { return fixture_.IsReady(); }

private:
    FixtureTheme fixture_;
};
