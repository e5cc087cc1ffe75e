/*
 * Draws a text or a library shape by carrying its outline through three cached paths and then
 * painting the last one. Prepare drives it: RebuildPaths traces, warps and scales only from the
 * first outdated step on, RenderBase paints the final path into the base bitmap, and Compose
 * finishes. The dirty flags decide what is redone, and each step marks the next one outdated, so
 * the steps must run in that order. Saving and loading carry the raw record plus the bytes of the
 * shape file.
 */
#include "TextObject.h"

#include <cmath>
#include <cstring>
#include <cwchar>

#include "BitmapFilters.h"
#include "BitmapLimits.h"
#include "DataFolders.h"
#include "GlyphOutline.h"
#include "PathSmoothing.h"
#include "ShapeFile.h"
#include "TempFiles.h"
#include "TextLayout.h"
#include "WarpMesh.h"

namespace {

const uint32_t OpaqueBlack = 0xFF000000u;
const uint32_t OpaqueRed = 0xFFFF0000u;
// Flatness of the overlap-free outline, in glyph units.
const float OutlineFlatness = 0.25f;

static_assert(TextRecord::PathLength == TempPathLength, "a temporary file's path fits the shape path");

// The shape's file in the Shapes data folder, as a wide path.
bool LibraryShapePath(const TextRecord& record, wchar_t (&out)[TextRecord::PathLength])
{
    out[0] = 0;
    char narrow[MAX_PATH];
    if (!GetLibraryFilePath(record.shapeFolder, record.shapeFileName, narrow, DataFolder::Shapes))
        return false;
    // Length -1 converts the terminator as well, so a result of 0 or less means failure, including
    // a path too long for out.
    const int written = MultiByteToWideChar(CP_ACP, 0, narrow, -1, out, TextRecord::PathLength);
    if (written <= 0) {
        out[0] = 0;
        return false;
    }
    return true;
}

// Takes ownership of the path. GDI+ reports a failed construction through the object's status, not
// by an exception, so a bad path is turned into null here.
std::unique_ptr<Gdiplus::GraphicsPath> Checked(Gdiplus::GraphicsPath* path)
{
    std::unique_ptr<Gdiplus::GraphicsPath> owned(path);
    if (owned && owned->GetLastStatus() != Gdiplus::Ok)
        owned.reset();
    return owned;
}

// GDI+ makes no path of zero points: an empty outline is a new empty path.
std::unique_ptr<Gdiplus::GraphicsPath> EmptyPath()
{
    return Checked(new Gdiplus::GraphicsPath(Gdiplus::FillModeWinding));
}

// Tests the differences, not the edges: two finite edges far apart can still give an infinite
// width.
bool HasArea(const BoundsF& bounds)
{
    const float width = bounds.Width();
    const float height = bounds.Height();
    return std::isfinite(width) && std::isfinite(height) && width > 0.0f && height > 0.0f;
}

} // namespace

TextObject::TextObject()
{
    // Zeroing leaves the kind at None, which BuildMesh refuses: a kind must be set before an
    // outline with area can be warped.
    std::memset(&text_, 0, sizeof(text_));
    std::memset(savedShapePath_, 0, sizeof(savedShapePath_));
    record.type = static_cast<int32_t>(ObjectType::Text);
    record.brush.kind = static_cast<int32_t>(BrushKind::Solid);
    record.brush.color1 = OpaqueBlack;
    record.brush.color2 = OpaqueBlack;
    text_.outlineColor = OpaqueRed;
    SetDefaultFont();
}

TextObject::~TextObject() = default;

bool TextObject::NeedsPrepare() const
{
    return dirty.warp || dirty.text || dirty.AnyCommonSet();
}

bool TextObject::NeedsRebuild() const
{
    return dirty.text || dirty.size || dirty.warp || dirty.brush;
}

bool TextObject::Assign(const GraphicObject& other)
{
    const auto* source = dynamic_cast<const TextObject*>(&other);
    if (!source)
        return false;
    // Must come before DeletePaths, or assigning an object to itself would throw away its paths.
    if (source == this)
        return true;
    // Paths are not copied. RebuildPaths finds the base path missing and traces it from the copied
    // record.
    DeletePaths();
    if (!CopyFrom(other))
        return false;
    std::memcpy(&text_, &source->text_, sizeof(text_));
    std::memcpy(savedShapePath_, source->savedShapePath_, sizeof(savedShapePath_));
    return true;
}

std::unique_ptr<GraphicObject> TextObject::Clone() const
{
    std::unique_ptr<TextObject> copy(new (std::nothrow) TextObject());
    if (!copy || !copy->Assign(*this))
        return nullptr;
    return copy;
}

