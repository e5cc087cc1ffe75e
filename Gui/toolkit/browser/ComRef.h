#pragma once
#include <unknwn.h>

#include <utility>

// Holds one reference to a COM interface and releases it.
template <typename Interface>
class ComRef
{
public:
    ComRef() = default;
    ~ComRef() { Reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* Get() const { return pointer_; }
    Interface* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    // Where a call that hands out a reference writes it; any held one goes first.
    Interface** Receive()
    {
        Reset();
        return &pointer_;
    }
    void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

    void Reset()
    {
        if (Interface* old = std::exchange(pointer_, nullptr))
            old->Release();
    }

private:
    Interface* pointer_ = nullptr;
};
