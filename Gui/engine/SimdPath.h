#pragma once

// The instruction sets the pixel cores run on. SSE2 is the baseline of every
// build; AVX2 is taken at run time where the processor and the system
// support it. Every path gives the same bytes.
enum class SimdPath { Sse2, Avx2 };

bool IsSimdPathAvailable(SimdPath path);
// The widest available path, found once.
SimdPath WidestSimdPath();
