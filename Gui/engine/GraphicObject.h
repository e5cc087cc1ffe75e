#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "BoundsF.h"
#include "BrushKind.h"
#include "BrushRecord.h"
#include "ByteSink.h"
#include "ByteSource.h"
#include "DirtyFlags.h"
#include "ColorMatrixPixels.h"
#include "EffectList.h"
#include "ObjectRecord.h"
#include "ObjectType.h"
#include "PictureFile.h"
#include "Vector2.h"

// The abstract base of every object of a logo: its saved record, its effect
// list, the flags that say which cached pictures are out of date, and the
// cached GDI+ bitmaps it is drawn from. A kind renders its own content into
// the base bitmap (RenderBase); Compose turns that into the effects, final and
// shadow bitmaps.
//
// A failed Prepare inside Draw is latched, not reported there: Draw may run
// inside a paint, where a modal box must not appear. The owner calls
// ReportPendingFailure after the paint; the object is not prepared again until
// it changes.
class GraphicObject {
public:
    // Transparent border around a text object's content in its bitmaps.
    static constexpr int32_t TextMargin = 16;

    GraphicObject();
    GraphicObject(const GraphicObject&) = delete;
    GraphicObject& operator=(const GraphicObject&) = delete;
    virtual ~GraphicObject();

    // True when a cached picture must be rebuilt before drawing.
    virtual bool NeedsPrepare() const = 0;
    // True when the kind's own base bitmap must be rebuilt.
    virtual bool NeedsRebuild() const = 0;
    // Copies another object of the same kind; the base copies the common part.
    virtual bool Assign(const GraphicObject& other);
    // A new object of the same kind assigned from this one; null on failure.
    virtual std::unique_ptr<GraphicObject> Clone() const = 0;
    // Brings the cached bitmaps up to date; the base composes.
    virtual bool Prepare();
    // Prepares when something changed and then clears the change flags; a
    // failure keeps them set, so that the next draw tries again and reports
    // it. True when nothing needed preparing.
    bool PrepareIfNeeded();

    // Drops every cache, copies the record and the effect list; the result of
    // the effect-list copy.
    bool CopyFrom(const GraphicObject& other);
    void ResetCaches();
    void ClearDirtyFlags();
    void MarkAllDirty();
    void MarkDirty(DirtyFlag flag);
    const DirtyFlags& Dirty() const { return dirty; }

    ObjectRecord& Record() { return record; }
    const ObjectRecord& Record() const { return record; }
    EffectList& Effects() { return effects; }
    const EffectList& Effects() const { return effects; }
    ObjectType GetType() const { return record.GetType(); }
    float GetX() const { return record.centerX; }
    float GetY() const { return record.centerY; }
    int32_t GetZOrderIndex() const { return zOrderIndex; }
    void SetZOrderIndex(int32_t index) { zOrderIndex = index; }

    // Document form: the record, an embedded brush image, the effect list,
    // then the kind's part. False on a short transfer, a failed temporary
    // file or a record of another kind; the object is then partly read.
    bool Read(ByteSource& source);
    bool Write(ByteSink& sink, bool embed) const;

    // Draws the shadow and the final bitmap at the object's centre and angle,
    // preparing first when needed. False when the preparation failed (now or
    // before, with no change since); nothing is drawn then.
    bool Draw(Gdiplus::Graphics& graphics);
    // The preparation Draw begins with, for a caller that must know the
    // cached bitmaps before drawing. False as for Draw.
    bool PrepareToDraw();
    // Changes whenever what Draw shows may change other than through the
    // record: a mark, a preparation, a rebuilt bitmap. No two objects share
    // a stamp, so it also tells a new object from an old one at one address.
    uint64_t GetDrawStamp() const { return drawStamp; }
    // The pixels Draw can touch with the cached bitmaps as they are, widened
    // for the resampling; empty when it draws nothing. False when the
    // placement is not finite and the extent cannot be known.
    bool GetDrawnBounds(Gdiplus::Rect& bounds) const;
    // Whether the point misses every visible pixel of the object drawn in the
    // parallelogram frame (corners top-left, top-right, bottom-right,
    // bottom-left, in the point's coordinates).
    bool IsTransparentAt(int32_t x, int32_t y, const Vector2 frame[4]) const;
    // The rectangle of points outside which IsTransparentAt holds for the
    // same frame: the frame's part over the final bitmap's pixels that are
    // not transparent, widened by a point. False when the object shows
    // nothing at all in that frame.
    bool GetVisibleBounds(const Vector2 frame[4], BoundsF& bounds) const;

