/*
 * Writes an int32 lowest byte first, whatever the machine's order: 258 becomes 02 01 00 00.
 */
#include "ByteSink.h"

bool ByteSink::WriteInt32(int32_t value)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                              static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    return WriteAll(bytes, sizeof bytes);
}
