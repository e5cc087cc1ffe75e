#include "ControlSkin.h"

#include "SkinImage.h"
#include "ThemeResources.h"

#include <algorithm>

namespace ControlSkin {

namespace {

const SkinImage* Image(int image)
{
    return image >= 0 && image < ThemeResources::ImageSlots ? theme.images[image] : nullptr;
}

// The whole pieces of step that start before limit (or at it, inclusive),
// the first at from: a piece that passes limit is drawn whole.
int TileCount(int from, int limit, int step, bool inclusive)
{
    if (step <= 0 || (inclusive ? from > limit : from >= limit))
        return 0;
    const int span = limit - from;
    return inclusive ? span / step + 1 : (span + step - 1) / step;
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
    const SkinImage* piece = Image(image);
    const SIZE size = PieceSize(image);
    const int count = TileCount(from, limit, size.cx, inclusive);
    if (piece && count > 0)
        piece->DrawTiled(dc, RECT{from, y, from + count * size.cx, y + size.cy});
}

void TileDown(HDC dc, int image, int x, int from, int limit, bool inclusive)
{
    const SkinImage* piece = Image(image);
    const SIZE size = PieceSize(image);
    const int count = TileCount(from, limit, size.cy, inclusive);
    if (piece && count > 0)
        piece->DrawTiled(dc, RECT{x, from, x + size.cx, from + count * size.cy});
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

void StretchBandsDown(HDC dc, int image, const RECT& rect)
{
    const int step = PieceSize(image).cy;
    if (step <= 0)
        return;
    // Only the bands the DC can show, and one more on each side, are drawn: a
    // transparent control takes its background from a long page through a
    // DC of its own small size.
    int skipped = 0;
    int bottom = rect.bottom;
    RECT shown{};
    const int clip = GetClipBox(dc, &shown);
    if (clip == SIMPLEREGION || clip == COMPLEXREGION) {
        skipped = std::max(0, static_cast<int>(shown.top - rect.top) / step - 1);
        bottom = std::min(bottom, static_cast<int>(shown.bottom) + step);
    }
    for (int y = rect.top + skipped * step; y < bottom; y += step)
        StretchPiece(dc, image, RECT{rect.left, y, rect.right, y + step});
}

} // namespace ControlSkin
