#pragma once
#include <windows.h>

#include <cstddef>
#include <vector>

// Smooth resampling of bitmaps by area weights in 12-bit fixed point (4096 is
// a whole pixel). Shrinking and enlarging are separate passes; a request
// that shrinks one direction and enlarges the other is refused.

// The share of one cell of a run: its first weight, and the weight of the
// next cell on the other side when it straddles a boundary (> 0), 0 when it
// does not, or ClosesBoundary when it ends exactly on one.
struct ResampleWeight
{
    static constexpr int ClosesBoundary = -1;
    int first;
    int second;
};

// One entry per source pixel: what it gives to the target pixel it lies in.
std::vector<ResampleWeight> ComputeShrinkWeights(unsigned sourceLength, unsigned targetLength);
// One entry per target pixel: what it takes from the source pixel it lies in.
std::vector<ResampleWeight> ComputeEnlargeWeights(unsigned sourceLength, unsigned targetLength);

// Bytes of a 24-bit DIB row of the width, padded to a multiple of 4.
std::size_t Dib24Stride(unsigned width);
// Resamples 24-bit DIB rows (Dib24Stride each) of source into target, which
// holds the target's rows. False for an empty size or mixed directions.
bool ResamplePixels(const BYTE* source, unsigned sourceWidth, unsigned sourceHeight, BYTE* target,
                    unsigned targetWidth, unsigned targetHeight);

// A new bitmap of the size (16-bit values), compatible with the screen and
// owned by the caller, with the source resampled into it; null when the
// source is empty, a target side is 0, the directions are mixed, or memory
// or GDI fails.
HBITMAP ResampleBitmap(HBITMAP source, unsigned width, unsigned height);
