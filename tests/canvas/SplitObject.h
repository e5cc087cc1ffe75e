#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "GraphicObject.h"

// A picture-like object for frame and hit tests: width x height pixels at a
// centre, its left half opaque and its right half transparent. It is
// unprepared until Prepare runs.
class SplitObject : public GraphicObject {
public:
    SplitObject(float centerX, float centerY, int32_t width, int32_t height) : width_(width), height_(height)
    {
        record.type = static_cast<int32_t>(ObjectType::Image);
        record.centerX = centerX;
        record.centerY = centerY;
    }

    bool NeedsPrepare() const override { return stale_; }
    bool NeedsRebuild() const override { return stale_; }
    std::unique_ptr<GraphicObject> Clone() const override { return nullptr; }
    bool Prepare() override
    {
        stale_ = !RenderBase();
        return !stale_;
    }

protected:
    bool RenderBase() override
    {
        if (!CreateFrameBitmaps(width_, height_))
            return false;
        SetContentRect(Gdiplus::RectF(0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)));
        Gdiplus::Graphics graphics(finalBitmap.get());
        Gdiplus::SolidBrush opaque(Gdiplus::Color(255, 20, 40, 60));
        return graphics.FillRectangle(&opaque, 0, 0, width_ / 2, height_) == Gdiplus::Ok;
    }
    bool ReadPart(ByteSource&) override { return false; }
    bool WritePart(ByteSink&, bool) const override { return false; }

private:
    int32_t width_;
    int32_t height_;
    bool stale_ = true;
};
