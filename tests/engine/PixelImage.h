/*
 * Holds a test picture as 32-bit words in one vector, with marked padding after each row. Tests
 * fill it from a constant, a list, noise or a GDI+ bitmap, pass its memory to a filter as a
 * PixelBuffer, then compare the pixels and check the padding. Pixel coordinates and list sizes are
 * not checked.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include <windows.h>
#include <gdiplus.h>
#include "PixelBuffer.h"

// A small picture for filter tests: B, G, R, A pixels with a stride that is
// wider than the row, so that filters that ignore the stride are caught.
class PixelImage {
public:
    // The whole vector is filled with the marker first and the pixels are then overwritten, so
    // only the padding keeps it.
    PixelImage(int width, int height, std::uint32_t fill = 0)
        : width_(width), height_(height), strideWords_(width + 3),
          words_(static_cast<std::size_t>(strideWords_) * (height > 0 ? height : 0), 0xDEADBEEFu)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                At(x, y) = fill;
    }

    // Pixels from a row-major list of width x height values.
    static PixelImage FromPixels(int width, int height, const std::vector<std::uint32_t>& values)
    {
        // The list must hold at least width * height values.
        PixelImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.At(x, y) = values[static_cast<std::size_t>(y) * width + x];
        return image;
    }

    // Deterministic noise, every byte 0..255.
    static PixelImage Noise(int width, int height, std::uint32_t seed)
    {
        PixelImage image(width, height);
        // The same seed gives the same picture on every run. The added constant keeps seed 0 from
        // starting at state 0, which the shifts below could never leave.
        std::uint32_t state = seed * 2654435761u + 12345u;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                image.At(x, y) = state;
            }
        return image;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t& At(int x, int y) { return words_[static_cast<std::size_t>(y) * strideWords_ + x]; }
    std::uint32_t At(int x, int y) const { return words_[static_cast<std::size_t>(y) * strideWords_ + x]; }
    // Channel 0 is blue and 3 is alpha: channel 3 of 0x80FF0000 is 0x80.
    int Channel(int x, int y, int channel) const { return static_cast<int>((At(x, y) >> (8 * channel)) & 0xFF); }

    // The buffer points into this image, so a filter changes the picture itself and the image must
    // outlive it. The stride is in bytes: a width of 11 gives 14 words, or 56.
    PixelBuffer Buffer()
    {
        PixelBuffer buffer;
        buffer.bits = reinterpret_cast<std::uint8_t*>(words_.data());
        buffer.width = width_;
        buffer.height = height_;
        buffer.stride = static_cast<std::ptrdiff_t>(strideWords_) * 4;
        return buffer;
    }

    // The pixels only (padding ignored), row by row.
    std::vector<std::uint32_t> Pixels() const
    {
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    }

    // The padding words past each row are still untouched.
    bool PaddingIntact() const
    {
        for (int y = 0; y < height_; ++y)
            for (int x = width_; x < strideWords_; ++x)
                if (words_[static_cast<std::size_t>(y) * strideWords_ + x] != 0xDEADBEEFu)
                    return false;
        return true;
    }

    // A GDI+ bitmap of its own memory holding these pixels.
    std::unique_ptr<Gdiplus::Bitmap> ToBitmap() const
    {
        auto bitmap = std::make_unique<Gdiplus::Bitmap>(width_, height_, PixelFormat32bppARGB);
        Gdiplus::Rect whole(0, 0, width_, height_);
        Gdiplus::BitmapData data{};
        if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
            return nullptr;
        // Rows are found by the bitmap's own stride, which has no padding in common with this
        // image.
        for (int y = 0; y < height_; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(data.Scan0) + y * data.Stride);
            for (int x = 0; x < width_; ++x)
                row[x] = At(x, y);
        }
        // The written pixels are only sure to be in the bitmap once it is unlocked.
        bitmap->UnlockBits(&data);
        return bitmap;
    }

    static PixelImage FromBitmap(Gdiplus::Bitmap& bitmap)
    {
        const int width = static_cast<int>(bitmap.GetWidth());
        const int height = static_cast<int>(bitmap.GetHeight());
        PixelImage image(width, height);
        Gdiplus::Rect whole(0, 0, width, height);
        Gdiplus::BitmapData data{};
        // Asking for 32-bit ARGB lets GDI+ convert bitmaps of other formats. A failed lock gives
        // an empty 0 x 0 picture, which differs from any real one.
        if (bitmap.LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
            return PixelImage(0, 0);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(data.Scan0) + y * data.Stride);
            for (int x = 0; x < width; ++x)
                image.At(x, y) = row[x];
        }
        bitmap.UnlockBits(&data);
        return image;
    }

private:
    // The order of the members matters: they are initialised as declared, and words_ is sized from
    // strideWords_.
    int width_;
    int height_;
    int strideWords_;
    std::vector<std::uint32_t> words_;
};
