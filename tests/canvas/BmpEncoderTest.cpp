/*
 * Encodes one fixed 3 x 2 picture with EncodeBmp and reads the result back byte by byte as Windows
 * headers, colour masks and pixel rows. The first test checks the layout at 16, 24 and 32 bits;
 * the second checks that input which cannot be written gives false and an empty output. Both build
 * their input from Picture(), which points at one constant pixel array.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "BmpEncoder.h"

namespace {

// A 3 x 2 picture, B, G, R, A per pixel, rows top-down.
const uint8_t Pixels[2][3][4] = {
    {{0x00, 0x00, 0xFF, 0xFF}, {0x00, 0xFF, 0x00, 0x80}, {0xFF, 0x00, 0x00, 0x00}},
    {{0x10, 0x20, 0x30, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}, {0x08, 0x04, 0x00, 0x40}},
};

// The buffer borrows the constant array and owns nothing, so nothing may write through bits. The
// stride of 12 is 3 pixels of 4 bytes with no padding.
PixelBuffer Picture()
{
    PixelBuffer buffer;
    buffer.bits = const_cast<uint8_t*>(&Pixels[0][0][0]);
    buffer.width = 3;
    buffer.height = 2;
    buffer.stride = 12;
    return buffer;
}

// Copies the bytes out, because a header at offset 14 need not be aligned for its type. The caller
// must keep offset plus the record's size within the vector.
template <typename Record>
Record At(const std::vector<uint8_t>& bytes, size_t offset)
{
    Record record;
    std::memcpy(&record, bytes.data() + offset, sizeof(record));
    return record;
}

std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    return std::vector<uint8_t>(values.begin(), values.end());
}

} // namespace

TEST(BmpEncoder, WritesTheDepthAskedForBottomUpAndPadded)
{
    // In the 16-bit row the first pixel becomes 6 << 11, 8 << 5 and 2, together 0x3102; the third
    // has green 1 and blue 1, which gives 0x0021.
    const struct {
        int32_t depth;
        DWORD compression;
        // 54 is the 14-byte file header plus the 40-byte info header; 66 adds three 4-byte masks.
        size_t pixelOffset;
        // Rows are padded to a multiple of 4: 6 bytes become 8, 9 become 12, and 12 stay 12.
        size_t rowBytes;
        // The file's first row: the picture's bottom row.
        std::vector<uint8_t> firstRow;
    } cases[] = {
        // 5-6-5 words, little-endian: 0x3102: 0x30, 0x20, 0x10 rounded to 5, 6 and 5 bits.
        {16, BI_BITFIELDS, 66, 8, Bytes({0x02, 0x31, 0xFF, 0xFF, 0x21, 0x00, 0, 0})},
        {24, BI_RGB, 54, 12, Bytes({0x10, 0x20, 0x30, 0xFF, 0xFF, 0xFF, 0x08, 0x04, 0x00, 0, 0, 0})},
        {32, BI_RGB, 54, 12,
         Bytes({0x10, 0x20, 0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x04, 0x00, 0x40})},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bmp;
        ASSERT_TRUE(EncodeBmp(Picture(), c.depth, 300.0f, 72.0f, bmp)) << c.depth;
        const auto file = At<BITMAPFILEHEADER>(bmp, 0);
        const auto info = At<BITMAPINFOHEADER>(bmp, sizeof(BITMAPFILEHEADER));
        EXPECT_EQ(0x4D42, file.bfType);
        EXPECT_EQ(bmp.size(), file.bfSize) << c.depth;
        EXPECT_EQ(c.pixelOffset, file.bfOffBits) << c.depth;
        EXPECT_EQ(bmp.size(), c.pixelOffset + 2 * c.rowBytes) << c.depth;
        EXPECT_EQ(3, info.biWidth);
        EXPECT_EQ(2, info.biHeight);
        EXPECT_EQ(c.depth, info.biBitCount);
        EXPECT_EQ(c.compression, info.biCompression) << c.depth;
        EXPECT_EQ(2 * c.rowBytes, info.biSizeImage) << c.depth;
        // 300 / 0.0254 is 11811.02 and 72 / 0.0254 is 2834.6, so the second value also shows
        // rounding to nearest.
        EXPECT_EQ(11811, info.biXPelsPerMeter);
        EXPECT_EQ(2835, info.biYPelsPerMeter);
        const std::vector<uint8_t> firstRow(bmp.begin() + c.pixelOffset, bmp.begin() + c.pixelOffset + c.rowBytes);
        EXPECT_EQ(c.firstRow, firstRow) << c.depth;
    }
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(EncodeBmp(Picture(), 16, 96.0f, 96.0f, bmp));
    EXPECT_EQ(0xF800u, At<uint32_t>(bmp, 54));
    EXPECT_EQ(0x07E0u, At<uint32_t>(bmp, 58));
    EXPECT_EQ(0x001Fu, At<uint32_t>(bmp, 62));
    // The top row comes last: red, green, blue at full strength.
    EXPECT_EQ(0xF800, At<uint16_t>(bmp, 66 + 8));
    EXPECT_EQ(0x07E0, At<uint16_t>(bmp, 66 + 10));
    EXPECT_EQ(0x001F, At<uint16_t>(bmp, 66 + 12));
}

TEST(BmpEncoder, RefusesWhatItCannotWrite)
{
    PixelBuffer empty = Picture();
    empty.width = 0;
    PixelBuffer huge = Picture();
    // Bits and stride still describe the small picture, so the refusal must come before rows are
    // read.
    huge.width = 40000;
    huge.height = 40000;  // 4.8 GB at 24 bits: past what a BMP can say
    const struct {
        const char* name;
        PixelBuffer pixels;
        int32_t depth;
        float dpi;
    } cases[] = {
        {"8 bits", Picture(), 8, 96.0f},         {"1 bit", Picture(), 1, 96.0f},
        {"no pixels", empty, 24, 96.0f},        {"negative resolution", Picture(), 24, -1.0f},
        {"endless resolution", Picture(), 24, std::numeric_limits<float>::infinity()}, {"past 4 GB", huge, 24, 96.0f},
    };
    for (const auto& c : cases) {
        // Starts with five stale bytes, so an empty vector afterwards proves that a refusal clears
        // it.
        std::vector<uint8_t> bmp(5, 1);
        EXPECT_FALSE(EncodeBmp(c.pixels, c.depth, c.dpi, c.dpi, bmp)) << c.name;
        EXPECT_TRUE(bmp.empty()) << c.name;
    }
}
