#pragma once
#include <cstdint>

// The weights of a 3x3 convolution, row by row with the row above the pixel
// first, and the divisor and offset applied to their sum.
class ConvolutionKernel {
public:
    // The identity: centre weight 1, divisor 1, offset 0.
    ConvolutionKernel();

    void Fill(std::int32_t value);
    void SetMeanRemoval(std::int32_t centre);
    void SetSharpen(std::int32_t centre);
    void SetSmooth(std::int32_t centre);
    void SetEmboss();
    void SetEdge();

    std::int32_t weights[9];
    std::int32_t divisor;
    std::int32_t offset;

private:
    void Set(const std::int32_t (&pattern)[9], std::int32_t newDivisor, std::int32_t newOffset);
};
