#pragma once
#include <windows.h>

#include <cstddef>

class UIDialog;

// The path of a file a dialog is about to write, from its name and location
// fields.

enum class TargetPath : int
{
    Ok,
    NoName,
    NoLocation,
    // Location and name together do not fit into a path.
    TooLong,
};

// location + name, then "." + extension unless extension is null. The
// location is taken as typed: it ends in a backslash when it came from the
// folder chooser. out is emptied unless the answer is Ok.
TargetPath ComposeTargetPath(const char* location, const char* name, const char* extension, char* out,
                             std::size_t size);

// Reads the two fields and composes the path into path (MAX_PATH); a missing
// name or location, or a path that would not fit, is reported to the user
// and answers false.
bool ReadTargetPath(UIDialog& dialog, int nameItem, int locationItem, const char* extension, char* path);

// The text of the string id formatted with the path; false, with out
// emptied, when the string is missing or the text would not fit.
bool FormatPathMessage(UINT id, const char* path, char* out, std::size_t size);

// Lets the user choose the folder of the location field, starting in the
// projects folder; the chosen folder goes into the field with a trailing
// backslash.
void BrowseLocationInto(UIDialog& dialog, int locationItem);
