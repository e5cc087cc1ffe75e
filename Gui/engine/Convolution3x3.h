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
// done exactly by a shift or a verified multiply, each row is computed 16
// bytes at a time in two steps: the weighted sums of the three rows for each
// kernel column, then their sum across the columns (a left-right symmetric
// kernel needs only two column sums). Any other kernel takes the plain
// integer path. Both give identical results.
class Convolution3x3 {
public:
    explicit Convolution3x3(const ConvolutionKernel& kernel);

    // False for a divisor of 0 or when the row buffers cannot be had.
    bool Apply(const PixelBuffer& pixels);

private:
    enum class Division { None, Shift, Multiply };

    bool PlanFastPath();
    // Weight kinds of a column in which every weight is multiplied.
    static constexpr int anyWeights = 63;

    template <int SideKinds, int MiddleKinds>
    void SumColumns(const std::uint8_t* const* rows, std::int16_t* const* sums, int begin, int count) const;
    template <int Kinds>
    __m128i SumColumn(int column, __m128i top, __m128i middle, __m128i bottom) const;
    template <Division Kind>
    void FilterRowFast(const std::uint8_t* centre, std::int16_t* const* sums, std::uint8_t* out, int bytes) const;

    using SumColumnsFunction = void (Convolution3x3::*)(const std::uint8_t* const*, std::int16_t* const*, int, int) const;
    SumColumnsFunction sumColumns_ = nullptr;
    void FilterRowPlain(const std::uint8_t* const* rows, std::uint8_t* out, int bytes) const;
    template <Division Kind>
    __m128i Divide(__m128i sums) const;

    using FilterRowFunction = void (Convolution3x3::*)(const std::uint8_t*, std::int16_t* const*, std::uint8_t*, int) const;
    FilterRowFunction filterRow_ = nullptr;

    ConvolutionKernel kernel_;
    bool fast_ = false;
    // The right column has the left column's weights.
    bool symmetric_ = false;
    Division division_ = Division::None;
    int shift_ = 0;
    std::int16_t multiplier_ = 0;
    __m128i weight_[9];
    FilterBuffer<std::uint8_t> lines_;
    FilterBuffer<std::int16_t> sums_;
};
