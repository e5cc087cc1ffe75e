#pragma once

#include <cstddef>
#include <cstdint>

#include "BrushRecord.h"
#include "ObjectType.h"

// The saved description of a graphic object, written raw into documents.
// Colours are GDI+ ARGB values, angles degrees, positions page pixels.
// Members are unaligned: copy them out, never point at them.
#pragma pack(push, 1)
struct ObjectRecord {
    static constexpr int32_t NameLength = 132;

    int32_t type;  // ObjectType
    uint8_t locked;
    uint8_t hidden;
    uint8_t selected;  // always saved as 0
    char name[NameLength];
    uint32_t modulateColor;  // R, G, B channel multipliers; A opacity
    float contrast;
    float brightness;
    float saturation;
    float hue;
    float tintAngle;
    float tintAmount;
    uint8_t reserved1[4];
    uint8_t shadowOn;
    uint32_t shadowColor;  // A: shadow opacity
    float shadowOffsetX;
    float shadowOffsetY;
    float shadowRadius;
    float centerX;
    float centerY;
    uint8_t reserved2[8];
    float angle;  // rotation about the centre
    float scaleX;
    float scaleY;
    uint8_t flipHorizontal;
    uint8_t flipVertical;
    BrushRecord brush;

    ObjectType GetType() const { return static_cast<ObjectType>(type); }
    // Ends the name and the brush path at their last element, for records
    // read from files.
    void TerminateStrings();
    // Copies at most NameLength - 1 bytes and terminates.
    void SetName(const char* text);
};
#pragma pack(pop)

static_assert(sizeof(ObjectRecord) == 765, "saved object record size");
static_assert(offsetof(ObjectRecord, name) == 7 && offsetof(ObjectRecord, modulateColor) == 139 &&
                  offsetof(ObjectRecord, tintAmount) == 163 && offsetof(ObjectRecord, shadowOn) == 171 &&
                  offsetof(ObjectRecord, shadowColor) == 172 && offsetof(ObjectRecord, shadowRadius) == 184 &&
                  offsetof(ObjectRecord, centerX) == 188 && offsetof(ObjectRecord, angle) == 204 &&
                  offsetof(ObjectRecord, scaleX) == 208 && offsetof(ObjectRecord, flipHorizontal) == 216 &&
                  offsetof(ObjectRecord, brush) == 218,
              "saved object record layout");
