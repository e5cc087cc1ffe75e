/*
 * Collects GDI helpers for bitmaps, lines, gradients, dialog borders, text measuring and resource
 * strings. Work with several parts is split into a computing and a drawing step:
 * ComputeGradientBands and LayoutDialogBorder return plain rectangles, which FillSteppedGradient
 * and PaintDialogBackground then paint in order. Temporary GDI objects are held by owners declared
 * before the selections that use them, so the selections are destroyed first. Timing in the
 * outline animation and in BusyWait goes through GetTicks.
 */
#include "GdiUtilities.h"

#include "AppInstance.h"
#include "ClientDC.h"
#include "DisplayDC.h"
#include "DrawContext.h"
#include "GdiObject.h"
#include "MemoryDC.h"
#include "ObjectSelection.h"
#include "PlatformHooks.h"
#include "SourceDC.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UIWindowApp.h"
#include "UIWnd.h"

#include <utility>
#include <vector>

namespace {

// Destination where the mask is 0, the selected brush where it is 1.
constexpr DWORD RopDSPDxax = 0x00E20746;

// The loaded theme's skin images.
class ThemeBorderImages : public BorderImageSource
{
public:
    // An image the theme lacks reports 0 by 0, which LayoutDialogBorder leaves out. The index
    // itself is not checked, so it must be valid for theme.images.
    SIZE ImageSize(int image) const override
    {
        const SkinImage* skin = theme.images[image];
        return skin ? SIZE{skin->GetWidth(), skin->GetHeight()} : SIZE{0, 0};
    }
    void DrawTiled(HDC dc, int image, const RECT& area) const override
    {
        if (const SkinImage* skin = theme.images[image])
            skin->DrawTiled(dc, area);
    }
};

} // namespace

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info))
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

// Recolouring changes the bitmap itself, not just what is drawn, so later uses see the new colour
// too. It happens before the source DC is made because a bitmap can be selected into just one DC
// at a time. With both colours NoColor the pixels are left alone.
void DrawBitmap(HDC target, HBITMAP bitmap, int x, int y, COLORREF from, COLORREF to)
{
    if (!target || !bitmap)
        return;
    if (from != NoColor || to != NoColor)
        ReplaceBitmapColor(bitmap, from, to);
    const SourceDC source(target, bitmap);
    if (!source)
        return;
    const SIZE size = BitmapSize(bitmap);
    BitBlt(target, x, y, size.cx, size.cy, source.Get(), 0, 0, SRCCOPY);
}

HBITMAP CreateDib32(int width, int height, void** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down, so bits points at the top left
    // pixel. With width 10 a row takes 40 bytes, and pixel (x, y) starts at byte y * 40 + x * 4.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (bitmap && !pixels) {
        DeleteObject(bitmap);
        return nullptr;
    }
    // The pixels belong to the bitmap and vanish when it is deleted, so the pointer must not be
    // kept longer than the handle.
    if (bits)
        *bits = pixels;
    return bitmap;
}

// Works in two blits: the first marks the pixels equal to from in a monochrome mask, the second
// puts the brush colour where the mask is set. The bitmap is changed in place and must not be
// selected into another DC meanwhile. Equal colours succeed at once, even without a bitmap.
bool ReplaceBitmapColor(HBITMAP bitmap, COLORREF from, COLORREF to)
{
    if (from == to)
        return true;
    if (!bitmap)
        return false;
    const SIZE size = BitmapSize(bitmap);
    MemoryDC imageDC(nullptr);
    MemoryDC maskDC(nullptr);
    GdiBitmap mask(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    GdiBrush brush(CreateSolidBrush(to));
    if (!imageDC || !maskDC || !mask || !brush)
        return false;

    ObjectSelection imageSelection(imageDC.Get(), bitmap);
    ObjectSelection maskSelection(maskDC.Get(), mask.Get());
    // A blit into a monochrome bitmap gives 1 where the source equals its background colour.
    SetBkColor(imageDC.Get(), from);
    BitBlt(maskDC.Get(), 0, 0, size.cx, size.cy, imageDC.Get(), 0, 0, SRCCOPY);

    // Set mask bits arrive as this background colour, so it must be white to be all ones. The
    // operation computes D ^ (S & (P ^ D)): with D 0x12 and P 0x34, S 0xFF gives 0x34 and S 0
    // leaves 0x12.
    SetBkColor(imageDC.Get(), RGB(255, 255, 255));
    ObjectSelection brushSelection(imageDC.Get(), brush.Get());
    BitBlt(imageDC.Get(), 0, 0, size.cx, size.cy, maskDC.Get(), 0, 0, RopDSPDxax);
    return true;
}

// A RECT has the memory layout of two POINTs, left-top and right-bottom, so both corners are
// converted in one call. The null window stands for the screen.
void ScreenToClientRect(HWND window, RECT* rect)
{
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(rect), 2);
}

