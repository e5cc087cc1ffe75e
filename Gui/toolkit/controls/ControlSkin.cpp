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

bool DrawComboFace(HDC dc, const ComboFacePieces& pieces, const RECT& rect)
{
    constexpr int MiddleStart = 3;
    if (PieceSize(pieces.middle).cx == 0)
        return false;
    TileAcross(dc, pieces.middle, rect.left + MiddleStart, rect.top, rect.right - ComboArrowWidth, true);
    DrawPiece(dc, pieces.left, rect.left, rect.top);
    DrawPiece(dc, pieces.right, rect.right - PieceSize(pieces.right).cx, rect.top);
    return true;
}

} // namespace ControlSkin
