#pragma once
#include <cstdint>
#include <emmintrin.h>
#include "FilterBuffer.h"
#include "PixelBuffer.h"

// The recursive exponential filter of the blur, the unsharp mask and the
// shadow: along each line a forward and a backward first-order recursion,
// together the normalised symmetric filter of weights c^|m - i| with the edge
// values extended. Its cost per pixel does not depend on the radius.
//
// Each pass runs several lines side by side (rows, then strips of columns) so
// that the recursions' latencies overlap; every sample is still computed with
// the same float32 operations in the same order as one line at a time.
class ExpLineFilter {
public:
    // Channel masks in the byte order of a pixel (B, G, R, A).
    static constexpr std::uint32_t allChannels = 0xFFFFFFFFu;
    static constexpr std::uint32_t colourChannels = 0x00FFFFFFu;
    static constexpr std::uint32_t alphaChannel = 0xFF000000u;

    // radius <= 0 (or NaN) makes an identity filter; larger radii are
    // clamped to FilterLimits::maxBlurRadius.
    explicit ExpLineFilter(float radius);

    bool IsIdentity() const { return identity_; }

    // Replaces the channels of channelMask by their blur, rows first, then
    // columns; false when the line buffer cannot be had (nothing changed).
    bool Blur(const PixelBuffer& pixels, std::uint32_t channelMask);
    // B, G and R become floor(o + (o - blur) * amount + 0.5) clamped to
    // 0..255, rows first, then columns (which see the sharpened rows).
    bool Sharpen(const PixelBuffer& pixels, float amount);

private:
    template <typename Emit>
    bool FilterBothPasses(const PixelBuffer& pixels, std::uint32_t channelMask, const Emit& emit);
    template <int Lines, typename Emit>
    void FilterLines(std::uint8_t* const* starts, std::ptrdiff_t step, int length, const Emit& emit);

    bool identity_;
    float c_ = 0.0f;
    float gain_ = 1.0f;
    float k_ = 1.0f;
    __m128i keepMask_ = _mm_setzero_si128();
    // The forward sums of the lines in flight, four floats per pixel.
    FilterBuffer<float>& forward_;
};
