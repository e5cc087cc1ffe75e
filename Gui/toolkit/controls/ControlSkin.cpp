#include "ControlSkin.h"

#include "SkinImage.h"
#include "ThemeResources.h"

namespace ControlSkin {

namespace {

const SkinImage* Image(int image)
{
    return image >= 0 && image < ThemeResources::ImageSlots ? theme.images[image] : nullptr;
}

} // namespace

SIZE PieceSize(int image)
{
    const SkinImage* piece = Image(image);
    return piece ? SIZE{piece->GetWidth(), piece->GetHeight()} : SIZE{0, 0};
}

void DrawPiece(HDC dc, int image, int x, int y)
{
    if (const SkinImage* piece = Image(image))
        piece->Draw(dc, x, y);
}

void StretchPiece(HDC dc, int image, const RECT& rect)
{
    if (const SkinImage* piece = Image(image))
        piece->DrawInRect(dc, &rect);
}

void TileAcross(HDC dc, int image, int from, int y, int limit, bool inclusive)
{
    const int step = PieceSize(image).cx;
    if (step <= 0)
        return;
    for (int x = from; inclusive ? x <= limit : x < limit; x += step)
        DrawPiece(dc, image, x, y);
}

void TileDown(HDC dc, int image, int x, int from, int limit, bool inclusive)
{
    const int step = PieceSize(image).cy;
    if (step <= 0)
        return;
    for (int y = from; inclusive ? y <= limit : y < limit; y += step)
        DrawPiece(dc, image, x, y);
}

void StretchBandsDown(HDC dc, int image, const RECT& rect)
{
    const int step = PieceSize(image).cy;
    if (step <= 0)
        return;
    for (int y = rect.top; y < rect.bottom; y += step)
        StretchPiece(dc, image, RECT{rect.left, y, rect.right, y + step});
}

} // namespace ControlSkin
