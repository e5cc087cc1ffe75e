#pragma once
#include <cstdint>
#include "ConvolutionPlan.h"

// The pixel cores' loops compiled for AVX2, called only where
// IsSimdPathAvailable(SimdPath::Avx2). Each does exactly the float32
// operations of its SSE2 counterpart in the same order, so both give the same
// bytes.
namespace Avx2Kernels {

// Grey by g = trunc(0.299 R + 0.587 G + 0.114 B + 0.5) for the first count
// rounded down to a multiple of 8 pixels of row, alpha kept; answers how many
// pixels it did.
int GrayScaleRow(std::uint32_t* row, int count);

// out[i] = the bilinear sample of the four pixels at pairs[i] (top left, below
// it, right of it, below right) weighted by weights[0..3][i], each channel
// summed in that order, plus 0.5, truncated.
void BilinearSamples(const std::uint32_t* const* pairs, const float* const weights[4], std::uint32_t* out, int count);

// The bilinear samples at positions (sx[i], sy[i]), each clamped to
// +-bound, for the first count rounded down to a multiple of 8: weights[0..3][i]
// as BilinearSamples takes them and pairs[i] = origin + (row + 1) * pitch +
// 2 * (column + 1), row and column the floors clamped to -1..last; each pair
// is fetched into the cache. The offsets must fit 32 bits. Answers how many
// it did.
int LocateSamples(const float* sx, const float* sy, int count, float bound, float lastColumn, float lastRow,
                  const std::uint32_t* origin, std::int32_t pitch, const std::uint32_t** pairs, float* const weights[4]);

// The twirl's source offsets from the centre (the offset d of each pixel
// from the centre turned by k times its length) of pixels x0, x0 + 1, ... of
// row y, eight at a time, for the first count rounded down to a multiple of
// 8; stops early at eight whose angles are too large for the polynomial sine,
// and answers how many it did.
int TwirlOffsets(float cx, float cy, float k, int y, int x0, int count, float* ox, float* oy);

// The 3x3 convolution's row for the shape and division, 32 bytes a step.
ConvolutionRowFunction ConvolutionRow(ConvolutionShape shape, ConvolutionDivision division);

} // namespace Avx2Kernels
