#pragma once

#include <windows.h>

#include <string>

#include "ProgramFolderCopy.h"
#include "TestPluginLog.h"

// The test plug-ins are built beside the test programs: TestPlugin.dll (both
// entries), HalfPlugin.dll (no render entry) and TestPlugin32.dll (the first
// one built for 32-bit Windows).
inline std::string BuiltTestPluginPath(const char* name)
{
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    std::string path(program, length);
    return path.substr(0, path.find_last_of('\\') + 1) + name;
}

// The program copy's plug-ins folder, emptied of whatever the laid-out
// program folder brought along, with a trailing backslash.
inline std::string EmptyPluginsFolder(const ProgramFolderCopy& program)
{
    const std::string folder = program.PathOf("UI\\Plugins") + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((folder + "*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + entry.cFileName).c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    return folder;
}

inline bool InstallTestPlugin(const std::string& pluginsFolder, const char* builtName, const char* installedName)
{
    return CopyFileA(BuiltTestPluginPath(builtName).c_str(), (pluginsFolder + installedName).c_str(), FALSE) != 0;
}

// A test-only entry of a loaded test plug-in.
template <typename Entry>
Entry TestPluginEntry(HMODULE module, const char* name)
{
    return reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

inline TestPluginLog ReadTestPluginLog(HMODULE module)
{
    TestPluginLog log = {};
    if (const auto getLog = TestPluginEntry<TestPluginGetLog>(module, "TestPlugin_GetLog"))
        getLog(&log);
    return log;
}
