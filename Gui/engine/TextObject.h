#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "BoundsF.h"
#include "GraphicObject.h"
#include "TextNaming.h"
#include "TextRecord.h"

// A text set in a font, or a shape read from a shape file, drawn from its
// outline filled with the object's brush and edged with the outline pen.
// The outline passes three paths: the base path (glyph units), the warped
// path (bent into the layout of its kind) and the final path (at the
// object's scale, TextMargin in from the top-left of its bitmap).
//
// An outline without points or without area (a text of spaces, glyphs the
// font lacks, a shape of no size) is not an error: it gives an empty,
// transparent object of the margins alone.
class TextObject : public GraphicObject, public TextNaming {
public:
    // Parts each straight glyph edge is split into, so that it bends.
    static constexpr int32_t OutlineSubdivisions = 16;

    TextObject();
    ~TextObject() override;

    bool NeedsPrepare() const override;
    bool NeedsRebuild() const override;
    bool Assign(const GraphicObject& other) override;
    std::unique_ptr<GraphicObject> Clone() const override;
    bool Prepare() override;

    // An empty string is refused and changes nothing.
    bool SetText(const wchar_t* text);
    // Height 30, weight 400, face "Arial".
    void SetDefaultFont();
    // Makes the object a shape of the file at path; the library folder and
    // file name name it in the Shapes data folder. False, changing nothing,
    // for names too long for the record.
    bool SetShape(const wchar_t* path, const char* folder, const char* fileName);

    // ---- Property resets: the character angle, spacing and layout of the
    // transform, and the outline pen.
    bool IsTransformDefault() const override;
    void ResetTransform() override;
    bool IsOutlineDefault() const override;
    void ResetOutline() override;

    TextRecord& GetTextRecord() { return text_; }
    const TextRecord& GetTextRecord() const { return text_; }
    int32_t GetTextKind() const override { return text_.kind; }
    bool IsShape() const override { return text_.isShape != 0; }

    // The outline steps that Prepare runs; each deletes the path it makes
    // first and leaves none on failure.
    bool RebuildPaths(bool text, bool warp, bool size);
    bool BuildBasePath();
    bool ApplyWarp();
    bool ApplyScale();

    bool HasOutline() const { return !emptyOutline_; }
    Gdiplus::GraphicsPath* GetBasePath() const { return basePath_.get(); }
    Gdiplus::GraphicsPath* GetWarpedPath() const { return warpedPath_.get(); }
    Gdiplus::GraphicsPath* GetFinalPath() const { return finalPath_.get(); }
    const BoundsF& GetBaseBounds() const { return baseBounds_; }
    const BoundsF& GetWarpedBounds() const { return warpedBounds_; }
    const BoundsF& GetFinalBounds() const { return finalBounds_; }

protected:
    bool RenderBase() override;
    // The record, then for a shape the bytes of its file (always written,
    // whether or not pictures are embedded). A shape's bytes must make a
    // valid shape file. The record saved names the shape by the path it was
    // read or made with, never by the temporary file it is drawn from, so
    // that a document saved twice gives the same bytes.
    bool ReadPart(ByteSource& source) override;
    bool WritePart(ByteSink& sink, bool embed) const override;

private:
    bool BuildShapePath();
    bool BuildTextPath();
    // Replaces the base path by its overlap-free outline where GDI+ has one.
    bool RemoveOverlaps();
    // The warped path is current: the next Prepare scales and draws it.
    void MarkWarped();
    void DeletePaths();

    TextRecord text_;
    // What a saved record holds in place of shapePath.
    wchar_t savedShapePath_[TextRecord::PathLength];
    std::unique_ptr<Gdiplus::GraphicsPath> basePath_;
    std::unique_ptr<Gdiplus::GraphicsPath> warpedPath_;
    std::unique_ptr<Gdiplus::GraphicsPath> finalPath_;
    BoundsF baseBounds_;
    BoundsF warpedBounds_;
    BoundsF finalBounds_;
    bool emptyOutline_ = false;
};
