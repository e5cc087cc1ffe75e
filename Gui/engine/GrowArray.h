#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

// Where GrowArray storage comes from: raw heap blocks, released as raw memory.
struct HeapBlocks {
    static void* Allocate(size_t bytes) noexcept { return ::operator new(bytes, std::nothrow); }
    static void Free(void* block) noexcept { ::operator delete(block); }
};

// The engine's growable array of plain data: points, bytes, pointers and
// records. Elements are moved by copying their bytes and are never destroyed
// one by one; an array of pointers does not own its pointees (see
// OwningArray for the arrays that do). Indices are not range-checked: callers
// keep 0 <= i < GetCount().
//
// A failed growth leaves the array valid: unchanged when its contents were to
// be kept, empty otherwise. Sizes are computed in 64 bits and a request that
// cannot be represented fails instead of wrapping; a doubled capacity that
// would pass INT32_MAX stops there.
template <typename T, typename Blocks = HeapBlocks>
class GrowArray {
    static_assert(std::is_trivially_copyable<T>::value,
                  "GrowArray moves its elements as raw bytes");

public:
    GrowArray() = default;
    ~GrowArray() { Release(); }

    GrowArray(const GrowArray&) = delete;
    GrowArray& operator=(const GrowArray&) = delete;
    GrowArray(GrowArray&& other) noexcept { Swap(other); }
    GrowArray& operator=(GrowArray&& other) noexcept
    {
        if (this != &other) {
            Clear();
            Swap(other);
        }
        return *this;
    }

    void Clear()
    {
        Release();
        data_ = nullptr;
        count_ = 0;
        capacity_ = 0;
    }

    // Grows to twice the new count unless exact is set; with exact the storage
    // is made exactly n slots. Without keep the old contents are not copied.
    bool SetSize(int32_t n, bool keep, bool exact)
    {
        if (n < 0)
            return false;
        if (n == 0) {
            Clear();
            return true;
        }
        if (n > capacity_) {
            const int64_t wanted = exact ? int64_t{n} : 2 * int64_t{n};
            const int32_t newCapacity = wanted > INT32_MAX ? INT32_MAX : static_cast<int32_t>(wanted);
            if (!Reallocate(newCapacity, keep))
                return false;
            count_ = n;
            return true;
        }
        if (exact && capacity_ != n) {
            if (!Reallocate(n, keep))
                return false;
        }
        count_ = n;
        return true;
    }

    int32_t GetCount() const { return count_; }
    int32_t GetCapacity() const { return capacity_; }
    // Restarts filling an array sized beforehand; n must not exceed the capacity.
    void SetCount(int32_t n) { count_ = n; }
    T* GetData() { return data_; }
    const T* GetData() const { return data_; }
    T* At(int32_t i) { return data_ + i; }
    const T* At(int32_t i) const { return data_ + i; }
    T& operator[](int32_t i) { return data_[i]; }
    const T& operator[](int32_t i) const { return data_[i]; }
    T* begin() { return data_; }
    T* end() { return data_ + count_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + count_; }

    bool Append(const T& value)
    {
        T* slot = AppendNew();
        if (!slot)
            return false;
        std::memcpy(static_cast<void*>(slot), &value, sizeof(T));
        return true;
    }

    T* AppendNew()
    {
        if (count_ == INT32_MAX || !SetSize(count_ + 1, true, false))
            return nullptr;
        return data_ + count_ - 1;
    }

    bool InsertAt(int32_t i, const T& value)
    {
        // The value may live inside this array; copy it before the storage moves.
        T copy;
        std::memcpy(static_cast<void*>(&copy), &value, sizeof(T));
        const int32_t oldCount = count_;
        if (!AppendNew())
            return false;
        std::memmove(static_cast<void*>(data_ + i + 1), data_ + i,
                     static_cast<size_t>(oldCount - i) * sizeof(T));
        std::memcpy(static_cast<void*>(data_ + i), &copy, sizeof(T));
        return true;
    }

    void RemoveAt(int32_t i)
    {
        if (count_ == 1) {
            Clear();
            return;
        }
        std::memmove(static_cast<void*>(data_ + i), data_ + i + 1,
                     static_cast<size_t>(count_ - i - 1) * sizeof(T));
        --count_;
    }

    void RemoveLast()
    {
        if (--count_ == 0)
            Clear();
    }

    T Pop()
    {
        T value = data_[count_ - 1];
        RemoveLast();
        return value;
    }

    T TakeAt(int32_t i)
    {
        T value = data_[i];
        RemoveAt(i);
        return value;
    }

    // Takes the first element equal to value out; the removed value, or a
    // value-initialised T (null for pointers) when none matched.
    T Remove(const T& value)
    {
        const int32_t i = IndexOf(value);
        return i < 0 ? T{} : TakeAt(i);
    }

    // Elements compare as bytes, so pointers compare by identity.
    int32_t IndexOf(const T& value) const
    {
        for (int32_t i = 0; i < count_; ++i) {
            if (std::memcmp(data_ + i, &value, sizeof(T)) == 0)
                return i;
        }
        return -1;
    }
    int32_t Find(const T& value) const { return IndexOf(value); }

    // Pointers are copied, not what they point to.
    bool CopyFrom(const GrowArray& other)
    {
        if (&other == this)
            return true;
        if (!SetSize(other.count_, false, false))
            return false;
        if (count_ > 0)
            std::memcpy(static_cast<void*>(data_), other.data_, static_cast<size_t>(count_) * sizeof(T));
        return true;
    }

    void Swap(GrowArray& other) noexcept
    {
        T* data = data_;
        data_ = other.data_;
        other.data_ = data;
        const int32_t count = count_;
        count_ = other.count_;
        other.count_ = count;
        const int32_t capacity = capacity_;
        capacity_ = other.capacity_;
        other.capacity_ = capacity;
    }

    void SwapItems(int32_t i, int32_t j)
    {
        T held = data_[i];
        data_[i] = data_[j];
        data_[j] = held;
    }

private:
    // Keeps the first min(count, newCapacity) elements when keep is set; the
    // caller sets the count.
    bool Reallocate(int32_t newCapacity, bool keep)
    {
        // Without keep the old block goes first, so that a large buffer is not
        // held twice; a failure then leaves the array empty, not dangling.
        if (!keep)
            Clear();
        T* block = Allocate(newCapacity);
        if (!block)
            return false;
        if (keep && capacity_ != 0) {
            const int32_t kept = count_ < newCapacity ? count_ : newCapacity;
            if (kept > 0)
                std::memcpy(static_cast<void*>(block), data_, static_cast<size_t>(kept) * sizeof(T));
            Release();
        }
        data_ = block;
        capacity_ = newCapacity;
        return true;
    }

    static T* Allocate(int32_t slots)
    {
        const uint64_t bytes = static_cast<uint64_t>(slots) * sizeof(T);
        if (slots <= 0 || bytes > static_cast<uint64_t>(PTRDIFF_MAX))
            return nullptr;
        void* raw = Blocks::Allocate(static_cast<size_t>(bytes));
        if (!raw)
            return nullptr;
        T* block = static_cast<T*>(raw);
        // Default-initialisation: constructors run, plain types stay as they are.
        for (int32_t i = 0; i < slots; ++i)
            new (block + i) T;
        return block;
    }

    void Release()
    {
        if (capacity_ != 0)
            Blocks::Free(data_);
    }

    T* data_ = nullptr;
    int32_t count_ = 0;
    int32_t capacity_ = 0;
};
