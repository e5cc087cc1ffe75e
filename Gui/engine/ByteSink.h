#pragma once

#include <cstdint>

// A sink of bytes that record codecs write to: a growing memory buffer or an
// open file.
class ByteSink {
public:
    virtual ~ByteSink() = default;

    // Writes all bytes bytes, or fails.
    virtual bool WriteAll(const void* buffer, uint32_t bytes) = 0;

    // A little-endian int32.
    bool WriteInt32(int32_t value);
};
