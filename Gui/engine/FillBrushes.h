#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "BrushRecord.h"
#include "GrowArray.h"

// The GDI+ brushes that fill an object of width x height pixels, built from
// its brush record, and the numbers they are made of.
namespace FillBrushes {

// Gradient repetitions from a record made usable: NaN, zero or negative give
// 1, and the count is limited so that no size divides by zero and no blend
// grows without bound.
constexpr float minCycles = 0.01f;
constexpr float maxCycles = 1000.0f;
float Cycles(float cycles);

// The side of the square over which a linear gradient runs once.
float LinearSpan(int32_t width, int32_t height, float cycles);
// The diameter of the circle of a radial gradient: the diagonal.
float RadialDiameter(int32_t width, int32_t height);
// The radial blend: m + 1 stops with m = ceil(cycles * 8) + 1, at positions
// i / m with factors (sin(position * cycles * pi) + 1) / 2.
bool RadialBlend(float cycles, GrowArray<float>& positions, GrowArray<float>& factors);

std::unique_ptr<Gdiplus::Brush> Solid(uint32_t argb);
std::unique_ptr<Gdiplus::Brush> Linear(const BrushRecord& brush, int32_t width, int32_t height);
std::unique_ptr<Gdiplus::Brush> Radial(const BrushRecord& brush, int32_t width, int32_t height);
// Tiled, or stretched once over width x height.
std::unique_ptr<Gdiplus::Brush> Texture(Gdiplus::Bitmap* image, bool tiled, int32_t width, int32_t height);

} // namespace FillBrushes
