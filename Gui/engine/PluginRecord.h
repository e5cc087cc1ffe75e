#pragma once

#include <windows.h>

#include "PluginInterface.h"

// One loaded effect plug-in. Kept in memory only, never saved.
struct PluginRecord {
    char path[MAX_PATH];      // the library's full path
    char fileName[MAX_PATH];  // its file name with extension: the plug-in's key
    HMODULE module;
    PluginDialogEntry dialogProc;
    PluginRenderEntry renderProc;
};
