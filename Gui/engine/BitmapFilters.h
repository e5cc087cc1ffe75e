#pragma once
#include <cstdint>
#include <windows.h>
#include <gdiplus.h>
#include "ConvolutionKernel.h"
#include "EffectRecord.h"

// The pixel filters of the engine on GDI+ bitmaps: each locks the whole
// bitmap as 32-bit ARGB, works in place and returns false, with no message,
// when the lock, a scratch buffer or the unlock fails.

// Applies one effect record of a built-in id. An id that is not built in
// (see IsBuiltInEffect), or a record shorter than its id's payload, is
// skipped: the bitmap is left as it is and the result is true, so that such
// a record neither stops the object's other effects nor its rendering; it
// stays in the list and is saved back unchanged.
bool ApplyEffect(Gdiplus::Bitmap* bitmap, const EffectRecord& record);
// True for the ids 1 to 16 that ApplyEffect renders.
bool IsBuiltInEffect(std::int32_t id);

bool Convolve3x3(Gdiplus::Bitmap* bitmap, const ConvolutionKernel& kernel);
bool ApplyMean3x3(Gdiplus::Bitmap* bitmap, std::int32_t centre = 9);
bool ApplySharp3x3(Gdiplus::Bitmap* bitmap, std::int32_t centre = 11);
bool ApplySmooth3x3(Gdiplus::Bitmap* bitmap, std::int32_t centre = 4);
bool ApplyEmboss3x3(Gdiplus::Bitmap* bitmap);
bool ApplyEdge3x3(Gdiplus::Bitmap* bitmap);

// Recursive exponential blur of all four channels; smoothAlpha remaps alpha
// through the smoothstep table afterwards. radius <= 0: true, unchanged.
bool ExpBlur(Gdiplus::Bitmap* bitmap, float radius, bool smoothAlpha);
// radius <= 0: true, unchanged.
bool UnsharpMask(Gdiplus::Bitmap* bitmap, float radius, float amount);

bool InvertBitmap(Gdiplus::Bitmap* bitmap);
bool GrayScaleBitmap(Gdiplus::Bitmap* bitmap);
// Neither flag: true without locking.
bool FlipBitmap(Gdiplus::Bitmap* bitmap, bool vertical, bool horizontal);

// Paints the whole bitmap with the brush, edges aliased.
bool PaintWithBrush(Gdiplus::Bitmap* bitmap, const Gdiplus::Brush* brush);
// Colours the bitmap by any brush: colorize keeps each pixel's luminance in
// the brush colour, otherwise (modulate) every byte is scaled by the brush's.
bool ColorizeByBrush(Gdiplus::Bitmap* bitmap, const Gdiplus::Brush* brush, bool colorize);
// Fully transparent pixels take the mean colour of the others, alpha kept 0.
bool FillTransparentWithMean(Gdiplus::Bitmap* bitmap);
// Alpha 0 everywhere, colour kept.
bool ClearAlpha(Gdiplus::Bitmap* bitmap);
// Transparent black.
bool ClearBitmap(Gdiplus::Bitmap* bitmap);
// Opaque white.
bool FillWhite(Gdiplus::Bitmap* bitmap);
