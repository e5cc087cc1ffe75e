#pragma once
#include <windows.h>

// The program file's full path in out (size characters); false, with out
// emptied, when it does not fit.
bool GetProgramPath(char* out, DWORD size);

// The drive and folder of the program file, ending in a backslash, in out
// (MAX_PATH); returns out, or null when the path would not fit.
char* GetProgramFolder(char* out);
