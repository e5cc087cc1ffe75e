/*
 * Copies a rectangle of the screen once, in the constructor, and answers questions about it from
 * memory. The pixels lie row by row as 0xRRGGBB; both bounds searches hand a rule for one pixel to
 * BoundsOfPixels, which turns picture coordinates back into screen ones. A failed capture leaves a
 * picture of size zero, so a caller that must tell this from "nothing found" asks IsTaken.
 */
#include "ScreenPixels.h"

#include "DataFolders.h"
#include "DisplayDC.h"
#include "PixelCanvas.h"

#include <gdiplus.h>

#include <algorithm>

ScreenPixels::ScreenPixels(const RECT& screenArea) : area_(screenArea)
{
    const int width = screenArea.right - screenArea.left;
    const int height = screenArea.bottom - screenArea.top;
    if (width <= 0 || height <= 0)
        return;
    const DisplayDC screen;
    PixelCanvas copy(width, height, RGB(0, 0, 0));
    if (!screen || !BitBlt(copy.Get(), 0, 0, width, height, screen.Get(), screenArea.left, screenArea.top, SRCCOPY))
        return;
    pixels_.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // COLORREF keeps red in its low byte, so the channels are repacked: red 0x76, green
            // 0xA9, blue 0xEE come as 0xEEA976 and are stored as 0x76A9EE.
            const COLORREF color = copy.At(x, y);
            pixels_.push_back((static_cast<std::uint32_t>(GetRValue(color)) << 16) | (GetGValue(color) << 8) |
                              GetBValue(color));
        }
    }
    // Set last, so the size stays zero unless the pixels are there to match it; At and the loops
    // rely on that.
    width_ = width;
    height_ = height;
}

long ScreenPixels::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return -1;
    return static_cast<long>(pixels_[static_cast<size_t>(y) * width_ + x] & 0xFFFFFF);
}

RECT ScreenPixels::BoundsWhere(const std::function<bool(long)>& test) const
{
    return BoundsOfPixels([&](int x, int y) { return test(At(x, y)); });
}

RECT ScreenPixels::BoundsOfDifferences(const ScreenPixels& other) const
{
    // Where the other picture is smaller, its At gives -1, which no stored colour equals, so the
    // surplus pixels count as different.
    return BoundsOfPixels([&](int x, int y) { return At(x, y) != other.At(x, y); });
}

RECT ScreenPixels::BoundsOfPixels(const std::function<bool(int, int)>& chosen) const
{
    // Starts inside out, so the first chosen pixel sets all four sides. Right and bottom are
    // exclusive: pixel (3, 5) alone gives {3, 5, 4, 6}, and with the area at (100, 200) the result
    // is {103, 205, 104, 206}.
    RECT bounds{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!chosen(x, y))
                continue;
            bounds.left = std::min<LONG>(bounds.left, x);
            bounds.top = std::min<LONG>(bounds.top, y);
            bounds.right = std::max<LONG>(bounds.right, x + 1);
            bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
        }
    }
    if (bounds.right <= bounds.left)
        return RECT{};
    OffsetRect(&bounds, area_.left, area_.top);
    return bounds;
}

int ScreenPixels::CountColors(int limit) const
{
    std::vector<std::uint32_t> seen;
    for (const std::uint32_t pixel : pixels_) {
        const std::uint32_t color = pixel & 0xFFFFFF;
        if (std::find(seen.begin(), seen.end(), color) != seen.end())
            continue;
        // The list is searched linearly for each pixel; stopping at the limit keeps it short.
        seen.push_back(color);
        if (static_cast<int>(seen.size()) >= limit)
            break;
    }
    return static_cast<int>(seen.size());
}

int ScreenPixels::CountDifferences(const ScreenPixels& other) const
{
    // Pictures of different size have no matching indexes, so the whole of this one counts as
    // changed.
    if (other.width_ != width_ || other.height_ != height_)
        return width_ * height_;
    int count = 0;
    for (size_t i = 0; i < pixels_.size(); ++i)
        count += (pixels_[i] & 0xFFFFFF) != (other.pixels_[i] & 0xFFFFFF);
    return count;
}

bool ScreenPixels::SavePng(const std::wstring& path) const
{
    if (!IsTaken())
        return false;
    // The bitmap borrows the pixel buffer instead of copying it, so pixels_ must outlive it. On
    // little-endian Windows 0x00RRGGBB lies in memory as blue, green, red, unused, the layout this
    // format expects.
    Gdiplus::Bitmap picture(width_, height_, width_ * 4, PixelFormat32bppRGB,
                            reinterpret_cast<BYTE*>(const_cast<std::uint32_t*>(pixels_.data())));
    return picture.GetLastStatus() == Gdiplus::Ok && ::SavePng(picture, path.c_str());
}
