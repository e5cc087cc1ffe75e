#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "SwatchObject.h"

// A swatch that behaves like a picture for the mouse gestures: width x
// height pixels at scale 1, drawn at its scale, opaque in one ARGB colour on
// its left half and transparent on its right half. It clones, so that undo
// steps can keep it.
class ScaledSwatch : public SwatchObject {
public:
    ScaledSwatch(int32_t width, int32_t height, uint32_t color)
        : SwatchObject(width, height, color, 0), width_(width), height_(height), color_(color)
    {
    }

    std::unique_ptr<GraphicObject> Clone() const override
    {
        auto copy = std::make_unique<ScaledSwatch>(width_, height_, color_);
        if (!copy->CopyFrom(*this))
            return nullptr;
        return copy;
    }

protected:
    bool RenderBase() override
    {
        const float width = static_cast<float>(width_) * record.scaleX;
        const float height = static_cast<float>(height_) * record.scaleY;
        const auto columns = static_cast<int32_t>(std::ceil(width));
        const auto rows = static_cast<int32_t>(std::ceil(height));
        if (!CreateFrameBitmaps(columns, rows))
            return false;
        SetContentRect(Gdiplus::RectF(0.0f, 0.0f, width, height));
        Gdiplus::Graphics graphics(baseBitmap.get());
        Gdiplus::SolidBrush brush((Gdiplus::Color(color_)));
        return graphics.FillRectangle(&brush, 0, 0, columns / 2, rows) == Gdiplus::Ok;
    }

private:
    int32_t width_;
    int32_t height_;
    uint32_t color_;
};