bool TextObject::SetText(const wchar_t* text)
{
    if (!text || text[0] == 0)
        return false;
    // Reached only for usable text, so a refused call leaves a shape a shape. The copy below
    // zero-fills the rest of the buffer, which wipes the shape names that share it.
    text_.isShape = 0;
    text_.SetText(text);
    MarkDirty(DirtyFlag::Text);
    return true;
}

bool TextObject::SetShape(const wchar_t* path, const char* folder, const char* fileName)
{
    if (!path || !folder || !fileName || std::wcslen(path) >= TextRecord::PathLength ||
        std::strlen(folder) >= TextRecord::NameLength || std::strlen(fileName) >= TextRecord::NameLength)
        return false;
    // The text shares its memory with the path, folder and file name. Clearing it all supplies the
    // terminators that the two memcpy calls below do not copy; the length checks leave room for at
    // least one zero in each name.
    std::memset(text_.text, 0, sizeof(text_.text));
    text_.SetShapePath(path);
    // Kept apart because shapePath may later name a temporary file, while saving needs the path
    // given here.
    std::memcpy(savedShapePath_, text_.shapePath, sizeof(savedShapePath_));
    std::memcpy(text_.shapeFolder, folder, std::strlen(folder));
    std::memcpy(text_.shapeFileName, fileName, std::strlen(fileName));
    text_.isShape = 1;
    MarkDirty(DirtyFlag::Text);
    return true;
}

void TextObject::SetDefaultFont()
{
    LOGFONTA& font = text_.font;
    // The record is saved raw, so the bytes after the face name must be zero rather than
    // leftovers.
    std::memset(&font, 0, sizeof(font));
    font.lfHeight = 30;
    font.lfWeight = FW_NORMAL;
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = 22;
    std::strcpy(font.lfFaceName, "Arial");
}

// Bounds and emptyOutline_ keep their last values until the steps run again.
void TextObject::DeletePaths()
{
    finalPath_.reset();
    warpedPath_.reset();
    basePath_.reset();
}

bool TextObject::Prepare()
{
    // Read before the rebuild, which clears dirty.text and dirty.warp as it goes; the drawing
    // below still has to know that the paths changed.
    const bool pathsDirty = dirty.text || dirty.size || dirty.warp;
    if (pathsDirty && !RebuildPaths(dirty.text != 0, dirty.warp != 0, dirty.size != 0))
        return false;
    if ((pathsDirty || dirty.brush) && !RenderBase())
        return false;
    return Compose();
}

// Each step that runs forces the ones after it. A new text runs all three, a changed layout keeps
// the traced base path, and a changed size only scales the warped path again.
bool TextObject::RebuildPaths(bool text, bool warp, bool size)
{
    // A step whose input is missing (never built, or lost to a failure) is
    // run again as well.
    if (text || !basePath_) {
        if (!BuildBasePath())
            return false;
        warp = true;
    }
    if (warp || !warpedPath_) {
        if (!ApplyWarp())
            return false;
        size = true;
    }
    if (size || !finalPath_)
        return ApplyScale();
    return true;
}

bool TextObject::BuildBasePath()
{
    // All three paths go, since the other two are derived from the base path.
    DeletePaths();
    emptyOutline_ = false;
    const bool built = text_.isShape ? BuildShapePath() : BuildTextPath();
    // On failure dirty.text is left as it was, so a pending trace stays pending.
    if (!built) {
        basePath_.reset();
        return false;
    }
    if (!emptyOutline_ && !RemoveOverlaps())
        return false;
    // Traced ahead of Prepare (as a new text's layout does), the outline is
    // not traced again there; what follows it still is.
    dirty.text = 0;
    dirty.warp = 1;
    return true;
}

bool TextObject::BuildShapePath()
{
    if (text_.shapePath[0] == 0) {
        wchar_t path[TextRecord::PathLength];
        if (!LibraryShapePath(text_, path))
            return false;
        // The path found is stored in the record, so later traces and WritePart use the same file
        // without a new lookup.
        text_.SetShapePath(path);
    }
    ShapeFile shape;
    if (!shape.Load(text_.shapePath, false, true))
        return false;
    // The shape gives left, top, width and height, while BoundsF takes edges: 10, 20, 100, 50
    // becomes 10, 20, 110, 70.
    baseBounds_ = BoundsF(shape.bounds[0], shape.bounds[1], shape.bounds[0] + shape.bounds[2],
                          shape.bounds[1] + shape.bounds[3]);
    emptyOutline_ = !shape.HasArea() || !HasArea(baseBounds_);
    basePath_ = emptyOutline_ ? EmptyPath() : shape.MakePath(Gdiplus::FillModeWinding);
    return basePath_ != nullptr;
}

