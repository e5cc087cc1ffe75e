#pragma once
#include <cstdint>
#include "ColorMatrices.h"
#include "PixelBuffer.h"

// A colour matrix applied to pixels in whole 256ths, as drawing a bitmap
// through image attributes does: every element rounded to 256ths, each
// channel (R, G, B, A, 255) times its column, over 256 and clamped to
// 0..255.
struct FixedColorMatrix {
    // weights[j][i]: input j (R, G, B, A, the constant 255) into output i (R, G, B, A).
    std::int32_t weights[5][4];
};

FixedColorMatrix ToFixedColorMatrix(const ColorMatrix& matrix);
// The pixel through the matrix; a result without alpha is 0 in every channel,
// as drawing it over a cleared bitmap leaves it.
std::uint32_t TransformPixel(std::uint32_t argb, const FixedColorMatrix& matrix);
// target = every pixel of source through the matrix (TransformPixel); both
// the same size.
void ApplyColorMatrixPixels(const PixelBuffer& source, const PixelBuffer& target, const FixedColorMatrix& matrix);
