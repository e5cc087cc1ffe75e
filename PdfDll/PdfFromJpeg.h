#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A one-page PDF that shows the JPEG picture at its own size: the page is
// the picture's pixels at its resolution (JFIF density, else 96 dpi), and
// the picture's bytes are the page's image stream, unchanged. False when the
// bytes are not a JPEG this can place.
bool BuildPdfFromJpeg(const uint8_t* jpeg, size_t size, std::vector<uint8_t>& pdf);
