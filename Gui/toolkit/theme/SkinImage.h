#pragma once
#include "GdiObject.h"
#include <windows.h>
#include <gdiplus.h>

#include "GdiUtilities.h"

#include <array>
#include <memory>
#include <string>

// How a skin image is drawn.
enum class SkinDrawMode : int
{
    // GDI+ DrawImage with the picture's alpha.
    Blend = 1,
    // A GDI bitmap over black copied with StretchBlt: alpha is lost.
    Opaque = 2,
};

// Which colour loading makes transparent.
enum class ColorKeyMode : int
{
    None = 1,
    // The theme's key colour, ThemeResources::keyColor.
    ThemeKey = 2,
    // The key colour the caller gives.
    Custom = 3,
};

// One picture of the skin, loaded from the theme folder. Pixels are compared
// by red, green and blue only; NoColor as a key matches no pixel. An empty
// image (nothing loaded) draws nothing and has size 0 x 0. GDI+ must run for
// as long as the image holds a picture. An image constructed from a file
// decodes it at the first need of its pixels or size: the theme makes every
// skin piece at start, and most of them are not shown then.
class SkinImage
{
public:
    SkinImage() = default;
    SkinImage(const char* file, ColorKeyMode keyMode, COLORREF key);
    // An Opaque image is loaded without a key whatever the arguments say.
    SkinImage(SkinDrawMode mode, const char* file, ColorKeyMode keyMode, COLORREF key);
    ~SkinImage();
    SkinImage(const SkinImage&) = delete;
    SkinImage& operator=(const SkinImage&) = delete;

    // Replaces the picture by the file of that name in the theme folder
    // ("UI\Theme\Tn\" below the program folder; never the current folder) and
    // makes the key colour transparent. 1 when a picture was loaded; 0 leaves
    // the image empty.
    int Load(const char* file, ColorKeyMode keyMode, COLORREF key);

    // Every pixel of the key's colour gets alpha 0; the key is kept for the
    // passes below even when nothing matched. 1 when a pixel changed.
    int MakeKeyTransparent(COLORREF key);
    // Every pixel not of the key's colour gets the alpha. 1 when a pixel changed.
    int SetAlpha(BYTE alpha);
    // Every pixel not of the key's colour turns grey (0.30 R + 0.59 G +
    // 0.11 B, truncated), alpha kept. 1 when a pixel changed.
    int MakeGrayscale();

    // -1 as width or height takes the picture's own. 1 when drawn; 0 when
    // empty or drawing failed.
    int Draw(HDC dc, int x, int y, int width = -1, int height = -1) const;
    int DrawInRect(HDC dc, const RECT* rect) const;
    // Repeats the picture at its own size across the rectangle from its
    // top-left corner, the last copies cut at the edges, in one fill: the
    // same pixels as a row of Draw calls at a fraction of their cost (a bar's
    // one-pixel middle piece would take a call per pixel). Blended always.
    int DrawTiled(HDC dc, const RECT& rect) const;
    // A size drawn a second time gets a copy prepared for it, so that its
    // repaints are one GDI blend (a resize that meets every size once makes
    // none). At most this many sizes are remembered, the longest unused
    // replaced.
    static constexpr size_t PreparedCopyCount = 4;

    int GetWidth() const;
    int GetHeight() const;
    bool IsLoaded() const { return Picture() != nullptr; }
    SkinDrawMode GetDrawMode() const { return drawMode_; }
    COLORREF GetKeyColor() const;

private:
    // How a prepared copy was made from the picture.
    enum class Preparation
    {
        Stretched,
        Tiled,
    };
    // The picture made for one size, premultiplied, for GDI's AlphaBlend;
    // no bitmap while the size was drawn once only.
    struct PreparedCopy
    {
        Preparation preparation = Preparation::Stretched;
        int width = 0;
        int height = 0;
        GdiBitmap bitmap;
        unsigned lastUse = 0;
    };

    void Clear();
    void DropCopies();
    // Remembers the file to decode at the first need of the picture.
    void Defer(const char* file, ColorKeyMode keyMode, COLORREF key);
    // The picture, decoded first when it was deferred; null when empty.
    Gdiplus::Bitmap* Picture() const;
    int LoadPath(const char* path, ColorKeyMode keyMode, COLORREF key) const;
    // Calls change(pixel) for every pixel (32-bit ARGB) and writes the
    // changed ones back; 1 when any changed.
    template <typename Change>
    int ChangePixels(Change change);
    int DrawBlended(HDC dc, int x, int y, int width, int height) const;
    bool BlendAtOwnSize(HDC dc, int x, int y) const;
    // Blends the copy prepared for the size, making it first when there is
    // none; false when it cannot be made (the caller then draws through GDI+).
    bool BlendPrepared(HDC dc, Preparation preparation, int x, int y, int width, int height) const;
    PreparedCopy* FindPrepared(Preparation preparation, int width, int height) const;
    HBITMAP Prepare(PreparedCopy& slot) const;
    // Draws the picture at the size onto graphics from its origin, as a
    // draw of that preparation would onto a DC.
    bool DrawPrepared(Gdiplus::Graphics& graphics, Preparation preparation, int width, int height) const;
    bool DrawStretched(Gdiplus::Graphics& graphics, int x, int y, int width, int height) const;
    bool FillTiled(Gdiplus::Graphics& graphics, const RECT& rect) const;
    // A picture without transparent pixels tiles through GDI at any size.
    bool FillOpaqueTiled(HDC dc, const RECT& rect) const;
    bool IsWhollyOpaque() const;
    const GdiBitmap* OpaqueCopy() const;
    int DrawOpaque(HDC dc, int x, int y, int width, int height) const;

    mutable std::unique_ptr<Gdiplus::Bitmap> bitmap_;
    // The path, key mode and key of a file not decoded yet; empty path when
    // none waits.
    mutable std::string deferredPath_;
    ColorKeyMode deferredKeyMode_ = ColorKeyMode::None;
    COLORREF deferredKey_ = NoColor;
    // The picture as a GDI bitmap for opaque draws, made at the first one
    // (a conversion per draw cost more than the draw itself); let go whenever
    // the pixels change.
    mutable GdiBitmap opaqueCopy_;
    // The picture premultiplied, for blending at its own size through GDI,
    // made at the first such draw; let go whenever the pixels change.
    mutable GdiBitmap blendCopy_;
    // Copies for stretched and tiled draws at the sizes drawn lately; let go
    // whenever the pixels change.
    mutable std::array<PreparedCopy, PreparedCopyCount> preparedCopies_;
    mutable unsigned useClock_ = 0;
    // -1 until known, then whether every pixel has full alpha.
    mutable int whollyOpaque_ = -1;
    mutable COLORREF keyColor_ = NoColor;
    SkinDrawMode drawMode_ = SkinDrawMode::Blend;
};
