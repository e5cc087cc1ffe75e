#pragma once
#include <cstddef>
#include <cstdint>
#include <malloc.h>

// A reusable, 16-byte aligned scratch buffer for the filter cores. It only
// grows, so a filter that asks for the same size line after line allocates
// once; a failed growth is reported, never thrown.
template <typename T>
class FilterBuffer {
public:
    FilterBuffer() = default;
    FilterBuffer(const FilterBuffer&) = delete;
    FilterBuffer& operator=(const FilterBuffer&) = delete;
    ~FilterBuffer() { _aligned_free(data_); }

    // Makes room for at least count elements; the contents are not kept.
    bool Reserve(std::size_t count)
    {
        if (count <= capacity_)
            return true;
        if (count > SIZE_MAX / sizeof(T))
            return false;
        void* block = _aligned_malloc(count * sizeof(T), 16);
        if (!block)
            return false;
        _aligned_free(data_);
        data_ = static_cast<T*>(block);
        capacity_ = count;
        return true;
    }

    T* Data() const { return data_; }

private:
    T* data_ = nullptr;
    std::size_t capacity_ = 0;
};
