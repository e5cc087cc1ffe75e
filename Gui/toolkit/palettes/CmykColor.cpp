/*
 * Converts between RGB bytes and whole percentages of CMYK, and formats either as text. Both
 * directions round, so a trip there and back may be off: 100,50,0 gives 0,50,100,61, which comes
 * back as 99,50,0.
 */
#include "CmykColor.h"

#include "BoundedFormat.h"

#include <algorithm>

namespace {

int Rounded(double value)
{
    // Adding 0.5 and cutting rounds to the nearest for values from 0 up: 60.78 gives 61.
    return static_cast<int>(value + 0.5);
}

// A channel's share beside the black one; nothing when black takes it all.
int ChannelPercent(double channel, double black)
{
    if (black >= 1.0)
        return 0;
    return Rounded(100.0 * (channel - black) / (1.0 - black));
}

int ChannelByte(int percent, double black)
{
    return Rounded(255.0 * (1.0 - (black + (1.0 - black) * percent / 100.0)));
}

} // namespace

CmykPercent CmykFromRgb(int red, int green, int blue)
{
    const double cyan = 1.0 - red / 255.0;
    const double magenta = 1.0 - green / 255.0;
    const double yellow = 1.0 - blue / 255.0;
    // Taking the smallest keeps the differences from going negative and the shares within 0 to
    // 100.
    const double black = std::min({cyan, magenta, yellow});
    return CmykPercent{ChannelPercent(cyan, black), ChannelPercent(magenta, black), ChannelPercent(yellow, black),
                       Rounded(100.0 * black)};
}

RgbBytes CmykToRgb(int cyan, int magenta, int yellow, int black)
{
    const double share = black / 100.0;
    return RgbBytes{ChannelByte(cyan, share), ChannelByte(magenta, share), ChannelByte(yellow, share)};
}

bool FormatColorValues(COLORREF color, bool asCmyk, char* out, int size)
{
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    // A negative size would turn into a huge count as size_t, so it stands for no room.
    const std::size_t bytes = size > 0 ? static_cast<std::size_t>(size) : 0;
    if (!asCmyk)
        return FormatBounded(out, bytes, "RGB:%d,%d,%d", red, green, blue);
    const CmykPercent cmyk = CmykFromRgb(red, green, blue);
    return FormatBounded(out, bytes, "CMYK:%d,%d,%d,%d", cmyk.cyan, cmyk.magenta, cmyk.yellow, cmyk.black);
}
