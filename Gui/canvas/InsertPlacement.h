#pragma once

#include <cstdint>

// Where and how large a newly inserted object starts.

// A new picture takes at most a third of the page in each direction (0.33 of
// its side), keeping its proportions: the scale for both directions, 1 for a
// picture that fits.
float NewPictureScale(int32_t pageWidth, int32_t pageHeight, uint32_t pictureWidth, uint32_t pictureHeight);

// The centre along one axis that keeps an extent of size within 0 .. limit:
// an extent sticking out on one side is pulled in, one wider than the limit
// is centred on it.
float PullInside(float centre, float size, float limit);
