/*
 * Holds slow, direct forms of the picture filters for tests to compare the fast ones with. Each
 * function takes a picture by const reference and returns a new one, so the input can be used
 * again for the fast version. The blur and the unsharp mask share one routine that runs over rows
 * and then columns, while the pixelate and jitter filters work out a table of offsets and leave
 * the copying to a common function. Rounding and the order of steps are part of the definition,
 * since comparisons may be exact.
 */
#pragma once
// Plain, one-pixel-at-a-time forms of the filters, written straight from
// their definitions, against which the optimised cores are compared.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>
#include "ConvolutionKernel.h"
#include "PixelImage.h"
#include "SimdPath.h"

namespace FilterReference {

// Every instruction-set path the cores can take on this machine.
inline std::vector<SimdPath> AvailablePaths()
{
    // SSE2 is listed without a check and comes first; AVX2 follows where the processor has it.
    std::vector<SimdPath> paths{SimdPath::Sse2};
    if (IsSimdPathAvailable(SimdPath::Avx2))
        paths.push_back(SimdPath::Avx2);
    return paths;
}

inline const char* PathName(SimdPath path)
{
    return path == SimdPath::Avx2 ? "AVX2" : "SSE2";
}

inline PixelImage Convolve(const PixelImage& in, const ConvolutionKernel& kernel)
{
    PixelImage out = in;
    for (int y = 0; y < in.Height(); ++y)
        for (int x = 0; x < in.Width(); ++x) {
            // Alpha is taken over from the input; the kernel acts on the three colour channels.
            std::uint32_t pixel = in.At(x, y) & 0xFF000000u;
            for (int channel = 0; channel < 3; ++channel) {
                std::int64_t sum = 0;
                for (int w = 0; w < 9; ++w) {
                    const int nx = x + w % 3 - 1;
                    const int ny = y + w / 3 - 1;
                    // Neighbours outside the picture count as 0 while the divisor stays the same,
                    // so edges darken. With nine weights of 1 and divisor 9, a flat 90 gives 4 x
                    // 90 / 9 = 40 in a corner.
                    if (nx >= 0 && ny >= 0 && nx < in.Width() && ny < in.Height())
                        sum += std::int64_t{kernel.weights[w]} * in.Channel(nx, ny, channel);
                }
                // The division drops the fraction towards zero before the offset is added, and the
                // divisor must not be 0.
                const std::int64_t v = std::clamp<std::int64_t>(sum / kernel.divisor + kernel.offset, 0, 255);
                pixel |= static_cast<std::uint32_t>(v) << (8 * channel);
            }
            out.At(x, y) = pixel;
        }
    return out;
}

// c is the fall-off per pixel. The weights on both sides add up to (1 + c) / (1 - c), and gain is
// the inverse of that, so a flat line keeps its value. k is the sum of an endless run of equal
// pixels. The radius must be above 0 and small enough that c stays below 1. c is declared first
// because the other two are computed from it.
struct ExpCoefficients {
    float c;
    float gain;
    float k;
    explicit ExpCoefficients(float radius)
        : c(std::exp(-1.0f / radius)), gain((1.0f - c) / (1.0f + c)), k(1.0f / (1.0f - c))
    {
    }
};

// One line of the recursion; amount < 0 means blur, otherwise unsharp mask.
inline void FilterLine(std::vector<std::uint8_t>& line, const ExpCoefficients& e, bool sharpen, float amount)
{
    // The line must have at least one pixel, as its first and last are read below. The sharpen
    // flag picks the formula, and amount matters when it is set.
    const int n = static_cast<int>(line.size());
    std::vector<float> forward(line.size());
    // Starts as if the first pixel went on forever to the left. For a flat 100 with c = 0.5, k is
    // 2 and f starts at 200; each step gives 200 x 0.5 + 100 = 200 again.
    float f = line[0] * e.k;
    for (int i = 0; i < n; ++i) {
        f = f * e.c + line[i];
        forward[i] = f;
    }
    float h = line[n - 1] * e.k;
    for (int i = n - 1; i >= 0; --i) {
        // Decays before use, so h covers the pixels to the right of i while forward[i] already
        // includes i itself. In the flat example that is 100 + 200, times a gain of 1/3, which is
        // 100.
        h = h * e.c;
        // The original value is saved because line[i] is overwritten below, and the sum for the
        // next pixel needs the unfiltered one.
        const float o = line[i];
        if (sharpen) {
            // Adds the difference from the blur: 160 with a blur of 140 and amount 1.5 becomes
            // 190. The result can leave the byte range, so it is clamped before the cast.
            const float v = std::floor(o + (o - (h + forward[i]) * e.gain) * amount + 0.5f);
            line[i] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
        } else {
            line[i] = static_cast<std::uint8_t>((h + forward[i]) * e.gain + 0.5f);
        }
        h = o + h;
    }
}

inline PixelImage ExpFilter(const PixelImage& in, float radius, int channels, bool sharpen, float amount)
{
    PixelImage out = in;
    const ExpCoefficients e(radius);
    for (int channel = 0; channel < channels; ++channel) {
        // Filters the line of n pixels at (x0 + i * stepX, y0 + i * stepY).
        const auto filter = [&](int x0, int y0, int stepX, int stepY, int n) {
            std::vector<std::uint8_t> line;
            for (int i = 0; i < n; ++i)
                line.push_back(static_cast<std::uint8_t>(out.Channel(x0 + i * stepX, y0 + i * stepY, channel)));
            FilterLine(line, e, sharpen, amount);
            for (int i = 0; i < n; ++i) {
                std::uint32_t& pixel = out.At(x0 + i * stepX, y0 + i * stepY);
                // Clears the one channel's byte before putting the new value in; the other
                // channels stay.
                pixel = (pixel & ~(0xFFu << (8 * channel))) | (std::uint32_t{line[i]} << (8 * channel));
            }
        };
        // All rows have to be done before the first column. For the unsharp mask this means that
        // the sharpening is applied once along each direction.
        for (int y = 0; y < in.Height(); ++y)
            filter(0, y, 1, 0, in.Width());
        for (int x = 0; x < in.Width(); ++x)
            filter(x, 0, 0, 1, in.Height());
    }
    return out;
}

inline PixelImage ExpBlur(const PixelImage& in, float radius)
{
    // All four channels are blurred, alpha included.
    return ExpFilter(in, radius, 4, false, 0.0f);
}

inline PixelImage UnsharpMask(const PixelImage& in, float radius, float amount)
{
    // Three channels, so alpha keeps its input value.
    return ExpFilter(in, radius, 3, true, amount);
}

struct Position {
    float x;
    float y;
};

// Bilinear sampling exactly as defined, from a map function.
inline PixelImage Warp(const PixelImage& in, const std::function<Position(int, int)>& source)
{
    PixelImage out = in;
    const int w = in.Width();
    const int h = in.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Position s = source(x, y);
            // floor rather than a plain cast, which would turn -0.3 into 0 instead of -1 and hide
            // that the position lies outside.
            int x0 = static_cast<int>(std::floor(s.x));
            int y0 = static_cast<int>(std::floor(s.y));
            // Taken before the limits below change x0. At 2.25 the columns 2 and 3 get the weights
            // 0.75 and 0.25.
            const float fx = s.x - static_cast<float>(x0);
            const float fy = s.y - static_cast<float>(y0);
            int x1;
            if (x0 < 0) {
                // Outside the picture both samples are the edge column, so the weights no longer
                // matter and the edge colour is repeated.
                x0 = x1 = 0;
            } else if (x0 > w - 1) {
                x0 = x1 = w - 1;
            } else {
                x1 = std::min(x0 + 1, w - 1);
            }
            int y1;
            if (y0 < 0) {
                y0 = y1 = 0;
            } else if (y0 > h - 1) {
                y0 = y1 = h - 1;
            } else {
                y1 = std::min(y0 + 1, h - 1);
            }
            const float w00 = (1.0f - fx) * (1.0f - fy);
            const float w10 = fx * (1.0f - fy);
            const float w01 = (1.0f - fx) * fy;
            const float w11 = fx * fy;
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                // The four weights add up to 1, so the value stays in the byte range and needs no
                // clamp; the 0.5 rounds it.
                const float v = in.Channel(x0, y0, channel) * w00 + in.Channel(x1, y0, channel) * w10 +
                                in.Channel(x0, y1, channel) * w01 + in.Channel(x1, y1, channel) * w11 + 0.5f;
                pixel |= static_cast<std::uint32_t>(static_cast<int>(v)) << (8 * channel);
            }
            out.At(x, y) = pixel;
        }
    return out;
}

