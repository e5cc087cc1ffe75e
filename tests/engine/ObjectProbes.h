#pragma once

#include <memory>

#include "ProbeObject.h"
#include "TextNaming.h"

// A probe that cannot be copied, as when memory runs out.
class UncloneableProbe : public ProbeObject {
public:
    using ProbeObject::ProbeObject;
    std::unique_ptr<GraphicObject> Clone() const override { return nullptr; }
};

// A probe that names itself like a text object of a kind.
class TextProbe : public ProbeObject, public TextNaming {
public:
    TextProbe(int32_t kind, bool shape) : ProbeObject(ObjectType::Text), kind_(kind), shape_(shape) {}
    int32_t GetTextKind() const override { return kind_; }
    bool IsShape() const override { return shape_; }

private:
    int32_t kind_;
    bool shape_;
};

// A probe of one colour and size, centred at (x, y).
inline ProbeObject* PlacedProbe(uint32_t argb, int32_t width, int32_t height, float x, float y)
{
    auto* probe = new ProbeObject(ObjectType::Image, width, height);
    probe->SetBase(argb);
    probe->Record().centerX = x;
    probe->Record().centerY = y;
    return probe;
}
