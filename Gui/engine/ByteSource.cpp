#include "ByteSource.h"

bool ByteSource::ReadInt32(int32_t& value)
{
    uint8_t bytes[4];
    if (!ReadExact(bytes, sizeof bytes))
        return false;
    const uint32_t bits = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 |
                          uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    value = static_cast<int32_t>(bits);
    return true;
}
