#include "StackingOrder.h"

#include <algorithm>
#include <utility>

namespace {

// Moves the entry at from to to, shifting those between by one.
void Move(int32_t* order, int32_t from, int32_t to)
{
    if (from > to)
        std::rotate(order + to, order + from, order + from + 1);
    else
        std::rotate(order + from, order + from + 1, order + to + 1);
}

int32_t FirstSelected(const uint8_t* selected, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        if (selected[i])
            return i;
    }
    return -1;
}

int32_t LastSelected(const uint8_t* selected, int32_t count)
{
    for (int32_t i = count - 1; i >= 0; --i) {
        if (selected[i])
            return i;
    }
    return -1;
}

// Each selected object from the bottom-most upward swaps with the one below;
// the flags follow their objects through order, so a block moves whole.
void StepBackward(const uint8_t* selected, int32_t count, int32_t first, int32_t* order)
{
    for (int32_t j = first; j < count; ++j) {
        if (selected[order[j]])
            std::swap(order[j], order[j - 1]);
    }
}

void StepForward(const uint8_t* selected, int32_t last, int32_t* order)
{
    for (int32_t j = last; j >= 0; --j) {
        if (selected[order[j]])
            std::swap(order[j], order[j + 1]);
    }
}

} // namespace

bool PlanStackStep(StackStep step, const uint8_t* selected, int32_t count, int32_t* order)
{
    for (int32_t i = 0; i < count; ++i)
        order[i] = i;
    const int32_t first = FirstSelected(selected, count);
    const int32_t last = LastSelected(selected, count);
    const bool down = step == StackStep::Backward || step == StackStep::ToBack;
    if (count < 2 || first < 0 || (down && first == 0) || (!down && last == count - 1))
        return false;
    switch (step) {
    case StackStep::Backward: StepBackward(selected, count, first, order); break;
    case StackStep::Forward: StepForward(selected, last, order); break;
    case StackStep::ToBack:
        // Objects above a selected one stay where they are until they move.
        for (int32_t i = first; i < count; ++i) {
            if (selected[i])
                Move(order, i, i - first);
        }
        break;
    case StackStep::ToFront:
        for (int32_t i = last; i >= 0; --i) {
            if (selected[i])
                Move(order, i, i + count - 1 - last);
        }
        break;
    }
    return true;
}
