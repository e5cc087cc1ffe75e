#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The size a picture file declares in its header, read from its bytes before
// any decoder sees them: a decoder allocates what the header claims, so a
// small file that claims a huge size must be refused first.

// The largest picture the programs decode. A picture of this many pixels
// takes 400 MB as 32-bit pixels, which still leaves room in a 32-bit
// process's 2 GB for everything made from it.
constexpr uint32_t MaxPictureSide = 20000;
constexpr uint64_t MaxPicturePixels = 100000000;

// The kinds of picture the programs read.
enum class PictureKind { Unknown, Png, Jpeg, Gif, Bmp, Tiff };

struct PictureHeader {
    // Unknown for bytes of any other kind, or whose header is cut short, is
    // damaged or gives no size.
    PictureKind kind = PictureKind::Unknown;
    uint32_t width = 0;
    uint32_t height = 0;

    bool IsKnown() const { return kind != PictureKind::Unknown; }
    // Within MaxPictureSide a side and MaxPicturePixels in all.
    bool FitsLimits() const;
};

// The header of the picture file whose bytes these are. A GIF's size is the
// larger of its screen and its first image's extent, a TIFF's that of its
// first image.
PictureHeader ReadPictureHeader(const uint8_t* bytes, size_t size);

// Why a picture of this header is not decoded: "<subject> is W x H pixels,
// more than ..." for one too large, "<subject> is not a JPEG, ..." for one of
// an unknown kind; empty when it may be decoded.
std::string PictureRefusal(const PictureHeader& header, const char* subject = "the picture");
