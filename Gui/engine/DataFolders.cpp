/*
 * Builds paths below the program folder, keeps one temporary folder per process, registers the
 * fonts of the Fonts folder with Windows and saves images as PNG through GDI+. Path results go
 * into a caller's buffer of MAX_PATH characters, and folder paths end in a backslash so that names
 * can be appended. EnsureTempFolder names the folder after the process id, which lets
 * RemoveAbandonedTempFolders tell later whether its owner still runs. Font registration and its
 * undoing share registeredFonts, so RegisterDataFonts has to come before UnregisterDataFonts.
 */
#include "DataFolders.h"

#include <cstring>
#include <memory>
#include <new>

#include "FolderListing.h"
#include "SystemUtilities.h"

namespace {

const char* FolderOf(DataFolder id)
{
    switch (id) {
    case DataFolder::Templates: return "Data\\Graphics\\Templates\\";
    case DataFolder::Html: return "Data\\HTML\\English\\";
    case DataFolder::Objects: return "Data\\Graphics\\Objects\\";
    case DataFolder::TextStyles: return "Data\\Graphics\\Text\\";
    case DataFolder::Shapes: return "Data\\Graphics\\Shapes\\";
    case DataFolder::MyImages: return "Works\\My Images\\";
    case DataFolder::Fonts: return "Data\\Graphics\\Fonts\\";
    case DataFolder::Language: return "UI\\Language\\";
    case DataFolder::Plugins: return "UI\\Plugins\\";
    case DataFolder::Temp: return "UI\\Temp\\";
    }
    return nullptr;
}

// Empties the result and gives the null to return, so that a failing path function needs one
// statement.
char* Fail(char* out)
{
    out[0] = '\0';
    return nullptr;
}

bool IsFolder(const char* path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Makes the folder unless it is there; only the end result counts.
bool MakeFolder(const char* path)
{
    CreateDirectoryA(path, nullptr);
    return IsFolder(path);
}

// Deletes every file in folder (which ends in a backslash), then the folder
// when it is empty; true when the folder is gone.
bool RemoveFolderFiles(const char* folder)
{
    const std::unique_ptr<StringList> files = ListFolder(folder, "*.*", ListFolderMode::Files);
    for (int i = 0; files && i < files->GetCount(); ++i) {
        char path[MAX_PATH];
        if (FormatBounded(path, MAX_PATH, "%s%s", folder, files->GetString(i)))
            DeleteFileA(path);
    }
    // Windows refuses to remove a folder that still has contents, so a file that was skipped or
    // could not be deleted shows up here as false.
    return RemoveDirectoryA(folder) != FALSE;
}

// A temporary folder (which ends in a backslash): the files of its
// sub-folders, which hold the files beyond the first TempFilesPerFolder, and
// those sub-folders, then its own files and itself. A link to another folder
// is no folder of ours: its files are not deleted.
bool RemoveFolderAndFiles(const char* folder)
{
    const std::unique_ptr<StringList> subFolders = ListFolder(folder, "*", ListFolderMode::SubFolders);
    for (int i = 0; subFolders && i < subFolders->GetCount(); ++i) {
        char path[MAX_PATH];
        if (!FormatBounded(path, MAX_PATH, "%s%s\\", folder, subFolders->GetString(i)))
            continue;
        const DWORD attributes = GetFileAttributesA(path);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
            RemoveFolderFiles(path);
    }
    // The sub-folders had to go first, as the folder itself can only be removed once empty.
    return RemoveFolderFiles(folder);
}

// The process id that names a temporary folder; 0 for any other name.
DWORD ProcessOfFolder(const char* name)
{
    const size_t length = std::strlen(name);
    // The largest 32-bit id, 4294967295, has ten digits. Any ten digits fit the 64-bit sum, so a
    // name that is too large is caught by the comparison at the end.
    if (length == 0 || length > 10)
        return 0;
    uint64_t id = 0;
    for (size_t i = 0; i < length; ++i) {
        if (name[i] < '0' || name[i] > '9')
            return 0;
        id = id * 10 + static_cast<uint64_t>(name[i] - '0');
    }
    return id <= 0xFFFFFFFFu ? static_cast<DWORD>(id) : 0;
}

// Whether a process of that id runs; one that cannot be looked at (another
// user's) counts as running.
bool IsProcessRunning(DWORD id)
{
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
    // Windows reports an id that no process has as an invalid parameter; any other error means the
    // process may exist.
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    // A process object can outlive its process while handles to it are open, but it is signalled
    // on exit. A wait of 0 only polls, and a timeout means the process still runs.
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// The Fonts folder's file names while they are registered.
std::unique_ptr<StringList> registeredFonts;

// Calls change(full path) for every registered font file; answers how many
// succeeded.
template <typename Change>
int ForEachRegisteredFont(Change change)
{
    // registeredFonts is used unchecked here, so callers make sure it is set.
    char folder[MAX_PATH];
    if (!GetDataFolder(folder, DataFolder::Fonts))
        return 0;
    int changed = 0;
    for (int i = 0; i < registeredFonts->GetCount(); ++i) {
        char path[MAX_PATH];
        if (FormatBounded(path, MAX_PATH, "%s%s", folder, registeredFonts->GetString(i)) && change(path))
            ++changed;
    }
    return changed;
}

} // namespace

// On failure out is empty if the program folder is not found, but holds the program folder for an
// unknown id or a path that is too long.
bool GetDataFolder(char* out, DataFolder id)
{
    if (!GetProgramFolder(out)) {
        out[0] = '\0';
        return false;
    }
    const char* folder = FolderOf(id);
    if (!folder)
        return false;
    // The program folder is copied so that the formatting does not read from the buffer it writes.
    char program[MAX_PATH];
    std::strcpy(program, out);
    if (!FormatBounded(out, MAX_PATH, "%s%s", program, folder)) {
        std::strcpy(out, program);
        return false;
    }
    return true;
}

bool IsPlainPathComponent(const char* name)
{
    // Separators, a colon, "." and ".." could lead out of the folder the name is joined to.
    if (!name || name[0] == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return false;
    return std::strpbrk(name, "\\/:") == nullptr;
}

char* GetLibraryFilePath(const char* subFolder, const char* fileName, char* out, DataFolder id)
{
    const char* folder = FolderOf(id);
    // Files of Shapes lie directly in their folder, so subFolder is ignored for it and may be
    // null. Elsewhere "Cats" and "a.bmp" give Cats\a.bmp below the folder.
    const bool withSubFolder = id != DataFolder::Shapes;
    if (!folder || !IsPlainPathComponent(fileName) || (withSubFolder && !IsPlainPathComponent(subFolder)))
        return Fail(out);
    char program[MAX_PATH];
    if (!GetProgramFolder(program))
        return Fail(out);
    const bool composed = withSubFolder
                              ? FormatBounded(out, MAX_PATH, "%s%s%s\\%s", program, folder, subFolder, fileName)
                              : FormatBounded(out, MAX_PATH, "%s%s%s", program, folder, fileName);
    return composed ? out : nullptr;
}

bool EnsureTempFolder(char* out)
{
    char program[MAX_PATH];
    char parent[MAX_PATH];
    char shared[MAX_PATH];
    const bool named = GetProgramFolder(program) && FormatBounded(parent, MAX_PATH, "%sUI", program) &&
                       GetDataFolder(shared, DataFolder::Temp) &&
                       FormatBounded(out, MAX_PATH, "%s%lu\\", shared,
                                     static_cast<unsigned long>(GetCurrentProcessId()));
    // CreateDirectoryA makes one level at a time, so the folders are made from the outside in: UI,
    // Temp, then for process 1234 the folder 1234. If the last is already there, none is made.
    if (named && (IsFolder(out) || (MakeFolder(parent) && MakeFolder(shared) && MakeFolder(out))))
        return true;
    Fail(out);
    return false;
}

void ClearTempFolder()
{
    char folder[MAX_PATH];
    // This is called for the path, and makes the folder if it was missing; the shared Temp folder
    // stays.
    if (!EnsureTempFolder(folder))
        return;
    RemoveFolderAndFiles(folder);
}

int RemoveAbandonedTempFolders()
{
    char shared[MAX_PATH];
    if (!GetDataFolder(shared, DataFolder::Temp))
        return 0;
    const std::unique_ptr<StringList> folders = ListFolder(shared, "*", ListFolderMode::SubFolders);
    int removed = 0;
    for (int i = 0; folders && i < folders->GetCount(); ++i) {
        const DWORD id = ProcessOfFolder(folders->GetString(i));
        char folder[MAX_PATH];
        // Names that are not ids, this process's own folder and those of running processes are
        // kept. If Windows has given an old id to a new process, the folder stays until a later
        // call finds the id free.
        if (id == 0 || id == GetCurrentProcessId() || IsProcessRunning(id) ||
            !FormatBounded(folder, MAX_PATH, "%s%s\\", shared, folders->GetString(i)))
            continue;
        // A link to another folder is no folder of ours: its files are not deleted.
        const DWORD attributes = GetFileAttributesA(folder);
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
            continue;
        removed += RemoveFolderAndFiles(folder) ? 1 : 0;
    }
    return removed;
}

int RegisterDataFonts()
{
    char folder[MAX_PATH];
    if (registeredFonts || !GetDataFolder(folder, DataFolder::Fonts))
        return 0;
    // The names are kept so that UnregisterDataFonts goes through the same files even if the
    // folder changes meanwhile. A set list also makes a second call do nothing and answer 0.
    registeredFonts = ListFolder(folder, "*.ttf", ListFolderMode::Files);
    if (!registeredFonts)
        return 0;
    // AddFontResourceA answers how many fonts a file added; the file counts once however many that
    // is.
    return ForEachRegisteredFont([](const char* path) { return AddFontResourceA(path) > 0; });
}

int UnregisterDataFonts()
{
    if (!registeredFonts)
        return 0;
    const int removed = ForEachRegisteredFont([](const char* path) { return RemoveFontResourceA(path) != FALSE; });
    // The list goes even if some removals failed, so that RegisterDataFonts can run again.
    registeredFonts.reset();
    return removed;
}

// Answers the encoder's index, or -1 when there is none or a call fails; clsid is written only on
// success. GDI+ must have been started.
int GetEncoderClsid(const wchar_t* mimeType, CLSID* clsid)
{
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || count == 0 ||
        bytes < count * sizeof(Gdiplus::ImageCodecInfo))
        return -1;
    // The size comes from GDI+ in bytes and not from count, because the strings that the entries
    // point to lie in the same buffer.
    const std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[bytes]);
    if (!buffer)
        return -1;
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.get());
    if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok)
        return -1;
    for (UINT i = 0; i < count; ++i) {
        if (encoders[i].MimeType && std::wcscmp(encoders[i].MimeType, mimeType) == 0) {
            *clsid = encoders[i].Clsid;
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool SavePng(Gdiplus::Image& image, const wchar_t* path)
{
    CLSID png;
    // Index 0 is a valid encoder, hence the test for 0 or more.
    return GetEncoderClsid(L"image/png", &png) >= 0 && image.Save(path, &png, nullptr) == Gdiplus::Ok;
}
