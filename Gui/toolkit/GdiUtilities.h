#pragma once
#include <windows.h>

#include <vector>

// Plain GDI drawing with temporary objects: every function creates what it
// needs and deselects and deletes it before it returns.

// The colour value that means "no colour" in the toolkit's drawing calls.
constexpr COLORREF NoColor = static_cast<COLORREF>(-1);

// The bitmap's width and height; 0 x 0 for no bitmap.
SIZE BitmapSize(HBITMAP bitmap);

// Copies the whole bitmap at its natural size to (x, y). When either colour is
// not NoColor, pixels of colour `from` are first replaced by `to` in the
// bitmap itself (so later draws show the change too).
void DrawBitmap(HDC target, HBITMAP bitmap, int x, int y, COLORREF from = NoColor, COLORREF to = NoColor);

// A 32-bit top-down DIB section (bits receives its pixels when not null),
// the caller deletes it; null when it cannot be made. Unlike a compatible
// bitmap, selecting it into a DC does not ask the display's depth.
HBITMAP CreateDib32(int width, int height, void** bits);

// Replaces every pixel of exactly the colour `from` by `to`.
bool ReplaceBitmapColor(HBITMAP bitmap, COLORREF from, COLORREF to);

void ScreenToClientRect(HWND window, RECT* rect);
void ClientToScreenRect(HWND window, RECT* rect);

// A solid line of the width (0 = one pixel); the end point is not drawn.
void DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color, int width);

// The toolkit's one font recipe (negative height = character height in
// pixels); the caller deletes the font.
HFONT CreateUIFont(const char* face, int height, int weight);
// The LOGFONTA of that recipe.
LOGFONTA MakeUIFontRecord(const char* face, int height, int weight);

class DrawContext;
class UIWnd;

// Copies the whole bitmap into the destination rectangle, stretched
// (COLORONCOLOR); false when nothing could be copied.
bool StretchBitmap(HDC target, HBITMAP bitmap, const RECT* destination);
// The display's pixels of the rectangle clipped to the screen, as a new bitmap
// the caller deletes; null for an empty rectangle.
HBITMAP CaptureScreenRect(const RECT* screenRect);
// A DC of the whole display; the caller deletes it.
HDC CreateDisplayDC();

void DrawDottedLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color, int width);
void FillSolidRect(HDC dc, const RECT* rect, COLORREF color);
// Draws count one-pixel frames around the child, the first one pixel outside it.
void FrameChildWindow(DrawContext* context, UIWnd* parent, UIWnd* child, COLORREF color, int count);
// The same for windows that are not toolkit objects (a native edit child).
void FrameChildWindow(DrawContext* context, HWND parent, HWND child, COLORREF color, int count);

// Gradient directions.
namespace GradientDirection {
constexpr int TopToBottom = 1;
constexpr int BottomToTop = 2;
constexpr int LeftToRight = 3;
constexpr int RightToLeft = 4;
} // namespace GradientDirection

// One band of a stepped gradient.
struct GradientBand
{
    RECT rect;
    COLORREF color;
};
// Bands of one colour each, one colour step apart; the end colour itself is
// never painted.
void FillSteppedGradient(HDC dc, const RECT* rect, COLORREF from, COLORREF to, int direction);
// The bands that FillSteppedGradient paints, in order (at most 256).
std::vector<GradientBand> ComputeGradientBands(const RECT& rect, COLORREF from, COLORREF to, int direction);
// 1 plus the largest amount by which an end channel exceeds its start channel.
int CountGradientSteps(int r1, int g1, int b1, int r2, int g2, int b2);

// Where the page background takes its border images (ThemeImage indices)
// from: their sizes (0 x 0 for a missing image) and copies at natural size
// side by side over an area, from its top-left corner.
class BorderImageSource
{
public:
    virtual ~BorderImageSource() = default;
    virtual SIZE ImageSize(int image) const = 0;
    virtual void DrawTiled(HDC dc, int image, const RECT& area) const = 0;
};

// One border image repeated over an area that holds whole copies of it (a
// corner is an area of one copy); an edge's last copy may pass the client.
struct BorderTile
{
    int image;
    RECT area;
};
// The border tiles of a client rectangle in drawing order (edges, then
// corners). An image without width or height is not tiled.
std::vector<BorderTile> LayoutDialogBorder(const RECT& client, int style, const BorderImageSource& images);
// Paints the page background: the theme's fill, the border of images (the
// theme's own when no source is given) and the dotted grid in the theme's
// line colour.
void PaintDialogBackground(UIWnd* window, DrawContext* context, int style, const BorderImageSource* images = nullptr);

// Outline animations on the display, each outline drawn and drawn again to
// remove it (R2_NOTMERGEPEN).
void RollDownAnimation(int left, int top, int right, int bottom, COLORREF color);
void RollUpAnimation(int left, int top, int right, int bottom, COLORREF color);
// The pixel step of the moving edge: a fifteenth of the height, at least 5.
int RollStepSize(int top, int bottom);
// How many outlines an animation over the height draws.
int CountRollSteps(int top, int bottom);
// The four edges in the order top, right, bottom, left.
void XorRectOutline(HDC dc, const RECT* rect, COLORREF color);

// Text measurement on a DC of the application window (the screen without one).
int GetFontLineHeight(HFONT font);
int GetTextWidth(HFONT font, const char* text);
int GetTextWidthDC(HDC dc, const char* text, int length);
bool GetTextExtentDC(HDC dc, const char* text, int length, int* width, int* height);

// String table of the program's module.
int LoadResString(UINT id, char* buffer, int size);
// Loads into one shared buffer: the next call overwrites it.
const char* GetResString(UINT id);

DWORD GetTicks();
// Spins without pumping messages until ms have passed.
void BusyWait(DWORD ms);
