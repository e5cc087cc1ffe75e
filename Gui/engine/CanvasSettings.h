#pragma once

#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "canvas settings are stored as their in-memory bytes, little-endian");

// The paper sizes the New logo and Canvas dialogs offer; Custom takes the
// typed width and height.
enum class PaperPreset : int32_t {
    A3 = 0,
    A4 = 1,
    A5 = 2,
    Letter = 3,
    Tabloid = 4,
    Legal = 5,
    Executive = 6,
    Custom = 7,
};

// What lies under the objects of a new page.
enum class BackgroundMode : int32_t {
    White = 0,
    Transparent = 1,
    Color = 2,
    Image = 3,
};

// The values of the New logo and Canvas dialogs, saved raw inside every page
// record. Enumerations are kept as plain int32 because a document may hold any
// value.
#pragma pack(push, 1)
struct CanvasSettings {
    static constexpr int32_t PathLength = 260;

    int32_t preset;       // PaperPreset
    double resolution;    // dots per inch
    double width;         // in unit
    double height;        // in unit
    int32_t unit;         // length unit of width and height
    int32_t background;   // BackgroundMode
    uint32_t color;       // COLORREF 0x00BBGGRR for BackgroundMode::Color
    int32_t showGrid;
    int32_t gridSize;     // pixels
    int32_t snapToGrid;
    int32_t tiledImage;   // 1 tiles the background picture, 0 stretches it
    char imagePath[PathLength];  // 8-bit, zero-terminated

    // The values the application starts with.
    static CanvasSettings Defaults();
};
#pragma pack(pop)

static_assert(sizeof(CanvasSettings) == 316, "CanvasSettings is 316 bytes in documents");
static_assert(offsetof(CanvasSettings, resolution) == 4 && offsetof(CanvasSettings, unit) == 28 &&
                  offsetof(CanvasSettings, color) == 36 && offsetof(CanvasSettings, tiledImage) == 52 &&
                  offsetof(CanvasSettings, imagePath) == 56,
              "CanvasSettings field offsets are part of the document format");