    // The pixels of the object's own cached bitmaps and decoded pictures (a
    // group's children hold theirs).
    virtual int64_t HeldPixels() const;

    // A preparation failed in Draw and has not been reported yet.
    bool HasPendingFailure() const { return failureUnreported; }
    // Shows "Error preparing the bitmap" once for a pending failure; true
    // when it was shown. Call outside of any paint.
    bool ReportPendingFailure();

    // ---- Property resets
    // One query (true when the group of properties is at its defaults) and
    // one reset per group. They change only the record and the effect list
    // and mark nothing dirty: the caller marks what must be rebuilt.
    virtual bool IsTransformDefault() const;
    virtual void ResetTransform();
    bool AreAdjustmentsDefault() const;
    void ResetAdjustments();
    // Fill and image fill: a text is filled black by default, a picture or a
    // group tinted white in mode 0.
    bool IsBrushDefault() const;
    void ResetBrush();
    bool IsImageBrushDefault() const;
    void ResetImageBrush();
    bool IsShadowDefault() const;
    void ResetShadow();
    bool IsBlurDefault() const;
    void ResetBlur();
    // Only texts have an outline; other kinds are always at its default.
    virtual bool IsOutlineDefault() const;
    virtual void ResetOutline();
    bool AreFiltersDefault() const;
    void ResetFilters();
    bool ArePluginEffectsDefault() const;
    void RemovePluginEffects();

    // Composition of the cached bitmaps from the base bitmap.
    bool Compose();
    bool ApplyEffects();
    bool BuildColorMatrix();
    // The final bitmap: the effects bitmap through the colour matrix.
    bool ApplyColorMatrix();
    bool BuildShadow();
    bool BlurShadow();
    bool CreateFillBrush();
    bool LoadBrushImage(const wchar_t* path);

    Gdiplus::Bitmap* GetFinalBitmap() const { return finalBitmap.get(); }
    Gdiplus::Bitmap* GetEffectsBitmap() const { return effectsBitmap.get(); }
    Gdiplus::Bitmap* GetBaseBitmap() const { return baseBitmap.get(); }
    Gdiplus::Bitmap* GetShadowBitmap() const { return shadowBitmap.get(); }
    Gdiplus::Bitmap* GetBrushImage() const { return brushImage.Bitmap(); }
    Gdiplus::Brush* GetFillBrush() const { return fillBrush.get(); }
    Gdiplus::ImageAttributes* GetImageAttributes() const { return imageAttributes.get(); }
    const Gdiplus::Rect& GetFrameRect() const { return frameRect; }
    const Gdiplus::RectF& GetContentRect() const { return contentRect; }
    const Gdiplus::Rect& GetShadowRect() const { return shadowRect; }

protected:
    // Draws the kind's own content into the base bitmap.
    virtual bool RenderBase() = 0;
    // The kind's own part of a document, after the effect list.
    virtual bool ReadPart(ByteSource& source) = 0;
    virtual bool WritePart(ByteSink& sink, bool embed) const = 0;

    // Replaces the base and final bitmaps by new transparent 32-bit ARGB
    // bitmaps of width x height and sets frameRect; false when the size is
    // beyond the bitmap limits or GDI+ fails, leaving neither bitmap.
    bool CreateFrameBitmaps(int32_t width, int32_t height);
    void SetContentRect(const Gdiplus::RectF& rect) { contentRect = rect; }
    void ReleaseCaches();
    void ClearCachePointers();

    ObjectRecord record;
    EffectList effects;
    DirtyFlags dirty;
    std::unique_ptr<Gdiplus::Bitmap> finalBitmap;
    std::unique_ptr<Gdiplus::Bitmap> effectsBitmap;
    std::unique_ptr<Gdiplus::Bitmap> baseBitmap;
    Gdiplus::Rect frameRect;
    Gdiplus::RectF contentRect;
    std::unique_ptr<Gdiplus::ImageAttributes> imageAttributes;
    // The matrix of imageAttributes as the pixels are worked with it.
    FixedColorMatrix colorMatrix;
    std::unique_ptr<Gdiplus::Bitmap> shadowBitmap;
    Gdiplus::Rect shadowRect;
    PictureFile brushImage;
    std::unique_ptr<Gdiplus::Brush> fillBrush;
    int32_t zOrderIndex = 0;

    void NoteBitmapsChanged();

private:
    void LatchFailure();
    void ClearFailure();
    bool FailureStillApplies() const;

    bool prepareFailed = false;
    bool failureUnreported = false;
    // The record as it was when Prepare failed: any change to it allows a retry.
    ObjectRecord failedRecord;
    uint64_t drawStamp = 0;
};
