#pragma once
#include <emmintrin.h>

namespace VectorMath {

// Arguments up to this magnitude keep the four-lane sine and cosine within
// about one unit in the last place of float32; beyond it callers use the
// scalar functions.
constexpr float sinCosLimit = 8192.0f;

// Sine and cosine of four float32 arguments (|x| <= sinCosLimit).
void SinCos4(__m128 x, __m128* sine, __m128* cosine);

// floor() of four floats within the int32 range, as floats.
__m128 Floor4(__m128 x);

} // namespace VectorMath
