#pragma once

#include <cstdint>
#include <string>

#include "PictureHeader.h"

// The bytes of a picture file of the kind whose header declares width x
// height pixels and that holds no pixels at all: a few dozen bytes that a
// decoder would take for a picture of that size.
std::string MakeDeclaredPicture(PictureKind kind, uint32_t width, uint32_t height);
