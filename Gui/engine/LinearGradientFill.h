#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>

// The pixels GDI+ paints when it fills a bitmap from its top left corner with
// a linear gradient brush through an untransformed Graphics, worked out row
// by row without the platform's per-pixel fill. The platform places each
// pixel on the gradient line through the inverse of the brush's matrix, wraps
// that position into one cycle, rounds it to one of 256 steps and paints that
// step's colour; the 256 colours themselves are painted by the platform.
class LinearGradientFill {
public:
    static constexpr int steps = 256;

    // False for a brush this does not reproduce (a blend, preset colours, a
    // clamped wrap, a matrix without an inverse), when a platform call fails,
    // or when the platform here fills differently from this class.
    bool Build(const Gdiplus::LinearGradientBrush& brush);

    // Row y of the fill, width pixels as A, R, G, B words.
    void FillRow(int y, std::uint32_t* row, int width) const;

private:
    // The step of a gradient position: wrapped into one cycle (tiled, or
    // mirrored every other cycle) and rounded to 0..255.
    static int Step(float position, float rectX, float rectWidth, bool tiled);
    static bool MatchesPlatform();
    bool BuildUnchecked(const Gdiplus::LinearGradientBrush& brush);
    // The brush's line and wrap, without its colours.
    bool PlaceLine(const Gdiplus::LinearGradientBrush& brush);
    // Where the platform places pixel (x, y) on the gradient line.
    float Position(int x, int y) const;

    float start_ = 0.0f;
    float stepX_ = 0.0f;
    float stepY_ = 0.0f;
    float rectX_ = 0.0f;
    float rectWidth_ = 1.0f;
    bool tiled_ = false;
    std::uint32_t colours_[steps] = {};
};
