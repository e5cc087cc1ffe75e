#pragma once
#include <cstdint>

// Bounds for the effect parameters that documents carry. Every float read from
// a file passes through these before it reaches a float-to-int conversion, so
// a corrupt or hostile value (NaN, infinity, 1e30) gives a defined picture.
namespace FilterLimits {

// Beyond this the blur is flat over any bitmap GDI+ can hold, and the
// recursion's coefficients stay finite below it.
constexpr float maxBlurRadius = 4096.0f;
constexpr float maxSharpenAmount = 1000.0f;
constexpr float maxWarpStrength = 1.0e6f;
constexpr float maxWaveAmplitude = 1.0e6f;
constexpr float maxTwirlFactor = 1.0e3f;
// From 2^23 on every float is a whole number, so clamping a source position
// here changes neither its floor's fraction nor, after the edge clamp, the
// pixel it selects.
constexpr float maxSourceCoordinate = 8388608.0f;

// v limited to [low, high]; NaN gives fallback.
float Clamp(float v, float low, float high, float fallback);
// A blur radius: NaN and values <= 0 give 0 (no blur).
float BlurRadius(float radius);
// A cell size or jitter amount: below 1 it is 1.
std::int32_t AtLeastOne(std::int32_t amount);

} // namespace FilterLimits
