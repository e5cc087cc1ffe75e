/*
 * Hands out a buffer's bytes in order; a read larger than the rest fails and moves nothing.
 */
#include "MemorySource.h"

#include <cstring>

MemorySource::MemorySource(const void* data, size_t size)
    : data_(static_cast<const uint8_t*>(data)), size_(data ? size : 0)
{
}

bool MemorySource::ReadExact(void* buffer, uint32_t bytes)
{
    // position_ never passes size_, so this subtraction cannot wrap.
    if (bytes > size_ - position_)
        return false;
    if (bytes > 0)
        std::memcpy(buffer, data_ + position_, bytes);
    position_ += bytes;
    return true;
}

uint64_t MemorySource::Remaining() const
{
    return size_ - position_;
}
