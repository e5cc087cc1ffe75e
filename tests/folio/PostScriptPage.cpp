/*
 * Reads a PostScript print job back into numbers and pixels that a test can compare.
 * ReadPostScriptPage finds its places by searching forward from marker to marker, takes position
 * and size from the lines between them, and decodes the image data from ASCII85 and then from run
 * lengths. MiddleOfRow samples the result.
 */
#include "PostScriptPage.h"

#include <cstdio>
#include <sstream>

#include "TempFolder.h"

namespace {

// Counts matches that do not overlap. The part must not be empty, or the search would never move
// on.
int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

int NumberAfter(const std::string& text, const std::string& key)
{
    const std::size_t at = text.find(key);
    return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + key.size());
}

// Turns each five digits into four bytes, high byte first, and stops at the tilde of the end mark.
// Line breaks and other characters outside the digits are skipped; z stands for four zero bytes,
// but only between groups.
std::vector<std::uint8_t> DecodeAscii85(const std::string& text, std::size_t from)
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t group = 0;
    int count = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '~')
            break;
        if (c == 'z' && count == 0) {
            bytes.insert(bytes.end(), 4, 0);
            continue;
        }
        if (c < '!' || c > 'u')
            continue;
        group = group * 85 + static_cast<std::uint32_t>(c - '!');
        if (++count == 5) {
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<std::uint8_t>(group >> shift));
            group = 0;
            count = 0;
        }
    }
    // A last group of n digits holds n - 1 bytes. Padding with the highest digit, 84, makes up for
    // the digits cut off: 24 and 63 give 0x4D, where padding with 0 would give 0x4C. A single
    // digit yields nothing.
    if (count > 1) {
        for (int pad = count; pad < 5; ++pad)
            group = group * 85 + 84;
        for (int k = 0; k < count - 1; ++k)
            bytes.push_back(static_cast<std::uint8_t>(group >> (24 - 8 * k)));
    }
    return bytes;
}

std::vector<std::uint8_t> DecodeRunLength(const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> bytes;
    std::size_t i = 0;
    while (i < data.size()) {
        // Below 128, length + 1 bytes follow as they are; above it, the next byte repeats 257 -
        // length times, so 254 means three. 128 ends the data. Cut-off data gives only what is
        // there.
        const int length = data[i++];
        if (length == 128)
            break;
        if (length < 128) {
            const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length) + 1, data.size() - i);
            bytes.insert(bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(i),
                         data.begin() + static_cast<std::ptrdiff_t>(i + n));
            i += n;
        } else if (i < data.size()) {
            bytes.insert(bytes.end(), static_cast<std::size_t>(257 - length), data[i++]);
        }
    }
    return bytes;
}

} // namespace

long PostScriptPage::MiddleOfRow(int row) const
{
    if (row < 0 || row >= imageHeight || imageWidth <= 0)
        return -1;
    // Three bytes a pixel: row 2 of an image 4 wide starts its middle pixel at (2 * 4 + 2) * 3 =
    // 30. The size check below catches data shorter than the header promised.
    const std::size_t at = (static_cast<std::size_t>(row) * imageWidth + imageWidth / 2) * 3;
    if (at + 3 > rgb.size())
        return -1;
    return (static_cast<long>(rgb[at]) << 16) | (rgb[at + 1] << 8) | rgb[at + 2];
}

PostScriptPage ReadPostScriptPage(const std::wstring& path)
{
    const std::string ps = ReadFileBytes(path);
    PostScriptPage page;
    // The colon keeps the %%Pages: comment from counting as a page.
    page.pages = CountOf(ps, "%%Page:");
    page.landscape = ps.find("%%Orientation: Landscape") != std::string::npos;
    const std::size_t setup = ps.find("%%EndPageSetup");
    const std::size_t image = ps.find("/ImageType", setup);
    // Each search starts at the previous find, and a failed one makes the next fail too. The page
    // then returns with its page count and orientation but no image.
    const std::size_t data = ps.find("\nimage\n", image);
    if (setup == std::string::npos || image == std::string::npos || data == std::string::npos)
        return page;
    // The image's own transformation stands between the page setup and the image.
    std::istringstream lines(ps.substr(setup, image - setup));
    std::string line;
    while (std::getline(lines, line)) {
        int a = 0;
        int b = 0;
        char word[16] = "";
        // Only lines of two integers and a word count. The width of 15 leaves room for the
        // terminator, and a later translate or scale replaces an earlier one.
        if (std::sscanf(line.c_str(), "%d %d %15s", &a, &b, word) != 3)
            continue;
        if (std::string(word) == "translate") {
            page.x = a;
            page.y = b;
        } else if (std::string(word) == "scale") {
            page.width = a;
            page.height = b;
        }
    }
    const std::string header = ps.substr(image, data - image);
    page.imageWidth = NumberAfter(header, "/Width ");
    page.imageHeight = NumberAfter(header, "/Height ");
    // The marker is 7 characters long, so the encoded data starts right behind it.
    page.rgb = DecodeRunLength(DecodeAscii85(ps, data + 7));
    return page;
}
