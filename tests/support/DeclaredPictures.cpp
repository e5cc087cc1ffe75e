/*
 * Builds very small files in five picture formats whose headers declare a chosen size while
 * holding no picture data to match it. They suit code that reads the size from the header, not
 * code that decodes the picture. Each format has its own builder, which appends fields through
 * Little or Big according to the byte order of the format.
 */
#include "DeclaredPictures.h"

namespace {

// Lowest byte first: 54 in 4 bytes becomes 36 00 00 00. The width may be 4 at most, as a shift by
// 32 bits or more is undefined. A value too large for its width loses its upper bytes.
void Little(std::string& bytes, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Highest byte first: 13 in 4 bytes becomes 00 00 00 0D.
void Big(std::string& bytes, uint32_t value, int width)
{
    for (int i = width - 1; i >= 0; --i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string Png(uint32_t width, uint32_t height)
{
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    // The length of the chunk's data: 4 bytes of width, 4 of height and the 5 that follow.
    Big(bytes, 13, 4);
    bytes += "IHDR";
    Big(bytes, width, 4);
    Big(bytes, height, 4);
    bytes += std::string("\x01\x00\x00\x00\x00", 5);  // one bit of grey
    Big(bytes, 0, 4);  // the check sum is not read
    Big(bytes, 0, 4);
    bytes += "IEND";
    Big(bytes, 0, 4);
    return bytes;
}

std::string Jpeg(uint32_t width, uint32_t height)
{
    // Start, an empty comment, a baseline frame of three components, end.
    std::string bytes("\xFF\xD8\xFF\xFE\x00\x02\xFF\xC0\x00\x11\x08", 11);
    // Height comes before width here, and each has 2 bytes, so 65537 would be declared as 1.
    Big(bytes, height, 2);
    Big(bytes, width, 2);
    bytes += std::string("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00\xFF\xD9", 12);
    return bytes;
}

std::string Gif(uint32_t width, uint32_t height)
{
    std::string bytes = "GIF89a";
    Little(bytes, 1, 2);  // a one-pixel screen; the image declares the size
    Little(bytes, 1, 2);
    // The explicit length is needed, because a string built from the bare literal would end at its
    // first zero byte.
    bytes += std::string("\x00\x00\x00", 3);
    bytes += std::string("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);  // graphic control
    bytes += '\x2C';
    Little(bytes, 0, 4);
    Little(bytes, width, 2);
    Little(bytes, height, 2);
    bytes += std::string("\x00\x02\x00\x3B", 4);
    return bytes;
}

std::string Bmp(uint32_t width, uint32_t height)
{
    std::string bytes = "BM";
    // The whole file is 54 bytes and the pixel data is said to start at 54 too, so the file ends
    // where the pixels would begin.
    Little(bytes, 54, 4);
    Little(bytes, 0, 4);
    Little(bytes, 54, 4);
    Little(bytes, 40, 4);
    Little(bytes, width, 4);
    Little(bytes, height, 4);
    Little(bytes, 1, 2);
    Little(bytes, 24, 2);
    bytes += std::string(24, '\0');
    return bytes;
}

std::string Tiff(uint32_t width, uint32_t height)
{
    std::string bytes("MM\x00\x2A", 4);
    // The directory starts at byte 8, right after this field.
    Big(bytes, 8, 4);
    Big(bytes, 2, 2);
    for (const uint32_t tag : {256u, 257u}) {
        Big(bytes, tag, 2);
        Big(bytes, 4, 2);  // one long
        Big(bytes, 1, 4);
        Big(bytes, tag == 256 ? width : height, 4);
    }
    Big(bytes, 0, 4);
    return bytes;
}

} // namespace

std::string MakeDeclaredPicture(PictureKind kind, uint32_t width, uint32_t height)
{
    switch (kind) {
    case PictureKind::Png: return Png(width, height);
    case PictureKind::Jpeg: return Jpeg(width, height);
    case PictureKind::Gif: return Gif(width, height);
    case PictureKind::Bmp: return Bmp(width, height);
    case PictureKind::Tiff: return Tiff(width, height);
    case PictureKind::Unknown: break;
    }
    // An unknown kind gives an empty string, not an error.
    return std::string();
}
