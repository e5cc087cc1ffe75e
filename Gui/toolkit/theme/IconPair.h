#pragma once
#include <windows.h>

#include <memory>

class SkinImage;

// A picture in two states made from one file of the theme folder: as it is,
// and a faded grey copy for the disabled state. Buttons and tool-bar items
// draw one or the other.
class IconPair
{
public:
    IconPair();
    // A key of NoColor means the theme's key colour, an alpha of 255 the
    // theme's default icon alpha.
    IconPair(const char* file, COLORREF key, BYTE alpha);
    ~IconPair();
    IconPair(const IconPair&) = delete;
    IconPair& operator=(const IconPair&) = delete;

    // Loads both images (key pixels transparent in both); the disabled one
    // then gets the alpha and turns grey. 0 only when an image object could
    // not be made; 1 whether or not the file loaded.
    int Load(const char* file, COLORREF key, BYTE alpha);
    // The normal image when enabled is nonzero, else the disabled one; -1 as
    // width or height takes the image's own. 0 when that image is missing.
    int Draw(HDC dc, int enabled, int x, int y, int width = -1, int height = -1) const;
    // The normal image's size; 0 without one.
    int GetWidth() const;
    int GetHeight() const;

    const SkinImage* GetNormal() const { return normal_.get(); }
    const SkinImage* GetDisabled() const { return disabled_.get(); }

private:
    std::unique_ptr<SkinImage> normal_;
    std::unique_ptr<SkinImage> disabled_;
};
