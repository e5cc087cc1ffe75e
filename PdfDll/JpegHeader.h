#pragma once

#include <cstddef>
#include <cstdint>

// What a PDF page needs to know of a JPEG picture, read from its markers.
struct JpegHeader
{
    int32_t width = 0;
    int32_t height = 0;
    // 1 grey, 3 colour, 4 CMYK.
    int32_t components = 0;
    // Bits per sample of the frame.
    int32_t precision = 0;
    // Dots per inch from the JFIF density, else DefaultJpegDpi.
    double dpiX = 0.0;
    double dpiY = 0.0;
    // An Adobe marker: its CMYK samples are stored inverted, as Adobe's
    // programs and those that follow them write them.
    bool adobe = false;
    // The end-of-image marker follows the image data.
    bool complete = false;
};

constexpr double DefaultJpegDpi = 96.0;

// Walks the markers from the start of the file through the frame header to
// the end of the image; false when the bytes are not a JPEG, end before the
// frame header, or give no usable size. A file cut inside its image data
// reads with complete false.
bool ReadJpegHeader(const uint8_t* data, size_t size, JpegHeader& header);
