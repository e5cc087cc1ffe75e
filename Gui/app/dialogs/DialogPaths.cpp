/*
 * Builds file paths from the text fields of a dialog and tells the user when one cannot be built.
 * ReadTargetPath fetches the fields, ComposeTargetPath judges and joins them, and each kind of
 * failure gets its own message. BrowseLocationInto supplies the trailing backslash that the
 * joining relies on.
 */
#include "DialogPaths.h"

#include "AppInstance.h"
#include "BoundedFormat.h"
#include "DialogIds.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "UIDialog.h"

#include <cstring>

namespace {

const char* const PathTooLongText = "The location and the file name together are too long for a file path.";
// Room to tell a field that holds more than any path from one that fits.
constexpr int FieldTextSize = 2 * MAX_PATH;

} // namespace

TargetPath ComposeTargetPath(const char* location, const char* name, const char* extension, char* out,
                             std::size_t size)
{
    out[0] = '\0';
    if (!name[0])
        return TargetPath::NoName;
    if (!location[0])
        return TargetPath::NoLocation;
    // No separator is added: "C:\Logos\" and "sun" with "txt" give "C:\Logos\sun.txt". A null
    // extension suits a name that already carries one.
    const bool fits = extension ? FormatBounded(out, size, "%s%s.%s", location, name, extension)
                                : FormatBounded(out, size, "%s%s", location, name);
    return fits ? TargetPath::Ok : TargetPath::TooLong;
}

bool ReadTargetPath(UIDialog& dialog, int nameItem, int locationItem, const char* extension, char* path)
{
    char name[FieldTextSize] = {};
    char location[FieldTextSize] = {};
    dialog.GetItemText(nameItem, name, sizeof(name));
    dialog.GetItemText(locationItem, location, sizeof(location));
    switch (ComposeTargetPath(location, name, extension, path, MAX_PATH)) {
    case TargetPath::Ok: return true;
    case TargetPath::NoName: ShowInfoId(&dialog, IDS_ENTER_FILE_NAME); return false;
    case TargetPath::NoLocation: ShowInfoId(&dialog, IDS_ENTER_LOCATION); return false;
    case TargetPath::TooLong: ShowInfo(&dialog, PathTooLongText); return false;
    }
    return false;
}

bool FormatPathMessage(UINT id, const char* path, char* out, std::size_t size)
{
    // The loaded string is itself the format, so it may use the path as its one %s and nothing
    // more.
    char format[256];
    out[0] = '\0';
    return LoadStringA(appInstance, id, format, sizeof(format)) && FormatBounded(out, size, format, path);
}

void BrowseLocationInto(UIDialog& dialog, int locationItem)
{
    char title[256];
    char start[MAX_PATH];
    char folder[MAX_PATH] = {};
    if (!LoadStringA(appInstance, IDS_CHOOSE_SAVE_FOLDER, title, sizeof(title)))
        title[0] = '\0';
    if (!GetProjectsFolder(start) || !BrowseForFolder(&dialog, folder, title, start))
        return;
    const size_t length = strlen(folder);
    if (length && folder[length - 1] != '\\' && !FormatBounded(folder + length, sizeof(folder) - length, "\\"))
        return;
    dialog.SetItemText(locationItem, folder);
}
