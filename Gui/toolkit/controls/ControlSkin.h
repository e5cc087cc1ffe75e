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

} // namespace ControlSkin
