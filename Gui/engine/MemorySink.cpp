/*
 * Appends each write to one growing array and refuses a total above INT32_MAX, the largest count
 * it can hold.
 */
#include "MemorySink.h"

#include <cstring>

bool MemorySink::WriteAll(const void* buffer, uint32_t bytes)
{
    const int32_t start = bytes_.GetCount();
    const int64_t total = int64_t{start} + bytes;
    if (total > INT32_MAX)
        return false;
    // Returns before buffer is touched, so an empty write may pass null.
    if (bytes == 0)
        return true;
    if (!bytes_.SetSize(static_cast<int32_t>(total), true, false))
        return false;
    std::memcpy(bytes_.At(start), buffer, bytes);
    return true;
}
