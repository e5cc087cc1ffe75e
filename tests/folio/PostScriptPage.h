#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a print job written by the PostScript driver holds: its pages and the
// first image of its first page, placed in device pixels.
struct PostScriptPage
{
    int pages = 0;
    bool landscape = false;
    int x = -1;
    int y = -1;
    int width = -1;
    int height = -1;
    // The image's own pixels, 8-bit RGB rows from the top of the image space.
    int imageWidth = 0;
    int imageHeight = 0;
    std::vector<std::uint8_t> rgb;

    // The colour in the middle of the given image row as 0xRRGGBB; -1 outside.
    long MiddleOfRow(int row) const;
};

PostScriptPage ReadPostScriptPage(const std::wstring& path);
