#pragma once

#include <windows.h>

#include <cstdint>

// A new file made beside a target path that takes the target's place only
// when committed, so that a failed or abandoned write leaves the previous
// file as it was. The part file is deleted unless committed.
class ReplacingFile {
public:
    // prefix: up to three characters of the part file's name.
    ReplacingFile(const wchar_t* target, const wchar_t* prefix);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False when no part file could be made beside the target.
    bool IsReady() const { return partPath_[0] != L'\0'; }
    const wchar_t* PartPath() const { return partPath_; }

    // Appends size bytes to the open part file.
    bool Write(const void* data, uint64_t size);
    // Flushes and closes the part file; true when it was already closed.
    // Another writer may then fill the part file by its path.
    bool Close();
    // Closes the part file and puts it in the target's place.
    bool Commit();

private:
    wchar_t target_[MAX_PATH] = {};
    wchar_t partPath_[MAX_PATH] = {};
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool committed_ = false;
};
