/*
 * Wraps Win32 file calls so that a bad path, handle, buffer or size becomes the named failure
 * value before the system is asked. The two openers share one CreateFileA call and hand out a raw
 * handle, which the caller passes to the read, write, seek and lock functions and finally to
 * FileClose. LoadFileBytes runs such a sequence by itself, on a handle that closes when the
 * function returns.
 */
#include "FileFunctions.h"

#include <io.h>

#include <climits>
#include <cstring>
#include <new>

namespace
{
// The longest path the narrow file and search calls accept, terminator excluded.
constexpr size_t longestPath = MAX_PATH - 1;

HANDLE OpenWith(const char* path, DWORD access, DWORD share, DWORD disposition)
{
    if (path == nullptr)
        return INVALID_HANDLE_VALUE;
    return CreateFileA(path, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

FileResult ResultOf(BOOL succeeded)
{
    return succeeded ? FileResult::Ok : FileResult::Failed;
}

// CreateFileA reports failure with INVALID_HANDLE_VALUE, while an unset handle may be null, so
// both count as closed.
bool IsOpen(HANDLE file)
{
    return file != INVALID_HANDLE_VALUE && file != nullptr;
}

struct CloseFile
{
    void operator()(HANDLE file) const { CloseHandle(file); }
};
using OwnedFile = std::unique_ptr<void, CloseFile>;
}

HANDLE FileCreate(const char* path, DWORD access, DWORD share)
{
    return OpenWith(path, access, share, CREATE_ALWAYS);
}

HANDLE FileOpenExisting(const char* path, DWORD access, DWORD share)
{
    return OpenWith(path, access, share, OPEN_EXISTING);
}

FileResult FileClose(HANDLE file)
{
    return IsOpen(file) ? ResultOf(CloseHandle(file)) : FileResult::Failed;
}

// A size of 0 may come with a null pointer. Negative sizes are refused before the cast, which
// would turn -1 into 4294967295 bytes.
int FileWrite(HANDLE file, const void* data, int size)
{
    DWORD written = 0;
    if (!IsOpen(file) || size < 0 || (data == nullptr && size > 0)
        || !WriteFile(file, data, static_cast<DWORD>(size), &written, nullptr))
        return FileIoFailed;
    return static_cast<int>(written);
}

int FileRead(HANDLE file, void* buffer, int size)
{
    DWORD read = 0;
    if (!IsOpen(file) || size < 0 || (buffer == nullptr && size > 0)
        || !ReadFile(file, buffer, static_cast<DWORD>(size), &read, nullptr))
        return FileIoFailed;
    return static_cast<int>(read);
}

DWORD FileSeek(HANDLE file, LONG distance, DWORD method)
{
    return IsOpen(file) ? SetFilePointer(file, distance, nullptr, method) : INVALID_SET_FILE_POINTER;
}

int64_t FileGetSize(HANDLE file)
{
    LARGE_INTEGER size;
    if (!IsOpen(file) || !GetFileSizeEx(file, &size))
        return FileSizeFailed;
    return size.QuadPart;
}

FileResult FileFlush(HANDLE file)
{
    return IsOpen(file) ? ResultOf(FlushFileBuffers(file)) : FileResult::Failed;
}

// The high halves of offset and length are fixed at 0, so a region starts within the first 4 GB.
// FileUnlock needs the same pair, because Windows does not release part of a locked region.
FileResult FileLock(HANDLE file, DWORD offset, DWORD length)
{
    return IsOpen(file) ? ResultOf(LockFile(file, offset, 0, length, 0)) : FileResult::Failed;
}

FileResult FileUnlock(HANDLE file, DWORD offset, DWORD length)
{
    return IsOpen(file) ? ResultOf(UnlockFile(file, offset, 0, length, 0)) : FileResult::Failed;
}

FileAnswer FileExists(const char* path)
{
    if (path == nullptr || std::strlen(path) > longestPath)
        return FileAnswer::No;
    _finddata_t found;
    const intptr_t search = _findfirst(path, &found);
    if (search == -1)
        return FileAnswer::No;
    _findclose(search);
    return FileAnswer::Yes;
}

FileAnswer FileIsLocked(const char* path)
{
    const HANDLE file = FileOpenExisting(path, GENERIC_READ, 0);
    if (!IsOpen(file))
        return FileAnswer::Yes;
    CloseHandle(file);
    return FileAnswer::No;
}

bool FileDelete(const char* path)
{
    return path != nullptr && DeleteFileA(path) != FALSE;
}

std::unique_ptr<char[]> LoadFileBytes(const char* path, int* size)
{
    constexpr int zeroPadding = 10;
    const HANDLE opened = FileOpenExisting(path, GENERIC_READ, FILE_SHARE_READ);
    if (!IsOpen(opened))
        return nullptr;
    // Wrapped after the check because unique_ptr skips its deleter for null but would hand
    // INVALID_HANDLE_VALUE to CloseHandle.
    const OwnedFile file(opened);

    LARGE_INTEGER fileSize;
    // Leaving room for the padding here keeps length + zeroPadding within an int in the allocation
    // below.
    if (!GetFileSizeEx(file.get(), &fileSize) || fileSize.QuadPart <= 0
        || fileSize.QuadPart > INT_MAX - zeroPadding)
        return nullptr;
    const int length = static_cast<int>(fileSize.QuadPart);

    // The trailing () zeroes the buffer and the reads fill just the first length bytes, so the
    // padding after them stays zero.
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[length + zeroPadding]());
    if (!bytes)
        return nullptr;
    // One read may deliver less than asked, so the rest is requested until length is reached. A
    // read of 0 means the file ended before its measured size, and the buffer is dropped.
    for (int done = 0; done < length;)
    {
        const int read = FileRead(file.get(), bytes.get() + done, length - done);
        if (read == FileIoFailed || read == 0)
            return nullptr;
        done += read;
    }
    if (size != nullptr)
        *size = length;
    return bytes;
}
