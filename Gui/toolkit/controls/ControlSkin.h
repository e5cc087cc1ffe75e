#pragma once
#include <windows.h>

// How the skinned controls take their look from the theme: its colours by
// key, its skin pieces by image index and the fixed metrics the controls are
// laid out with. Every control draws through here, so that the pieces are
// placed the same way everywhere.
namespace ControlSkin {

// The fixed metrics of the theme, in pixels.
constexpr int MinThumbLength = 20;
constexpr int VertScrollArrowHeight = 18;
constexpr int HorzScrollArrowWidth = 18;
constexpr int VertScrollBarWidth = 18;
constexpr int HorzScrollBarHeight = 18;
constexpr BYTE TrackShadeAlpha = 15;
constexpr int ScaleThumbWidth = 12;
constexpr int SideBarHeaderHeight = 20;

// A theme colour by its key ("uiResource.buttonText", ...).
COLORREF Color(const char* key);

// A theme font face by its key ("uiResource.szFontNormal", ...).
const char* FontFace(const char* key);

// The natural size of a theme image; 0 x 0 when the theme has none.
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

} // namespace ControlSkin
