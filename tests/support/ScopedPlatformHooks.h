#pragma once
#include "PlatformHooks.h"

// Puts every platform hook back to the real call when the scope ends, so that
// a test's stand-ins never leak into the next test.
class ScopedPlatformHooks
{
public:
    ScopedPlatformHooks() = default;
    ~ScopedPlatformHooks() { PlatformHooks::RestoreDefaults(); }
    ScopedPlatformHooks(const ScopedPlatformHooks&) = delete;
    ScopedPlatformHooks& operator=(const ScopedPlatformHooks&) = delete;
};
