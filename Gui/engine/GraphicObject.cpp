/*
 * Keeps an object's picture as a chain of cached bitmaps and draws the result. Compose copies the
 * base bitmap to the effects bitmap, filters it there, writes it through the colour matrix into
 * the final bitmap, flips that and derives the shadow from it. Dirty flags choose the stages to
 * redo, and CreateFrameBitmaps must have made the base and final bitmaps beforehand. PrepareToDraw
 * clears the flags on success and latches a failure, so that the same work is not tried again on
 * every draw. Steps that may alter the bitmaps take a new draw stamp.
 */
#include "GraphicObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AdjustmentMatrix.h"
#include "Angles.h"
#include "BitmapFilters.h"
#include "BitmapLimits.h"
#include "BitmapLock.h"
#include "ColorMatrixPixels.h"
#include "FillBrushes.h"
#include "Geometry.h"
#include "PlatformHooks.h"
#include "PluginRenderHook.h"
#include "ShadowPixels.h"
#include "TempFiles.h"

namespace {

const char prepareFailedText[] = "Error preparing the bitmap";

// GDI+ objects come from GdipAlloc, which answers null rather than throwing.
std::unique_ptr<Gdiplus::Bitmap> NewArgbBitmap(int32_t width, int32_t height)
{
    std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB));
    // A Bitmap object can exist although its pixels could not be allocated, so its status is
    // tested as well.
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        bitmap.reset();
    return bitmap;
}

bool IsKnownType(int32_t type)
{
    return type == static_cast<int32_t>(ObjectType::Text) || type == static_cast<int32_t>(ObjectType::Image) ||
           type == static_cast<int32_t>(ObjectType::Group);
}

// Whether bitmap exists and is width x height.
bool HasSize(const std::unique_ptr<Gdiplus::Bitmap>& bitmap, int32_t width, int32_t height)
{
    return bitmap && static_cast<int32_t>(bitmap->GetWidth()) == width &&
           static_cast<int32_t>(bitmap->GetHeight()) == height;
}

// target becomes a 32-bit ARGB copy of the whole of source, made from its
// locked bytes: GDI+'s Clone costs several times as much. A target of the
// right size is written over rather than replaced, since fresh memory for a
// large bitmap costs more than the copy.
bool CopyArgb(Gdiplus::Bitmap* source, std::unique_ptr<Gdiplus::Bitmap>& target)
{
    BitmapLock from(source, BitmapLock::Access::Read);
    if (!from.IsLocked())
        return false;
    const PixelBuffer& pixels = from.Pixels();
    if (!HasSize(target, pixels.width, pixels.height))
        target = NewArgbBitmap(pixels.width, pixels.height);
    if (!target)
        return false;
    BitmapLock to(target.get());
    if (!to.IsLocked())
        return false;
    // Copied row by row because the two bitmaps may have different strides.
    for (int y = 0; y < pixels.height; ++y)
        std::memcpy(to.Pixels().Row(y), pixels.Row(y), pixels.RowBytes());
    return to.Unlock();
}

// Draws bitmap unscaled, turned by angle about centre, centred there.
bool DrawTurned(Gdiplus::Graphics& graphics, const Gdiplus::Matrix& saved, Gdiplus::Bitmap* bitmap,
                const Gdiplus::Rect& size, float angle, Gdiplus::PointF centre)
{
    Gdiplus::Matrix turn;
    turn.RotateAt(angle, centre);
    graphics.SetTransform(&saved);
    // Prepending makes the turn act before the saved transform, so angle and centre are in the
    // object's coordinates and any zoom or scroll the caller has set still applies to the result.
    graphics.MultiplyTransform(&turn, Gdiplus::MatrixOrderPrepend);
    const Gdiplus::RectF target(centre.X - static_cast<float>(size.Width) / 2.0f,
                                centre.Y - static_cast<float>(size.Height) / 2.0f, static_cast<float>(size.Width),
                                static_cast<float>(size.Height));
    // The source is given in pixels and the target has the same size, which keeps the bitmap's own
    // resolution from scaling it.
    return graphics.DrawImage(bitmap, target, 0.0f, 0.0f, static_cast<float>(size.Width),
                              static_cast<float>(size.Height), Gdiplus::UnitPixel) == Gdiplus::Ok;
}

