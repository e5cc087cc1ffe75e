#pragma once

#include <cstdint>

#include "PixelBuffer.h"

// The soft shadow of an object, worked on its locked pixels.
namespace ShadowPixels {

// The padding of a shadow of this radius, ceil(radius), in pad: the shadow of
// a width x height bitmap is 4 pad wider and higher. False when the radius is
// not a number or so large that the shadow would exceed the bitmap limits.
bool Padding(float radius, int32_t width, int32_t height, int32_t& pad);
// The object's silhouette in the shadow colour: target cleared, then every
// pixel of source placed at (offset, offset) with the colour's R, G and B and
// its alpha scaled by the colour's alpha / 255. target must hold source plus
// offset on the top and left.
void Silhouette(const PixelBuffer& source, const PixelBuffer& target, int32_t offset, uint32_t argb);
// Every pixel keeps its alpha and takes the colour's R, G and B (ARGB).
void Recolor(const PixelBuffer& pixels, uint32_t argb);
// Blurs the alpha bytes along rows, then columns, with the exponential filter
// of the radius and remaps them through the smoothstep table; radius 0 leaves
// them. False when the line buffer cannot be had.
bool BlurAlpha(const PixelBuffer& pixels, float radius);

} // namespace ShadowPixels
