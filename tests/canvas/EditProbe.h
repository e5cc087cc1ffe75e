#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "SwatchObject.h"

// A plain opaque swatch that copies and saves itself, for the edit
// commands' clipboard, undo and document tests.
class EditProbe : public SwatchObject {
public:
    EditProbe(int32_t width, int32_t height, uint32_t argb)
        : SwatchObject(width, height, argb, argb), width_(width), height_(height), argb_(argb)
    {
    }

    std::unique_ptr<GraphicObject> Clone() const override
    {
        std::unique_ptr<EditProbe> copy(new (std::nothrow) EditProbe(width_, height_, argb_));
        if (!copy || !copy->CopyFrom(*this))
            return nullptr;
        return copy;
    }

protected:
    bool WritePart(ByteSink& sink, bool) const override
    {
        return sink.WriteInt32(width_) && sink.WriteInt32(height_) && sink.WriteInt32(static_cast<int32_t>(argb_));
    }

private:
    int32_t width_;
    int32_t height_;
    uint32_t argb_;
};
