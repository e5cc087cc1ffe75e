#include "JitterRandom.h"

void JitterRandom::Skip(std::uint64_t count)
{
    // One draw is the affine map s -> m s + a; 2^i draws are its 2^i-th
    // power, composed for each set bit of count.
    std::uint32_t stepMultiplier = multiplier;
    std::uint32_t stepIncrement = increment;
    while (count != 0) {
        if (count & 1u)
            state_ = state_ * stepMultiplier + stepIncrement;
        stepIncrement = stepIncrement * stepMultiplier + stepIncrement;
        stepMultiplier = stepMultiplier * stepMultiplier;
        count >>= 1;
    }
}
