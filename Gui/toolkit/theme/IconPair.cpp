/*
 * Builds a normal and a disabled image from the same file and key colour, and draws the one that
 * matches the state. The file is given to each image separately, so fading and greying the
 * disabled one leaves the normal one as it was.
 */
#include "IconPair.h"

#include "GdiUtilities.h"
#include "SkinImage.h"
#include "ThemeResources.h"

#include <new>

IconPair::IconPair() = default;

IconPair::IconPair(const char* file, COLORREF key, BYTE alpha)
{
    Load(file, key, alpha);
}

// Defined here, where SkinImage is a complete type, because unique_ptr needs that to delete it.
IconPair::~IconPair() = default;

int IconPair::Load(const char* file, COLORREF key, BYTE alpha)
{
    normal_.reset();
    disabled_.reset();
    if (key == NoColor)
        key = theme.keyColor;
    // As 255 stands for the default, full opacity results only when the theme's default is itself
    // 255.
    if (alpha == 255)
        alpha = theme.defaultIconAlpha;
    normal_.reset(new (std::nothrow) SkinImage(file, ColorKeyMode::Custom, key));
    disabled_.reset(new (std::nothrow) SkinImage(file, ColorKeyMode::Custom, key));
    if (!normal_ || !disabled_)
        return 0;
    disabled_->SetAlpha(alpha);
    disabled_->MakeGrayscale();
    return 1;
}

int IconPair::Draw(HDC dc, int enabled, int x, int y, int width, int height) const
{
    const SkinImage* image = enabled ? normal_.get() : disabled_.get();
    if (!image)
        return 0;
    image->Draw(dc, x, y, width, height);
    return 1;
}

int IconPair::GetWidth() const
{
    return normal_ ? normal_->GetWidth() : 0;
}

int IconPair::GetHeight() const
{
    return normal_ ? normal_->GetHeight() : 0;
}
