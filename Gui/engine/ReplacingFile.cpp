/*
 * Writes new contents into a temporary file beside the target and moves it over the target on
 * Commit, so the old contents stay in place until then. The constructor creates the temporary
 * file, Write appends to it, and the destructor deletes it unless the move succeeded.
 */
#include "ReplacingFile.h"

#include <algorithm>
#include <cwchar>

namespace {

// WriteFile takes a 32-bit count, so larger data goes out in pieces: 20 MiB as 16 and 4.
constexpr uint64_t ChunkBytes = 1u << 24;

// The folder part of path ("." when it has none), for a new file beside it.
bool FolderOf(const wchar_t* path, wchar_t (&folder)[MAX_PATH])
{
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    const wchar_t* other = std::wcsrchr(path, L'/');
    if (!slash || (other && other > slash))
        slash = other;
    if (!slash) {
        std::wcscpy(folder, L".");
        return true;
    }
    // The slash is kept: "C:\a\b.txt" has length 5 and gives "C:\a\".
    const size_t length = static_cast<size_t>(slash - path) + 1;
    // GetTempFileNameW needs room for the folder and 14 more characters.
    if (length + 14 >= MAX_PATH)
        return false;
    std::wmemcpy(folder, path, length);
    folder[length] = L'\0';
    return true;
}

} // namespace

ReplacingFile::ReplacingFile(const wchar_t* target, const wchar_t* prefix)
{
    wchar_t folder[MAX_PATH];
    if (!target || std::wcslen(target) >= MAX_PATH || !FolderOf(target, folder))
        return;
    std::wcscpy(target_, target);
    if (GetTempFileNameW(folder, prefix, 0, partPath_) == 0) {
        partPath_[0] = L'\0';
        return;
    }
    // GetTempFileNameW with 0 has already created the file, so this opens and empties it; the
    // share mode of 0 keeps others out while it is written.
    handle_ = CreateFileW(partPath_, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

ReplacingFile::~ReplacingFile()
{
    Close();
    if (IsReady() && !committed_)
        DeleteFileW(partPath_);
}

bool ReplacingFile::Write(const void* data, uint64_t size)
{
    if (handle_ == INVALID_HANDLE_VALUE)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (uint64_t at = 0; at < size;) {
        const DWORD wanted = static_cast<DWORD>(std::min(ChunkBytes, size - at));
        DWORD written = 0;
        if (!WriteFile(handle_, bytes + at, wanted, &written, nullptr) || written != wanted)
            return false;
        at += written;
    }
    return true;
}

bool ReplacingFile::Close()
{
    if (handle_ == INVALID_HANDLE_VALUE)
        return true;
    const HANDLE handle = handle_;
    // Cleared first, so that the destructor's Close after a Commit does nothing. The handle is
    // closed even when the flush fails, but the failure is still reported.
    handle_ = INVALID_HANDLE_VALUE;
    const bool flushed = FlushFileBuffers(handle) != FALSE;
    return CloseHandle(handle) && flushed;
}

bool ReplacingFile::Commit()
{
    // Close has to precede the move, because the handle shares nothing and would block it; a
    // failed flush also stops the commit.
    if (!IsReady() || committed_ || !Close())
        return false;
    // A read-only file is not to be replaced. Windows refuses the move; Wine
    // would carry it out, as the host's rename does.
    const DWORD attributes = GetFileAttributesW(target_);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    // These flags allow no copy between volumes, which is why the temporary file is made in the
    // target's folder.
    committed_ = MoveFileExW(partPath_, target_, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    return committed_;
}