void ClientToScreenRect(HWND window, RECT* rect)
{
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(rect), 2);
}

// LineTo leaves out the end point: a one-pixel line from (0,0) to (5,0) colours x 0 to 4. The DC's
// current position is moved to the end and stays there.
void DrawLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color, int width)
{
    if (!dc)
        return;
    GdiPen pen(CreatePen(PS_SOLID, width, color));
    if (!pen)
        return;
    ObjectSelection selection(dc, pen.Get());
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

LOGFONTA MakeUIFontRecord(const char* face, int height, int weight)
{
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = 0x16;
    // lstrcpynA copies at most 31 characters and adds the terminator, so a longer face name is cut
    // rather than overrunning the record.
    if (face)
        lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return font;
}

// The caller owns the new font and deletes it with DeleteObject.
HFONT CreateUIFont(const char* face, int height, int weight)
{
    const LOGFONTA font = MakeUIFontRecord(face, height, weight);
    return CreateFontIndirectA(&font);
}

namespace {

// Grid lines every GridSpacing pixels from the area's corner, each a dot on
// every third pixel, the first three pixels in.
constexpr int GridSpacing = 20;
constexpr int GridDotStep = 3;

void DrawDottedGrid(HDC dc, const RECT& area, COLORREF color)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    // One blit through a mask of every dot: a fill per dot took thousands of
    // calls for a page.
    const int stride = (width + 15) / 16 * 2;  // monochrome rows end on a word
    // Zero bits mean no dot. For width 50 the stride is (50 + 15) / 16 * 2 = 8 bytes, enough for
    // 64 pixels.
    std::vector<BYTE> bits(static_cast<size_t>(stride) * static_cast<size_t>(height), 0);
    // The leftmost pixel is the highest bit of its byte: x 20 lands in byte 2 with mask 0x80 >> 4,
    // which is 0x08. Using OR keeps the neighbouring dots already set.
    const auto setDot = [&](int x, int y) { bits[static_cast<size_t>(y) * stride + x / 8] |= 0x80 >> (x % 8); };
    for (int x = GridSpacing; x < width; x += GridSpacing)
        for (int y = GridDotStep; y < height; y += GridDotStep)
            setDot(x, y);
    for (int y = GridSpacing; y < height; y += GridSpacing)
        for (int x = GridDotStep; x < width; x += GridDotStep)
            setDot(x, y);
    GdiBitmap mask(CreateBitmap(width, height, 1, 1, bits.data()));
    MemoryDC maskDC(dc);
    GdiBrush brush(CreateSolidBrush(color));
    if (!mask || !maskDC || !brush)
        return;
    ObjectSelection maskSelection(maskDC.Get(), mask.Get());
    // The brush goes into the target DC, not the mask's, because the raster operation takes its
    // pattern from the destination.
    ObjectSelection brushSelection(dc, brush.Get());
    // A monochrome source's set bits take the target's background colour:
    // white, so that the raster operation sees all ones there.
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, area.left, area.top, width, height, maskDC.Get(), 0, 0, RopDSPDxax);
    // The DC is the caller's, so both colours are put back for the text and blits that follow.
    SetBkColor(dc, back);
    SetTextColor(dc, text);
}

