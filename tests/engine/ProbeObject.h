/*
 * Renders a predictable base image so that tests can check what the engine composes on top of it.
 * SetBase and SetSize store new values and mark a dirty flag, and nothing is drawn until Prepare,
 * which runs RenderBase when a rebuild is due and then Compose. The free functions at the end read
 * single pixels and colour channels back out of a rendered bitmap.
 */
#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "GraphicObject.h"

// A concrete graphic object for tests: its base is width x height pixels of
// one ARGB colour, or the object's fill brush when it has one, or the two
// halves of a split. It counts its base renderings and can be made to fail.
class ProbeObject : public GraphicObject {
public:
    enum class Pattern { Plain, LeftRight, TopBottom };

    explicit ProbeObject(ObjectType type = ObjectType::Image, int32_t width = 40, int32_t height = 20)
        : width_(width), height_(height)
    {
        record.type = static_cast<int32_t>(type);
    }

    bool NeedsPrepare() const override { return dirty.AnyCommonSet() || dirty.imageSource; }
    bool NeedsRebuild() const override { return dirty.size || dirty.brush || dirty.imageSource; }

    // The size reaches the copy through the constructor, because Assign does not carry it. The
    // copy starts with its own render count of 0 and does not inherit a failure set by SetFailing.
    std::unique_ptr<GraphicObject> Clone() const override
    {
        std::unique_ptr<ProbeObject> copy(new ProbeObject(GetType(), width_, height_));
        if (!copy->Assign(*this))
            return nullptr;
        return copy;
    }

    // The cast is unchecked, so other must be a ProbeObject. If the base class refuses the copy,
    // the probe's own fields keep their values.
    bool Assign(const GraphicObject& other) override
    {
        if (!GraphicObject::CopyFrom(other))
            return false;
        const auto& probe = static_cast<const ProbeObject&>(other);
        part_ = probe.part_;
        colour_ = probe.colour_;
        second_ = probe.second_;
        pattern_ = probe.pattern_;
        return true;
    }

    bool Prepare() override
    {
        if (NeedsRebuild() && !RenderBase())
            return false;
        return Compose();
    }

    void SetBase(uint32_t colour) { SetBase(Pattern::Plain, colour, colour); }
    void SetBase(Pattern pattern, uint32_t first, uint32_t second)
    {
        pattern_ = pattern;
        colour_ = first;
        second_ = second;
        MarkDirty(DirtyFlag::ImageSource);
    }
    void SetSize(int32_t width, int32_t height)
    {
        width_ = width;
        height_ = height;
        MarkDirty(DirtyFlag::Size);
    }
    // Marks nothing dirty: the failure shows in Prepare only once a change of size, brush or image
    // source makes it call RenderBase.
    void SetFailing(bool failing) { failing_ = failing; }
    int renders = 0;
    int32_t part_ = 0x5EEDBEEF;

protected:
    bool RenderBase() override
    {
        // Counted before anything can fail, so failed attempts are included.
        ++renders;
        if (failing_ || !CreateFrameBitmaps(width_, height_))
            return false;
        // A text's content lies inside a transparent margin.
        const int32_t margin = GetType() == ObjectType::Text ? TextMargin : 0;
        SetContentRect(Gdiplus::RectF(0.0f, 0.0f, static_cast<float>(width_ - 2 * margin),
                                      static_cast<float>(height_ - 2 * margin)));
        if (!CreateFillBrush())
            return false;
        Gdiplus::Graphics graphics(baseBitmap.get());
        if (fillBrush)
            return graphics.FillRectangle(fillBrush.get(), 0, 0, width_, height_) == Gdiplus::Ok;
        // The extra parentheses keep this from being parsed as the declaration of a function.
        Gdiplus::SolidBrush first((Gdiplus::Color(colour_)));
        Gdiplus::SolidBrush second((Gdiplus::Color(second_)));
        // Source copy stores the ARGB value with its alpha instead of blending it over the bitmap.
        graphics.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
        switch (pattern_) {
        case Pattern::Plain:
            return graphics.FillRectangle(&first, margin, margin, width_ - 2 * margin, height_ - 2 * margin) ==
                   Gdiplus::Ok;
        case Pattern::LeftRight:
            // The second half takes the remainder, so an odd width leaves no gap: 41 pixels split
            // into 20 and 21.
            return graphics.FillRectangle(&first, 0, 0, width_ / 2, height_) == Gdiplus::Ok &&
                   graphics.FillRectangle(&second, width_ / 2, 0, width_ - width_ / 2, height_) == Gdiplus::Ok;
        case Pattern::TopBottom:
            return graphics.FillRectangle(&first, 0, 0, width_, height_ / 2) == Gdiplus::Ok &&
                   graphics.FillRectangle(&second, 0, height_ / 2, width_, height_ - height_ / 2) == Gdiplus::Ok;
        }
        return false;
    }

    bool ReadPart(ByteSource& source) override { return source.ReadInt32(part_); }
    bool WritePart(ByteSink& sink, bool) const override { return sink.WriteInt32(part_); }

private:
    int32_t width_;
    int32_t height_;
    uint32_t colour_ = 0xFF808080u;
    uint32_t second_ = 0xFF808080u;
    Pattern pattern_ = Pattern::Plain;
    bool failing_ = false;
};

// The ARGB value of one pixel of a bitmap.
inline uint32_t PixelAt(Gdiplus::Bitmap* bitmap, int x, int y)
{
    Gdiplus::Color colour;
    bitmap->GetPixel(x, y, &colour);
    return colour.GetValue();
}

// The shift is 24 for alpha, 16 for red, 8 for green and 0 for blue: 0xFF804020 with shift 16
// gives 0x80, that is 128.
inline int ChannelOf(uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xFFu);
}
