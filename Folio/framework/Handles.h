/*
 * Scope guards for Windows resources, so that early returns release what was acquired.
 * UniqueHandle is a movable sole owner whose traits give the handle type and the closing function;
 * the aliases below pair it with memory blocks, device contexts, printers, GDI objects and
 * registry keys. GlobalLockScope and SavedDCState own nothing: they undo a lock or a SaveDC on a
 * handle that must outlive them.
 */
#pragma once
#include <windows.h>
#include <winspool.h>

#include <utility>

// Owns one handle and releases it with the function its traits name.
template <typename Traits>
class UniqueHandle
{
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    ~UniqueHandle() { Reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other)
            Reset(std::exchange(other.handle_, Handle{}));
        return *this;
    }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }
    // Gives the handle up without closing it; the caller then has to free it or hand it on.
    Handle Release() { return std::exchange(handle_, Handle{}); }
    // Closes the old handle before storing the new one. Passing the handle already held would
    // close it and keep the dead value, so callers that may do so compare first.
    void Reset(Handle handle = Handle{})
    {
        if (handle_ != Handle{})
            Traits::Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_{};
};

struct GlobalMemoryTraits
{
    using Handle = HGLOBAL;
    static void Close(HGLOBAL memory) { GlobalFree(memory); }
};

struct DeviceContextTraits
{
    using Handle = HDC;
    // Fits contexts that were created, not those from GetDC or BeginPaint, which are given back
    // differently.
    static void Close(HDC dc) { DeleteDC(dc); }
};

struct PrinterTraits
{
    using Handle = HANDLE;
    static void Close(HANDLE printer) { ClosePrinter(printer); }
};

struct GdiObjectTraits
{
    using Handle = HGDIOBJ;
    // The object must be selected out of every device context first.
    static void Close(HGDIOBJ object) { DeleteObject(object); }
};

struct RegistryKeyTraits
{
    using Handle = HKEY;
    static void Close(HKEY key) { RegCloseKey(key); }
};

using GlobalMemory = UniqueHandle<GlobalMemoryTraits>;
using OwnedDC = UniqueHandle<DeviceContextTraits>;
using PrinterHandle = UniqueHandle<PrinterTraits>;
using OwnedGdiObject = UniqueHandle<GdiObjectTraits>;
using RegistryKey = UniqueHandle<RegistryKeyTraits>;

// Locks a movable memory block for one scope.
template <typename T>
class GlobalLockScope
{
public:
    // A null block, or one that can not be locked, gives an empty scope; test it before using Get.
    explicit GlobalLockScope(HGLOBAL memory)
        : memory_(memory), data_(memory ? static_cast<T*>(GlobalLock(memory)) : nullptr)
    {
    }
    ~GlobalLockScope()
    {
        if (data_)
            GlobalUnlock(memory_);
    }
    GlobalLockScope(const GlobalLockScope&) = delete;
    GlobalLockScope& operator=(const GlobalLockScope&) = delete;

    T* Get() const { return data_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    HGLOBAL memory_;
    T* data_;
};

// Keeps the state of a device context for one scope.
class SavedDCState
{
public:
    explicit SavedDCState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~SavedDCState()
    {
        // Restoring to the saved level also drops any states that were saved later and left on the
        // stack. SaveDC returns 0 on failure, and then nothing is restored.
        if (saved_)
            RestoreDC(dc_, saved_);
    }
    SavedDCState(const SavedDCState&) = delete;
    SavedDCState& operator=(const SavedDCState&) = delete;

private:
    HDC dc_;
    int saved_;
};
