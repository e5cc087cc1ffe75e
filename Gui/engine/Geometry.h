#pragma once

#include <cstdint>

#include "Vector2.h"

float PointDistance(const Vector2& a, const Vector2& b);
// In 64 bits, so that no int32 overflows.
int64_t SquareInt(int32_t value);
// floor(value + 0.5): halves go up, also below zero (-2.5 gives -2). Values
// beyond the int32 range saturate and NaN gives 0, so that numbers read from
// files never reach an undefined conversion.
int32_t RoundToInt(float value);
// trunc(value), saturated to the int32 range; NaN gives 0.
int32_t TruncToInt(float value);
int32_t ClampInt(int32_t value, int32_t lo, int32_t hi);
// value limited to lo..hi; NaN gives lo.
float ClampFloat(float value, float lo, float hi);
// The point (x, y) in the unit coordinates (u, v) of the parallelogram with
// corners top-left, top-right, bottom-right, bottom-left; the third corner is
// not read. Inside points give 0 <= u, v <= 1.
Vector2 MapToParallelogram(const Vector2 corners[4], int32_t x, int32_t y);
