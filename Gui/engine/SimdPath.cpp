/*
 * Decides at run time whether AVX2 code may run, from both the processor's feature bits and the
 * register state the system saves. The answer is worked out on the first query and kept in a
 * static.
 */
#include "SimdPath.h"

#include <cpuid.h>

namespace {

constexpr unsigned osxsaveBit = 1u << 27;
constexpr unsigned avxBit = 1u << 28;
constexpr unsigned avx2Bit = 1u << 5;
// XCR0: the system saves the XMM and YMM registers on a switch.
constexpr unsigned long long ymmStateMask = 0x6;

unsigned long long ExtendedControlRegister0()
{
    unsigned low = 0;
    unsigned high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return static_cast<unsigned long long>(high) << 32 | low;
}

bool DetectAvx2()
{
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || (ecx & (osxsaveBit | avxBit)) != (osxsaveBit | avxBit))
        return false;
    // This must follow the OSXSAVE test above: without that bit, xgetbv raises an invalid-opcode
    // fault.
    if ((ExtendedControlRegister0() & ymmStateMask) != ymmStateMask)
        return false;
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return false;
    return (ebx & avx2Bit) != 0;
}

} // namespace

bool IsSimdPathAvailable(SimdPath path)
{
    static const bool avx2 = DetectAvx2();
    return path == SimdPath::Sse2 || avx2;
}

SimdPath WidestSimdPath()
{
    return IsSimdPathAvailable(SimdPath::Avx2) ? SimdPath::Avx2 : SimdPath::Sse2;
}
