/*
 * Holds one picture as 32-bit ARGB and draws it either opaque through GDI or blended, where GDI
 * copies are tried before GDI+. A constructor only records a path; Picture() decodes it at the
 * first need, so helpers that use bitmap_ directly rely on a caller that went through Picture().
 * Pixel edits share one route, ChangePixels, which drops the copies derived from the old pixels.
 * Const draws decode and fill those copies lazily through mutable members, without a lock, so
 * calls on one image must not overlap.
 */
#include "SkinImage.h"

#include "ArgbBitmapFile.h"
#include "FileFunctions.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "SourceDC.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"

#include <utility>

namespace {

// The byte positions of a 32-bit ARGB pixel.
constexpr int AlphaShift = 24;
constexpr int RedShift = 16;
constexpr int GreenShift = 8;
constexpr int BlueShift = 0;
constexpr Gdiplus::ARGB AlphaMask = 0xFF000000u;

// COLORREF keeps red in its lowest byte and ARGB keeps blue there, so the two cannot be compared
// directly: 0xFF112233 becomes 0x00332211. Alpha is left out, so a key matches at any
// transparency.
COLORREF ColorOf(Gdiplus::ARGB pixel)
{
    return RGB((pixel >> RedShift) & 0xFF, (pixel >> GreenShift) & 0xFF,
               (pixel >> BlueShift) & 0xFF);
}

// The colour bits survive even at alpha 0: 0xFF336699 with alpha 0 is 0x00336699. That lets later
// passes still recognise a key pixel that was made transparent.
Gdiplus::ARGB WithAlpha(Gdiplus::ARGB pixel, BYTE alpha)
{
    return (pixel & ~AlphaMask) | (static_cast<Gdiplus::ARGB>(alpha) << AlphaShift);
}

// Writes change(pixel) over every pixel (32-bit ARGB); whether any changed.
template <typename Change>
bool RewritePixels(Gdiplus::Bitmap* bitmap, Change change)
{
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(bitmap->GetWidth()), static_cast<INT>(bitmap->GetHeight()));
    Gdiplus::BitmapData data{};
    // Locking as non-premultiplied ARGB gives change() the plain colour values whatever the alpha.
    // A failed lock reports false, just as an unchanged picture does.
    if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB,
                         &data) != Gdiplus::Ok)
        return false;
    bool changed = false;
    for (UINT y = 0; y < data.Height; ++y) {
        // Stride is the distance in bytes between rows, so the step is taken on a byte pointer
        // before the cast to pixels.
        auto* row = reinterpret_cast<Gdiplus::ARGB*>(static_cast<BYTE*>(data.Scan0) + y * data.Stride);
        for (UINT x = 0; x < data.Width; ++x) {
            const Gdiplus::ARGB changedPixel = change(row[x]);
            if (changedPixel != row[x]) {
                row[x] = changedPixel;
                changed = true;
            }
        }
    }
    // The lock may have handed out a converted buffer; unlocking is what writes it back to the
    // bitmap.
    bitmap->UnlockBits(&data);
    return changed;
}

// The change that makes the key's pixels transparent.
auto KeyedOut(COLORREF key)
{
    // A key pixel that already has alpha 0 comes back identical, so a second pass with the same
    // key reports no change.
    return [key](Gdiplus::ARGB pixel) { return ColorOf(pixel) == key ? WithAlpha(pixel, 0) : pixel; };
}

// A copy larger than this is not kept: its memory would outweigh the
// draw it saves.
constexpr long long MaxPreparedPixels = 1LL << 21;

// The picture's pixels premultiplied in a top-down 32-bit DIB, as GDI's
// AlphaBlend takes them.
GdiBitmap PremultipliedCopy(Gdiplus::Bitmap& picture)
{
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    void* bits = nullptr;
    // Top row first, as GDI+ gives the rows.
    GdiBitmap copy(CreateDib32(width, height, &bits));
    if (!copy)
        return GdiBitmap();
    const Gdiplus::Rect whole(0, 0, width, height);
    Gdiplus::BitmapData data{};
    data.Width = static_cast<UINT>(width);
    data.Height = static_cast<UINT>(height);
    // Four bytes a pixel always end on a 32-bit boundary, so the DIB rows need no padding: a width
    // of 3 gives a stride of 12.
    data.Stride = width * 4;
    data.PixelFormat = PixelFormat32bppPARGB;
    data.Scan0 = bits;
    // The caller's buffer receives the premultiplied pixels.
    if (picture.LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                         PixelFormat32bppPARGB, &data) != Gdiplus::Ok)
        return GdiBitmap();
    picture.UnlockBits(&data);
    // Flushes batched GDI work on this thread, as GDI asks for where a DIB's memory is also
    // accessed directly.
    GdiFlush();
    return copy;
}

