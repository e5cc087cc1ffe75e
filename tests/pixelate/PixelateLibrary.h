/*
 * Loads the plug-in library for a test and looks up its entries, and converts between GDI+ bitmaps
 * and plain pixel values. Failures come back as null pointers or an empty list rather than as test
 * failures, so callers have to assert on them. GDI+ must be running before a picture is made and
 * until it is destroyed.
 */
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PluginInterface.h"

// Pixelate.dll as the laid-out program folder holds it, loaded for one test
// and unloaded after it, so that every test starts from the library's first
// state.
class PixelateLibrary {
public:
    PixelateLibrary()
    {
        // With the variable unset or the library not found, module stays null and the lookups
        // below answer null.
        const char* program = std::getenv("VANTOREL_PROGRAM_DIR");
        if (program)
            module = LoadLibraryA((std::string(program) + "\\UI\\Plugins\\Pixelate.dll").c_str());
    }
    ~PixelateLibrary()
    {
        if (module)
            FreeLibrary(module);
    }
    // A copy would release the same module a second time in its destructor.
    PixelateLibrary(const PixelateLibrary&) = delete;
    PixelateLibrary& operator=(const PixelateLibrary&) = delete;

    HMODULE Module() const { return module; }
    template <typename Entry>
    Entry Find(const char* name) const
    {
        // The step through void (*)() keeps compilers from warning about a cast between unrelated
        // function types. Entry must match the exported signature exactly, as nothing checks it.
        return module ? reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                      : nullptr;
    }
    PluginDialogEntry Dialog() const { return Find<PluginDialogEntry>(PluginDialogEntryName); }
    PluginRenderEntry Render() const { return Find<PluginRenderEntry>(PluginRenderEntryName); }

private:
    HMODULE module = nullptr;
};

// A 32-bit ARGB picture whose pixel (x, y) is colour(x, y).
inline std::unique_ptr<Gdiplus::Bitmap> MakePicture(int width, int height,
                                                    const std::function<uint32_t(int, int)>& colour)
{
    auto picture = std::make_unique<Gdiplus::Bitmap>(width, height, PixelFormat32bppARGB);
    const Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData data;
    if (picture->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        // Stride counts bytes, so the row is found on a byte pointer before the cast to pixels; a
        // row 10 pixels wide takes 40 bytes.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data.Scan0) + y * data.Stride);
        for (int x = 0; x < width; ++x)
            row[x] = colour(x, y);
    }
    // The pixels written are certain to be in the bitmap only once it is unlocked.
    picture->UnlockBits(&data);
    return picture;
}

// Every pixel of picture, row by row, as 0xAARRGGBB.
inline std::vector<uint32_t> PixelsOf(Gdiplus::Bitmap* picture)
{
    std::vector<uint32_t> pixels;
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(picture->GetWidth()), static_cast<INT>(picture->GetHeight()));
    Gdiplus::BitmapData data;
    // The empty list shows as a wrong size, so callers should check the size before they index.
    // The picture itself must not be null.
    if (picture->LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return pixels;
    for (UINT y = 0; y < data.Height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(data.Scan0) + y * data.Stride);
        // Rows follow each other without gaps, so pixel (x, y) is at y * width + x.
        pixels.insert(pixels.end(), row, row + data.Width);
    }
    picture->UnlockBits(&data);
    return pixels;
}
