#pragma once
#include <windows.h>

#include "GdiObject.h"

// A plain GDI bitmap loaded from a .bmp file (the thumbnails of the
// application pages), drawn stretched or smoothly resampled.
class BitmapFile
{
public:
    BitmapFile() = default;

    // 0 for a null or empty path; otherwise replaces the bitmap by the file's
    // (LoadImage at its natural size) and answers 1 when one was loaded.
    int Load(const char* path);
    // Takes ownership of the bitmap, deleting the one held.
    void Attach(HBITMAP bitmap);
    bool IsLoaded() const { return static_cast<bool>(bitmap_); }
    HBITMAP Get() const { return bitmap_.Get(); }

    // The bitmap's size; 1 x 1 when empty.
    int GetWidth() const;
    int GetHeight() const;

    // Fills the rectangle with the bitmap: resampled to exactly its size when
    // smooth is nonzero and resampling works, stretched otherwise. Nothing
    // happens when empty, without a rectangle or for an empty rectangle.
    void Draw(HDC dc, const RECT* rect, int smooth) const;
    // Load, then Draw; 0 (nothing drawn) when the load failed.
    int LoadAndDraw(HDC dc, const RECT* rect, const char* path, int smooth);

private:
    bool DrawResampled(HDC dc, const RECT& rect) const;

    GdiBitmap bitmap_;
};