// Source and target have the same size, so AlphaBlend never stretches here. The constant alpha of
// 255 leaves the per-pixel alpha as the only one at work.
bool BlendCopy(HDC dc, HBITMAP copy, int x, int y, int width, int height)
{
    const SourceDC source(dc, copy);
    if (!source)
        return false;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return AlphaBlend(dc, x, y, width, height, source.Get(), 0, 0, width, height, blend) != FALSE;
}

} // namespace

SkinImage::SkinImage(const char* file, ColorKeyMode keyMode, COLORREF key)
{
    Defer(file, keyMode, key);
}

SkinImage::SkinImage(SkinDrawMode mode, const char* file, ColorKeyMode keyMode, COLORREF key) : drawMode_(mode)
{
    Defer(file, mode == SkinDrawMode::Opaque ? ColorKeyMode::None : keyMode, key);
}

SkinImage::~SkinImage() = default;

// Load and Defer both begin here, so a failure after it leaves an empty image and not the previous
// picture. The draw mode stays, as it belongs to the image and not to the file.
void SkinImage::Clear()
{
    DropCopies();
    bitmap_.reset();
    deferredPath_.clear();
    keyColor_ = NoColor;
}

// Everything derived from the pixels goes together. A fresh PreparedCopy has lastUse 0, which
// marks its slot as free, and -1 makes the opacity scan run again, since an edit may have changed
// alpha.
void SkinImage::DropCopies()
{
    opaqueCopy_.Reset();
    blendCopy_.Reset();
    for (PreparedCopy& copy : preparedCopies_)
        copy = PreparedCopy();
    whollyOpaque_ = -1;
}

// Decodes at once, unlike the constructors, so the result tells whether the file could be read.
int SkinImage::Load(const char* file, ColorKeyMode keyMode, COLORREF key)
{
    Clear();
    char path[MAX_PATH];
    if (!file || !GetThemeFilePath(file, path))
        return 0;
    return LoadPath(path, keyMode, key);
}

// Only the path is resolved here; the file is not opened. A missing or broken file therefore shows
// up later, as a null Picture().
void SkinImage::Defer(const char* file, ColorKeyMode keyMode, COLORREF key)
{
    Clear();
    char path[MAX_PATH];
    if (!file || !GetThemeFilePath(file, path))
        return;
    deferredPath_ = path;
    // The theme's key as it is now, as an immediate load would have taken it.
    deferredKeyMode_ = keyMode == ColorKeyMode::ThemeKey ? ColorKeyMode::Custom : keyMode;
    deferredKey_ = keyMode == ColorKeyMode::ThemeKey ? theme.keyColor : key;
}

Gdiplus::Bitmap* SkinImage::Picture() const
{
    if (!deferredPath_.empty()) {
        // The path is taken out before decoding, so each deferred file gets one attempt: a failed
        // decode leaves the image empty and is not repeated at every draw or size query.
        const std::string path = std::move(deferredPath_);
        deferredPath_.clear();
        LoadPath(path.c_str(), deferredKeyMode_, deferredKey_);
    }
    return bitmap_.get();
}

// Const because Picture() calls it from const methods. It relies on Clear() having run earlier:
// without a key mode keyColor_ is not written and must already be NoColor.
int SkinImage::LoadPath(const char* path, ColorKeyMode keyMode, COLORREF key) const
{
    if (FileExists(path) != FileAnswer::Yes)
        return 0;
    bitmap_ = LoadArgbBitmap(path);
    if (!bitmap_)
        return 0;
    // Fresh from the file: no copy of the pixels exists yet to drop.
    if (keyMode != ColorKeyMode::None) {
        keyColor_ = keyMode == ColorKeyMode::ThemeKey ? theme.keyColor : key;
        RewritePixels(bitmap_.get(), KeyedOut(keyColor_));
    }
    return 1;
}

