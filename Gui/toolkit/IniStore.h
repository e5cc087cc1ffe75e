#pragma once
#include <windows.h>

#include <cstddef>

// Which standard ini file an IniStore opens.
enum class IniStoreKind
{
    Settings = 1,
    // Any other value opens the theme file.
    Theme = 2,
};

// Reads and writes values of one ini file by section and key, straight
// through the system's private-profile calls: no caching, a missing file or
// key is the caller's default. A store whose path would not fit holds no
// file: every read answers false and every write fails.
class IniStore
{
public:
    // The settings file (the application's name + ".ini" in the program
    // folder) or the theme's "theme.ini".
    explicit IniStore(IniStoreKind kind);
    explicit IniStore(const char* path);

    bool HasFile() const { return path[0] != '\0'; }

    // At most size - 1 characters, always terminated; true when not empty.
    bool ReadString(const char* section, const char* key, char* buffer, int size) const;
    // False, with out untouched, when the value is missing or empty;
    // otherwise out is the value's leading number (0 when it has none).
    bool ReadInt(const char* section, const char* key, int* out) const;
    bool WriteString(const char* section, const char* key, const char* value) const;
    void WriteInt(const char* section, const char* key, int value) const;
    bool WriteStruct(const char* section, const char* key, void* data, UINT size) const;
    bool ReadStruct(const char* section, const char* key, void* data, UINT size) const;

    char path[MAX_PATH] = {};
};