// Steps one edge of an outline through the area while the opposite edge stays fixed: the bottom
// edge moves down from top, or the top edge moves up from bottom. For top 0 and bottom 100 the
// step is 6 and the count 17, so going down the moving edge runs from 0 to 96. The calling thread
// is busy until the last step is done.
void AnimateOutline(int left, int top, int right, int bottom, COLORREF color, bool down)
{
    DisplayDC display;
    if (!display)
        return;
    const int previousMode = SetROP2(display.Get(), R2_NOTMERGEPEN);
    const int step = RollStepSize(top, bottom);
    const int count = CountRollSteps(top, bottom);
    DWORD removed = GetTicks();
    for (int i = 0; i < count; ++i) {
        const RECT outline =
            down ? RECT{left, top, right, top + i * step} : RECT{left, bottom - i * step, right, bottom};
        XorRectOutline(display.Get(), &outline, color);
        // Measured from the end of the previous step, so the time spent drawing counts towards the
        // 5 ticks.
        while (GetTicks() - removed < 5) {
        }
        XorRectOutline(display.Get(), &outline, color);
        removed = GetTicks();
    }
    SetROP2(display.Get(), previousMode);
}

int Red(COLORREF color)
{
    return GetRValue(color);
}

int Green(COLORREF color)
{
    return GetGValue(color);
}

int Blue(COLORREF color)
{
    return GetBValue(color);
}

} // namespace

// Fills the destination rectangle with the whole bitmap, whatever the proportions. COLORONCOLOR
// drops surplus rows and columns instead of merging their colours, and it remains the target's
// stretch mode after the call.
bool StretchBitmap(HDC target, HBITMAP bitmap, const RECT* destination)
{
    if (!target || !bitmap || !destination)
        return false;
    const SourceDC source(target, bitmap);
    if (!source)
        return false;
    // Both DCs use the same mapping mode for the blit, so source and destination sizes are read in
    // the same kind of units.
    const int sourceMode = SetMapMode(source.Get(), GetMapMode(target));
    const SIZE size = BitmapSize(bitmap);
    SetStretchBltMode(target, COLORONCOLOR);
    const bool drawn = StretchBlt(target, destination->left, destination->top, destination->right - destination->left,
                                  destination->bottom - destination->top, source.Get(), 0, 0, size.cx, size.cy,
                                  SRCCOPY) != 0;
    SetMapMode(source.Get(), sourceMode);
    return drawn;
}

// The caller owns this DC and frees it with DeleteDC; ReleaseDC is for DCs obtained from a window.
HDC CreateDisplayDC()
{
    return CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
}

HBITMAP CaptureScreenRect(const RECT* screenRect)
{
    if (!screenRect || IsRectEmpty(screenRect))
        return nullptr;
    DisplayDC display;
    if (!display)
        return nullptr;
    // Clipping can make the copy smaller than the request: on a 1920 by 1080 display, (-10, 20,
    // 2000, 500) becomes (0, 20, 1920, 500). A caller that places the copy must allow for the
    // moved corner.
    RECT area = *screenRect;
    area.left = area.left < 0 ? 0 : area.left;
    area.top = area.top < 0 ? 0 : area.top;
    const int screenWidth = GetDeviceCaps(display.Get(), HORZRES);
    const int screenHeight = GetDeviceCaps(display.Get(), VERTRES);
    area.right = area.right > screenWidth ? screenWidth : area.right;
    area.bottom = area.bottom > screenHeight ? screenHeight : area.bottom;
    // A rectangle wholly off the display turns empty or inverted through the clipping, and no
    // bitmap is made for it.
    if (IsRectEmpty(&area))
        return nullptr;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    GdiBitmap copy(CreateCompatibleBitmap(display.Get(), width, height));
    MemoryDC memory(display.Get());
    if (!copy || !memory)
        return nullptr;
    {
        // The inner block ends the selection before the bitmap is handed out, since a bitmap still
        // selected here could not be selected into the caller's DC.
        ObjectSelection selection(memory.Get(), copy.Get());
        if (!BitBlt(memory.Get(), 0, 0, width, height, display.Get(), area.left, area.top, SRCCOPY))
            return nullptr;
    }
    // Detach passes ownership to the caller, who deletes the bitmap; on the earlier returns copy
    // deletes it itself.
    return copy.Detach();
}

