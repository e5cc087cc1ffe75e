#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "BlobList.h"
#include "PluginInterface.h"
#include "PluginRecord.h"

class UIWnd;

// The effect plug-ins of the program: every library in the plug-ins folder
// that exports both entries, loaded once and kept until Unload or the end of
// the program. Plug-ins are known by their file names, compared without
// regard to case.
class PluginRegistry {
public:
    // The window that owns a plug-in's dialog; the shell sets it (the canvas
    // owns the dialog in full-screen mode). Null answers the main window.
    using OwnerWindowSource = HWND (*)();
    // The side bar to disable while a dialog runs, or null when there is none.
    using SideBarSource = UIWnd* (*)();

    PluginRegistry();
    ~PluginRegistry();
    PluginRegistry(const PluginRegistry&) = delete;
    PluginRegistry& operator=(const PluginRegistry&) = delete;

    // Unloads, then loads the plug-ins of the plug-ins folder in the order of
    // their names; 1 when the folder held at least one "*.dll" file, else 0.
    int Load();
    void Unload();

    int GetCount() const;
    // The index of the plug-in named name (at most MAX_PATH characters
    // compared), or -1.
    int Find(const char* name) const;
    const PluginRecord* GetRecord(int index) const;
    // The file name, or only its base name; every call overwrites the answer
    // of the one before. Null for a bad index.
    const char* GetDisplayName(int index, bool withoutExtension);

    // The plug-in's settings dialog (see PluginDialogEntry); its answer, or 0
    // when no plug-in has that name.
    int RunDialog(const char* name, Gdiplus::Bitmap* image, void** block, int32_t* size);
    // 1 when the plug-in was found, given an image and a block, and its render
    // entry answered non-zero; else 0.
    int RunRender(const char* name, Gdiplus::Bitmap* image, void* block);

    void SetOwnerWindowSource(OwnerWindowSource source) { ownerWindowSource = source; }
    void SetSideBarSource(SideBarSource source) { sideBarSource = source; }

private:
    bool LoadLibraryAt(const char* folder, const char* name);
    HWND OwnerWindow() const;

    std::unique_ptr<BlobList> records;
    char displayName[MAX_PATH] = {};
    OwnerWindowSource ownerWindowSource = nullptr;
    SideBarSource sideBarSource = nullptr;
};

// The program's plug-ins; unloaded when the program ends.
extern PluginRegistry pluginRegistry;
