#pragma once

#include <windows.h>

#include <memory>

#include "FileFunctions.h"

// Owner of one Win32 file handle. Operations on a closed object fail with
// FileResult::Failed (or the failure value of their kind) and change nothing.
class FileHandle
{
public:
    FileHandle() = default;
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Both refuse while a file is open, and keep that file.
    FileResult Create(const char* path, DWORD access, DWORD share);
    FileResult Open(const char* path, DWORD access, DWORD share);
    // The object is closed afterwards even when the system call failed.
    FileResult Close();

    int Write(const void* data, int size);  // bytes written or FileIoFailed
    int Read(void* buffer, int size);       // bytes read (0 at the end) or FileIoFailed
    DWORD Seek(LONG distance, DWORD method);
    int64_t GetSize();  // the whole size, or FileSizeFailed
    FileResult Flush();
    FileResult Lock(DWORD offset, DWORD length);
    FileResult Unlock(DWORD offset, DWORD length);

    // The next line without its line end (CR LF or a lone LF), "" for an empty
    // line; null at the end of the file or on failure, and then the position
    // is unchanged.
    std::unique_ptr<char[]> ReadLine();

    static FileAnswer Exists(const char* path);
    static FileAnswer IsLocked(const char* path);
    static FileResult Delete(const char* path);

private:
    bool IsOpen() const { return handle != INVALID_HANDLE_VALUE; }

    HANDLE handle = INVALID_HANDLE_VALUE;
};
