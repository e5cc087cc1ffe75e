/*
 * Lists a folder by making it the working folder, walking its entries with one search and
 * inserting the accepted names into a StringList. Two small guards undo the side effects on the
 * way out: one returns to the previous folder, the other ends the search. The working folder
 * belongs to the whole process, so other threads that use relative paths see the change while a
 * listing runs.
 */
#include "FolderListing.h"

#include <direct.h>
#include <io.h>
#include <windows.h>

#include <cstring>
#include <new>

namespace
{
constexpr const char* graphicsPattern = "graphics";

class WorkingFolderRestorer
{
public:
    explicit WorkingFolderRestorer(const char* folder) : folder(folder) {}
    ~WorkingFolderRestorer() { _chdir(folder); }
    WorkingFolderRestorer(const WorkingFolderRestorer&) = delete;
    WorkingFolderRestorer& operator=(const WorkingFolderRestorer&) = delete;

private:
    // Borrowed, not copied: the text must outlive this object, which ListFolder ensures by
    // declaring previousFolder before the restorer.
    const char* folder;
};

class FolderSearch
{
public:
    // _findfirst delivers the first match at once, so Entry is valid before the first Next,
    // provided Found is true.
    explicit FolderSearch(const char* pattern) : search(_findfirst(pattern, &found)) {}
    ~FolderSearch()
    {
        if (Found())
            _findclose(search);
    }
    FolderSearch(const FolderSearch&) = delete;
    FolderSearch& operator=(const FolderSearch&) = delete;

    bool Found() const { return search != -1; }
    bool Next() { return _findnext(search, &found) == 0; }
    const _finddata_t& Entry() const { return found; }

private:
    _finddata_t found;
    intptr_t search;
};

// Compares the text from the last dot on, ignoring case: "a.b.PNG" passes as ".png", while "png"
// has no dot and fails.
bool IsGraphicsName(const char* name)
{
    static const char* const extensions[] = {".jpg", ".jp", ".jpeg", ".bmp", ".gif", ".png", ".tif", ".tiff"};
    const char* extension = std::strrchr(name, '.');
    if (extension == nullptr)
        return false;
    for (const char* graphics : extensions)
    {
        if (_stricmp(extension, graphics) == 0)
            return true;
    }
    return false;
}

bool IsDotEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

bool Takes(const _finddata_t& entry, ListFolderMode mode, bool graphicsOnly)
{
    const bool isFolder = (entry.attrib & _A_SUBDIR) != 0;
    switch (mode)
    {
    case ListFolderMode::Files:
        return !isFolder && (!graphicsOnly || IsGraphicsName(entry.name));
    case ListFolderMode::SubFolders:
        return isFolder && !IsDotEntry(entry.name);
    case ListFolderMode::All:
        break;
    }
    return !IsDotEntry(entry.name);
}
}

std::unique_ptr<StringList> ListFolder(const char* folder, const char* pattern, ListFolderMode mode,
                                       int maxEntries)
{
    if (folder == nullptr || std::strlen(folder) >= MAX_PATH
        || (mode == ListFolderMode::Files && pattern == nullptr))
        return nullptr;

    char previousFolder[MAX_PATH];
    if (_getcwd(previousFolder, MAX_PATH) == nullptr || _chdir(folder) != 0)
        return nullptr;
    const WorkingFolderRestorer restorer(previousFolder);

    // Here "graphics" is a keyword, not a file pattern: the search then runs over "*.*" and Takes
    // filters by extension.
    const bool graphicsOnly = mode == ListFolderMode::Files && std::strcmp(pattern, graphicsPattern) == 0;
    const bool usesPattern = mode == ListFolderMode::Files && !graphicsOnly;
    std::unique_ptr<StringList> names(new (std::nothrow) StringList);
    if (!names)
        return nullptr;

    FolderSearch search(usesPattern ? pattern : "*.*");
    if (!search.Found())
        return names;
    int seen = 0;
    do
    {
        // Entries count before they are filtered: with maxEntries 2 the third one ends the loop,
        // even if the first two were "." and "..".
        if (seen++ >= maxEntries)
            break;
        if (Takes(search.Entry(), mode, graphicsOnly) && names->InsertString(search.Entry().name, -1) == -1)
            return nullptr;
    } while (search.Next());
    return names;
}