inline PixelImage Offsets(const PixelImage& in, const std::vector<std::int64_t>& dx, const std::vector<std::int64_t>& dy)
{
    PixelImage out = in;
    for (int y = 0; y < in.Height(); ++y)
        for (int x = 0; x < in.Width(); ++x) {
            // Offsets are stored row by row, and both tables need an entry for each pixel of the
            // picture.
            const std::size_t i = static_cast<std::size_t>(y) * in.Width() + x;
            // Positions beyond an edge take the edge pixel. The 64-bit sum leaves room for large
            // offsets.
            const std::int64_t sx = std::clamp<std::int64_t>(x + dx[i], 0, in.Width() - 1);
            const std::int64_t sy = std::clamp<std::int64_t>(y + dy[i], 0, in.Height() - 1);
            out.At(x, y) = in.At(static_cast<int>(sx), static_cast<int>(sy));
        }
    return out;
}

inline PixelImage Pixelate(const PixelImage& in, std::int64_t a, bool grid)
{
    const std::size_t count = static_cast<std::size_t>(in.Width()) * in.Height();
    std::vector<std::int64_t> dx(count);
    std::vector<std::int64_t> dy(count);
    for (int y = 0; y < in.Height(); ++y)
        for (int x = 0; x < in.Width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * in.Width() + x;
            // Points a whole block at the first pixel of the next one: with a = 4, columns 4 to 7
            // all read column 8. With grid set, column 4 reads column 0 instead, which draws the
            // lines. a must not be 0.
            dx[i] = (grid && x % a == 0) ? -x : a - x % a;
            dy[i] = (grid && y % a == 0) ? -y : a - y % a;
        }
    return Offsets(in, dx, dy);
}