template <typename Change>
int SkinImage::ChangePixels(Change change)
{
    // Picture() comes first so that a deferred file is decoded before its pixels are edited. If
    // nothing changed, the copies still match and are kept.
    if (!Picture() || !RewritePixels(bitmap_.get(), change))
        return 0;
    DropCopies();
    return 1;
}

int SkinImage::MakeKeyTransparent(COLORREF key)
{
    const int changed = ChangePixels(KeyedOut(key));
    // Set after ChangePixels, because that call may decode a deferred file, and LoadPath would
    // then overwrite the new key with the file's own.
    keyColor_ = key;
    return changed;
}

int SkinImage::SetAlpha(BYTE alpha)
{
    // GetKeyColor() decodes a deferred file first; reading keyColor_ directly could yield NoColor,
    // and the alpha would then also be given to the key's pixels.
    const COLORREF key = GetKeyColor();
    return ChangePixels([key, alpha](Gdiplus::ARGB pixel) {
        return ColorOf(pixel) == key ? pixel : WithAlpha(pixel, alpha);
    });
}

int SkinImage::MakeGrayscale()
{
    const COLORREF key = GetKeyColor();
    return ChangePixels([key](Gdiplus::ARGB pixel) {
        const COLORREF color = ColorOf(pixel);
        if (color == key)
            return pixel;
        // Integer weights in hundredths give the truncated 0.30 R + 0.59 G + 0.11 B.
        const auto grey = static_cast<Gdiplus::ARGB>(
            (30 * GetRValue(color) + 59 * GetGValue(color) + 11 * GetBValue(color)) / 100);
        // The weights add up to 100, so grey stays within 0..255 and cannot spill into a
        // neighbouring channel. For 200, 100, 50 the sum is 6000 + 5900 + 550 = 12450, which gives
        // 124.
        return (pixel & AlphaMask) | (grey << RedShift) |
               (grey << GreenShift) | (grey << BlueShift);
    });
}

int SkinImage::Draw(HDC dc, int x, int y, int width, int height) const
{
    if (!Picture() || !dc)
        return 0;
    if (width == -1)
        width = GetWidth();
    if (height == -1)
        height = GetHeight();
    return drawMode_ == SkinDrawMode::Opaque ? DrawOpaque(dc, x, y, width, height)
                                             : DrawBlended(dc, x, y, width, height);
}

