#pragma once
#include <windows.h>

#include <cstdint>

// Owns a lock of a movable global memory block for one scope.
class GlobalLockScope {
public:
    explicit GlobalLockScope(HGLOBAL memory) : memory_(memory), data_(memory ? GlobalLock(memory) : nullptr) {}
    ~GlobalLockScope()
    {
        if (data_)
            GlobalUnlock(memory_);
    }
    GlobalLockScope(const GlobalLockScope&) = delete;
    GlobalLockScope& operator=(const GlobalLockScope&) = delete;

    // Null when the block could not be locked.
    uint8_t* Data() const { return static_cast<uint8_t*>(data_); }

private:
    HGLOBAL memory_;
    void* data_;
};
