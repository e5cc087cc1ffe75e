/*
 * Holds one GDI bitmap and paints it into a rectangle. Draw prefers an exact-size resampled copy,
 * made anew on each smooth draw, and falls back to stretching when any step of that fails.
 */
#include "BitmapFile.h"

#include "GdiUtilities.h"
#include "MemoryDC.h"
#include "ObjectSelection.h"
#include "ResampleBitmap.h"

int BitmapFile::Load(const char* path)
{
    if (!path || !*path)
        return 0;
    // The result goes straight into the holder, so a failed load leaves it empty instead of
    // keeping the earlier picture.
    bitmap_.Reset(static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    return IsLoaded() ? 1 : 0;
}

void BitmapFile::Attach(HBITMAP bitmap)
{
    bitmap_.Reset(bitmap);
}

int BitmapFile::GetWidth() const
{
    return IsLoaded() ? BitmapSize(bitmap_.Get()).cx : 1;
}

int BitmapFile::GetHeight() const
{
    return IsLoaded() ? BitmapSize(bitmap_.Get()).cy : 1;
}

void BitmapFile::Draw(HDC dc, const RECT* rect, int smooth) const
{
    if (!IsLoaded() || !dc || !rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return;
    if (smooth && DrawResampled(dc, *rect))
        return;
    StretchBitmap(dc, bitmap_.Get(), rect);
}

bool BitmapFile::DrawResampled(HDC dc, const RECT& rect) const
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const GdiBitmap copy(ResampleBitmap(bitmap_.Get(), static_cast<unsigned>(width), static_cast<unsigned>(height)));
    if (!copy)
        return false;
    MemoryDC source(dc);
    // Declared last, so it is destroyed first: the copy has to leave the DC before it is deleted,
    // as GDI does not delete a bitmap that is still selected.
    ObjectSelection selection(source.Get(), copy.Get());
    return selection.IsSelected() && BitBlt(dc, rect.left, rect.top, width, height, source.Get(), 0, 0, SRCCOPY);
}

int BitmapFile::LoadAndDraw(HDC dc, const RECT* rect, const char* path, int smooth)
{
    if (!Load(path))
        return 0;
    Draw(dc, rect, smooth);
    return 1;
}
