/*
 * Gives typed access to the application's registry settings while holding nothing but the root
 * path, which SetLocation must set before values can be read or written.
 */
#pragma once
#include <windows.h>

#include <string>

// The application's settings in the registry, below
// HKEY_CURRENT_USER\Software\<company>\<application>, one key per section.
class ProfileStore
{
public:
    void SetLocation(const std::wstring& company, const std::wstring& application);
    bool HasLocation() const { return !root_.empty(); }
    const std::wstring& Root() const { return root_; }

    // The fallback also covers a value that is not a DWORD.
    int ReadInt(const wchar_t* section, const wchar_t* entry, int fallback) const;
    bool WriteInt(const wchar_t* section, const wchar_t* entry, int value) const;
    // An empty result can mean a missing entry, another type or a stored empty string.
    std::wstring ReadString(const wchar_t* section, const wchar_t* entry) const;
    bool WriteString(const wchar_t* section, const wchar_t* entry, const std::wstring& value) const;
    bool DeleteEntry(const wchar_t* section, const wchar_t* entry) const;

private:
    std::wstring SectionPath(const wchar_t* section) const;

    std::wstring root_;
};
