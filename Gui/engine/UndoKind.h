#pragma once

#include <cstdint>

// What an undo record holds. None marks a record whose payload could not be
// made: it cannot be applied.
enum class UndoKind : int32_t {
    None = 0,
    ObjectRemoved = 1,
    ObjectAppended = 2,
    ObjectReplaced = 3,
    Positions = 4,
    ListSnapshot = 5,
    Flags = 6,
    Order = 7,
};
