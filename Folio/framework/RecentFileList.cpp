/*
 * Keeps a list of paths in memory, newest first, and copies it to and from a profile store. Load
 * replaces the whole list, Add reorders it in memory, and a change reaches the store when Save
 * runs.
 */
#include "RecentFileList.h"

#include <windows.h>

#include <algorithm>

namespace {

constexpr const wchar_t* Section = L"Recent File List";

std::wstring EntryName(std::size_t index)
{
    return L"File" + std::to_wstring(index + 1);
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE)
           == CSTR_EQUAL;
}

} // namespace

void RecentFileList::Add(const std::wstring& path)
{
    if (path.empty() || capacity_ == 0)
        return;
    // Erasing before inserting prevents duplicates: with A, B, C held, adding b gives b, A, C, in
    // the new spelling.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&path](const std::wstring& entry) { return SamePath(entry, path); }),
                   entries_.end());
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > capacity_)
        entries_.resize(capacity_);
}

void RecentFileList::Load(const ProfileStore& profile)
{
    entries_.clear();
    for (std::size_t i = 0; i < capacity_; ++i) {
        std::wstring path = profile.ReadString(Section, EntryName(i).c_str());
        // Gaps close up here: stored File1 and File3 become entries 0 and 1.
        if (!path.empty())
            entries_.push_back(std::move(path));
    }
}

void RecentFileList::Save(const ProfileStore& profile) const
{
    // Runs to the capacity, not the list's end, so names left from a longer list are deleted.
    for (std::size_t i = 0; i < capacity_; ++i) {
        if (i < entries_.size())
            profile.WriteString(Section, EntryName(i).c_str(), entries_[i]);
        else
            profile.DeleteEntry(Section, EntryName(i).c_str());
    }
}
