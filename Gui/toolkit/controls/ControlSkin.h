#pragma once
#include <windows.h>

// How the skinned controls place the theme's skin pieces (theme.images by
// ThemeImage index). Every control draws its pieces through here. A piece
// the theme lacks has size 0 x 0 and draws nothing.
namespace ControlSkin {

// The natural size of a theme image.
SIZE PieceSize(int image);
// Draws a theme image at its natural size with its top-left corner at (x, y).
void DrawPiece(HDC dc, int image, int x, int y);
// Draws the image stretched over the rectangle.
void StretchPiece(HDC dc, int image, const RECT& rect);
// Draws the image repeatedly along x from `from`, in steps of its width,
// while the next tile's left edge is below `limit` (`inclusive`: at most
// `limit`). An image without width draws nothing.
void TileAcross(HDC dc, int image, int from, int y, int limit, bool inclusive = false);
// The same along y.
void TileDown(HDC dc, int image, int x, int from, int limit, bool inclusive = false);
// Covers the rectangle from its top down with bands one image high, each the
// image stretched across the rectangle's width.
void StretchBandsDown(HDC dc, int image, const RECT& rect);

// The three pieces of a combo face: the middle one tiled from 3 pixels
// inside the left edge while it starts at most 20 pixels before the right
// edge, the left piece over its start and the right piece (the arrow) flush
// with the right edge.
struct ComboFacePieces
{
    int left;
    int middle;
    int right;
};
// False, with nothing drawn, when the middle piece has no width.
bool DrawComboFace(HDC dc, const ComboFacePieces& pieces, const RECT& rect);
// Where a combo face's text may go: between the inset from the left edge and
// the arrow.
constexpr int ComboTextInset = 5;
constexpr int ComboArrowWidth = 20;

} // namespace ControlSkin
