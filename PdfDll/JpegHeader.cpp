#include "JpegHeader.h"

#include <cstring>

namespace {

constexpr uint8_t MarkerStart = 0xFF;
constexpr uint8_t StartOfImage = 0xD8;
constexpr uint8_t EndOfImage = 0xD9;
constexpr uint8_t StartOfScan = 0xDA;
constexpr uint8_t App0 = 0xE0;
constexpr uint8_t App14 = 0xEE;
constexpr int DensityPerInch = 1;
constexpr int DensityPerCentimetre = 2;

uint16_t BigEndian16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

// SOF0 to SOF15 except the DHT, JPG and DAC markers that share the range.
bool IsFrameHeader(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length.
bool HasNoLength(uint8_t marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

void ReadJfifDensity(const uint8_t* segment, size_t length, JpegHeader& header)
{
    // "JFIF\0", version (2), units (1), x density (2), y density (2).
    if (length < 12 || std::memcmp(segment, "JFIF", 5) != 0)
        return;
    const int units = segment[7];
    const double x = BigEndian16(segment + 8);
    const double y = BigEndian16(segment + 10);
    if (x == 0 || y == 0)
        return;
    if (units == DensityPerInch) {
        header.dpiX = x;
        header.dpiY = y;
    } else if (units == DensityPerCentimetre) {
        header.dpiX = x * 2.54;
        header.dpiY = y * 2.54;
    }
}

// The offset of the marker that ends the entropy-coded data from at on: a
// 0xFF that is neither a stuffed zero, a restart marker nor a fill byte.
// size when the data runs to the end.
size_t EndOfScanData(const uint8_t* data, size_t size, size_t at)
{
    for (; at + 1 < size; ++at) {
        if (data[at] != MarkerStart)
            continue;
        const uint8_t next = data[at + 1];
        if (next != 0x00 && next != MarkerStart && !(next >= 0xD0 && next <= 0xD7))
            return at;
    }
    return size;
}

} // namespace

bool ReadJpegHeader(const uint8_t* data, size_t size, JpegHeader& header)
{
    header = JpegHeader();
    header.dpiX = DefaultJpegDpi;
    header.dpiY = DefaultJpegDpi;
    if (!data || size < 4 || data[0] != MarkerStart || data[1] != StartOfImage)
        return false;
    bool framed = false;
    size_t at = 2;
    while (at + 2 <= size) {
        if (data[at] != MarkerStart)
            return framed;
        const uint8_t marker = data[at + 1];
        at += 2;
        if (marker == MarkerStart) {  // fill byte
            --at;
            continue;
        }
        if (marker == EndOfImage) {
            header.complete = framed;
            return framed;
        }
        if (HasNoLength(marker))
            continue;
        if ((marker == StartOfScan && !framed) || at + 2 > size)
            return framed;
        const size_t length = BigEndian16(data + at);
        if (length < 2 || length > size - at)
            return framed;
        const uint8_t* segment = data + at + 2;
        const size_t body = length - 2;
        if (marker == App0)
            ReadJfifDensity(segment, body, header);
        if (marker == App14 && body >= 5 && std::memcmp(segment, "Adobe", 5) == 0)
            header.adobe = true;
        if (IsFrameHeader(marker) && !framed) {
            // Precision (1), height (2), width (2), components (1).
            if (body < 6)
                return false;
            header.precision = segment[0];
            header.height = BigEndian16(segment + 1);
            header.width = BigEndian16(segment + 3);
            header.components = segment[5];
            if (header.width <= 0 || header.height <= 0 ||
                (header.components != 1 && header.components != 3 && header.components != 4))
                return false;
            framed = true;
        }
        at += length;
        if (marker == StartOfScan)
            at = EndOfScanData(data, size, at);
    }
    return framed;
}
