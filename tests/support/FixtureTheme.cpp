/*
 * Builds a throwaway theme on disk and makes the global theme load from it. The constructor lays
 * out the folders and redirects the program folder, the Write methods fill the theme folder, and
 * Load reads it. Files therefore have to be written before Load is called.
 */
#include "FixtureTheme.h"

#include "ThemeResources.h"

#include <cstdint>

namespace {

const char* const ThemeFolderName = "UI\\Theme\\T1";

// Writes the lowest byte first: 54 in 4 bytes becomes 36 00 00 00 in hexadecimal.
void PutLittleEndian(std::string* bytes, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string MakeBitmapFile(int width, int height, const std::vector<COLORREF>& pixels)
{
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, and (15 + 3) &
    // ~3 gives 16.
    const uint32_t stride = (3 * static_cast<uint32_t>(width) + 3) & ~3u;
    const uint32_t imageSize = stride * static_cast<uint32_t>(height);
    const uint32_t headersSize = 14 + 40;
    std::string bytes = "BM";
    PutLittleEndian(&bytes, headersSize + imageSize, 4);
    PutLittleEndian(&bytes, 0, 4);
    PutLittleEndian(&bytes, headersSize, 4);
    PutLittleEndian(&bytes, 40, 4);
    PutLittleEndian(&bytes, static_cast<uint32_t>(width), 4);
    PutLittleEndian(&bytes, static_cast<uint32_t>(height), 4);
    PutLittleEndian(&bytes, 1, 2);
    PutLittleEndian(&bytes, 24, 2);
    PutLittleEndian(&bytes, 0, 4);
    PutLittleEndian(&bytes, imageSize, 4);
    PutLittleEndian(&bytes, 2835, 4);
    PutLittleEndian(&bytes, 2835, 4);
    PutLittleEndian(&bytes, 0, 4);
    PutLittleEndian(&bytes, 0, 4);
    // The file stores the bottom row first, while the pixels come top row first.
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const COLORREF color = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            // The file's byte order is blue, green, red.
            row.push_back(static_cast<char>(GetBValue(color)));
            row.push_back(static_cast<char>(GetGValue(color)));
            row.push_back(static_cast<char>(GetRValue(color)));
        }
        row.resize(stride, '\0');
        bytes += row;
    }
    return bytes;
}

FixtureTheme::FixtureTheme()
{
    // Parents come before children, and the first failure stops the chain.
    ready_ = folder_.IsReady() && folder_.MakeFolder("UI") && folder_.MakeFolder("UI\\Theme") &&
             folder_.MakeFolder(ThemeFolderName);
    if (ready_)
        override_ = std::make_unique<ProgramFolderOverride>(folder_.Path());
}

FixtureTheme::~FixtureTheme()
{
    // The redirection must end first, or the reload would read this temporary folder again.
    override_.reset();
    if (loaded_)
        theme.Load(1);
}

std::string FixtureTheme::ThemeFolder() const
{
    return folder_.PathOf(ThemeFolderName) + "\\";
}

bool FixtureTheme::WriteBitmap(const std::string& name, int width, int height,
                               const std::vector<COLORREF>& pixels) const
{
    if (!ready_ || width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return false;
    const std::string relative = std::string(ThemeFolderName) + "\\" + name;
    // The search starts past the theme folder and its backslash, so "a\b.bmp" makes only
    // "UI\Theme\T1\a" before the file is written.
    for (size_t slash = relative.find('\\', std::string(ThemeFolderName).size() + 1); slash != std::string::npos;
         slash = relative.find('\\', slash + 1))
        folder_.MakeFolder(relative.substr(0, slash));
    return folder_.WriteBytes(relative, MakeBitmapFile(width, height, pixels));
}

bool FixtureTheme::WriteSolidBitmap(const std::string& name, int width, int height, COLORREF color) const
{
    return WriteBitmap(name, width, height,
                       std::vector<COLORREF>(static_cast<size_t>(width) * static_cast<size_t>(height), color));
}

bool FixtureTheme::WriteIni(const std::string& text) const
{
    return ready_ && folder_.WriteBytes(std::string(ThemeFolderName) + "\\theme.ini", text);
}

void FixtureTheme::Load()
{
    theme.Load(1);
    // Tells the destructor that the global theme needs loading again.
    loaded_ = true;
}
