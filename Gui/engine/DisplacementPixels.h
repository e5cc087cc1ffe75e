#pragma once
#include <cstdint>
#include "PixelBuffer.h"
#include "SimdPath.h"

// The pixel cores of the displacement filters. Each computes where every
// destination pixel takes its colour from as it goes, one row at a time, and
// returns false only when a scratch buffer cannot be had (pixels unchanged).

// Source positions of part of a row: sx and sy receive count entries for the
// pixels (x, y) .. (x + count - 1, y); both have room for count rounded up to
// a multiple of 4, which the positions may fill.
class PointSymmetricPositions;

class SourcePositions {
public:
    virtual ~SourcePositions() = default;
    virtual void Row(int y, int x, int count, float* sx, float* sy) const = 0;
    // These positions as point symmetric ones, or null.
    virtual const PointSymmetricPositions* PointSymmetric() const { return nullptr; }
};

// Positions c + o(d), c the picture's centre and d a pixel's offset from it,
// with o(-d) exactly -o(d): a warp may work out the pixel mirrored through
// the centre from the offsets o of its twin.
class PointSymmetricPositions : public SourcePositions {
public:
    // The offsets o of a run of pixels, with the room that Row has.
    virtual void Offsets(int y, int x, int count, float* ox, float* oy) const = 0;
    const PointSymmetricPositions* PointSymmetric() const override { return this; }
};

// The order in which a warp fills the picture; it changes no result, only
// how close together the source reads fall. Rows suits warps that move
// pixels a little; Rings goes round the centre ring after ring, for warps
// that keep each pixel's distance from the centre and turn it.
enum class WarpOrder { Rows, Rings };

// Samples every pixel bilinearly from the unchanged picture at the position
// that positions give, edge pixels extended.
bool WarpBilinearPixels(const PixelBuffer& pixels, const SourcePositions& positions,
                        SimdPath path = WidestSimdPath(), WarpOrder order = WarpOrder::Rings);

// Whole-pixel offsets of one row: dx and dy receive width entries for row y.
class SourceOffsets {
public:
    virtual ~SourceOffsets() = default;
    virtual void Row(int y, std::int32_t* dx, std::int32_t* dy) const = 0;
};

// Copies every pixel from (x + dx, y + dy) of the unchanged picture, clamped
// to the picture.
bool DisplaceOffsetsPixels(const PixelBuffer& pixels, const SourceOffsets& offsets);

// Every pixel of a cell takes the first pixel of the next cell; with grid the
// first column and row of every cell show column 0 and row 0. A cell size
// below 1 is taken as 1.
bool PixelatePixels(const PixelBuffer& pixels, std::int32_t cellSize, bool grid);
// Moves every pixel by a pseudo-random offset within about -a/2..a/2; the
// same size gives the same pattern. An amount below 1 is taken as 1.
bool JitterPixels(const PixelBuffer& pixels, std::int32_t amount);

// Source c + d * k / sqrt(r); the centre pixel itself (r = 0) stays in place.
bool WarpRadialSqrtPixels(const PixelBuffer& pixels, float strength);
// Source c + d * r / m, m = max(cx, cy).
bool WarpSpherePixels(const PixelBuffer& pixels);
// Source c + d turned by k r radians.
bool WarpTwirlPixels(const PixelBuffer& pixels, float factor, SimdPath path = WidestSimdPath(),
                     WarpOrder order = WarpOrder::Rings);
// Source (x + A sin(y w), y + A cos(x w)), w = 0.049085937.
bool WarpWavePixels(const PixelBuffer& pixels, float amplitude);
