/*
 * Parses palette text into a PaletteContent and hands the result to a caller's record.
 * ParsePalette pulls its lines from a function, so it needs no file of its own; LoadPaletteFile
 * feeds it one and fills the record's fields only after everything has succeeded. From then on the
 * record owns a raw colour array, which plain copies of the record share, so FreePaletteColors
 * must run for just one of them.
 */
#include "PaletteFile.h"

#include "FileHandle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr char RgbTag[] = "RGB";
constexpr char CmykTag[] = "CMYK";

// A line that ends the reading: the end of the file or an empty line.
bool EndsReading(const std::unique_ptr<char[]>& line)
{
    return !line || line[0] == '\0';
}

bool ParseColor(const char* line, PaletteColor* color)
{
    int red = 0;
    int green = 0;
    int blue = 0;
    // Three numbers are required, but text after them is ignored: "300,-1,5 x" is accepted and
    // stored as 44, 255, 5.
    if (std::sscanf(line, "%d,%d,%d", &red, &green, &blue) != 3)
        return false;
    *color = PaletteColor{static_cast<uint8_t>(red & 0xFF), static_cast<uint8_t>(green & 0xFF),
                          static_cast<uint8_t>(blue & 0xFF)};
    return true;
}

} // namespace

bool ParsePalette(const PaletteLineSource& nextLine, PaletteContent* content)
{
    *content = PaletteContent{};
    std::unique_ptr<char[]> line = nextLine();
    if (EndsReading(line))
        return true;
    if (std::strcmp(line.get(), RgbTag) == 0)
        content->type = PaletteType::Rgb;
    else if (std::strcmp(line.get(), CmykTag) == 0)
        content->type = PaletteType::Cmyk;
    else
        return false;

    line = nextLine();
    if (EndsReading(line))
        return true;
    // The longest name is 254 characters, which leaves the last byte for the terminator of the
    // copy below.
    if (std::strlen(line.get()) >= sizeof(content->name))
        return false;
    std::strcpy(content->name, line.get());

    line = nextLine();
    if (EndsReading(line))
        return true;
    // A line that is no number reads as 0 and is rejected like a count out of range.
    const int count = std::atoi(line.get());
    if (count < 1 || count > PaletteMaxColors)
        return false;

    content->colors.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        line = nextLine();
        if (EndsReading(line))
            break;
        PaletteColor color;
        if (!ParseColor(line.get(), &color))
            return false;
        content->colors.push_back(color);
    }
    return true;
}

bool LoadPaletteFile(PaletteFile* record)
{
    FileHandle file;
    if (file.Open(record->path, GENERIC_READ, FILE_SHARE_READ) != FileResult::Ok)
        return false;
    PaletteContent content;
    if (!ParsePalette([&file] { return file.ReadLine(); }, &content))
        return false;
    // The vector goes with content at return, so the colours need an array of their own.
    PaletteColor* colors = nullptr;
    if (!content.colors.empty()) {
        colors = new (std::nothrow) PaletteColor[content.colors.size()];
        if (!colors)
            return false;
        std::memcpy(colors, content.colors.data(), content.colors.size() * sizeof(PaletteColor));
    }
    record->type = content.type;
    std::memcpy(record->name, content.name, sizeof(record->name));
    record->count = static_cast<int32_t>(content.colors.size());
    record->colors = colors;
    return true;
}

void FreePaletteColors(PaletteFile* record)
{
    delete[] record->colors;
    // With both fields cleared, a second call does nothing and PaletteColorAt answers 0.
    record->colors = nullptr;
    record->count = 0;
}

COLORREF PaletteColorAt(const PaletteFile& record, int index)
{
    if (index < 0 || index >= record.count || !record.colors)
        return 0;
    const PaletteColor& color = record.colors[index];
    return RGB(color.red, color.green, color.blue);
}
