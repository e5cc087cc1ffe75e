#pragma once

#include <cstdint>

#include "ByteSink.h"
#include "GrowArray.h"

// Appends everything written to a byte array of its own.
class MemorySink : public ByteSink {
public:
    bool WriteAll(const void* buffer, uint32_t bytes) override;

    const GrowArray<uint8_t>& GetBytes() const { return bytes_; }
    GrowArray<uint8_t>& GetBytes() { return bytes_; }

private:
    GrowArray<uint8_t> bytes_;
};