// The pixels DrawTurned can touch: the turned rectangle's bounding box, widened
// by the resampling's reach.
bool TurnedBounds(const Gdiplus::Rect& size, float angle, Gdiplus::PointF centre, Gdiplus::Rect& bounds)
{
    constexpr double resamplingReach = 2.0;
    const double turn = static_cast<double>(angle) * DegreesToRadians;
    const double c = std::fabs(std::cos(turn));
    const double s = std::fabs(std::sin(turn));
    // A 100 x 40 rectangle turned by 90 degrees has c = 0 and s = 1: half its width is 40 / 2 + 2
    // = 22 and half its height 100 / 2 + 2 = 52.
    const double halfWidth = (size.Width * c + size.Height * s) / 2.0 + resamplingReach;
    const double halfHeight = (size.Width * s + size.Height * c) / 2.0 + resamplingReach;
    const double left = std::floor(centre.X - halfWidth);
    const double top = std::floor(centre.Y - halfHeight);
    const double right = std::ceil(centre.X + halfWidth);
    const double bottom = std::ceil(centre.Y + halfHeight);
    constexpr double limit = 1 << 30;
    // Negated so that NaN fails too. With each edge below 2^30 in magnitude the conversions to INT
    // are defined, and right - left stays below 2^31.
    if (!(std::fabs(left) < limit && std::fabs(top) < limit && std::fabs(right) < limit && std::fabs(bottom) < limit))
        return false;
    bounds = Gdiplus::Rect(static_cast<INT>(left), static_cast<INT>(top), static_cast<INT>(right - left),
                           static_cast<INT>(bottom - top));
    return true;
}

// Each object's stamps are new: a stamp is never seen twice.
uint64_t NewDrawStamp()
{
    static uint64_t last = 0;
    return ++last;
}

} // namespace

GraphicObject::GraphicObject()
    : imageAttributes(new Gdiplus::ImageAttributes()), drawStamp(NewDrawStamp())
{
    ColorMatrix identity;
    ColorMatrixSetIdentity(identity);
    colorMatrix = ToFixedColorMatrix(identity);
    // Zeroing raw bytes gives any padding a fixed value as well, which matters because records are
    // copied and compared as memory.
    std::memset(&record, 0, sizeof(record));
    record.scaleX = 1.0f;
    record.scaleY = 1.0f;
    record.brush.cycles = 1.0f;
    record.modulateColor = 0xFFFFFFFFu;
    ResetAdjustments();
    std::memset(&failedRecord, 0, sizeof(failedRecord));
}

GraphicObject::~GraphicObject() = default;

bool GraphicObject::Assign(const GraphicObject& other)
{
    return CopyFrom(other);
}

bool GraphicObject::Prepare()
{
    return Compose();
}

bool GraphicObject::PrepareIfNeeded()
{
    // Unlike PrepareToDraw, this neither consults nor records a latched failure: every call that
    // finds work to do tries it.
    if (!NeedsPrepare())
        return true;
    NoteBitmapsChanged();
    if (!Prepare())
        return false;
    ClearDirtyFlags();
    return true;
}

bool GraphicObject::CopyFrom(const GraphicObject& other)
{
    // Without this test, assigning an object to itself would throw its caches away for nothing.
    if (&other == this)
        return true;
    ResetCaches();
    // Only the record and the effects are copied; the bitmaps are rebuilt from them. If copying
    // the effects fails, the record has already been replaced.
    std::memcpy(&record, &other.record, sizeof(record));
    return effects.CopyFrom(other.effects);
}

void GraphicObject::ResetCaches()
{
    ReleaseCaches();
    ClearCachePointers();
}

void GraphicObject::ReleaseCaches()
{
    NoteBitmapsChanged();
    finalBitmap.reset();
    shadowBitmap.reset();
    effectsBitmap.reset();
    baseBitmap.reset();
    // The brush goes before brushImage, because a texture brush is made from that image's bitmap.
    fillBrush.reset();
    brushImage.Release();
}

void GraphicObject::ClearCachePointers()
{
    // The owners are already empty after ReleaseCaches; what is left is to
    // mark everything for rebuilding.
    MarkAllDirty();
}

void GraphicObject::ClearDirtyFlags()
{
    dirty.ClearAll();
}

void GraphicObject::MarkAllDirty()
{
    NoteBitmapsChanged();
    dirty.SetAll();
    ClearFailure();
}

