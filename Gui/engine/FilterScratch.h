#pragma once
#include <cstdint>
#include "FilterBuffer.h"

// Scratch memory that the filters keep between calls on the same thread. An
// effect is applied again on every change while the user drags a slider;
// faulting in a fresh block of the picture's size each time costs more than
// many of the effects themselves. Each buffer only grows and lives as long as
// its thread.
namespace FilterScratch {

// The unchanged copy of the picture that the displacement filters sample.
FilterBuffer<std::uint8_t>& PictureCopy();
// The forward sums of the recursive blur.
FilterBuffer<float>& BlurSums();

} // namespace FilterScratch
