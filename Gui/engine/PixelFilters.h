#pragma once
#include <cstdint>
#include "ConvolutionKernel.h"
#include "PixelBuffer.h"
#include "SimdPath.h"

// The pixel cores of the bitmap filters. Each works in place on 32-bit B, G,
// R, A pixels and returns false only when a scratch buffer cannot be had (the
// pixels are then unchanged) or, for Convolve3x3Pixels, for a divisor of 0.

// B, G and R of every pixel become the kernel's weighted sum of the pixel's
// 3x3 neighbourhood (outside neighbours count as 0), divided with truncation
// towards zero, plus the offset, clamped to 0..255; alpha is kept.
bool Convolve3x3Pixels(const PixelBuffer& pixels, const ConvolutionKernel& kernel, SimdPath path = WidestSimdPath());

// The recursive exponential blur of all four channels; with smoothAlpha the
// alpha is then remapped through the smoothstep table. radius <= 0: nothing.
bool ExpBlurPixels(const PixelBuffer& pixels, float radius, bool smoothAlpha);
// The unsharp mask of B, G and R; radius <= 0: nothing.
bool UnsharpMaskPixels(const PixelBuffer& pixels, float radius, float amount);

// B, G and R inverted, alpha kept.
void InvertPixels(const PixelBuffer& pixels);
// g = trunc(0.299 R + 0.587 G + 0.114 B + 0.5) in float32 for B, G and R.
void GrayScalePixels(const PixelBuffer& pixels, SimdPath path = WidestSimdPath());
// Both: a turn by 180 degrees; horizontal: rows mirrored; vertical: columns.
bool FlipPixels(const PixelBuffer& pixels, bool vertical, bool horizontal);
// Colours pixels by the same-sized brush pixels: colorize keeps the luminance
// and takes the brush colour, otherwise every byte is scaled by the brush's.
void ColorizePixels(const PixelBuffer& pixels, const PixelBuffer& brush, bool colorize);
// Fully transparent pixels take the mean colour of the others.
void FillTransparentWithMeanPixels(const PixelBuffer& pixels);
void ClearAlphaPixels(const PixelBuffer& pixels);
// Sets every byte of every pixel to value.
void FillPixels(const PixelBuffer& pixels, std::uint8_t value);
