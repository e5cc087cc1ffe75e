/*
 * Loads the effect plug-ins, keeps their module handles and entry points in a list and calls them
 * by file name. Load fills the list through LoadLibraryAt, RunDialog and RunRender look names up
 * with Find and GetRecord, and Unload frees the libraries. Constructing a registry also installs
 * the hook that leads stored effects to RunRender. Records and entry points hold only until the
 * next Load or Unload.
 */
#include "PluginRegistry.h"

#include <cstring>
#include <new>
#include <string.h>

#include "DataFolders.h"
#include "FolderListing.h"
#include "LoadedLibrary.h"
#include "PeHeader.h"
#include "PluginRenderHook.h"
#include "SystemUtilities.h"
#include "UIWindowApp.h"
#include "UIWnd.h"

PluginRegistry pluginRegistry;

namespace {

// Stored effects render through the program's one registry. The stored block
// comes from a document: one too short for what a plug-in may read is not
// handed over.
bool RenderStoredEffect(const char* fileName, Gdiplus::Bitmap* bitmap, uint8_t* params, int32_t paramsSize)
{
    if (!params || paramsSize < PluginMinimumBlockSize)
        return false;
    return pluginRegistry.RunRender(fileName, bitmap, params) != 0;
}

// Keeps the side bar disabled while a plug-in's dialog runs.
class SideBarDisabled {
public:
    // Enabling in the destructor brings the side bar back on every way out of the scope; a null
    // side bar is skipped at both ends.
    explicit SideBarDisabled(UIWnd* sideBar) : sideBar(sideBar)
    {
        if (sideBar)
            sideBar->Disable();
    }
    ~SideBarDisabled()
    {
        if (sideBar)
            sideBar->Enable();
    }
    SideBarDisabled(const SideBarDisabled&) = delete;
    SideBarDisabled& operator=(const SideBarDisabled&) = delete;

private:
    UIWnd* sideBar;
};

} // namespace

PluginRegistry::PluginRegistry()
{
    // The hook starts as a constant null, set before any constructor runs, so start-up order
    // cannot overwrite this assignment.
    PluginRenderHook::render = RenderStoredEffect;
}

PluginRegistry::~PluginRegistry()
{
    Unload();
}

int PluginRegistry::Load()
{
    // Comes first, so that a reload lists no plug-in twice and a missing folder leaves the
    // registry empty.
    Unload();
    char folder[MAX_PATH];
    if (!GetDataFolder(folder, DataFolder::Plugins))
        return 0;
    const std::unique_ptr<StringList> names = ListFolder(folder, "*.dll", ListFolderMode::Files);
    if (!names || names->GetCount() == 0)
        return 0;
    records.reset(new (std::nothrow) BlobList);
    if (!records)
        return 0;
    // Libraries are added in this order, so it also settles the index of each plug-in.
    names->Sort(nullptr);
    // A library that cannot be used is skipped, and the answer is still 1 even if none was loaded.
    for (int i = 0; i < names->GetCount(); ++i)
        LoadLibraryAt(folder, names->GetString(i));
    return 1;
}

// Loads by full path only, so that the search path can never supply another
// library of the same name, and only a library built for this process's
// machine.
bool PluginRegistry::LoadLibraryAt(const char* folder, const char* name)
{
    PluginRecord record = {};
    if (!FormatBounded(record.path, sizeof record.path, "%s%s", folder, name) ||
        !FormatBounded(record.fileName, sizeof record.fileName, "%s", name))
        return false;
    if (ReadPeLibraryMachine(record.path) != HostPeMachine)
        return false;
    LoadedLibrary library(record.path);
    if (!library.IsLoaded())
        return false;
    record.dialogProc = library.Find<PluginDialogEntry>(PluginDialogEntryName);
    record.renderProc = library.Find<PluginRenderEntry>(PluginRenderEntryName);
    record.module = library.Get();
    // Until the record is stored the module stays with library, so each return before Release
    // leaves nothing for Unload to free.
    if (!record.dialogProc || !record.renderProc || records->Insert(&record, sizeof record, -1) < 0)
        return false;
    // Freed again by Unload.
    library.Release();
    return true;
}

void PluginRegistry::Unload()
{
    if (!records)
        return;
    // The modules are freed before the list, as it holds their only kept handles.
    for (int i = 0; i < records->GetCount(); ++i)
        FreeLibrary(GetRecord(i)->module);
    records.reset();
}

int PluginRegistry::GetCount() const
{
    return records ? records->GetCount() : 0;
}

int PluginRegistry::Find(const char* name) const
{
    if (!name)
        return -1;
    // Without a list the count is 0, so an empty registry answers -1. "Blur.dll" and "BLUR.DLL"
    // are the same name.
    for (int i = 0; i < GetCount(); ++i) {
        if (_strnicmp(GetRecord(i)->fileName, name, MAX_PATH) == 0)
            return i;
    }
    return -1;
}

const PluginRecord* PluginRegistry::GetRecord(int index) const
{
    // Also catches the -1 of a failed Find, which is how RunDialog and RunRender notice an unknown
    // or null name.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return static_cast<const PluginRecord*>(records->GetData(index));
}

const char* PluginRegistry::GetDisplayName(int index, bool withoutExtension)
{
    const PluginRecord* record = GetRecord(index);
    if (!record)
        return nullptr;
    std::memcpy(displayName, record->fileName, sizeof displayName);
    displayName[sizeof displayName - 1] = '\0';
    if (withoutExtension) {
        // Cuts at the last dot only: "a.b.dll" becomes "a.b".
        if (char* dot = std::strrchr(displayName, '.'))
            *dot = '\0';
    }
    return displayName;
}

HWND PluginRegistry::OwnerWindow() const
{
    return ownerWindowSource ? ownerWindowSource() : GetAppWindowHandle();
}

int PluginRegistry::RunDialog(const char* name, Gdiplus::Bitmap* image, void** block, int32_t* size)
{
    const PluginRecord* record = GetRecord(Find(name));
    // A null image is passed on to the dialog entry, whereas RunRender refuses one.
    if (!record || !block || !size)
        return 0;
    // Destroyed only after the dialog entry has returned, so the side bar is disabled for the
    // whole call.
    SideBarDisabled disabled(sideBarSource ? sideBarSource() : nullptr);
    return record->dialogProc(OwnerWindow(), image, block, size);
}

int PluginRegistry::RunRender(const char* name, Gdiplus::Bitmap* image, void* block)
{
    const PluginRecord* record = GetRecord(Find(name));
    if (!record || !image || !block)
        return 0;
    return record->renderProc(OwnerWindow(), image, block) != 0 ? 1 : 0;
}
