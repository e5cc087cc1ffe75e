#pragma once

#include <cstddef>
#include <cstdint>

#include "ByteSource.h"

// Reads from a byte buffer that the caller keeps alive; never past its end.
class MemorySource : public ByteSource {
public:
    MemorySource(const void* data, size_t size);

    bool ReadExact(void* buffer, uint32_t bytes) override;
    uint64_t Remaining() const override;
    size_t GetPosition() const { return position_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};