void GraphicObject::MarkDirty(DirtyFlag flag)
{
    NoteBitmapsChanged();
    dirty.Set(flag);
    // The latch must be lifted here: PrepareToDraw compares only the record, so a change held
    // outside it, such as one to the effects, would otherwise never lead to another attempt.
    ClearFailure();
}

bool GraphicObject::Read(ByteSource& source)
{
    // The parts are read in the order Write puts them out: record, embedded picture if there is
    // one, effects, then the kind's own part. A failure before the record is copied leaves the old
    // record in place; a later one leaves the object partly read. Either way the caches are gone
    // and everything is marked dirty.
    ResetCaches();
    const int32_t ownType = record.type;
    ObjectRecord incoming;
    if (!source.ReadExact(&incoming, sizeof(incoming)))
        return false;
    // Done on the incoming copy, before any of its strings reaches the object's record.
    incoming.TerminateStrings();
    // The kind's part that follows can only be read by an object of that kind.
    if (!IsKnownType(incoming.type) || incoming.type != ownType)
        return false;
    std::memcpy(&record, &incoming, sizeof(record));

    BrushRecord& brush = record.brush;
    // An image brush without a path is how Write marks an embedded picture. Its bytes go to a
    // temporary file because LoadBrushImage takes a path.
    if (brush.GetKind() == BrushKind::Image && !brush.HasImagePath()) {
        GrowArray<uint8_t> bytes;
        if (!source.ReadEmbeddedPicture(brush.embeddedImageSize, bytes))
            return false;
        wchar_t path[TempPathLength];
        if (!WriteTempFile(path, bytes))
            return false;
        brush.SetImagePath(path);
    }
    if (!effects.Read(source))
        return false;
    return ReadPart(source);
}

int64_t GraphicObject::HeldPixels() const
{
    return PixelsOf(finalBitmap.get()) + PixelsOf(effectsBitmap.get()) + PixelsOf(baseBitmap.get()) +
           PixelsOf(shadowBitmap.get()) + PixelsOf(brushImage.Bitmap());
}

bool GraphicObject::Write(ByteSink& sink, bool embed) const
{
    if (!IsKnownType(record.type))
        return false;
    ObjectRecord copy;
    // The changes below are made to a copy, so the live object keeps its selection and its image
    // path.
    std::memcpy(&copy, &record, sizeof(copy));
    copy.selected = 0;
    copy.brush.embeddedImageSize = 0;

    GrowArray<uint8_t> image;
    if (embed) {
        if (copy.brush.GetKind() == BrushKind::Image) {
            wchar_t path[BrushRecord::PathLength];
            copy.brush.GetImagePath(path);
            if (!ReadWholeFile(path, image))
                return false;
            copy.brush.embeddedImageSize = image.GetCount();
        }
        // Cleared whatever the brush kind; for an image brush the empty path tells Read that the
        // picture's bytes follow the record.
        copy.brush.ClearImagePath();
    }
    if (!sink.WriteAll(&copy, sizeof(copy)))
        return false;
    if (image.GetCount() > 0 && !sink.WriteAll(image.GetData(), static_cast<uint32_t>(image.GetCount())))
        return false;
    if (!effects.Write(sink))
        return false;
    return WritePart(sink, embed);
}

void GraphicObject::NoteBitmapsChanged()
{
    // Stamps only rise, so an unchanged stamp means that none of the steps that call this has run
    // since it was noted.
    drawStamp = NewDrawStamp();
}

bool GraphicObject::PrepareToDraw()
{
    if (!NeedsPrepare())
        return true;
    // A failure holds until MarkDirty or MarkAllDirty lifts it, or until the record differs from
    // the copy that LatchFailure took.
    if (prepareFailed && FailureStillApplies())
        return false;
    // A failed preparation may have dropped bitmaps as well.
    NoteBitmapsChanged();
    if (!Prepare()) {
        LatchFailure();
        return false;
    }
    ClearFailure();
    ClearDirtyFlags();
    return true;
}

