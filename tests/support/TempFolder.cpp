#include "TempFolder.h"

#include "PlatformHooks.h"

#include <cstring>

namespace {

void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = entry.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string path = folder + name;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path + "\\");
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

std::string programPath;

DWORD OverriddenModuleFileName(HMODULE, char* buffer, DWORD size)
{
    if (programPath.size() >= size) {
        // As the system does: cut, terminated, the full size answered.
        memcpy(buffer, programPath.c_str(), size - 1);
        buffer[size - 1] = '\0';
        return size;
    }
    memcpy(buffer, programPath.c_str(), programPath.size() + 1);
    return static_cast<DWORD>(programPath.size());
}

} // namespace

TempFolder::TempFolder()
{
    char base[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof(base), base);
    if (length == 0 || length >= sizeof(base))
        return;
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = std::string(base) + "vantorel-test-" + std::to_string(GetCurrentProcessId()) +
                                      "-" + std::to_string(++counter) + "\\";
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
    }
}

TempFolder::~TempFolder()
{
    if (!path_.empty())
        RemoveTree(path_);
}

ProgramFolderOverride::ProgramFolderOverride(const std::string& folder, const std::string& programName)
    : previous_(PlatformHooks::moduleFileName)
{
    programPath = folder + programName;
    PlatformHooks::moduleFileName = OverriddenModuleFileName;
}

ProgramFolderOverride::~ProgramFolderOverride()
{
    PlatformHooks::moduleFileName = previous_;
}
