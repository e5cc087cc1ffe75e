#pragma once

#include <cstdint>

// The kind of a graphic object, the first int32 of its saved record.
enum class ObjectType : int32_t {
    None = 0,  // a base object before its kind sets the type
    Text = 1,  // every text kind and every shape
    Image = 2,
    Group = 3,
};
