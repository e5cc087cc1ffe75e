#pragma once
#include "ProfileStore.h"

#include <string>
#include <vector>

// The most recently opened files, newest first, kept in the registry as
// "File1", "File2", ... under "Recent File List".
class RecentFileList
{
public:
    explicit RecentFileList(std::size_t capacity = 4) : capacity_(capacity) {}

    // Moves the path to the front (matching case-insensitively) and drops the
    // oldest entry beyond the capacity.
    void Add(const std::wstring& path);
    const std::vector<std::wstring>& Entries() const { return entries_; }

    void Load(const ProfileStore& profile);
    void Save(const ProfileStore& profile) const;

private:
    std::size_t capacity_;
    std::vector<std::wstring> entries_;
};