bool GraphicObject::GetDrawnBounds(Gdiplus::Rect& bounds) const
{
    bounds = Gdiplus::Rect(0, 0, 0, 0);
    // An empty rectangle with true means that nothing would be drawn; false means that the bounds
    // are out of range. Bitmaps that have not been built add nothing, so the object should be
    // prepared first.
    if (record.hidden)
        return true;
    const float angle = record.angle;
    if (finalBitmap &&
        !TurnedBounds(frameRect, angle, Gdiplus::PointF(record.centerX, record.centerY), bounds))
        return false;
    Gdiplus::Rect shadow;
    if (record.shadowOn && shadowBitmap) {
        const Gdiplus::PointF at(record.centerX + record.shadowOffsetX, record.centerY + record.shadowOffsetY);
        if (!TurnedBounds(shadowRect, angle, at, shadow))
            return false;
        // Union takes the outermost edges, so joining an empty (0, 0, 0, 0) would stretch the
        // bounds to the origin: a shadow spanning 50 to 80 would be reported as 0 to 80.
        if (bounds.IsEmptyArea())
            bounds = shadow;
        else
            Gdiplus::Rect::Union(bounds, bounds, shadow);
    }
    return true;
}

bool GraphicObject::Draw(Gdiplus::Graphics& graphics)
{
    // Preparation comes before the hidden test, so a hidden object is kept up to date and can fail
    // as well.
    if (!PrepareToDraw())
        return false;
    if (record.hidden)
        return true;

    Gdiplus::Matrix saved;
    if (graphics.GetTransform(&saved) != Gdiplus::Ok)
        return false;
    bool drawn = true;
    const float angle = record.angle;
    if (record.shadowOn && shadowBitmap) {
        // The offset is added to the centre unturned, so the shadow falls in the same direction
        // whatever the object's angle. It is drawn first so that the object covers it.
        const Gdiplus::PointF at(record.centerX + record.shadowOffsetX, record.centerY + record.shadowOffsetY);
        drawn = DrawTurned(graphics, saved, shadowBitmap.get(), shadowRect, angle, at);
    }
    if (finalBitmap) {
        const Gdiplus::PointF at(record.centerX, record.centerY);
        // DrawTurned stands before the && so that the object is still drawn when its shadow
        // failed.
        drawn = DrawTurned(graphics, saved, finalBitmap.get(), frameRect, angle, at) && drawn;
    }
    graphics.SetTransform(&saved);
    return drawn;
}

bool GraphicObject::IsTransparentAt(int32_t x, int32_t y, const Vector2 frame[4]) const
{
    // What cannot be hit counts as transparent: locked and hidden objects and those with no final
    // bitmap.
    if (record.locked || record.hidden || !finalBitmap)
        return true;
    const Vector2 uv = MapToParallelogram(frame, x, y);
    // Written so that a NaN from a degenerate frame counts as outside.
    if (!(uv.x >= 0.0f && uv.x <= 1.0f && uv.y >= 0.0f && uv.y <= 1.0f))
        return true;
    const int32_t margin = record.type == static_cast<int32_t>(ObjectType::Text) ? TextMargin : 0;
    // The content starts margin pixels inside a text bitmap: u = 0.25 over a content width of 200
    // reads column 50 + margin.
    const double column = std::trunc(static_cast<double>(uv.x) * contentRect.Width) + margin;
    const double row = std::trunc(static_cast<double>(uv.y) * contentRect.Height) + margin;
    // u or v of exactly 1 addresses the column or row past the content.
    if (!(column >= 0.0 && row >= 0.0 && column < finalBitmap->GetWidth() && row < finalBitmap->GetHeight()))
        return true;
    Gdiplus::Color pixel;
    if (finalBitmap->GetPixel(static_cast<INT>(column), static_cast<INT>(row), &pixel) != Gdiplus::Ok)
        return true;
    return pixel.GetA() == 0;
}

