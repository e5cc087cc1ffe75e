#include "TempFiles.h"

#include <windows.h>

#include <cstring>

#include "SystemUtilities.h"

namespace {

wchar_t tempFolder[TempPathLength];

// Owner of a Win32 file handle opened by these functions.
class WideFile {
public:
    explicit WideFile(HANDLE handle) : handle_(handle) {}
    ~WideFile()
    {
        if (IsOpen())
            CloseHandle(handle_);
    }
    WideFile(const WideFile&) = delete;
    WideFile& operator=(const WideFile&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    bool Close()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != FALSE;
    }

private:
    HANDLE handle_;
};

bool MakeIn(const wchar_t* folder, wchar_t (&path)[TempPathLength])
{
    // GetTempFileNameW needs room for the folder plus 14 characters.
    if (folder[0] == 0 || wcslen(folder) > TempPathLength - 14)
        return false;
    return GetTempFileNameW(folder, L"LGO", 0, path) != 0;
}

// The program's own temporary folder, "UI\\Temp\\" below the program
// folder, made when missing.
bool ProgramTempFolder(wchar_t (&folder)[TempPathLength])
{
    char program[MAX_PATH];
    if (!GetProgramFolder(program))
        return false;
    if (MultiByteToWideChar(CP_ACP, 0, program, -1, folder, TempPathLength) == 0)
        return false;
    const wchar_t below[] = L"UI\\Temp\\";
    const size_t length = wcslen(folder);
    if (length + wcslen(below) >= TempPathLength)
        return false;
    wcscpy(folder + length, below);
    return CreateDirectoryW(folder, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

} // namespace

void SetTempFileFolder(const wchar_t* folder)
{
    tempFolder[0] = 0;
    if (folder && wcslen(folder) < TempPathLength)
        wcscpy(tempFolder, folder);
}

bool MakeTempFileName(wchar_t (&path)[TempPathLength])
{
    if (MakeIn(tempFolder, path))
        return true;
    wchar_t programFolder[TempPathLength];
    if (tempFolder[0] == 0 && ProgramTempFolder(programFolder) && MakeIn(programFolder, path))
        return true;
    wchar_t systemFolder[TempPathLength + 1];
    const DWORD length = GetTempPathW(TempPathLength + 1, systemFolder);
    if (length == 0 || length > TempPathLength)
        return false;
    return MakeIn(systemFolder, path);
}

bool WriteTempFile(wchar_t (&path)[TempPathLength], const GrowArray<uint8_t>& bytes)
{
    if (!MakeTempFileName(path))
        return false;
    WideFile file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return false;
    DWORD written = 0;
    const DWORD count = static_cast<DWORD>(bytes.GetCount());
    if (count > 0 && (!WriteFile(file.Get(), bytes.GetData(), count, &written, nullptr) || written != count))
        return false;
    return file.Close();
}

bool ReadWholeFile(const wchar_t* path, GrowArray<uint8_t>& bytes)
{
    bytes.Clear();
    WideFile file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return false;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 || size.QuadPart > INT32_MAX)
        return false;
    const int32_t count = static_cast<int32_t>(size.QuadPart);
    if (count == 0)
        return true;
    if (!bytes.SetSize(count, false, true))
        return false;
    DWORD read = 0;
    if (!ReadFile(file.Get(), bytes.GetData(), static_cast<DWORD>(count), &read, nullptr) ||
        read != static_cast<DWORD>(count)) {
        bytes.Clear();
        return false;
    }
    return true;
}
