#include "SmoothstepTable.h"
#include <cmath>

namespace {

struct Smoothstep {
    std::uint8_t entries[256];

    Smoothstep()
    {
        // Double precision: no entry of this curve lies on a rounding tie.
        for (int i = 0; i < 256; ++i) {
            const double x = i / 255.0;
            entries[i] = static_cast<std::uint8_t>(std::floor(255.0 * (3.0 * x * x - 2.0 * x * x * x) + 0.5));
        }
    }
};

} // namespace

const std::uint8_t* SmoothstepTable()
{
    static const Smoothstep table;
    return table.entries;
}