bool GraphicObject::GetVisibleBounds(const Vector2 frame[4], BoundsF& bounds) const
{
    // Finds a box around the points where IsTransparentAt can meet a visible pixel. The outermost
    // visible rows and columns become ranges of u and v, whose four corners are mapped back
    // through the frame. False means that no such box exists or that it cannot be computed.
    if (record.locked || record.hidden || !finalBitmap)
        return false;
    BitmapLock lock(finalBitmap.get(), BitmapLock::Access::Read);
    if (!lock.IsLocked())
        return false;
    const PixelBuffer& pixels = lock.Pixels();
    // The limits start inverted; right is still -1 after the loop if no row had a visible pixel.
    int32_t left = pixels.width;
    int32_t right = -1;
    int32_t top = pixels.height;
    int32_t bottom = -1;
    for (int32_t y = 0; y < pixels.height; ++y) {
        const uint32_t* row = pixels.PixelRow(y);
        int32_t first = 0;
        while (first < pixels.width && (row[first] >> 24) == 0)
            ++first;
        if (first == pixels.width)
            continue;
        int32_t last = pixels.width - 1;
        // Needs no lower limit: row[first] is visible and ends the search at the latest.
        while ((row[last] >> 24) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0)
        return false;
    // IsTransparentAt reads column trunc(u x content width) + margin: the
    // visible columns are those of u in [low, high), and so for rows.
    const int32_t margin = record.type == static_cast<int32_t>(ObjectType::Text) ? TextMargin : 0;
    const double width = contentRect.Width;
    const double height = contentRect.Height;
    // The far edge is right + 1 because a pixel covers its whole column: with a content width of
    // 200, no margin and visible columns 50 to 149, u runs from 50 / 200 = 0.25 to 150 / 200 =
    // 0.75. Parts outside 0 to 1 are cut off, as the hit test rejects them.
    const double u0 = std::max(0.0, (left - margin) / width);
    const double u1 = std::min(1.0, (right + 1 - margin) / width);
    const double v0 = std::max(0.0, (top - margin) / height);
    const double v1 = std::min(1.0, (bottom + 1 - margin) / height);
    // The range is inverted when the visible pixels all lie in the margin, beyond what u and v can
    // reach.
    if (!(u0 <= u1 && v0 <= v1))
        return false;
    // A point maps to u = d.e1 / |e1|^2 and v = d.e2 / |e2|^2 (d from the
    // first corner): the corners of the visible part solve those two lines.
    const Vector2 e1 = frame[1].Subtract(frame[0]);
    const Vector2 e2 = frame[3].Subtract(frame[0]);
    const double cross = static_cast<double>(e1.x) * e2.y - static_cast<double>(e1.y) * e2.x;
    const double l1 = e1.LengthSquared();
    const double l2 = e2.LengthSquared();
    // cross is the determinant of the two equations. At zero the edges are parallel or have no
    // length, and no single point solves both.
    if (!(std::isfinite(cross) && cross != 0.0 && std::isfinite(frame[0].x) && std::isfinite(frame[0].y)))
        return false;
    bool any = false;
    for (const double u : {u0, u1}) {
        for (const double v : {v0, v1}) {
            // With the frame at the origin, e1 = (10, 0) and e2 = (0, 20), cross is 200. For u = v
            // = 0.5, a = 50 and b = 200, so x = 50 * 20 / 200 = 5 and y = 200 * 10 / 200 = 10, the
            // middle of the frame.
            const double a = u * l1;
            const double b = v * l2;
            const Vector2 corner(static_cast<float>(frame[0].x + (a * e2.y - b * e1.y) / cross),
                                 static_cast<float>(frame[0].y + (b * e1.x - a * e2.x) / cross));
            if (!any)
                bounds = BoundsF(corner.x, corner.y, corner.x, corner.y);
            bounds.Extend(corner);
            any = true;
        }
    }
    // Leaves slack for the rounding to float in the corners and in the hit test's own mapping.
    bounds.Inflate(1.0f, 1.0f);
    return true;
}

bool GraphicObject::ReportPendingFailure()
{
    if (!failureUnreported)
        return false;
    // Cleared before the box opens: a message box runs its own message loop, and a call arriving
    // through it would otherwise open a second one.
    failureUnreported = false;
    PlatformHooks::messageBox(GetActiveWindow(), prepareFailedText, "", MB_OK);
    return true;
}

void GraphicObject::LatchFailure()
{
    // Only a change lets Draw try again, so every failure is a new one.
    failureUnreported = true;
    prepareFailed = true;
    std::memcpy(&failedRecord, &record, sizeof(record));
}

void GraphicObject::ClearFailure()
{
    // failureUnreported is left alone, so a failure not yet shown is still reported once after a
    // change has lifted the latch.
    prepareFailed = false;
}

bool GraphicObject::FailureStillApplies() const
{
    // Comparing bytes makes a NaN field equal to itself; compared as a float it would always
    // differ and allow a new attempt on every draw.
    return std::memcmp(&failedRecord, &record, sizeof(record)) == 0;
}

bool GraphicObject::CreateFrameBitmaps(int32_t width, int32_t height)
{
    NoteBitmapsChanged();
    // Emptied first, so that after a failure no frame size is left that belongs to bitmaps already
    // dropped.
    frameRect = Gdiplus::Rect(0, 0, 0, 0);
    // Bitmaps of the size already held are cleared instead: that is what
    // new ones would be, without fresh memory for them.
    if (HasSize(baseBitmap, width, height) && HasSize(finalBitmap, width, height) && ClearBitmap(baseBitmap.get()) &&
        ClearBitmap(finalBitmap.get())) {
        frameRect = Gdiplus::Rect(0, 0, width, height);
        return true;
    }
    // Also reached when clearing failed. From here on either both bitmaps are made or neither is
    // kept, and the old ones are freed before the new ones are allocated.
    baseBitmap.reset();
    finalBitmap.reset();
    if (!FitsBitmapLimits(width, height))
        return false;
    finalBitmap = NewArgbBitmap(width, height);
    baseBitmap = NewArgbBitmap(width, height);
    if (!finalBitmap || !baseBitmap) {
        finalBitmap.reset();
        baseBitmap.reset();
        return false;
    }
    frameRect = Gdiplus::Rect(0, 0, width, height);
    return true;
}

bool GraphicObject::Compose()
{
    NoteBitmapsChanged();
    if (!finalBitmap || !baseBitmap || !imageAttributes)
        return false;
    const bool rebuildEffects = dirty.effects || NeedsRebuild();
    // Effects change effectsBitmap in place and cannot be taken back, so each rebuild starts from
    // a fresh copy of the base.
    if (rebuildEffects) {
        if (!CopyArgb(baseBitmap.get(), effectsBitmap)) {
            effectsBitmap.reset();
            return false;
        }
        if (!ApplyEffects())
            return false;
    }
    if (dirty.adjustments)
        BuildColorMatrix();
    // A changed flip repeats the colour step as well. FlipBitmap works in place, so without fresh
    // pixels from effectsBitmap the new flip would be added to the previous one.
    if (rebuildEffects || dirty.adjustments || dirty.flip) {
        if (!effectsBitmap || !ApplyColorMatrix())
            return false;
        // Both flips together are the half turn.
        if (!FlipBitmap(finalBitmap.get(), record.flipVertical != 0, record.flipHorizontal != 0))
            return false;
    }
    // Rebuilt on every call, even when the final bitmap was kept, since the shadow's own settings
    // may be what changed.
    if (record.shadowOn)
        return BuildShadow();
    shadowBitmap.reset();
    return true;
}

bool GraphicObject::ApplyEffects()
{
    if (!effectsBitmap)
        return false;
    // Each effect works on the result of the one before it, so the order of the list shows in the
    // picture.
    for (int32_t i = 0; i < effects.GetCount(); ++i) {
        EffectRecord* effect = effects.GetAt(i);
        // Records too short for their parameters are kept but not rendered.
        if (!effect->HoldsParameters())
            continue;
        if (effect->GetId() == EffectId::Plugin) {
            // A plug-in that fails does not stop the other effects.
            if (PluginRenderHook::render)
                PluginRenderHook::render(effect->GetPluginFileName(), effectsBitmap.get(),
                                         effect->GetPluginParams(), effect->GetPluginParamsSize());
            continue;
        }
        if (!ApplyEffect(effectsBitmap.get(), *effect))
            return false;
    }
    return true;
}

bool GraphicObject::BuildColorMatrix()
{
    if (!imageAttributes)
        return false;
    const ColorMatrix matrix = BuildAdjustmentMatrix(record);
    // ApplyColorMatrix uses colorMatrix, while imageAttributes holds the same matrix for GDI+; the
    // two must be set together to agree.
    colorMatrix = ToFixedColorMatrix(matrix);
    imageAttributes->SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault, Gdiplus::ColorAdjustTypeBitmap);
    return true;
}