bool TextObject::BuildTextPath()
{
    GrowArray<Vector2> points;
    GrowArray<uint8_t> types;
    // The record keeps the traced height: from now on it says -2048.
    if (!GlyphOutline::TraceText(text_.text, text_.font, text_.characterAngle, text_.spacing, OutlineSubdivisions,
                                 points, types, baseBounds_))
        return false;
    emptyOutline_ = points.GetCount() == 0 || !HasArea(baseBounds_);
    if (emptyOutline_) {
        basePath_ = EmptyPath();
    } else {
        // The cast relies on Vector2 being laid out as two floats like PointF. GDI+ copies both
        // arrays, so the local buffers may go when the method returns.
        basePath_ = Checked(new Gdiplus::GraphicsPath(reinterpret_cast<const Gdiplus::PointF*>(points.GetData()),
                                                      types.GetData(), points.GetCount(), Gdiplus::FillModeWinding));
    }
    return basePath_ != nullptr;
}

bool TextObject::RemoveOverlaps()
{
    const Gdiplus::Status status = basePath_->Outline(nullptr, OutlineFlatness);
    // The wrapper keeps a failure until it is asked for; later users of the
    // path would take it for their own.
    basePath_->GetLastStatus();
    // Without the outline operation the path stays as it is: its winding
    // fill covers the same pixels, overlaps and all.
    return status == Gdiplus::Ok || status == Gdiplus::NotImplemented;
}

bool TextObject::ApplyWarp()
{
    warpedPath_.reset();
    finalPath_.reset();
    if (!basePath_)
        return false;
    if (emptyOutline_) {
        // No outline to lay out: nothing to divide by its size.
        warpedBounds_ = BoundsF(0.0f, 0.0f, 0.0f, 0.0f);
        warpedPath_ = EmptyPath();
        if (warpedPath_)
            MarkWarped();
        return warpedPath_ != nullptr;
    }
    WarpMesh mesh;
    // The record is passed to be changed: fitted sizes, or a circle's start and sweep, are stored
    // in it.
    if (!TextLayout::BuildMesh(text_, baseBounds_, mesh))
        return false;
    BoundsF bounds;
    warpedPath_ = mesh.WarpPath(*basePath_, baseBounds_, bounds);
    if (!warpedPath_)
        return false;
    warpedBounds_ = bounds;
    MarkWarped();
    return true;
}

// Setting dirty.size makes the next Prepare scale and draw even when ApplyWarp was called on its
// own.
void TextObject::MarkWarped()
{
    dirty.warp = 0;
    dirty.size = 1;
}

bool TextObject::ApplyScale()
{
    finalPath_.reset();
    if (!warpedPath_)
        return false;
    const float scaleX = record.scaleX;
    const float scaleY = record.scaleY;
    // With warped edges 0 and 100, scale 2 and margin m, the final edges are -m and 200 + m. The
    // shift by +m below then puts the outline at m to 200 + m, inside a bitmap that starts at 0.
    finalBounds_ = BoundsF(warpedBounds_.Left() * scaleX, warpedBounds_.Top() * scaleY,
                           warpedBounds_.Right() * scaleX, warpedBounds_.Bottom() * scaleY);
    finalBounds_.Inflate(static_cast<float>(TextMargin), static_cast<float>(TextMargin));
    if (emptyOutline_) {
        finalPath_ = EmptyPath();
        return finalPath_ != nullptr;
    }
    // A copy is transformed so that the warped path stays unscaled; otherwise each change of size
    // would multiply onto the one before.
    finalPath_.reset(warpedPath_->Clone());
    if (!finalPath_ || finalPath_->GetLastStatus() != Gdiplus::Ok) {
        finalPath_.reset();
        return false;
    }
    Gdiplus::Matrix place;
    place.Scale(scaleX, scaleY);
    // Appended so that the shift follows the scale. The default order would scale the margin as
    // well.
    place.Translate(-finalBounds_.Left(), -finalBounds_.Top(), Gdiplus::MatrixOrderAppend);
    if (finalPath_->Transform(&place) != Gdiplus::Ok) {
        finalPath_.reset();
        return false;
    }
    return true;
}

