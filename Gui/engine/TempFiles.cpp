#include "TempFiles.h"

#include <windows.h>

#include <cstring>
#include <cwchar>

#include "DataFolders.h"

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

// Creates a new empty file "LGO<number>.tmp" in folder and answers it open
// for writing. The numbers go on
// from one call to the next, so that a folder that fills with the pictures of
// large documents costs no search for a free name, as it would when every
// name were tried from the clock onwards; creating only new files keeps
// names unique between processes that share the folder.
HANDLE CreateIn(const wchar_t* folder, wchar_t (&path)[TempPathLength])
{
    static uint32_t next = (GetCurrentProcessId() << 16) ^ GetTickCount();
    const size_t length = wcslen(folder);
    // Room for the folder, a backslash and "LGO" + 8 digits + ".tmp".
    if (length == 0 || length + 17 >= TempPathLength)
        return INVALID_HANDLE_VALUE;
    const bool slash = folder[length - 1] == L'\\' || folder[length - 1] == L'/';
    for (int attempt = 0; attempt < 1000; ++attempt) {
        swprintf(path, TempPathLength, L"%ls%lsLGO%X.tmp", folder, slash ? L"" : L"\\", next++);
        const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS))
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

// This process's own temporary folder below the program folder.
bool ProgramTempFolder(wchar_t (&folder)[TempPathLength])
{
    char narrow[MAX_PATH];
    return EnsureTempFolder(narrow) && MultiByteToWideChar(CP_ACP, 0, narrow, -1, folder, TempPathLength) != 0;
}

} // namespace

void SetTempFileFolder(const wchar_t* folder)
{
    tempFolder[0] = 0;
    if (folder && wcslen(folder) < TempPathLength)
        wcscpy(tempFolder, folder);
}

namespace {

// A new temporary file, open for writing, in the first folder that works.
HANDLE CreateTempFile(wchar_t (&path)[TempPathLength])
{
    HANDLE file = CreateIn(tempFolder, path);
    wchar_t programFolder[TempPathLength];
    if (file == INVALID_HANDLE_VALUE && tempFolder[0] == 0 && ProgramTempFolder(programFolder))
        file = CreateIn(programFolder, path);
    if (file != INVALID_HANDLE_VALUE)
        return file;
    wchar_t systemFolder[TempPathLength + 1];
    const DWORD length = GetTempPathW(TempPathLength + 1, systemFolder);
    if (length == 0 || length > TempPathLength)
        return INVALID_HANDLE_VALUE;
    return CreateIn(systemFolder, path);
}

} // namespace

bool MakeTempFileName(wchar_t (&path)[TempPathLength])
{
    WideFile file(CreateTempFile(path));
    return file.IsOpen() && file.Close();
}

bool WriteTempFile(wchar_t (&path)[TempPathLength], const GrowArray<uint8_t>& bytes)
{
    // Written through the handle that made the file: one open, and no other
    // program can slip in between.
    WideFile file(CreateTempFile(path));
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
