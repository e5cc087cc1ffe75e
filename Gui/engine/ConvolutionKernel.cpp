/*
 * Loads a kernel with the identity or one of five effect presets; each preset replaces all
 * weights, the divisor and the offset through Set.
 */
#include "ConvolutionKernel.h"

ConvolutionKernel::ConvolutionKernel() : divisor(1), offset(0)
{
    Fill(0);
    weights[4] = 1;
}

void ConvolutionKernel::Fill(std::int32_t value)
{
    for (std::int32_t& weight : weights)
        weight = value;
}

void ConvolutionKernel::SetMeanRemoval(std::int32_t centre)
{
    const std::int32_t pattern[9] = {-1, -1, -1, -1, centre, -1, -1, -1, -1};
    // The divisor is the sum of the weights, so flat areas keep their value: centre 9 gives 1;
    // centre 8 gives 0, which Convolution3x3::Apply refuses.
    Set(pattern, centre - 8, 0);
}

void ConvolutionKernel::SetSharpen(std::int32_t centre)
{
    const std::int32_t pattern[9] = {0, -2, 0, -2, centre, -2, 0, -2, 0};
    Set(pattern, centre - 8, 0);
}

void ConvolutionKernel::SetSmooth(std::int32_t centre)
{
    const std::int32_t pattern[9] = {1, 2, 1, 2, centre, 2, 1, 2, 1};
    Set(pattern, centre + 12, 0);
}

void ConvolutionKernel::SetEmboss()
{
    const std::int32_t pattern[9] = {-1, 0, -1, 0, 4, 0, -1, 0, -1};
    // The weights sum to 0, so a flat area comes out as the offset, 127.
    Set(pattern, 1, 127);
}

void ConvolutionKernel::SetEdge()
{
    const std::int32_t pattern[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
    Set(pattern, 1, 127);
}

void ConvolutionKernel::Set(const std::int32_t (&pattern)[9], std::int32_t newDivisor, std::int32_t newOffset)
{
    for (int i = 0; i < 9; ++i)
        weights[i] = pattern[i];
    divisor = newDivisor;
    offset = newOffset;
}
