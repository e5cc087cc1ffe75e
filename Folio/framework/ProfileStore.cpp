/*
 * Stores integers and strings as registry values for the current user. Each operation builds the
 * section's path from the root, opens the key, does its one access and closes the key again
 * through RegistryKey, so nothing stays open between calls. Without a location, reads give the
 * fallback or an empty string, and writes and deletions give false.
 */
#include "ProfileStore.h"

#include "Handles.h"

#include <vector>

namespace {

// Creating also makes the missing keys along the path and asks for write access. Plain opening is
// read-only and fails on a missing key, so reading never leaves empty sections behind.
RegistryKey OpenSection(const std::wstring& path, bool create)
{
    HKEY key = nullptr;
    const LONG result = create ? RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0,
                                                 KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
                               : RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return RegistryKey(result == ERROR_SUCCESS ? key : nullptr);
}

} // namespace

void ProfileStore::SetLocation(const std::wstring& company, const std::wstring& application)
{
    root_ = L"Software\\" + company + L"\\" + application;
}

std::wstring ProfileStore::SectionPath(const wchar_t* section) const
{
    return root_ + L"\\" + section;
}

int ProfileStore::ReadInt(const wchar_t* section, const wchar_t* entry, int fallback) const
{
    if (!HasLocation())
        return fallback;
    const RegistryKey key = OpenSection(SectionPath(section), false);
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    // A value of another type or size counts as missing; one larger than a DWORD already fails the
    // query.
    if (!key || RegQueryValueExW(key.Get(), entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size)
                    != ERROR_SUCCESS
        || type != REG_DWORD || size != sizeof value)
        return fallback;
    // Negative numbers survive the round trip: -1 is stored as 0xFFFFFFFF and comes back as -1.
    return static_cast<int>(value);
}

bool ProfileStore::WriteInt(const wchar_t* section, const wchar_t* entry, int value) const
{
    if (!HasLocation())
        return false;
    const RegistryKey key = OpenSection(SectionPath(section), true);
    const DWORD data = static_cast<DWORD>(value);
    return key
           && RegSetValueExW(key.Get(), entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data)
                  == ERROR_SUCCESS;
}

std::wstring ProfileStore::ReadString(const wchar_t* section, const wchar_t* entry) const
{
    if (!HasLocation())
        return {};
    const RegistryKey key = OpenSection(SectionPath(section), false);
    DWORD size = 0;
    DWORD type = 0;
    // The first query passes no buffer and only learns the type and size.
    if (!key || RegQueryValueExW(key.Get(), entry, nullptr, &type, nullptr, &size) != ERROR_SUCCESS
        || type != REG_SZ || size == 0)
        return {};
    // The stored value need not be terminated: read it into room for one more.
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    // A value of 10 bytes gets 6 characters, the last one staying zero. If the value has grown
    // since the first query, the second one fails and the result is empty.
    DWORD read = size;
    if (RegQueryValueExW(key.Get(), entry, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &read)
            != ERROR_SUCCESS
        || read > size)
        return {};
    // Built up to the first null, so a stored terminator does not become part of the string.
    return std::wstring(text.data());
}

bool ProfileStore::WriteString(const wchar_t* section, const wchar_t* entry, const std::wstring& value) const
{
    if (!HasLocation())
        return false;
    const RegistryKey key = OpenSection(SectionPath(section), true);
    // The size is in bytes and includes the terminator: three characters take 8 bytes.
    const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return key
           && RegSetValueExW(key.Get(), entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes)
                  == ERROR_SUCCESS;
}

bool ProfileStore::DeleteEntry(const wchar_t* section, const wchar_t* entry) const
{
    if (!HasLocation())
        return false;
    // Deleting needs write access, which only the creating mode asks for, so a missing section is
    // created on the way. A missing entry gives false.
    const RegistryKey key = OpenSection(SectionPath(section), true);
    return key && RegDeleteValueW(key.Get(), entry) == ERROR_SUCCESS;
}
