#pragma once
#include <cstdint>
#include "ConvolutionKernel.h"
#include "ConvolutionPlan.h"
#include "FilterBuffer.h"
#include "PixelBuffer.h"
#include "SimdPath.h"

// Applies a ConvolutionKernel to B, G and R in place, alpha kept. Three
// padded copies of the unfiltered rows above, at and below the current row
// hold its inputs, so each output depends only on input values.
//
// When the sum, its quotient and the offset fit 16 bits and the division can
// be done exactly by a shift or a verified multiply, each row is computed a
// vector at a time straight from the nine neighbours, in the widest path
// asked for; the kernels of the built-in effects skip their zero weights and
// add, subtract or double their small ones. Any other kernel takes the plain
// integer path. All give identical results.
class Convolution3x3 {
public:
    explicit Convolution3x3(const ConvolutionKernel& kernel, SimdPath path = WidestSimdPath());

    // False for a divisor of 0 or when the row buffers cannot be had.
    bool Apply(const PixelBuffer& pixels);

private:
    bool PlanFastPath();
    void FilterRowFast(const std::uint8_t* const* rows, std::uint8_t* row, std::uint8_t* spare, int bytes) const;
    void FilterRowPlain(const std::uint8_t* const* rows, std::uint8_t* out, int bytes) const;

    ConvolutionKernel kernel_;
    bool fast_ = false;
    ConvolutionDivision division_ = ConvolutionDivision::None;
    ConvolutionPlan plan_{};
    // The widest path's row, then the baseline's for what is left.
    ConvolutionRowFunction wideRow_ = nullptr;
    ConvolutionRowFunction baseRow_ = nullptr;
    FilterBuffer<std::uint8_t> lines_;
};
