#pragma once

#include <cstdint>

// Makes one of the engine's allocations fail. The engine allocates through
// the nothrow operator new, which this test program replaces: while a fault
// is armed, the allocation with the given number (0 = the next one) returns
// null and all others succeed. The fault is disarmed when the scope ends.
class AllocationFault {
public:
    explicit AllocationFault(int64_t failAt);
    ~AllocationFault();
    AllocationFault(const AllocationFault&) = delete;
    AllocationFault& operator=(const AllocationFault&) = delete;

    // Whether the armed allocation was reached and refused.
    bool Struck() const;
};
