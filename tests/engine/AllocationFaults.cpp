#include "AllocationFaults.h"

#include <cstdlib>
#include <new>

namespace {

// Allocations still to pass before the one that fails; negative: none fails.
int64_t allocationsBeforeFault = -1;
bool faultStruck = false;

} // namespace

AllocationFault::AllocationFault(int64_t failAt)
{
    allocationsBeforeFault = failAt;
    faultStruck = false;
}

AllocationFault::~AllocationFault()
{
    allocationsBeforeFault = -1;
}

bool AllocationFault::Struck() const
{
    return faultStruck;
}

// The replacements allocate as the library's own do, with malloc, so that
// the library's operator delete frees their blocks.
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    if (allocationsBeforeFault == 0) {
        allocationsBeforeFault = -1;
        faultStruck = true;
        return nullptr;
    }
    if (allocationsBeforeFault > 0)
        --allocationsBeforeFault;
    return std::malloc(bytes ? bytes : 1);
}

void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept
{
    return operator new(bytes, tag);
}
