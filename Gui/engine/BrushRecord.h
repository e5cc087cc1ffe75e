#pragma once

#include <cstddef>
#include <cstdint>

#include "BrushKind.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "brush records are stored as their in-memory bytes, little-endian");

// How an object is filled, saved raw inside its object record. Colours are
// GDI+ ARGB values. Members are unaligned: copy them out, never point at them.
#pragma pack(push, 1)
struct BrushRecord {
    static constexpr int32_t PathLength = 260;

    int32_t kind;             // BrushKind
    uint8_t gammaCorrection;  // gradients drawn with gamma correction
    uint8_t mode;             // images and groups: 1 colorize, 0 modulate
    float cycles;             // gradient repetitions
    float angle;              // linear gradient angle in degrees
    uint32_t color1;          // solid colour or gradient start
    uint32_t color2;          // gradient end
    char16_t imagePath[PathLength];  // image brush file, zero-terminated
    int32_t embeddedImageSize;       // image bytes following the object record in a file
    uint8_t tiled;                   // image brush tiled rather than stretched

    BrushKind GetKind() const { return static_cast<BrushKind>(kind); }
    // The image path copied into an aligned buffer, always terminated.
    void GetImagePath(wchar_t (&path)[PathLength]) const;
    // Copies at most PathLength - 1 units and terminates; null empties it.
    void SetImagePath(const wchar_t* path);
    bool HasImagePath() const { return imagePath[0] != 0; }
    void ClearImagePath() { SetImagePath(nullptr); }
    // Ends the path at its last unit, for records read from files.
    void TerminateStrings() { imagePath[PathLength - 1] = 0; }
};
#pragma pack(pop)

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows paths are UTF-16 units");
static_assert(sizeof(BrushRecord) == 547, "saved brush record size");
static_assert(offsetof(BrushRecord, cycles) == 6 && offsetof(BrushRecord, color1) == 14 &&
                  offsetof(BrushRecord, imagePath) == 22 && offsetof(BrushRecord, embeddedImageSize) == 542 &&
                  offsetof(BrushRecord, tiled) == 546,
              "saved brush record layout");
