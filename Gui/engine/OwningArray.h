#pragma once

#include <cstdint>
#include <new>

#include "GrowArray.h"

// An array of pointers to objects that the array's owner holds: resizing
// creates or deletes elements, DeleteAll deletes them all.
template <typename T, typename Blocks = HeapBlocks>
class OwningArray {
public:
    OwningArray() = default;
    ~OwningArray() { DeleteAll(); }
    OwningArray(const OwningArray&) = delete;
    OwningArray& operator=(const OwningArray&) = delete;

    // Deletes the elements beyond n, or creates default elements up to n.
    // When a creation fails the array keeps the elements made so far.
    bool SetSize(int32_t n)
    {
        const int32_t count = pointers_.GetCount();
        if (n < 0)
            return false;
        if (n == count)
            return true;
        if (n == 0) {
            DeleteAll();
            return true;
        }
        if (n < count) {
            for (int32_t i = n; i < count; ++i)
                delete pointers_[i];
            pointers_.SetCount(n);
            return true;
        }
        if (!pointers_.SetSize(n, true, false))
            return false;
        for (int32_t i = count; i < n; ++i) {
            T* element = new (std::nothrow) T();
            if (!element) {
                pointers_.SetCount(i);
                return false;
            }
            pointers_[i] = element;
        }
        return true;
    }

    void DeleteAll()
    {
        for (T* element : pointers_)
            delete element;
        pointers_.Clear();
    }

    // Takes the element over on success; on failure the caller keeps it.
    bool Append(T* element) { return pointers_.Append(element); }

    int32_t GetCount() const { return pointers_.GetCount(); }
    T* GetAt(int32_t i) const { return pointers_[i]; }
    T** At(int32_t i) { return pointers_.At(i); }
    GrowArray<T*, Blocks>& GetPointers() { return pointers_; }

private:
    GrowArray<T*, Blocks> pointers_;
};

// The byte-row buffers of the 3x3 convolution filter.
using RowBufferArray = OwningArray<GrowArray<uint8_t>>;
