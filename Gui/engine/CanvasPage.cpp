/*
 * Keeps one page's record, draws its background and grid, and reads and writes it as part of a
 * document. The page-size picture and the fill brush are built at first use and kept until Reset.
 * DrawBackgroundImage has to run before DrawFillAndGrid: only a failed build sets
 * backgroundFailed_, which makes the latter paint the colour or checkerboard instead. Read stores
 * an embedded picture in a temporary file and points the record at it; Write embeds the file the
 * record points at.
 */
#include "CanvasPage.h"

#include <cstdio>
#include <cstring>

#include "BitmapLimits.h"
#include "GdiObject.h"
#include "GrowArray.h"
#include "ObjectSelection.h"
#include "PageLayout.h"
#include "TempFiles.h"

namespace {

constexpr int CheckerSize = 16;
constexpr int CheckerSquare = 8;
constexpr Gdiplus::ARGB CheckerWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB CheckerGrey = 0xFFCCCCCC;
// The grid's colour, whatever the record's gridColor holds.
constexpr COLORREF GridColor = RGB(0xD2, 0xD2, 0xD2);

template <typename T>
bool IsGood(const std::unique_ptr<T>& object)
{
    // GDI+ constructors report failure through the status, so a non-null object alone proves
    // nothing.
    return object && object->GetLastStatus() == Gdiplus::Ok;
}

// White with grey squares at the top right and the bottom left.
std::unique_ptr<Gdiplus::Bitmap> MakeCheckerboard()
{
    std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(CheckerSize, CheckerSize, PixelFormat32bppARGB));
    if (!IsGood(bitmap))
        return nullptr;
    Gdiplus::Rect whole(0, 0, CheckerSize, CheckerSize);
    Gdiplus::BitmapData data;
    if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return nullptr;
    for (int y = 0; y < CheckerSize; ++y) {
        // Stride counts bytes, so the row's address is worked out in bytes before the cast to
        // pixels.
        auto* row = reinterpret_cast<Gdiplus::ARGB*>(static_cast<uint8_t*>(data.Scan0) + y * data.Stride);
        // Grey where exactly one of the two tests holds: (10, 3) and (3, 10) are grey, (3, 3) and
        // (10, 10) white.
        for (int x = 0; x < CheckerSize; ++x)
            row[x] = ((x < CheckerSquare) != (y < CheckerSquare)) ? CheckerGrey : CheckerWhite;
    }
    if (bitmap->UnlockBits(&data) != Gdiplus::Ok)
        return nullptr;
    return bitmap;
}

bool DrawUnscaled(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& picture, int x, int y)
{
    const int width = static_cast<int>(picture.GetWidth());
    const int height = static_cast<int>(picture.GetHeight());
    // An explicit pixel rectangle: a plain DrawImage(x, y) would scale by the
    // picture's resolution.
    return graphics.DrawImage(&picture, Gdiplus::Rect(x, y, width, height), 0, 0, width, height,
                              Gdiplus::UnitPixel) == Gdiplus::Ok;
}

// The picture on a clear page-size bitmap: stretched, tiled and centred in
// that order, as the record asks.
bool LayOutPicture(const PageRecord& record, Gdiplus::Bitmap& picture, Gdiplus::Bitmap& target)
{
    Gdiplus::Graphics graphics(&target);
    if (graphics.GetLastStatus() != Gdiplus::Ok || graphics.Clear(Gdiplus::Color(0, 0, 0, 0)) != Gdiplus::Ok)
        return false;
    const INT pictureWidth = static_cast<INT>(picture.GetWidth());
    const INT pictureHeight = static_cast<INT>(picture.GetHeight());
    bool drawn = true;
    if (record.stretchImage) {
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        drawn = graphics.DrawImage(&picture, Gdiplus::Rect(0, 0, record.width, record.height), 0, 0, pictureWidth,
                                   pictureHeight, Gdiplus::UnitPixel) == Gdiplus::Ok;
    }
    // Replaces the bicubic mode that stretching may have set, so that tiles and the centred copy
    // keep their exact pixels.
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    if (drawn && record.tileImage) {
        // One brush fill lays the same unscaled copies from the top-left
        // corner as a loop over every tile would, however small the picture.
        Gdiplus::TextureBrush tiles(&picture, Gdiplus::WrapModeTile);
        drawn = tiles.GetLastStatus() == Gdiplus::Ok &&
                graphics.FillRectangle(&tiles, 0, 0, record.width, record.height) == Gdiplus::Ok;
    }
    // The options are not exclusive: a centred copy lands on top of a stretched or tiled one.
    if (drawn && record.centerImage) {
        const POINT origin = CenteredOrigin(record.width, record.height, picture.GetWidth(), picture.GetHeight());
        drawn = DrawUnscaled(graphics, picture, origin.x, origin.y);
    }
    return drawn;
}

} // namespace

