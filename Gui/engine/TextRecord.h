#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "TextKind.h"

// The saved part of a text object or shape, written raw into documents.
// For a shape the first 1040 bytes hold the shape's path and library names
// instead of the text. Members are unaligned: copy them out, never point at
// them.
#pragma pack(push, 1)
struct TextRecord {
    static constexpr int32_t TextLength = 520;
    static constexpr int32_t PathLength = 260;
    static constexpr int32_t NameLength = 260;
    static constexpr int32_t ParamCount = 8;

    union {
        wchar_t text[TextLength];       // UTF-16, zero-terminated
        struct {
            wchar_t shapePath[PathLength];  // the shape file in use
            char shapeFolder[NameLength];   // library sub-folder, 8-bit
            char shapeFileName[NameLength];
        };
    };
    uint8_t isShape;
    float characterAngle;  // degrees, every character about itself
    int32_t spacing;       // extra space between characters, units of 6 font units
    uint8_t outlineOn;
    uint32_t outlineColor;  // ARGB
    float outlineWidth;
    LOGFONTA font;
    int32_t kind;  // TextKind
    int32_t reserved;
    uint8_t params[ParamCount * 4];  // float32 each, but for the int32 and byte slots of some kinds
    int32_t embeddedShapeSize;       // shape bytes that follow the record in a document

    TextKind GetKind() const { return static_cast<TextKind>(kind); }
    float GetParam(int32_t i) const;
    void SetParam(int32_t i, float value);
    int32_t GetParamInt(int32_t i) const;
    void SetParamInt(int32_t i, int32_t value);
    // The first byte of slot i (the wave's vertical flag).
    uint8_t GetParamByte(int32_t i) const { return params[4 * i]; }
    void SetParamByte(int32_t i, uint8_t value) { params[4 * i] = value; }

    // Copies at most TextLength - 1 units and terminates.
    void SetText(const wchar_t* value);
    void SetShapePath(const wchar_t* value);
    // Ends every string at its last element, for records read from files.
    void TerminateStrings();
};
#pragma pack(pop)

static_assert(sizeof(LOGFONTA) == 60, "LOGFONTA as saved");
static_assert(sizeof(wchar_t) == 2, "UTF-16 text");
static_assert(sizeof(TextRecord) == 1162, "saved text record size");
static_assert(offsetof(TextRecord, isShape) == 1040 && offsetof(TextRecord, characterAngle) == 1041 &&
                  offsetof(TextRecord, spacing) == 1045 && offsetof(TextRecord, outlineOn) == 1049 &&
                  offsetof(TextRecord, outlineColor) == 1050 && offsetof(TextRecord, outlineWidth) == 1054 &&
                  offsetof(TextRecord, font) == 1058 && offsetof(TextRecord, kind) == 1118 &&
                  offsetof(TextRecord, params) == 1126 && offsetof(TextRecord, embeddedShapeSize) == 1158,
              "saved text record layout");
