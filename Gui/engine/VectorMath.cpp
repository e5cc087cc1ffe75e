#include "VectorMath.h"

namespace VectorMath {

void SinCos4(__m128 x, __m128* sine, __m128* cosine)
{
    // Reduce by the nearest multiple j of pi/2, with pi/2 split into three
    // parts so that j * part is exact, then evaluate the minimax polynomials
    // of sine and cosine on [-pi/4, pi/4] and pick by the quadrant j mod 4.
    const __m128i j = _mm_cvtps_epi32(_mm_mul_ps(x, _mm_set1_ps(0.63661977236758134f)));
    const __m128 jf = _mm_cvtepi32_ps(j);
    __m128 y = _mm_sub_ps(x, _mm_mul_ps(jf, _mm_set1_ps(1.5703125f)));
    y = _mm_sub_ps(y, _mm_mul_ps(jf, _mm_set1_ps(4.837512969970703125e-4f)));
    y = _mm_sub_ps(y, _mm_mul_ps(jf, _mm_set1_ps(7.549789954891882e-8f)));
    const __m128 y2 = _mm_mul_ps(y, y);

    __m128 s = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(-1.9515295891e-4f), y2), _mm_set1_ps(8.3321608736e-3f));
    s = _mm_add_ps(_mm_mul_ps(s, y2), _mm_set1_ps(-1.6666654611e-1f));
    s = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(s, y2), y), y);

    __m128 c = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(2.443315711809948e-5f), y2), _mm_set1_ps(-1.388731625493765e-3f));
    c = _mm_add_ps(_mm_mul_ps(c, y2), _mm_set1_ps(4.166664568298827e-2f));
    c = _mm_mul_ps(_mm_mul_ps(c, y2), y2);
    c = _mm_add_ps(_mm_sub_ps(c, _mm_mul_ps(y2, _mm_set1_ps(0.5f))), _mm_set1_ps(1.0f));

    // Quadrants 1 and 3 swap the two; the sine is negative in quadrants 2
    // and 3, the cosine in quadrants 1 and 2.
    const __m128i one = _mm_set1_epi32(1);
    const __m128 swap = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(j, one), one));
    const __m128 sinBase = _mm_or_ps(_mm_and_ps(swap, c), _mm_andnot_ps(swap, s));
    const __m128 cosBase = _mm_or_ps(_mm_and_ps(swap, s), _mm_andnot_ps(swap, c));
    const __m128 signBit = _mm_castsi128_ps(_mm_set1_epi32(static_cast<int>(0x80000000u)));
    const __m128 sinNegative = _mm_castsi128_ps(_mm_slli_epi32(_mm_and_si128(j, _mm_set1_epi32(2)), 30));
    const __m128 cosNegative =
        _mm_castsi128_ps(_mm_slli_epi32(_mm_and_si128(_mm_add_epi32(j, one), _mm_set1_epi32(2)), 30));
    *sine = _mm_xor_ps(sinBase, _mm_and_ps(sinNegative, signBit));
    *cosine = _mm_xor_ps(cosBase, _mm_and_ps(cosNegative, signBit));
}

__m128 Floor4(__m128 x)
{
    const __m128 truncated = _mm_cvtepi32_ps(_mm_cvttps_epi32(x));
    const __m128 above = _mm_cmpgt_ps(truncated, x);
    return _mm_sub_ps(truncated, _mm_and_ps(above, _mm_set1_ps(1.0f)));
}

} // namespace VectorMath
