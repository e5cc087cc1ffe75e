#pragma once

#include <windows.h>
#include <gdiplus.h>

#include <memory>

#include "ByteSink.h"
#include "ByteSource.h"
#include "PageRecord.h"
#include "PictureFile.h"

// The page of the open document: its saved record and the pictures built
// from it (the background picture as laid out on the page, the brush that
// fills a page without picture, and the checkerboard that shows transparency).
// The caches are built lazily by the two drawing operations.
class CanvasPage {
public:
    CanvasPage();
    ~CanvasPage();
    CanvasPage(const CanvasPage&) = delete;
    CanvasPage& operator=(const CanvasPage&) = delete;

    PageRecord& Record() { return record_; }
    const PageRecord& Record() const { return record_; }

    // Drops the cached pictures (after the record changed); the record stays.
    void Reset();

    // Draws the background picture scaled into rect, where the whole page lies
    // on the device. True, drawing nothing, when the page shows no picture;
    // false when the picture cannot be loaded. A failed picture is not tried
    // again until Reset or Read, and the record keeps its setting.
    bool DrawBackgroundImage(HDC dc, const RECT& rect);
    // Fills rect with the page colour (the checkerboard for a transparent
    // page) unless a picture is shown, then draws the grid when it is on.
    // zoom is device pixels per page pixel.
    bool DrawFillAndGrid(HDC dc, const RECT& rect, float zoom);

    // The page-size picture of the background: stretched, tiled and centred
    // in that order, as the record asks.
    bool BuildBackgroundBitmap();
    bool BuildFillBrush();

    // True after a background picture could not be loaded.
    bool HasBackgroundFailed() const { return backgroundFailed_; }
    // The built page picture, null until built.
    Gdiplus::Bitmap* GetPageBitmap() const { return pageBitmap_.get(); }

    // The record, then the embedded background picture when its size is
    // positive (written to a temporary file that the record then names).
    // Sizes are checked against the input before anything is allocated.
    bool Read(ByteSource& source);
    // The record; with embed and a picture background, the picture's bytes
    // follow it and the saved path is empty.
    bool Write(ByteSink& sink, bool embed) const;

private:
    bool ShowsPicture() const;
    bool LoadBackgroundPicture();
    bool DrawGrid(HDC dc, const RECT& rect, float zoom) const;

    PageRecord record_;
    std::unique_ptr<Gdiplus::Bitmap> pageBitmap_;
    PictureFile picture_;
    std::unique_ptr<Gdiplus::Brush> fillBrush_;
    std::unique_ptr<Gdiplus::Bitmap> checkerboard_;
    bool backgroundFailed_ = false;
};
