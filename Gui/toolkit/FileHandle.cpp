/*
 * Keeps one file handle and forwards to the File functions, adding ownership: a second open is
 * refused rather than losing the first handle, and destruction closes what is still held. Reads,
 * writes and seeks share the handle's single file position, and ReadLine uses it to measure a
 * line, go back and read it.
 */
#include "FileHandle.h"

#include <climits>
#include <cstring>
#include <new>

FileHandle::~FileHandle()
{
    Close();
}

FileResult FileHandle::Create(const char* path, DWORD access, DWORD share)
{
    // Checked first because FileCreate empties an existing file at path, which could not be undone
    // by rejecting the new handle afterwards.
    if (IsOpen())
        return FileResult::Failed;
    handle = FileCreate(path, access, share);
    return IsOpen() ? FileResult::Ok : FileResult::Failed;
}

FileResult FileHandle::Open(const char* path, DWORD access, DWORD share)
{
    if (IsOpen())
        return FileResult::Failed;
    handle = FileOpenExisting(path, access, share);
    return IsOpen() ? FileResult::Ok : FileResult::Failed;
}

FileResult FileHandle::Close()
{
    const FileResult result = FileClose(handle);
    // Forgetting the handle makes a second Close, or the destructor after it, answer Failed
    // instead of closing a handle value the system may have reused.
    handle = INVALID_HANDLE_VALUE;
    return result;
}

int FileHandle::Write(const void* data, int size)
{
    return FileWrite(handle, data, size);
}

int FileHandle::Read(void* buffer, int size)
{
    return FileRead(handle, buffer, size);
}

DWORD FileHandle::Seek(LONG distance, DWORD method)
{
    return FileSeek(handle, distance, method);
}

int64_t FileHandle::GetSize()
{
    return FileGetSize(handle);
}

FileResult FileHandle::Flush()
{
    return FileFlush(handle);
}

FileResult FileHandle::Lock(DWORD offset, DWORD length)
{
    return FileLock(handle, offset, length);
}

FileResult FileHandle::Unlock(DWORD offset, DWORD length)
{
    return FileUnlock(handle, offset, length);
}

std::unique_ptr<char[]> FileHandle::ReadLine()
{
    constexpr int zeroPadding = 10;
    constexpr long long longestLine = INT_MAX - zeroPadding;
    if (!IsOpen())
        return nullptr;
    LARGE_INTEGER start;
    if (!SetFilePointerEx(handle, LARGE_INTEGER{}, &start, FILE_CURRENT))
        return nullptr;

    // Measure the line, its LF included, then go back and read it whole.
    long long length = 0;
    bool endsWithLineFeed = false;
    char block[512];
    while (!endsWithLineFeed && length <= longestLine)
    {
        const int read = Read(block, sizeof block);
        if (read == FileIoFailed || read == 0)
            break;
        const auto* lineFeed = static_cast<const char*>(std::memchr(block, '\n', static_cast<size_t>(read)));
        endsWithLineFeed = lineFeed != nullptr;
        // Counts up to and including the LF: with "ab\r\ncd" in the block the LF is at index 3, so
        // length becomes 4.
        length += endsWithLineFeed ? lineFeed - block + 1 : read;
    }
    if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN) || length == 0 || length > longestLine)
        return nullptr;

    const int size = static_cast<int>(length);
    std::unique_ptr<char[]> text(new (std::nothrow) char[size + zeroPadding]());
    if (!text || Read(text.get(), size) != size)
    {
        // A short read counts as failure, and going back to the line's start lets the caller try
        // again.
        SetFilePointerEx(handle, start, nullptr, FILE_BEGIN);
        return nullptr;
    }
    // Cuts at the CR or the LF: "ab\r\n" has size 4 and is ended at index 2, a lone "\n" has size
    // 1 and becomes "". Text without an LF is kept whole.
    if (endsWithLineFeed)
    {
        const bool crLf = size >= 2 && text[size - 2] == '\r';
        text[size - (crLf ? 2 : 1)] = '\0';
    }
    return text;
}

FileAnswer FileHandle::Exists(const char* path)
{
    return FileExists(path);
}

FileAnswer FileHandle::IsLocked(const char* path)
{
    return FileIsLocked(path);
}

FileResult FileHandle::Delete(const char* path)
{
    return FileDelete(path) ? FileResult::Ok : FileResult::Failed;
}
