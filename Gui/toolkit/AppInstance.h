#pragma once
#include <windows.h>

// The program's module instance, stored first thing by the entry: window
// classes, dialogs, strings, icons and bitmaps come from it.
extern HINSTANCE appInstance;
