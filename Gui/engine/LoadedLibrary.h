#pragma once

#include <windows.h>

// Owns one library loaded by its full path, so that the search path can never
// supply another library of the same name. A library that cannot be mapped
// fails quietly, never with a system box.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* path);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool IsLoaded() const { return module_ != nullptr; }
    HMODULE Get() const { return module_; }
    // Hands the library over to the caller, who frees it.
    HMODULE Release();

    // The exported entry name as the function type Entry, or null.
    template <typename Entry>
    Entry Find(const char* name) const
    {
        // GetProcAddress answers one function type for every entry; the cast
        // through void (*)() is the one the compiler accepts between unrelated
        // function types without a warning.
        return reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(FindAddress(name)));
    }

private:
    FARPROC FindAddress(const char* name) const;

    HMODULE module_;
};
