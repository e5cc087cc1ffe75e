/*
 * Supplies a two-coloured image object whose preparation can be made to fail on demand. Prepare
 * first redraws the base bitmap through RenderBase if the size or image source is dirty, then
 * calls Compose. A failed redraw returns before Compose is reached.
 */
#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "GraphicObject.h"

// A test object of width x height pixels: its left half one ARGB colour, its
// right half another. It can be made to fail its preparation.
class SwatchObject : public GraphicObject {
public:
    SwatchObject(int32_t width, int32_t height, uint32_t left, uint32_t right)
        : width_(width), height_(height), left_(left), right_(right)
    {
        record.type = static_cast<int32_t>(ObjectType::Image);
        // Marking the size dirty makes the first Prepare draw the base bitmap.
        MarkDirty(DirtyFlag::Size);
    }

    void PlaceAt(float x, float y)
    {
        record.centerX = x;
        record.centerY = y;
    }
    // Takes effect only when Prepare has to rebuild; otherwise RenderBase, which tests the flag,
    // isn't called.
    void SetFailing(bool failing) { failing_ = failing; }

    bool NeedsPrepare() const override { return dirty.AnyCommonSet() || dirty.imageSource; }
    bool NeedsRebuild() const override { return dirty.size || dirty.imageSource; }
    std::unique_ptr<GraphicObject> Clone() const override { return nullptr; }
    bool Prepare() override
    {
        if (NeedsRebuild() && !RenderBase())
            return false;
        return Compose();
    }

protected:
    bool RenderBase() override
    {
        if (failing_ || !CreateFrameBitmaps(width_, height_))
            return false;
        SetContentRect(Gdiplus::RectF(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)));
        Gdiplus::Graphics graphics(baseBitmap.get());
        // Source copy stores each colour with its alpha unchanged instead of blending it with the
        // pixels already there.
        graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
        // The extra parentheses keep this from being parsed as a function declaration.
        Gdiplus::SolidBrush left((Gdiplus::Color(left_)));
        Gdiplus::SolidBrush right((Gdiplus::Color(right_)));
        // An odd width gives the spare column to the right half: width 5 splits into 2 and 3.
        return graphics.FillRectangle(&left, 0, 0, width_ / 2, height_) == Gdiplus::Ok &&
               graphics.FillRectangle(&right, width_ / 2, 0, width_ - width_ / 2, height_) == Gdiplus::Ok;
    }
    bool ReadPart(ByteSource&) override { return true; }
    bool WritePart(ByteSink&, bool) const override { return true; }

private:
    int32_t width_;
    int32_t height_;
    uint32_t left_;
    uint32_t right_;
    bool failing_ = false;
};
