/*
 * Loads a library on construction and frees it on destruction unless Release has handed it over; a
 * null path or failed load leaves a null module, and lookups on it give null.
 */
#include "LoadedLibrary.h"

namespace {

HMODULE LoadQuietly(const char* path)
{
    // The error mode belongs to the whole process, so it is put back right after the load.
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    const HMODULE module = LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    SetErrorMode(previous);
    return module;
}

} // namespace

LoadedLibrary::LoadedLibrary(const char* path) : module_(path ? LoadQuietly(path) : nullptr) {}

LoadedLibrary::~LoadedLibrary()
{
    if (module_)
        FreeLibrary(module_);
}

HMODULE LoadedLibrary::Release()
{
    const HMODULE module = module_;
    module_ = nullptr;
    return module;
}

FARPROC LoadedLibrary::FindAddress(const char* name) const
{
    return module_ ? GetProcAddress(module_, name) : nullptr;
}