// The checkerboard is made once and survives Reset. If that fails it stays null, which matters
// only to a page whose colour has alpha 0.
CanvasPage::CanvasPage()
    : record_(PageRecord::Defaults()), checkerboard_(MakeCheckerboard())
{
}

CanvasPage::~CanvasPage() = default;

// Drops what was built from the record, not the record itself. A bitmap or brush already built
// ignores a new picture path or colour until this call, which also gives a failed background
// another try.
void CanvasPage::Reset()
{
    pageBitmap_.reset();
    picture_.Release();
    fillBrush_.reset();
    backgroundFailed_ = false;
}

bool CanvasPage::ShowsPicture() const
{
    return record_.useBackgroundImage != 0 && !backgroundFailed_;
}

bool CanvasPage::DrawBackgroundImage(HDC dc, const RECT& rect)
{
    if (record_.useBackgroundImage == 0)
        return true;
    // A failed build is not repeated at each repaint; only Reset clears the flag.
    if (backgroundFailed_)
        return false;
    if (!pageBitmap_ && !BuildBackgroundBitmap()) {
        // The picture may have loaded before the layout failed, so its memory is given back.
        picture_.Release();
        backgroundFailed_ = true;
        return false;
    }
    Gdiplus::Graphics graphics(dc);
    if (graphics.GetLastStatus() != Gdiplus::Ok)
        return false;
    const Gdiplus::Rect target(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return graphics.DrawImage(pageBitmap_.get(), target, 0, 0, static_cast<INT>(pageBitmap_->GetWidth()),
                              static_cast<INT>(pageBitmap_->GetHeight()), Gdiplus::UnitPixel) == Gdiplus::Ok;
}

bool CanvasPage::DrawFillAndGrid(HDC dc, const RECT& rect, float zoom)
{
    // With a picture in place the fill is left out, as it would cover what DrawBackgroundImage has
    // drawn.
    if (!ShowsPicture()) {
        if (!fillBrush_ && !BuildFillBrush())
            return false;
        Gdiplus::Graphics graphics(dc);
        if (graphics.GetLastStatus() != Gdiplus::Ok ||
            graphics.FillRectangle(fillBrush_.get(), static_cast<INT>(rect.left), static_cast<INT>(rect.top),
                                   static_cast<INT>(rect.right - rect.left),
                                   static_cast<INT>(rect.bottom - rect.top)) != Gdiplus::Ok)
            return false;
    }
    return record_.showGrid == 0 || DrawGrid(dc, rect, zoom);
}

bool CanvasPage::DrawGrid(HDC dc, const RECT& rect, float zoom) const
{
    GrowArray<GridLine> lines;
    if (!LayoutGridLines(record_.width, record_.height, record_.gridSpacing, rect, zoom, lines))
        return false;
    GdiPen pen(CreatePen(PS_DOT, 1, GridColor));
    // Declared after pen and so destroyed before it: GDI wants a pen out of the device context
    // before it is deleted.
    ObjectSelection selection(dc, pen.Get());
    // Without a selected pen the grid is left out, yet the page counts as drawn; only a failed
    // layout returns false.
    if (!selection.IsSelected())
        return true;
    for (const GridLine& line : lines) {
        MoveToEx(dc, line.x1, line.y1, nullptr);
        LineTo(dc, line.x2, line.y2);
    }
    return true;
}

bool CanvasPage::LoadBackgroundPicture()
{
    wchar_t path[PageRecord::PathLength];
    record_.GetBackgroundImagePath(path);
    std::string reason;
    return picture_.Load(path, reason);
}

bool CanvasPage::BuildBackgroundBitmap()
{
    if (!LoadBackgroundPicture())
        return false;
    pageBitmap_.reset();
    // Checked before the allocation, since these sides decide how much memory the bitmap takes.
    if (!record_.HasValidSize())
        return false;
    // Kept only when laid out whole, so that no later draw finds half a picture.
    std::unique_ptr<Gdiplus::Bitmap> built(new Gdiplus::Bitmap(record_.width, record_.height, PixelFormat32bppARGB));
    if (!IsGood(built) || !LayOutPicture(record_, *picture_.Bitmap(), *built))
        return false;
    pageBitmap_ = std::move(built);
    return true;
}

bool CanvasPage::BuildFillBrush()
{
    fillBrush_.reset();
    // The top byte is alpha: even 0x01FFFFFF gets a solid brush, and only alpha 0 shows the
    // checkerboard.
    if ((record_.backgroundColor >> 24) != 0)
        fillBrush_.reset(new Gdiplus::SolidBrush(Gdiplus::Color(record_.backgroundColor)));
    else if (checkerboard_)
        fillBrush_.reset(new Gdiplus::TextureBrush(checkerboard_.get(), Gdiplus::WrapModeTile));
    // A missing brush and one in an error state are both dropped, so the next draw tries again.
    if (!IsGood(fillBrush_)) {
        fillBrush_.reset();
        return false;
    }
    return true;
}

bool CanvasPage::Read(ByteSource& source)
{
    // The cached pictures go even if the read fails later, whereas record_ stays until the size
    // and the embedded bytes have been accepted.
    Reset();
    PageRecord read;
    if (!source.ReadExact(&read, sizeof(read)))
        return false;
    // Text from a file may lack its final zero, so it is ended before anything walks it.
    read.TerminateStrings();
    if (!read.HasValidSize()) {
        // Only a positive size beyond the limits gets a reason; a zero or negative side fails
        // without one.
        if (read.width > 0 && read.height > 0) {
            char reason[128];
            std::snprintf(reason, sizeof(reason), "the page is %ld x %ld pixels, more than %ld a side or %lld in all",
                          static_cast<long>(read.width), static_cast<long>(read.height),
                          static_cast<long>(MaxBitmapSide), static_cast<long long>(MaxBitmapPixels));
            source.NoteFailure(reason);
        }
        return false;
    }
    // Read whenever a size is given, so that the objects after it are found;
    // only a picture background is kept.
    GrowArray<uint8_t> picture;
    if (!source.ReadEmbedded(read.embeddedImageSize, picture))
        return false;
    record_ = read;
    // With no embedded bytes, the path stays as it was read.
    if (picture.GetCount() == 0 || !record_.useBackgroundImage)
        return true;
    if (!source.AcceptPicture(picture))
        return false;
    wchar_t path[TempPathLength];
    if (!WriteTempFile(path, picture))
        return false;
    record_.SetBackgroundImagePath(path);
    return true;
}

bool CanvasPage::Write(ByteSink& sink, bool embed) const
{
    // The path and size are changed in a copy, so that saving leaves the open page as it is.
    PageRecord copy = record_;
    // A size left from an earlier read would make the next reader expect bytes that do not follow.
    copy.embeddedImageSize = 0;
    GrowArray<uint8_t> picture;
    if (embed && record_.useBackgroundImage) {
        wchar_t path[PageRecord::PathLength];
        record_.GetBackgroundImagePath(path);
        // Read before anything is written, so a file that cannot be read leaves the sink
        // untouched.
        if (!ReadWholeFile(path, picture))
            return false;
        copy.ClearBackgroundImagePath();
        copy.embeddedImageSize = picture.GetCount();
    }
    if (!sink.WriteAll(&copy, sizeof(copy)))
        return false;
    // The picture follows the record directly, which is where Read looks for it.
    return copy.embeddedImageSize == 0 ||
           sink.WriteAll(picture.GetData(), static_cast<uint32_t>(picture.GetCount()));
}
