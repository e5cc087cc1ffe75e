/*
 * Clamps effect parameters; NaN is tested first because it would pass both range comparisons and
 * come out unchanged.
 */
#include "FilterLimits.h"

namespace FilterLimits {

float Clamp(float v, float low, float high, float fallback)
{
    if (v != v)
        return fallback;
    if (v < low)
        return low;
    if (v > high)
        return high;
    return v;
}

float BlurRadius(float radius)
{
    return Clamp(radius, 0.0f, maxBlurRadius, 0.0f);
}

std::int32_t AtLeastOne(std::int32_t amount)
{
    return amount < 1 ? 1 : amount;
}

} // namespace FilterLimits
