#pragma once

#include <cstddef>
#include <cstdint>

// What a PDF page needs to know of a JPEG picture, read from its header.
struct JpegHeader
{
    int32_t width = 0;
    int32_t height = 0;
    // 1 grey, 3 colour, 4 CMYK.
    int32_t components = 0;
    // Dots per inch from the JFIF density, else DefaultJpegDpi.
    double dpiX = 0.0;
    double dpiY = 0.0;
};

constexpr double DefaultJpegDpi = 96.0;

// Walks the markers from the start of the file to the first frame header;
// false when the bytes are not a JPEG, end early, or give no usable size.
bool ReadJpegHeader(const uint8_t* data, size_t size, JpegHeader& header);
