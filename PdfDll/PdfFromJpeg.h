#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A one-page PDF that shows the JPEG picture at its own size: the page is
// the picture's pixels at its resolution (JFIF density, else 96 dpi), and
// the picture's bytes are the page's image stream, unchanged. A page side
// stays within what PDF readers take, 3 to 14400 points: a density that
// would leave that range gives way to 96 dpi, and a picture that leaves it
// even then is scaled into it. False when the bytes are not a JPEG this can
// place: not 8 bits a sample, or cut before its end-of-image marker.
bool BuildPdfFromJpeg(const uint8_t* jpeg, size_t size, std::vector<uint8_t>& pdf);