int SkinImage::DrawInRect(HDC dc, const RECT* rect) const
{
    if (!rect)
        return 0;
    return Draw(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

// Tries three ways in order of cost: a GDI pattern brush for a picture with no transparency, a
// prepared copy of the whole tiled area, then a GDI+ texture brush. Each failure falls through to
// the next.
int SkinImage::DrawTiled(HDC dc, const RECT& rect) const
{
    if (!Picture() || !dc)
        return 0;
    if (IsWhollyOpaque() && FillOpaqueTiled(dc, rect))
        return 1;
    if (BlendPrepared(dc, Preparation::Tiled, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top))
        return 1;
    Gdiplus::Graphics graphics(dc);
    return graphics.GetLastStatus() == Gdiplus::Ok && FillTiled(graphics, rect) ? 1 : 0;
}

bool SkinImage::IsWhollyOpaque() const
{
    if (whollyOpaque_ >= 0)
        return whollyOpaque_ == 1;
    const Gdiplus::Rect whole(0, 0, GetWidth(), GetHeight());
    Gdiplus::BitmapData data{};
    // A failed lock leaves whollyOpaque_ at -1, so the answer is not remembered and the next call
    // scans again.
    if (bitmap_->LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return false;
    whollyOpaque_ = 1;
    // Both loops also test the flag, so the scan stops at the first pixel whose alpha is below
    // 255.
    for (UINT y = 0; y < data.Height && whollyOpaque_; ++y) {
        const auto* row = reinterpret_cast<const Gdiplus::ARGB*>(static_cast<const BYTE*>(data.Scan0) + y * data.Stride);
        for (UINT x = 0; x < data.Width && whollyOpaque_; ++x)
            if ((row[x] & AlphaMask) != AlphaMask)
                whollyOpaque_ = 0;
    }
    bitmap_->UnlockBits(&data);
    return whollyOpaque_ == 1;
}

bool SkinImage::FillOpaqueTiled(HDC dc, const RECT& rect) const
{
    const GdiBitmap* copy = OpaqueCopy();
    if (!copy)
        return false;
    GdiBrush pattern(CreatePatternBrush(copy->Get()));
    if (!pattern)
        return false;
    // The pattern starts at the rectangle's corner; brush origins are in
    // device units.
    POINT origin{rect.left, rect.top};
    // FillRect takes logical units but the brush origin device units. With a viewport origin of
    // 10, 20 and no scaling, a corner at 5, 0 becomes 15, 20.
    LPtoDP(dc, &origin, 1);
    POINT previous{};
    if (!SetBrushOrgEx(dc, origin.x, origin.y, &previous))
        return false;
    const bool filled = FillRect(dc, &rect, pattern.Get()) != 0;
    // The DC belongs to the caller, so its brush origin is put back whether or not the fill
    // succeeded.
    SetBrushOrgEx(dc, previous.x, previous.y, nullptr);
    return filled;
}

bool SkinImage::FillTiled(Gdiplus::Graphics& graphics, const RECT& rect) const
{
    Gdiplus::TextureBrush brush(bitmap_.get(), Gdiplus::WrapModeTile);
    if (brush.GetLastStatus() != Gdiplus::Ok)
        return false;
    // The texture starts at the rectangle's corner, not at the DC's origin.
    brush.TranslateTransform(static_cast<Gdiplus::REAL>(rect.left), static_cast<Gdiplus::REAL>(rect.top));
    return graphics.FillRectangle(&brush, static_cast<INT>(rect.left), static_cast<INT>(rect.top),
                                  static_cast<INT>(rect.right - rect.left),
                                  static_cast<INT>(rect.bottom - rect.top)) == Gdiplus::Ok;
}

int SkinImage::DrawBlended(HDC dc, int x, int y, int width, int height) const
{
    // A graphics object per draw costs more than most pieces' pixels: at its
    // own size the picture is blended by GDI from a premultiplied copy, at
    // another from a copy made at that size.
    if (width == GetWidth() && height == GetHeight() && BlendAtOwnSize(dc, x, y))
        return 1;
    if (BlendPrepared(dc, Preparation::Stretched, x, y, width, height))
        return 1;
    Gdiplus::Graphics graphics(dc);
    return graphics.GetLastStatus() == Gdiplus::Ok && DrawStretched(graphics, x, y, width, height) ? 1 : 0;
}

bool SkinImage::DrawStretched(Gdiplus::Graphics& graphics, int x, int y, int width, int height) const
{
    // Interpolation near the edges samples beyond the picture: mirroring it
    // there keeps a stretched piece solid to its ends instead of fading out.
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    const INT sourceWidth = static_cast<INT>(bitmap_->GetWidth());
    const INT sourceHeight = static_cast<INT>(bitmap_->GetHeight());
    return graphics.DrawImage(bitmap_.get(), Gdiplus::Rect(x, y, width, height), 0, 0, sourceWidth, sourceHeight,
                              Gdiplus::UnitPixel, &attributes) == Gdiplus::Ok;
}

// The copy is made at the first draw and reused until DropCopies(). If it cannot be made it stays
// empty, and DrawBlended goes on to its other ways.
bool SkinImage::BlendAtOwnSize(HDC dc, int x, int y) const
{
    if (!blendCopy_)
        blendCopy_ = PremultipliedCopy(*bitmap_);
    return blendCopy_ && BlendCopy(dc, blendCopy_.Get(), x, y, GetWidth(), GetHeight());
}

bool SkinImage::BlendPrepared(HDC dc, Preparation preparation, int x, int y, int width, int height) const
{
    // The product is widened before multiplying so that large sizes cannot overflow int. The limit
    // is 2097152 pixels: 1920 x 1080 (2073600) is prepared, 1920 x 1200 (2304000) is left to GDI+.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > MaxPreparedPixels)
        return false;
    PreparedCopy* copy = FindPrepared(preparation, width, height);
    if (!copy) {
        // The first draw at a size only marks it: a resize meets most sizes once.
        PreparedCopy* slot = &preparedCopies_[0];
        // Free slots have lastUse 0, below any used one, so they are taken before the longest
        // unused size is replaced.
        for (PreparedCopy& candidate : preparedCopies_)
            if (candidate.lastUse < slot->lastUse)
                slot = &candidate;
        *slot = PreparedCopy{preparation, width, height, GdiBitmap(), ++useClock_};
        return false;
    }
    // A marked slot without a bitmap means this is a repeat of the size, so the copy is made now.
    // Should Prepare fail, the slot stays marked and the next draw tries again.
    HBITMAP bitmap = copy->bitmap ? copy->bitmap.Get() : Prepare(*copy);
    return bitmap && BlendCopy(dc, bitmap, x, y, width, height);
}

SkinImage::PreparedCopy* SkinImage::FindPrepared(Preparation preparation, int width, int height) const
{
    for (PreparedCopy& copy : preparedCopies_) {
        // Testing lastUse keeps a free slot from matching. The hit is stamped with a new clock
        // value, so a size in regular use is not the one replaced.
        if (copy.lastUse && copy.preparation == preparation && copy.width == width && copy.height == height) {
            copy.lastUse = ++useClock_;
            return &copy;
        }
    }
    return nullptr;
}

HBITMAP SkinImage::Prepare(PreparedCopy& slot) const
{
    // GDI+ draws the picture as it would onto a DC, but onto transparent
    // pixels of its own, so that blending them later gives the same result.
    Gdiplus::Bitmap picture(slot.width, slot.height, PixelFormat32bppARGB);
    if (picture.GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    {
        // The inner scope ends the graphics object before PremultipliedCopy locks the bitmap it
        // draws on. Source-copy mode stores the picture's pixels with their alpha instead of
        // blending them onto the cleared surface.
        Gdiplus::Graphics graphics(&picture);
        if (graphics.GetLastStatus() != Gdiplus::Ok || graphics.Clear(Gdiplus::Color(0, 0, 0, 0)) != Gdiplus::Ok ||
            graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy) != Gdiplus::Ok ||
            !DrawPrepared(graphics, slot.preparation, slot.width, slot.height))
            return nullptr;
    }
    slot.bitmap = PremultipliedCopy(picture);
    return slot.bitmap.Get();
}

bool SkinImage::DrawPrepared(Gdiplus::Graphics& graphics, Preparation preparation, int width, int height) const
{
    return preparation == Preparation::Tiled ? FillTiled(graphics, RECT{0, 0, width, height})
                                             : DrawStretched(graphics, 0, 0, width, height);
}

const GdiBitmap* SkinImage::OpaqueCopy() const
{
    if (!opaqueCopy_) {
        HBITMAP converted = nullptr;
        // The opaque black background is what transparent pixels are merged with, as the resulting
        // bitmap is drawn without alpha. Reset then takes ownership of the handle.
        if (bitmap_->GetHBITMAP(Gdiplus::Color(255, 0, 0, 0), &converted) != Gdiplus::Ok || !converted)
            return nullptr;
        opaqueCopy_.Reset(converted);
    }
    // Points at the member itself, so it holds only until the next DropCopies().
    return &opaqueCopy_;
}

int SkinImage::DrawOpaque(HDC dc, int x, int y, int width, int height) const
{
    const GdiBitmap* copy = OpaqueCopy();
    const RECT target{x, y, x + width, y + height};
    return copy && StretchBitmap(dc, copy->Get(), &target) ? 1 : 0;
}

// Asking for the size counts as a need of the picture and decodes a deferred file, as GetHeight()
// does.
int SkinImage::GetWidth() const
{
    return Picture() ? static_cast<int>(bitmap_->GetWidth()) : 0;
}

int SkinImage::GetHeight() const
{
    return Picture() ? static_cast<int>(bitmap_->GetHeight()) : 0;
}

COLORREF SkinImage::GetKeyColor() const
{
    // The key is the file's only once it decoded.
    Picture();
    return keyColor_;
}
