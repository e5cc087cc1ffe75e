#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One colour of a palette file.
struct PaletteColor
{
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// How a palette shows its colours' values; both types hold red, green and blue.
namespace PaletteType {
constexpr uint8_t Rgb = 0;
constexpr uint8_t Cmyk = 1;
} // namespace PaletteType

constexpr int PaletteNameSize = 255;
constexpr int PaletteMaxColors = 5000;

// A palette in memory, kept by value in the palette list. The colours are
// owned by the record and freed with FreePaletteColors.
struct PaletteFile
{
    char path[MAX_PATH];
    uint8_t type;
    char name[PaletteNameSize];
    int32_t count;
    PaletteColor* colors;
};

// What a palette file ("*.upl", text lines) holds:
//   1  "RGB" or "CMYK" (case matters)
//   2  the palette's name, at most 254 characters
//   3  the number of colours, 1 to 5000
//   4+ one colour a line, "red,green,blue" in decimal; each stored as its low 8 bits
// Reading stops, without error, at the end of the file or at the first empty
// line, so a file may hold fewer colours than it announces (it keeps those it
// has) or no header at all (an unnamed palette without colours). Lines after
// the last colour are ignored.
struct PaletteContent
{
    uint8_t type = PaletteType::Rgb;
    char name[PaletteNameSize] = {};
    std::vector<PaletteColor> colors;
};

// The lines of a file one after the other without their line ends; null at its end.
using PaletteLineSource = std::function<std::unique_ptr<char[]>()>;

// False when a line breaks the rules above.
bool ParsePalette(const PaletteLineSource& nextLine, PaletteContent* content);

// Reads the file at record->path (read-only, shared with readers) into the
// record, whose colours it allocates. False, with no colours allocated, when
// the file cannot be opened, is rejected or memory runs out.
bool LoadPaletteFile(PaletteFile* record);
void FreePaletteColors(PaletteFile* record);

// The record's colour as a COLORREF; 0 for an index outside its colours.
COLORREF PaletteColorAt(const PaletteFile& record, int index);
