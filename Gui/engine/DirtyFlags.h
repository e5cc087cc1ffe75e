#pragma once

#include <cstdint>

// Which property of an object changed since its cached bitmaps were built.
enum class DirtyFlag : int32_t {
    Brush,
    Adjustments,
    Size,
    Effects,
    ImageSource,
    Warp,
    Text,
    Flip,
};

// The eight change flags of an object, in this order; the next draw rebuilds
// what they mark and clears them all.
struct DirtyFlags {
    uint8_t brush = 1;
    uint8_t adjustments = 1;
    uint8_t size = 1;
    uint8_t effects = 1;
    uint8_t imageSource = 1;
    uint8_t warp = 1;
    uint8_t text = 1;
    uint8_t flip = 1;

    void SetAll() { Fill(1); }
    void ClearAll() { Fill(0); }
    void Set(DirtyFlag flag) { *Slot(flag) = 1; }
    bool IsSet(DirtyFlag flag) const { return *Slot(flag) != 0; }
    bool AnySet() const;
    // The changes that every kind composes again: brush, adjustments, size,
    // effects and flip.
    bool AnyCommonSet() const { return brush || adjustments || size || effects || flip; }

private:
    void Fill(uint8_t value);
    uint8_t* Slot(DirtyFlag flag);
    const uint8_t* Slot(DirtyFlag flag) const;
};
