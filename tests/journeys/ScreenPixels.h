#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A picture of part of the screen as it shows now, the way a person looks at it.
class ScreenPixels
{
public:
    explicit ScreenPixels(const RECT& screenArea);

    bool IsTaken() const { return !pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0xRRGGBB at a point of the area; -1 outside it.
    long At(int x, int y) const;
    // The smallest rectangle, in screen coordinates, around the pixels whose
    // 0xRRGGBB colour the test accepts; empty when none shows.
    RECT BoundsWhere(const std::function<bool(long)>& test) const;
    // The same around the pixels that differ from the other picture's.
    RECT BoundsOfDifferences(const ScreenPixels& other) const;
    // How many different colours the area shows, up to the limit.
    int CountColors(int limit) const;
    // How many pixels of the area differ from the same pixel of the other picture.
    int CountDifferences(const ScreenPixels& other) const;
    // Saved as a PNG; false when it could not be written.
    bool SavePng(const std::wstring& path) const;

private:
    RECT BoundsOfPixels(const std::function<bool(int, int)>& chosen) const;

    RECT area_{};
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
