#pragma once

#include <string>
#include <vector>

// A fresh folder under %TEMP% for one test, removed with everything in it
// when the object goes away. Paths are Windows paths without a trailing
// backslash.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // False when no folder could be made; every other call then fails.
    bool IsReady() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    std::string PathOf(const std::string& relative) const;

    // Both take paths relative to the folder and answer whether they worked.
    bool WriteBytes(const std::string& relative, const std::string& bytes) const;
    bool MakeFolder(const std::string& relative) const;

private:
    std::string path;
};

// The names of the files and folders in folder that match the wildcard
// pattern, without "." and "..".
std::vector<std::string> FileNamesIn(const std::string& folder, const std::string& pattern = "*");

// The whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
std::string ReadFileBytes(const std::wstring& path);

// Plain ASCII text, such as a test path under %TEMP%, as UTF-16: each byte
// becomes one character.
std::wstring Widen(const std::string& text);
