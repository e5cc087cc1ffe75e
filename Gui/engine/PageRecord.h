#pragma once

#include <cstddef>
#include <cstdint>

#include "CanvasSettings.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "paths in records are 16-bit UTF-16 units");

// The saved part of the page: the first record of every document, written
// raw. A picture background's bytes may follow it in a document
// (embeddedImageSize of them).
#pragma pack(push, 1)
struct PageRecord {
    static constexpr int32_t PathLength = 260;

    int32_t width;   // pixels
    int32_t height;  // pixels
    uint8_t showGrid;
    int32_t gridSpacing;  // page pixels
    uint8_t snapToGrid;
    uint32_t backgroundColor;  // ARGB; alpha 0 is a transparent page
    uint32_t gridColor;        // ARGB; stored only, the grid has a fixed colour
    uint8_t useBackgroundImage;
    char16_t backgroundImagePath[PathLength];  // zero-terminated
    int32_t embeddedImageSize;
    uint8_t stretchImage;
    uint8_t tileImage;
    uint8_t centerImage;
    CanvasSettings canvasSettings;

    // The record of a new page.
    static PageRecord Defaults();

    // Copies go through memcpy: the packed fields are not aligned for wchar_t.
    void GetBackgroundImagePath(wchar_t (&out)[PathLength]) const;
    void SetBackgroundImagePath(const wchar_t (&path)[PathLength]);
    void ClearBackgroundImagePath();
    // Makes the fixed strings end within their arrays, whatever was read.
    void TerminateStrings();
    // A size the page's bitmaps can have (FitsBitmapLimits).
    bool HasValidSize() const;
};
#pragma pack(pop)

static_assert(sizeof(PageRecord) == 866, "PageRecord is 866 bytes in documents");
static_assert(offsetof(PageRecord, gridSpacing) == 9 && offsetof(PageRecord, backgroundColor) == 14 &&
                  offsetof(PageRecord, useBackgroundImage) == 22 &&
                  offsetof(PageRecord, backgroundImagePath) == 23 &&
                  offsetof(PageRecord, embeddedImageSize) == 543 && offsetof(PageRecord, stretchImage) == 547 &&
                  offsetof(PageRecord, centerImage) == 549 && offsetof(PageRecord, canvasSettings) == 550,
              "PageRecord field offsets are part of the document format");