bool GraphicObject::ApplyColorMatrix()
{
    // The effects bitmap drawn through the image attributes over the
    // cleared final bitmap, worked on the locked bytes: the same pixels
    // without GDI+'s per-draw conversions.
    BitmapLock from(effectsBitmap.get(), BitmapLock::Access::Read);
    BitmapLock to(finalBitmap.get());
    // effectsBitmap may still have the size of an earlier frame, since CreateFrameBitmaps does not
    // touch it. Unequal sizes are refused.
    if (!from.IsLocked() || !to.IsLocked() || from.Pixels().width != to.Pixels().width ||
        from.Pixels().height != to.Pixels().height)
        return false;
    ApplyColorMatrixPixels(from.Pixels(), to.Pixels(), colorMatrix);
    return to.Unlock();
}

bool GraphicObject::BuildShadow()
{
    NoteBitmapsChanged();
    if (!finalBitmap)
        return false;
    const int32_t width = static_cast<int32_t>(finalBitmap->GetWidth());
    const int32_t height = static_cast<int32_t>(finalBitmap->GetHeight());
    int32_t pad = 0;
    if (!ShadowPixels::Padding(record.shadowRadius, width, height, pad))
        return false;
    // Leaves 2 * pad free on every side: a 100 x 50 bitmap with pad 8 gives 132 x 82, with the
    // silhouette starting at (16, 16). The equal margins keep the shadow's centre on the object's,
    // which DrawTurned relies on.
    shadowRect = Gdiplus::Rect(0, 0, width + 4 * pad, height + 4 * pad);

    if (shadowBitmap && (static_cast<int32_t>(shadowBitmap->GetWidth()) != shadowRect.Width ||
                         static_cast<int32_t>(shadowBitmap->GetHeight()) != shadowRect.Height))
        shadowBitmap.reset();
    if (!shadowBitmap)
        shadowBitmap = NewArgbBitmap(shadowRect.Width, shadowRect.Height);
    if (!shadowBitmap)
        return false;

    {
        // The silhouette with the shadow's opacity, placed by bytes: it is
        // what drawing through an alpha-scaling colour matrix gives, without
        // its cost.
        BitmapLock from(finalBitmap.get(), BitmapLock::Access::Read);
        BitmapLock to(shadowBitmap.get());
        if (!from.IsLocked() || !to.IsLocked())
            return false;
        ShadowPixels::Silhouette(from.Pixels(), to.Pixels(), 2 * pad, record.shadowColor);
        if (!to.Unlock())
            return false;
    }
    return BlurShadow();
}