// Windows draws PS_DOT dotted for widths up to 1; a wider pen gives a solid line.
void DrawDottedLine(HDC dc, int x1, int y1, int x2, int y2, COLORREF color, int width)
{
    if (!dc)
        return;
    GdiPen pen(CreatePen(PS_DOT, width, color));
    if (!pen)
        return;
    ObjectSelection selection(dc, pen.Get());
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// The right and bottom edges are not filled, so rectangles that share an edge coordinate join
// without overlapping.
void FillSolidRect(HDC dc, const RECT* rect, COLORREF color)
{
    if (!dc || !rect)
        return;
    GdiBrush brush(CreateSolidBrush(color));
    if (brush)
        ::FillRect(dc, rect, brush.Get());
}

void FrameChildWindow(DrawContext* context, UIWnd* parent, UIWnd* child, COLORREF color, int count)
{
    if (parent && child)
        FrameChildWindow(context, parent->hwnd, child->hwnd, color, count);
}

void FrameChildWindow(DrawContext* context, HWND parent, HWND child, COLORREF color, int count)
{
    RECT rect{};
    if (!context || !parent || !child || !::GetWindowRect(child, &rect))
        return;
    // GetWindowRect answers in screen coordinates, while the frames are drawn in the parent's
    // client coordinates, so the context should draw on the parent's client area.
    ScreenToClientRect(parent, &rect);
    // Frames grow outwards and leave the child's own area alone: a child at (10, 10, 50, 30) with
    // count 2 gets (9, 9, 51, 31) and (8, 8, 52, 32). A count of 0 draws nothing.
    for (int i = 1; i <= count; ++i)
        context->FrameRectCoords(rect.left - i, rect.top - i, rect.right + i, rect.bottom + i, color);
}

// The largest rise among the three channels decides: from (10, 20, 30) to (40, 25, 30) the rises
// are 30, 5 and 0, giving 31. Falling channels add nothing, so the result is at least 1.
int CountGradientSteps(int r1, int g1, int b1, int r2, int g2, int b2)
{
    const int rise = MaxInt(MaxInt(r2 - r1, g2 - g1), b2 - b1);
    return 1 + MaxInt(rise, 0);
}

std::vector<GradientBand> ComputeGradientBands(const RECT& rect, COLORREF from, COLORREF to, int direction)
{
    std::vector<GradientBand> bands;
    // The range test relies on TopToBottom being the lowest direction constant and RightToLeft the
    // highest. Other values give no bands, so nothing is painted.
    if (direction < GradientDirection::TopToBottom || direction > GradientDirection::RightToLeft)
        return bands;
    const bool vertical = direction == GradientDirection::TopToBottom || direction == GradientDirection::BottomToTop;
    const bool backwards = direction == GradientDirection::BottomToTop || direction == GradientDirection::RightToLeft;
    const int start = vertical ? rect.top : rect.left;
    const int end = vertical ? rect.bottom : rect.right;

    int red = Red(from);
    int green = Green(from);
    int blue = Blue(from);
    int count = CountGradientSteps(red, green, blue, Red(to), Green(to), Blue(to));
    if (direction == GradientDirection::BottomToTop)
        --count;
    // BottomToTop can bring the count down to 0, which must not reach the division below.
    count = MaxInt(count, 1);
    // Kept as a fraction so that rounding does not add up: 100 pixels in 31 parts give 3.226 each,
    // with edges at 0, 3, 6, 9 and 12. One band's far edge and the next one's near edge truncate
    // the same sum, so they meet without a gap.
    const double bandSize = (end - start) / static_cast<double>(count);

    double position = backwards ? end : start;
    for (;;) {
        int nearEdge = static_cast<int>(position);
        int farEdge = static_cast<int>(backwards ? position - bandSize : position + bandSize);
        if (backwards) {
            farEdge = MaxInt(farEdge, start);
            // Going backwards the near edge has the larger coordinate; swapping keeps left below
            // right and top below bottom in the band's rectangle.
            std::swap(nearEdge, farEdge);
        } else {
            farEdge = MinInt(farEdge, end);
        }
        const RECT band = vertical ? RECT{rect.left, nearEdge, rect.right, farEdge}
                                   : RECT{nearEdge, rect.top, farEdge, rect.bottom};
        bands.push_back(GradientBand{band, RGB(red, green, blue)});

        red = MinInt(red + 1, Red(to));
        green = MinInt(green + 1, Green(to));
        blue = MinInt(blue + 1, Blue(to));
        // Tested after the band is stored, so equal start and end colours still give one band over
        // the whole rectangle.
        if (red == Red(to) && green == Green(to) && blue == Blue(to))
            break;
        position += backwards ? -bandSize : bandSize;
        if (backwards ? position < start - bandSize : position > end)
            break;
    }
    return bands;
}

void FillSteppedGradient(HDC dc, const RECT* rect, COLORREF from, COLORREF to, int direction)
{
    if (!dc || !rect)
        return;
    for (const GradientBand& band : ComputeGradientBands(*rect, from, to, direction))
        FillSolidRect(dc, &band.rect, band.color);
}

// Computes where the images go without drawing, so the layout depends on nothing but the client
// size, the style and the image sizes. The order of the tiles is the painting order.
std::vector<BorderTile> LayoutDialogBorder(const RECT& client, int style, const BorderImageSource& images)
{
    std::vector<BorderTile> tiles;
    // An image without a size would never advance: it is left out.
    const auto sizeOf = [&](int image, SIZE* size) {
        *size = images.ImageSize(image);
        return size->cx > 0 && size->cy > 0;
    };
    // Whole copies from the client's corner until one reaches the far edge.
    const auto copiesOver = [](int length, int step) { return length > 0 ? (length + step - 1) / step : 0; };
    // Edges on the far sides lie flush with the client's right or bottom.
    const auto tileAcross = [&](int image, bool atBottom) {
        SIZE size;
        const int copies = sizeOf(image, &size) ? copiesOver(client.right - client.left, size.cx) : 0;
        if (copies > 0) {
            const int y = atBottom ? client.bottom - size.cy : client.top;
            // The area holds whole copies and may pass the client's edge: a width of 100 with an
            // image 30 wide takes 4 copies and ends at 120.
            tiles.push_back(BorderTile{image, RECT{client.left, y, client.left + copies * size.cx, y + size.cy}});
        }
    };
    const auto tileDown = [&](int image, bool atRight) {
        SIZE size;
        const int copies = sizeOf(image, &size) ? copiesOver(client.bottom - client.top, size.cy) : 0;
        if (copies > 0) {
            const int x = atRight ? client.right - size.cx : client.left;
            tiles.push_back(BorderTile{image, RECT{x, client.top, x + size.cx, client.top + copies * size.cy}});
        }
    };
    // Edges come before corners because they run the full length of each side, and the corners
    // must cover their ends.
    tileAcross(ThemeImage::WpTop, false);
    tileDown(ThemeImage::WpLeft, false);
    tileDown(ThemeImage::WpRight, true);
    tileAcross(ThemeImage::WpBottom, true);

    const auto corner = [&](int image, bool right, bool bottom) {
        SIZE size;
        if (sizeOf(image, &size)) {
            const int x = right ? client.right - size.cx : client.left;
            const int y = bottom ? client.bottom - size.cy : client.top;
            tiles.push_back(BorderTile{image, RECT{x, y, x + size.cx, y + size.cy}});
        }
    };
    // Style 1 changes just the two top corners; the edges and bottom corners are the same for
    // every style.
    corner(style == 1 ? ThemeImage::PnLeftTop : ThemeImage::WpLeftTop, false, false);
    corner(style == 1 ? ThemeImage::PnRightTop : ThemeImage::WpRightTop, true, false);
    corner(ThemeImage::WpRightBottom, true, true);
    corner(ThemeImage::WpLeftBottom, false, true);
    return tiles;
}

void PaintDialogBackground(UIWnd* window, DrawContext* context, int style, const BorderImageSource* images)
{
    RECT client{};
    if (!window || !context || !context->hdc || !window->GetClientRect(&client))
        return;
    context->FillRect(&client, theme.drawParentBack);
    // Declared outside the if so that the images pointer stays valid through the loop below.
    const ThemeBorderImages themeImages;
    if (!images)
        images = &themeImages;
    for (const BorderTile& tile : LayoutDialogBorder(client, style, *images))
        images->DrawTiled(context->hdc, tile.image, tile.area);
    // The grid is painted last, over the background and border. With the area one pixel in, the
    // first vertical line lies 21 pixels from the client's left edge.
    RECT inner = client;
    InflateRect(&inner, -1, -1);
    DrawDottedGrid(context->hdc, inner, theme.drawParentLine);
}

// A fifteenth of the height, but at least 5 pixels, so low areas take fewer steps: height 300
// gives 20, height 40 gives 5.
int RollStepSize(int top, int bottom)
{
    return MaxInt((bottom - top) / 15, 5);
}

int CountRollSteps(int top, int bottom)
{
    if (bottom <= top)
        return 0;
    const int step = RollStepSize(top, bottom);
    // Rounds up so that a remainder gets its own step: height 100 with step 6 gives 105 / 6 = 17.
    return (bottom - top + step - 1) / step;
}

void RollDownAnimation(int left, int top, int right, int bottom, COLORREF color)
{
    AnimateOutline(left, top, right, bottom, color, true);
}

void RollUpAnimation(int left, int top, int right, int bottom, COLORREF color)
{
    AnimateOutline(left, top, right, bottom, color, false);
}

// Sets no raster operation itself: how the lines mix with the picture depends on the mode the
// caller selected with SetROP2. The lines run round in one direction, each starting at the point
// the previous one left out, so in an ordinary rectangle no corner is drawn twice.
void XorRectOutline(HDC dc, const RECT* rect, COLORREF color)
{
    if (!rect)
        return;
    DrawLine(dc, rect->left, rect->top, rect->right, rect->top, color, 0);
    DrawLine(dc, rect->right, rect->top, rect->right, rect->bottom, color, 0);
    DrawLine(dc, rect->right, rect->bottom, rect->left, rect->bottom, color, 0);
    DrawLine(dc, rect->left, rect->bottom, rect->left, rect->top, color, 0);
}

int GetFontLineHeight(HFONT font)
{
    ClientDC dc(GetAppWindowHandle());
    if (!dc)
        return 0;
    // The metrics describe the font currently selected, so this must come before they are read.
    // The result includes the extra spacing the font asks for between lines.
    ObjectSelection selection(dc.Get(), font);
    TEXTMETRICA metrics{};
    if (!GetTextMetricsA(dc.Get(), &metrics))
        return 0;
    return metrics.tmHeight + metrics.tmExternalLeading;
}

int GetTextWidth(HFONT font, const char* text)
{
    ClientDC dc(GetAppWindowHandle());
    if (!dc || !text)
        return 0;
    ObjectSelection selection(dc.Get(), font);
    return GetTextWidthDC(dc.Get(), text, lstrlenA(text));
}

// A width of 0 can mean empty text or a failed measurement; GetTextExtentDC tells the two apart.
int GetTextWidthDC(HDC dc, const char* text, int length)
{
    int width = 0;
    return GetTextExtentDC(dc, text, length, &width, nullptr) ? width : 0;
}

// Either output may be null when it is not wanted. On failure neither is written, so the caller's
// values stay as they were.
bool GetTextExtentDC(HDC dc, const char* text, int length, int* width, int* height)
{
    SIZE extent{};
    if (!dc || !text || !GetTextExtentPoint32A(dc, text, length, &extent))
        return false;
    if (width)
        *width = extent.cx;
    if (height)
        *height = extent.cy;
    return true;
}

// Text that does not fit is cut to size - 1 characters and still terminated. On a missing string
// the buffer becomes "", so it can be used without checking the result.
int LoadResString(UINT id, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    const int length = LoadStringA(appInstance, id, buffer, size);
    if (length <= 0) {
        buffer[0] = '\0';
        return 0;
    }
    return length;
}

// Each call overwrites the same buffer, so copy the text before asking for another string, and do
// not call this from several threads at once. Text is cut at 1999 characters.
const char* GetResString(UINT id)
{
    static char text[2000];
    LoadResString(id, text, sizeof(text));
    return text;
}

DWORD GetTicks()
{
    return PlatformHooks::tickCount();
}

// Unsigned subtraction keeps the wait right when the counter wraps: from 0xFFFFFFF0 to 0x10 the
// difference is 32. The loop never yields or handles messages, so it suits short waits.
void BusyWait(DWORD ms)
{
    const DWORD start = GetTicks();
    while (GetTicks() - start < ms) {
    }
}
