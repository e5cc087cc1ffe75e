#pragma once

#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "image records are stored as their in-memory bytes, little-endian");

// The saved part of a picture object, written raw after the common object
// data. A logo embeds the picture (embeddedImageSize bytes follow the record);
// a template names it in the objects library by category folder and file
// name. Members are unaligned: copy them out, never point at them.
#pragma pack(push, 1)
struct ImageRecord {
    static constexpr int32_t PathLength = 260;
    static constexpr int32_t NameLength = 260;

    char16_t path[PathLength];  // picture file, zero-terminated
    int32_t embeddedImageSize;  // picture bytes following the record in a file
    char categoryFolder[NameLength];  // 8-bit library category folder name
    char fileName[NameLength];        // 8-bit file name in that folder

    // The path copied into an aligned buffer, always terminated.
    void GetPath(wchar_t (&out)[PathLength]) const;
    // Copies at most PathLength - 1 units and terminates; null empties it.
    void SetPath(const wchar_t* text);
    // Ends every fixed string at its last element, for records read from files.
    void TerminateStrings();
};
#pragma pack(pop)

static_assert(sizeof(ImageRecord) == 1044, "saved image record size");
static_assert(offsetof(ImageRecord, embeddedImageSize) == 520 && offsetof(ImageRecord, categoryFolder) == 524 &&
                  offsetof(ImageRecord, fileName) == 784,
              "saved image record layout");