bool GraphicObject::BlurShadow()
{
    if (!shadowBitmap)
        return false;
    BitmapLock lock(shadowBitmap.get());
    if (!lock.IsLocked())
        return false;
    ShadowPixels::Recolor(lock.Pixels(), record.shadowColor);
    float radius = record.shadowRadius;
    // Negated so that NaN becomes 0 along with negative radii.
    if (!(radius > 0.0f))
        radius = 0.0f;
    const bool blurred = ShadowPixels::BlurAlpha(lock.Pixels(), radius);
    // Unlock comes first so that it is called even when the blur failed.
    return lock.Unlock() && blurred;
}

bool GraphicObject::CreateFillBrush()
{
    fillBrush.reset();
    const BrushRecord& brush = record.brush;
    // Gradients and textures are fitted to the frame, so CreateFrameBitmaps has to run before
    // this.
    const int32_t width = frameRect.Width;
    const int32_t height = frameRect.Height;
    switch (brush.GetKind()) {
    case BrushKind::None:
        // The one case that succeeds with fillBrush left null; callers must test the pointer
        // before painting with it.
        return true;
    case BrushKind::Solid:
        fillBrush = FillBrushes::Solid(brush.color1);
        break;
    case BrushKind::LinearGradient:
        fillBrush = FillBrushes::Linear(brush, width, height);
        break;
    case BrushKind::RadialGradient:
        fillBrush = FillBrushes::Radial(brush, width, height);
        break;
    case BrushKind::Image: {
        wchar_t path[BrushRecord::PathLength];
        brush.GetImagePath(path);
        if (!LoadBrushImage(path))
            return false;
        fillBrush = FillBrushes::Texture(brushImage.Bitmap(), brush.tiled != 0, width, height);
        break;
    }
    default:
        return false;
    }
    return fillBrush != nullptr;
}

bool GraphicObject::LoadBrushImage(const wchar_t* path)
{
    // Set before anything can fail, so that a failed load leaves the brush marked for rebuilding.
    // The flag is set directly because MarkDirty would also lift a latched failure.
    dirty.brush = 1;
    brushImage.Release();
    if (!path || path[0] == 0)
        return false;
    // Copied first: path may be the record's own field, which is rewritten below.
    wchar_t file[BrushRecord::PathLength];
    wcsncpy(file, path, BrushRecord::PathLength - 1);
    // wcsncpy writes no terminator when the path fills the whole count; a longer path is cut to
    // PathLength - 1 characters.
    file[BrushRecord::PathLength - 1] = 0;
    std::string reason;
    if (!brushImage.Load(file, reason))
        return false;
    // Stored only after the load succeeded, so a file that cannot be read leaves the record's path
    // as it was.
    record.brush.SetImagePath(file);
    return true;
}
