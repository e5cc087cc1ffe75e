#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

// Status of a file operation. The values are 1 and -1, and -1 is not false:
// compare with the named values, never test a result as a boolean.
enum class FileResult : int
{
    Ok = 1,
    Failed = -1,
};

// Answer of a question about a path (exists, locked), with the same values.
enum class FileAnswer : int
{
    Yes = 1,
    No = -1,
};

// What FileRead and FileWrite answer instead of a byte count on failure.
constexpr int FileIoFailed = -1;
// What FileGetSize answers instead of a size on failure.
constexpr int64_t FileSizeFailed = -1;

HANDLE FileCreate(const char* path, DWORD access, DWORD share);        // INVALID_HANDLE_VALUE on failure
HANDLE FileOpenExisting(const char* path, DWORD access, DWORD share);  // INVALID_HANDLE_VALUE on failure
FileResult FileClose(HANDLE file);
int FileWrite(HANDLE file, const void* data, int size);  // bytes written or FileIoFailed
int FileRead(HANDLE file, void* buffer, int size);       // bytes read (0 at the end) or FileIoFailed
DWORD FileSeek(HANDLE file, LONG distance, DWORD method);  // new position or INVALID_SET_FILE_POINTER
int64_t FileGetSize(HANDLE file);                          // the whole size, or FileSizeFailed
FileResult FileFlush(HANDLE file);
FileResult FileLock(HANDLE file, DWORD offset, DWORD length);
FileResult FileUnlock(HANDLE file, DWORD offset, DWORD length);

// Yes when a folder search finds the path: a folder named without a trailing
// backslash exists, and a pattern exists when anything matches it.
FileAnswer FileExists(const char* path);
// Yes when the file cannot be opened for reading without sharing: it is in
// use by anyone, missing or unreadable.
FileAnswer FileIsLocked(const char* path);
bool FileDelete(const char* path);

// The whole file in a new buffer of its size plus ten zero bytes, its size in
// *size when given; null when the file cannot be opened or read completely,
// is empty, or is too large for an int size.
std::unique_ptr<char[]> LoadFileBytes(const char* path, int* size);
