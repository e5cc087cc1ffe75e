#pragma once

#include <cstdint>

// What a text object tells its list so that it gets the default name of its
// kind: the text kind of its record and whether the record marks a shape.
class TextNaming {
public:
    virtual int32_t GetTextKind() const = 0;
    virtual bool IsShape() const = 0;

protected:
    ~TextNaming() = default;
};
