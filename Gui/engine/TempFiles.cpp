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

// The folder a new temporary file goes into: folder itself for the first
// TempFilesPerFolder files made there, then its numbered sub-folders, made
// when missing, of TempFilesPerFolder files each. Making a file means looking
// for its name among the folder's names first, a search the length of the
// folder where names are compared without case on a file system that keeps
// it (Wine reads the whole folder): in one folder, the pictures of a document
// of thousands took time in the square of their count.
void FolderForFile(const wchar_t* folder, bool spread, uint32_t made, wchar_t (&target)[TempPathLength])
{
    const uint32_t set = spread ? made / TempFilesPerFolder : 0;
    const size_t length = wcslen(folder);
    if (set > 0 && length > 0) {
        const bool slash = folder[length - 1] == L'\\' || folder[length - 1] == L'/';
        const int written = swprintf(target, TempPathLength, L"%ls%ls%lu\\", folder, slash ? L"" : L"\\",
                                     static_cast<unsigned long>(set));
        // With room for a file name; else the files stay together.
        if (written > 0 && written + 17 < TempPathLength) {
            CreateDirectoryW(target, nullptr);
            return;
        }
    }
    wcscpy(target, folder);
}

// Creates a new empty file "LGO<number>.tmp" in folder, or in a sub-folder of
// it when spread (FolderForFile), and answers it open for writing. The numbers
// go on from one call to the next, so that a folder that fills with the
// pictures of large documents costs no search for a free name, as it would
// when every name were tried from the clock onwards; creating only new files
// keeps names unique between processes that share the folder.
HANDLE CreateIn(const wchar_t* folder, bool spread, wchar_t (&path)[TempPathLength])
{
    static uint32_t next = (GetCurrentProcessId() << 16) ^ GetTickCount();
    // The files made in the folder last asked for.
    static wchar_t countedFolder[TempPathLength];
    static uint32_t made = 0;
    if (folder[0] == 0 || wcslen(folder) >= TempPathLength)
        return INVALID_HANDLE_VALUE;
    if (wcscmp(folder, countedFolder) != 0) {
        wcscpy(countedFolder, folder);
        made = 0;
    }
    wchar_t target[TempPathLength];
    FolderForFile(folder, spread, made, target);
    const size_t length = wcslen(target);
    // Room for the folder, a backslash and "LGO" + 8 digits + ".tmp".
    if (length == 0 || length + 17 >= TempPathLength)
        return INVALID_HANDLE_VALUE;
    const bool slash = target[length - 1] == L'\\' || target[length - 1] == L'/';
    for (int attempt = 0; attempt < 1000; ++attempt) {
        swprintf(path, TempPathLength, L"%ls%lsLGO%X.tmp", target, slash ? L"" : L"\\", next++);
        const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            ++made;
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
    HANDLE file = CreateIn(tempFolder, true, path);
    wchar_t programFolder[TempPathLength];
    if (file == INVALID_HANDLE_VALUE && tempFolder[0] == 0 && ProgramTempFolder(programFolder))
        file = CreateIn(programFolder, true, path);
    if (file != INVALID_HANDLE_VALUE)
        return file;
    wchar_t systemFolder[TempPathLength + 1];
    const DWORD length = GetTempPathW(TempPathLength + 1, systemFolder);
    if (length == 0 || length > TempPathLength)
        return INVALID_HANDLE_VALUE;
    // The system's folder is no folder of ours: no sub-folders are left there.
    return CreateIn(systemFolder, false, path);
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
