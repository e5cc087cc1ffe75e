#pragma once
#include <windows.h>

// Test programs run side by side and share one registry: a test that writes
// the program's fixed keys and reads them back holds this lock meanwhile.
class RegistryTestLock
{
public:
    RegistryTestLock() : mutex_(CreateMutexA(nullptr, FALSE, "VantorelRegistryTestLock"))
    {
        if (mutex_)
            WaitForSingleObject(mutex_, INFINITE);
    }
    ~RegistryTestLock()
    {
        if (mutex_) {
            ReleaseMutex(mutex_);
            CloseHandle(mutex_);
        }
    }
    RegistryTestLock(const RegistryTestLock&) = delete;
    RegistryTestLock& operator=(const RegistryTestLock&) = delete;

private:
    HANDLE mutex_;
};
