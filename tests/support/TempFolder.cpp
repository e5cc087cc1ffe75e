/*
 * Creates a uniquely named folder for a test, writes files into it and deletes the whole tree at
 * the end. An empty path is the mark of a failed construction, and both the writing methods and
 * the destructor check it before they touch the disk. The free functions list folders and read
 * files back whatever folder they are in.
 */
#include "TempFolder.h"

#include <windows.h>

#include <fstream>
#include <iterator>

namespace
{
void RemoveTree(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string child = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
            {
                // DeleteFileA refuses a read-only file, so the attribute goes first; otherwise the
                // file would keep its folders from being removed.
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(search, &found));
        // The search must be closed before RemoveDirectoryA, since an open search handle keeps the
        // folder in use.
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

template <typename Char>
std::string ReadBytesAt(const Char* path)
{
    // Binary mode keeps line ends and zero bytes as they are. When the open fails, the iterator is
    // at its end at once, which gives the empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

TempFolder::TempFolder()
{
    char temp[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, temp);
    // For a buffer that is too small GetTempPathA returns the size it needs, so a length of
    // MAX_PATH or more means that temp holds no path.
    if (length == 0 || length >= MAX_PATH)
        return;
    std::string base(temp, length);
    if (base.back() == '\\')
        base.pop_back();

    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        // The process id keeps programs that run side by side apart; the serial keeps folders of
        // one process apart even within the same clock tick.
        const std::string candidate = base + "\\vantorel-test-" + std::to_string(GetCurrentProcessId()) + "-"
                                      + std::to_string(GetTickCount()) + "-" + std::to_string(++serial);
        if (CreateDirectoryA(candidate.c_str(), nullptr))
        {
            path = candidate;
            return;
        }
        // Only a name already taken is worth another attempt with the next serial.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return;
    }
}

TempFolder::~TempFolder()
{
    if (IsReady())
        RemoveTree(path);
}

std::string TempFolder::PathOf(const std::string& relative) const
{
    return path + "\\" + relative;
}

bool TempFolder::WriteBytes(const std::string& relative, const std::string& bytes) const
{
    if (!IsReady())
        return false;
    const HANDLE file = CreateFileA(PathOf(relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL wrote = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    const BOOL closed = CloseHandle(file);
    return wrote && closed && written == bytes.size();
}

bool TempFolder::MakeFolder(const std::string& relative) const
{
    return IsReady() && CreateDirectoryA(PathOf(relative).c_str(), nullptr);
}

std::vector<std::string> FileNamesIn(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((folder + "\\" + pattern).c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const std::string name = entry.cFileName;
        if (name != "." && name != "..")
            names.push_back(name);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return names;
}

std::string ReadFileBytes(const std::string& path)
{
    return ReadBytesAt(path.c_str());
}

std::string ReadFileBytes(const std::wstring& path)
{
    return ReadBytesAt(path.c_str());
}

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}
