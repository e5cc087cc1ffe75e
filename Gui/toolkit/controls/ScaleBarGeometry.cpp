/*
 * Converts between a scale bar's position and its thumb's pixel offset, and parses a typed number.
 * Both conversions multiply in 64 bits before dividing, so precision is lost only in the final
 * truncation.
 */
#include "ScaleBarGeometry.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// R = maximum - minimum, taken as 1 when the range is empty.
int64_t ValueRange(int minimum, int maximum)
{
    const int64_t range = static_cast<int64_t>(maximum) - minimum;
    return range == 0 ? 1 : range;
}

} // namespace

int ScaleThumbX(int position, int minimum, int maximum, int width, int thumbWidth)
{
    const int travel = width - thumbWidth;
    if (travel <= 0)
        return 0;
    return static_cast<int>(static_cast<int64_t>(position) * travel / ValueRange(minimum, maximum));
}

int ScalePositionFromX(int x, int minimum, int maximum, int width, int thumbWidth)
{
    const int travel = width - thumbWidth;
    if (travel <= 0)
        return 0;
    // For 0 to 50, width 120 and thumb 20, x = 40 gives 40 * 50 / 100 = 20, which ScaleThumbX maps
    // back to 40.
    return static_cast<int>(static_cast<int64_t>(x) * (static_cast<int64_t>(maximum) - minimum) / travel);
}

int ClampScaleThumbX(int x, int width, int thumbWidth)
{
    return std::clamp(x, 0, std::max(0, width - thumbWidth));
}

bool ReadTypedNumber(const char* text, int minimum, int maximum, int* value)
{
    if (!text)
        return false;
    const auto* at = reinterpret_cast<const unsigned char*>(text);
    while (std::isspace(*at))
        ++at;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+')
        ++at;
    if (!std::isdigit(*at))
        return false;
    int64_t magnitude = 0;
    // The cap at 2^40 keeps long digit strings from overflowing, yet lies far outside int, so the
    // clamp below still ends at a limit.
    for (; std::isdigit(*at); ++at)
        magnitude = std::min<int64_t>(magnitude * 10 + (*at - '0'), INT64_C(1) << 40);
    while (std::isspace(*at))
        ++at;
    if (*at != '\0')
        return false;
    const int64_t number = negative ? -magnitude : magnitude;
    *value = static_cast<int>(std::clamp<int64_t>(number, minimum, std::max(minimum, maximum)));
    return true;
}
