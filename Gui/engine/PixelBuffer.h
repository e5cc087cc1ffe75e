#pragma once
#include <cstddef>
#include <cstdint>

// A view of 32-bit pixels in memory order B, G, R, A. Rows follow each other
// by stride bytes, which may be negative for a bottom-up bitmap.
struct PixelBuffer {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    std::uint8_t* Row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * stride; }
    std::uint32_t* PixelRow(int y) const { return reinterpret_cast<std::uint32_t*>(Row(y)); }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * 4; }
};