bool TextObject::RenderBase()
{
    baseBitmap.reset();
    finalBitmap.reset();
    if (!finalPath_)
        return false;
    const float width = finalBounds_.Width();
    const float height = finalBounds_.Height();
    const int32_t bitmapWidth = BitmapSideFor(width);
    const int32_t bitmapHeight = BitmapSideFor(height);
    // A side of 0 stands for a size that gets no bitmap.
    if (bitmapWidth == 0 || bitmapHeight == 0)
        return false;
    const float margins = 2.0f * static_cast<float>(TextMargin);
    // The content rectangle leaves out the margins that ApplyScale added on both sides.
    SetContentRect(Gdiplus::RectF(0.0f, 0.0f, width - margins, height - margins));
    if (!CreateFrameBitmaps(bitmapWidth, bitmapHeight))
        return false;
    Gdiplus::Graphics graphics(baseBitmap.get());
    if (graphics.GetLastStatus() != Gdiplus::Ok || !CreateFillBrush() || !fillBrush)
        return false;

    // The transparent pixels take the brush's colours, so that the smoothed
    // edges of the fill blend towards them rather than towards black.
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighSpeed);
    if (graphics.FillRectangle(fillBrush.get(), frameRect) != Gdiplus::Ok)
        return false;
    const float penWidth = text_.outlineWidth;
    // The width comes raw from the record. The negated range test refuses NaN too, and it matters
    // only when an outline will be drawn.
    if (text_.outlineOn && !emptyOutline_ && !(penWidth >= 0.0f && penWidth <= static_cast<float>(MaxBitmapSide)))
        return false;
    if (!emptyOutline_ && PathSmoothing::Current() == PathSmoothing::Method::Coverage) {
        // The brush's pixels stay; the path's coverage becomes their alpha.
        const float outlineWidth = text_.outlineOn ? penWidth : PathSmoothing::NoOutline;
        return PathSmoothing::PaintWithCoverage(baseBitmap.get(), finalPath_.get(), text_.outlineColor, outlineWidth);
    }
    // Removes the rectangle's opacity but keeps its colours, so only what is painted next becomes
    // visible.
    if (!ClearAlpha(baseBitmap.get()))
        return false;
    if (emptyOutline_)
        return true;
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    if (graphics.FillPath(fillBrush.get(), finalPath_.get()) != Gdiplus::Ok)
        return false;
    if (!text_.outlineOn)
        return true;
    // Drawn after the fill and centred on the path, so the pen covers the fill's edge and half its
    // width lies outside.
    Gdiplus::Pen pen(Gdiplus::Color(text_.outlineColor), penWidth);
    return pen.GetLastStatus() == Gdiplus::Ok && graphics.DrawPath(&pen, finalPath_.get()) == Gdiplus::Ok;
}

bool TextObject::WritePart(ByteSink& sink, bool) const
{
    TextRecord copy;
    // Works on a copy, since the live record must go on naming the file it is drawn from.
    std::memcpy(&copy, &text_, sizeof(copy));
    copy.embeddedShapeSize = 0;
    GrowArray<uint8_t> shape;
    if (copy.isShape) {
        // Read before anything is written, so an unreadable shape file fails without leaving half
        // a record in the sink.
        if (!ReadWholeFile(text_.shapePath, shape))
            return false;
        copy.embeddedShapeSize = shape.GetCount();
        std::memcpy(copy.shapePath, savedShapePath_, sizeof(copy.shapePath));
    }
    if (!sink.WriteAll(&copy, sizeof(copy)))
        return false;
    // An empty file writes size 0 and no bytes, which ReadPart takes as a sign to look in the
    // shapes library.
    return shape.GetCount() == 0 || sink.WriteAll(shape.GetData(), static_cast<uint32_t>(shape.GetCount()));
}

bool TextObject::ReadPart(ByteSource& source)
{
    DeletePaths();
    TextRecord incoming;
    if (!source.ReadExact(&incoming, sizeof(incoming)))
        return false;
    // Has to come before the folder and file names are used as strings, as a record from a
    // document may lack terminators.
    incoming.TerminateStrings();
    wchar_t saved[TextRecord::PathLength] = {};
    if (incoming.isShape) {
        // The document's own path is only set aside for the next save. The file to draw from is a
        // new temporary file or the library's.
        std::memcpy(saved, incoming.shapePath, sizeof(saved));
        wchar_t path[TextRecord::PathLength];
        GrowArray<uint8_t> bytes;
        if (!source.ReadEmbedded(incoming.embeddedShapeSize, bytes))
            return false;
        const bool embedded = bytes.GetCount() > 0;
        if (!embedded && (!LibraryShapePath(incoming, path) || !ReadWholeFile(path, bytes))) {
            source.NoteFailure("a shape of the shapes library cannot be read");
            return false;
        }
        ShapeFile shape;
        // Embedded and library bytes are both parsed here, so a bad shape fails the load instead
        // of a later Prepare.
        if (!shape.Parse(bytes.GetData(), static_cast<uint64_t>(bytes.GetCount()), false, true)) {
            source.NoteFailure("a shape of the document is not a valid shape file");
            return false;
        }
        // Only embedded bytes need a file of their own; a library shape is used where it lies,
        // with path already filled in.
        if (embedded && !WriteTempFile(path, bytes))
            return false;
        incoming.SetShapePath(path);
    }
    // The record is replaced only once everything has succeeded. A failed load keeps the old
    // record but has already dropped the paths.
    std::memcpy(&text_, &incoming, sizeof(text_));
    std::memcpy(savedShapePath_, saved, sizeof(savedShapePath_));
    MarkAllDirty();
    return true;
}
