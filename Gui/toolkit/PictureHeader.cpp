/*
 * Finds a picture's kind and pixel size from the first bytes of its file, without decoding it.
 * ReadPictureHeader wraps the buffer in a view that knows its size and hands that to one parser
 * per format until one gives a known header. Each parser checks its signature, asks the view
 * whether the bytes it wants are there, and passes the two sides through Sized, so a failure at
 * any step comes out as the same unknown header. PictureRefusal turns a header into the message
 * for the user, or into an empty string when the picture may be decoded.
 */
#include "PictureHeader.h"

#include "LittleEndian.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Reads fixed-width numbers at offsets of a buffer; reads past its end fail.
class Bytes {
public:
    // Null data counts as an empty buffer, whatever size was passed, so Has refuses the first
    // byte.
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(data ? size : 0) {}

    // Compares count with what is left rather than adding at and count, a sum that could wrap for
    // offsets taken from the file. With 10 bytes, at 8 and count 4, the test is 4 <= 2 and fails.
    bool Has(size_t at, size_t count) const { return at <= size_ && count <= size_ - at; }
    bool Starts(const char* text, size_t count) const
    {
        return Has(0, count) && std::memcmp(data_, text, count) == 0;
    }
    // At and the number readers below do not check the range themselves: the caller must have
    // asked Has for the bytes first.
    uint8_t At(size_t at) const { return data_[at]; }
    uint32_t Big16(size_t at) const { return uint32_t{data_[at]} << 8 | data_[at + 1]; }
    uint32_t Big32(size_t at) const { return Big16(at) << 16 | Big16(at + 2); }
    uint32_t Little16(size_t at) const { return ReadLittle16(data_ + at); }
    uint32_t Little32(size_t at) const { return ReadLittle32(data_ + at); }

private:
    const uint8_t* data_;
    size_t size_;
};

// A zero side leaves the header unknown, so no known header has an empty picture.
PictureHeader Sized(PictureKind kind, uint32_t width, uint32_t height)
{
    PictureHeader header;
    if (width > 0 && height > 0) {
        header.kind = kind;
        header.width = width;
        header.height = height;
    }
    return header;
}

PictureHeader ReadPng(const Bytes& bytes)
{
    // The signature, then the IHDR chunk: length, type, width, height.
    if (!bytes.Has(0, 24) || !bytes.Starts("\x89PNG\r\n\x1A\n", 8) || bytes.Big32(12) != 0x49484452u)
        return PictureHeader();
    // 8 signature bytes, 4 of length and 4 of type put the width at 16 and the height at 20, which
    // is why 24 bytes are needed.
    return Sized(PictureKind::Png, bytes.Big32(16), bytes.Big32(20));
}