inline PixelImage Jitter(const PixelImage& in, std::int64_t a)
{
    // Half of the full range, subtracted so that the offsets lie around 0. With a = 5 they run
    // from -2 to 2.
    const std::int64_t half = (a * 32767) / 2;
    std::uint32_t state = 0;
    const auto draw = [&]() -> std::int64_t {
        // The unsigned state wraps around on overflow, and it starts at 0 on each call, so the
        // same picture gives the same result. The first draw is 38.
        state = state * 214013u + 2531011u;
        return (state >> 16) & 32767;
    };
    const std::size_t count = static_cast<std::size_t>(in.Width()) * in.Height();
    std::vector<std::int64_t> dx(count);
    std::vector<std::int64_t> dy(count);
    // Columns are the outer loop and dx is drawn before dy. Another order would hand the same
    // numbers to other pixels and change the picture.
    for (int x = 0; x < in.Width(); ++x)
        for (int y = 0; y < in.Height(); ++y) {
            const std::size_t i = static_cast<std::size_t>(y) * in.Width() + x;
            dx[i] = (a * draw() - half) / 32767;
            dy[i] = (a * draw() - half) / 32767;
        }
    return Offsets(in, dx, dy);
}

// Largest difference of any channel of any pixel.
inline int MaxDifference(const PixelImage& a, const PixelImage& b)
{
    // 0 means the pictures are identical. The size is taken from a, so b must be at least as
    // large.
    int most = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int channel = 0; channel < 4; ++channel)
                most = std::max(most, std::abs(a.Channel(x, y, channel) - b.Channel(x, y, channel)));
    return most;
}

} // namespace FilterReference
