/*
 * Copies the folder named by VANTOREL_PROGRAM_DIR, with everything below it, into a temporary
 * folder.
 */
#include "ProgramFolderCopy.h"

#include <windows.h>

#include <cstdlib>

namespace {

bool CopyTree(const std::string& from, const std::string& to)
{
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA((from + "\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    // After a failure the loop still runs to the end, but copies nothing more, and the search
    // handle is closed either way.
    bool ok = true;
    do {
        const std::string name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        const std::string source = from + "\\" + name, target = to + "\\" + name;
        // A folder is made before its contents are copied, and one that already exists is
        // accepted.
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = ok && (CreateDirectoryA(target.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) &&
                 CopyTree(source, target);
        else
            ok = ok && CopyFileA(source.c_str(), target.c_str(), FALSE);
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    return ok;
}

} // namespace

ProgramFolderCopy::ProgramFolderCopy()
{
    const char* source = std::getenv("VANTOREL_PROGRAM_DIR");
    // Without the variable nothing is copied and the object is not ready.
    ready_ = source && temp_.IsReady() && CopyTree(source, temp_.Path());
}