// SOF0 to SOF15 except the DHT, JPG and DAC markers that share the range.
bool IsJpegFrame(uint8_t marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments after the start marker. At the top of the loop at stands on a marker's 0xFF;
// once the marker is read it stands on the segment's length.
PictureHeader ReadJpeg(const Bytes& bytes)
{
    if (!bytes.Starts("\xFF\xD8", 2))
        return PictureHeader();
    size_t at = 2;
    while (bytes.Has(at, 2) && bytes.At(at) == 0xFF) {
        const uint8_t marker = bytes.At(at + 1);
        // For FF FF C0 this moves one byte only, so that the second FF is tried as the start of
        // the real marker.
        at += marker == 0xFF ? 1 : 2;  // a fill byte before the marker
        // These markers stand alone: no length follows them, so the next marker comes at once.
        if (marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        // The image data or its end before any frame: no size.
        if (marker == 0xDA || marker == 0xD9 || !bytes.Has(at, 2))
            break;
        // The length counts its own two bytes. Anything below 2 is damaged, and the check also
        // makes each step move forward.
        const size_t length = bytes.Big16(at);
        if (length < 2 || !bytes.Has(at, length))
            break;
        // Precision, height, width.
        if (IsJpegFrame(marker))
            return length >= 8 ? Sized(PictureKind::Jpeg, bytes.Big16(at + 5), bytes.Big16(at + 3)) : PictureHeader();
        at += length;
    }
    return PictureHeader();
}

PictureHeader ReadGif(const Bytes& bytes)
{
    if (!(bytes.Starts("GIF87a", 6) || bytes.Starts("GIF89a", 6)) || !bytes.Has(0, 13))
        return PictureHeader();
    uint32_t width = bytes.Little16(6);
    uint32_t height = bytes.Little16(8);
    const uint8_t screenFlags = bytes.At(10);
    // The colour table follows the 13 fixed bytes and takes 3 bytes for each of 2^(n+1) colours:
    // flags 0x87 give 3 << 8 = 768, so the first block is at 781.
    size_t at = 13 + ((screenFlags & 0x80) ? 3u << ((screenFlags & 7) + 1) : 0u);
    // Extensions, each a label and sub-blocks ending in an empty one, up to
    // the first image, whose decoder may make a frame of its own extent.
    while (bytes.Has(at, 1)) {
        const uint8_t block = bytes.At(at);
        if (block == 0x2C) {
            if (!bytes.Has(at, 10))
                break;
            // The image's offset on the screen plus its own size. Two 16-bit numbers cannot
            // overflow the 32-bit sum.
            const uint32_t right = bytes.Little16(at + 1) + bytes.Little16(at + 5);
            const uint32_t bottom = bytes.Little16(at + 3) + bytes.Little16(at + 7);
            return Sized(PictureKind::Gif, right > width ? right : width, bottom > height ? bottom : height);
        }
        if (block != 0x21 || !bytes.Has(at, 2))
            break;
        at += 2;
        while (bytes.Has(at, 1) && bytes.At(at) != 0)
            at += 1 + bytes.At(at);
        // Steps over the empty sub-block. If the data ran out instead, at is now past the end and
        // the outer loop stops.
        ++at;
    }
    return PictureHeader();
}

PictureHeader ReadBmp(const Bytes& bytes)
{
    if (!bytes.Starts("BM", 2) || !bytes.Has(14, 4))
        return PictureHeader();
    const uint32_t infoSize = bytes.Little32(14);
    // The 12-byte form of the info header stores its sides as 16-bit numbers, the longer ones as
    // signed 32-bit numbers.
    if (infoSize == 12 && bytes.Has(18, 4))
        return Sized(PictureKind::Bmp, bytes.Little16(18), bytes.Little16(20));
    if (infoSize < 40 || !bytes.Has(18, 8))
        return PictureHeader();
    const int32_t width = static_cast<int32_t>(bytes.Little32(18));
    // Negative for a top-down picture.
    const int32_t height = static_cast<int32_t>(bytes.Little32(22));
    // INT32_MIN has no positive counterpart, so it must be refused before the height is negated
    // below.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return PictureHeader();
    return Sized(PictureKind::Bmp, static_cast<uint32_t>(width), static_cast<uint32_t>(height < 0 ? -height : height));
}

PictureHeader ReadTiff(const Bytes& bytes)
{
    const bool little = bytes.Starts("II*\0", 4);
    if (!little && !bytes.Starts("MM\0*", 4))
        return PictureHeader();
    auto read16 = [&](size_t at) { return little ? bytes.Little16(at) : bytes.Big16(at); };
    auto read32 = [&](size_t at) { return little ? bytes.Little32(at) : bytes.Big32(at); };
    if (!bytes.Has(4, 4))
        return PictureHeader();
    // The offset comes from the file and may point anywhere, so it is checked before the entry
    // count is read there.
    const size_t directory = read32(4);
    if (!bytes.Has(directory, 2))
        return PictureHeader();
    const size_t entries = read16(directory);
    constexpr uint32_t ImageWidth = 256;
    constexpr uint32_t ImageLength = 257;
    constexpr uint32_t Short = 3;
    constexpr uint32_t Long = 4;
    uint32_t width = 0;
    uint32_t height = 0;
    for (size_t i = 0; i < entries; ++i) {
        // The entries follow the 2-byte count, 12 bytes each: with the directory at 8, entry 1
        // starts at 22.
        const size_t entry = directory + 2 + 12 * i;
        if (!bytes.Has(entry, 12))
            return PictureHeader();
        const uint32_t tag = read16(entry);
        const uint32_t type = read16(entry + 2);
        if ((tag != ImageWidth && tag != ImageLength) || (type != Short && type != Long) || read32(entry + 4) != 1)
            continue;
        // A single value lies in the entry, at its start.
        const uint32_t value = type == Short ? read16(entry + 8) : read32(entry + 8);
        (tag == ImageWidth ? width : height) = value;
    }
    // A side whose entry was not found is still 0, which Sized turns into an unknown header.
    return Sized(PictureKind::Tiff, width, height);
}

} // namespace

bool PictureHeader::FitsLimits() const
{
    // Both tests matter: 20000 x 20000 passes the first but, at 400 million pixels, fails the
    // second. An unknown header of 0 x 0 passes both, so IsKnown has to be asked separately.
    return width <= MaxPictureSide && height <= MaxPictureSide &&
           uint64_t{width} * uint64_t{height} <= MaxPicturePixels;
}

PictureHeader ReadPictureHeader(const uint8_t* data, size_t size)
{
    const Bytes bytes(data, size);
    // The signatures exclude one another, so the order of the parsers does not affect the result.
    for (PictureHeader (*read)(const Bytes&) : {ReadPng, ReadJpeg, ReadGif, ReadBmp, ReadTiff}) {
        const PictureHeader header = read(bytes);
        if (header.IsKnown())
            return header;
    }
    return PictureHeader();
}

std::string PictureRefusal(const PictureHeader& header, const char* subject)
{
    if (!header.IsKnown())
        return std::string(subject) + " is not a JPEG, PNG, GIF, BMP or TIFF file with a readable size";
    if (header.FitsLimits())
        return std::string();
    // Two ten-digit sides make a text of about 80 characters, which fits. The subject can have any
    // length and is therefore joined outside this buffer.
    char text[128];
    std::snprintf(text, sizeof(text), " is %lu x %lu pixels, more than %lu a side or %llu million in all",
                  static_cast<unsigned long>(header.width), static_cast<unsigned long>(header.height),
                  static_cast<unsigned long>(MaxPictureSide),
                  static_cast<unsigned long long>(MaxPicturePixels / 1000000));
    return subject + std::string(text);
}
