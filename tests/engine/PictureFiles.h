#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Small pictures for tests, made as file bytes without going through an
// encoder.

using PixelColor = std::function<COLORREF(int x, int y)>;

// A 24-bit bottom-up BMP file of width x height pixels.
std::string MakeBmpFile(int width, int height, const PixelColor& color);
// A picture of one colour.
std::string MakeSolidBmpFile(int width, int height, COLORREF color);

// What a byte sink collected, as a vector.
std::vector<uint8_t> ToVector(const uint8_t* bytes, int32_t count);

// GDI+ ARGB of an opaque COLORREF.
uint32_t OpaqueArgb(COLORREF color);
