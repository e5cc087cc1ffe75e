/*
 * Passes each read and write to the system's private-profile functions with the stored path, after
 * checking that there is one. ReadInt and WriteInt go through text, so they share the string
 * functions' handling of a missing file.
 */
#include "IniStore.h"

#include "BoundedFormat.h"

#include <cstdlib>

IniStore::IniStore(const char* filePath)
{
    FormatBounded(path, sizeof(path), "%s", filePath ? filePath : "");
}

bool IniStore::ReadString(const char* section, const char* key, char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return false;
    // Emptied before the file check, so a caller that ignores the result still finds a terminated
    // string.
    buffer[0] = '\0';
    // An empty file name would make the system read its own profile.
    if (!HasFile())
        return false;
    GetPrivateProfileStringA(section, key, "", buffer, static_cast<DWORD>(size), path);
    buffer[size - 1] = '\0';
    return buffer[0] != '\0';
}

bool IniStore::ReadInt(const char* section, const char* key, int* out) const
{
    char text[256];
    if (!ReadString(section, key, text, sizeof(text)))
        return false;
    *out = atoi(text);
    return true;
}

// A null value makes the system delete the key.
bool IniStore::WriteString(const char* section, const char* key, const char* value) const
{
    return HasFile() && WritePrivateProfileStringA(section, key, value, path);
}

void IniStore::WriteInt(const char* section, const char* key, int value) const
{
    // The longest int, -2147483648, takes 11 characters and the terminator.
    char text[16];
    FormatBounded(text, sizeof(text), "%d", value);
    WriteString(section, key, text);
}

bool IniStore::WriteStruct(const char* section, const char* key, void* data, UINT size) const
{
    return HasFile() && WritePrivateProfileStructA(section, key, data, size, path);
}

bool IniStore::ReadStruct(const char* section, const char* key, void* data, UINT size) const
{
    return HasFile() && GetPrivateProfileStructA(section, key, data, size, path);
}
