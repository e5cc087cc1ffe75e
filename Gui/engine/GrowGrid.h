#pragma once

#include <cstdint>

#include "GrowArray.h"

// A two-dimensional grid on a GrowArray: rows one after another, element
// (x, y) at x + y * width. Its dimensions always describe its storage: a
// failed resize leaves an empty 0 x 0 grid.
template <typename T, typename Blocks = HeapBlocks>
class GrowGrid {
public:
    bool SetDimensions(int32_t width, int32_t height)
    {
        const int64_t cells = int64_t{width} * int64_t{height};
        if (width < 0 || height < 0 || cells > INT32_MAX ||
            !cells_.SetSize(static_cast<int32_t>(cells), false, true)) {
            Clear();
            return false;
        }
        width_ = width;
        height_ = height;
        return true;
    }

    void Clear()
    {
        cells_.Clear();
        width_ = 0;
        height_ = 0;
    }

    int32_t GetWidth() const { return width_; }
    int32_t GetHeight() const { return height_; }
    int32_t GetCount() const { return cells_.GetCount(); }
    T* GetData() { return cells_.GetData(); }
    const T* GetData() const { return cells_.GetData(); }
    T* At(int32_t x, int32_t y) { return cells_.At(x + y * width_); }
    const T* At(int32_t x, int32_t y) const { return cells_.At(x + y * width_); }

private:
    GrowArray<T, Blocks> cells_;
    int32_t width_ = 0;
    int32_t height_ = 0;
};
