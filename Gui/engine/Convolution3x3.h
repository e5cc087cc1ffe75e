#pragma once
#include <cstdint>
#include <emmintrin.h>
#include "ConvolutionKernel.h"
#include "FilterBuffer.h"
#include "PixelBuffer.h"

// Applies a ConvolutionKernel to B, G and R in place, alpha kept. Three
// padded copies of the unfiltered rows above, at and below the current row
// hold its inputs, so each output depends only on input values.
//
// When every partial sum of the kernel fits 16 bits and its division can be
// done exactly by a shift or a verified multiply, 16 bytes are computed at a
// time; any other kernel takes the plain integer path. Both give identical
// results.
class Convolution3x3 {
public:
    explicit Convolution3x3(const ConvolutionKernel& kernel);

    // False for a divisor of 0 or when the row buffers cannot be had.
    bool Apply(const PixelBuffer& pixels);

private:
    enum class Division { None, Shift, Multiply };

    bool PlanFastPath();
    void FilterRowFast(const std::uint8_t* const* rows, std::uint8_t* out, int bytes) const;
    void FilterRowPlain(const std::uint8_t* const* rows, std::uint8_t* out, int bytes) const;
    __m128i Divide(__m128i sums) const;

    ConvolutionKernel kernel_;
    bool fast_ = false;
    Division division_ = Division::None;
    int shift_ = 0;
    std::int16_t multiplier_ = 0;
    // The taps with a non-zero weight: byte offset into the padded rows.
    int tapCount_ = 0;
    int tapRow_[9] = {};
    int tapOffset_[9] = {};
    __m128i tapWeight_[9];
    FilterBuffer<std::uint8_t> lines_;
};
