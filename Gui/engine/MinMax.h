#pragma once

#include <cstdint>

// The smaller or larger of two values, for the engine's floats and ints
// (std::min/max would take references to temporaries of mixed types).
inline float MinOf(float a, float b) { return b < a ? b : a; }
inline float MaxOf(float a, float b) { return a < b ? b : a; }
inline int32_t MinOf(int32_t a, int32_t b) { return b < a ? b : a; }
inline int32_t MaxOf(int32_t a, int32_t b) { return a < b ? b : a; }
