/*
 * Loads the palette files of one folder into paletteList, sorts them and answers lookups from it.
 * The list keeps the records' bytes while the colour arrays hang off them by pointer, so the
 * arrays must be freed before the records are cleared, and a reload ends the pointers that
 * GetPalette and FindPalette gave out.
 */
#include "PaletteList.h"

#include "BoundedFormat.h"
#include "FolderListing.h"
#include "IniStore.h"
#include "SystemUtilities.h"

#include <cstring>

BlobList paletteList;
int currentPaletteId = 0;

namespace {

constexpr char SettingsSection[] = "Settings";
constexpr char PaletteIdKey[] = "PaletteID";

void AppendPalettesFrom(const char* folder)
{
    const std::unique_ptr<StringList> names = ListFolder(folder, "*.upl", ListFolderMode::Files);
    if (!names)
        return;
    for (int i = 0; i < names->GetCount(); ++i) {
        PaletteFile record{};
        // Nothing is put between the two parts, so the folder must end with its separator.
        if (!FormatBounded(record.path, sizeof(record.path), "%s%s", folder, names->GetString(i)))
            continue;
        if (!LoadPaletteFile(&record))
            continue;
        // Once inserted, the list's record owns the colours; if that failed, this one is their
        // last owner.
        if (paletteList.Insert(&record, sizeof(record), -1) < 0)
            FreePaletteColors(&record);
    }
}

} // namespace

void LoadPalettes(int force)
{
    if (!force && paletteList.GetCount() > 0)
        return;
    // BuildPaletteList only appends, so without this a forced reload would list the palettes
    // twice.
    FreePalettes();
    BuildPaletteList();
    paletteList.SortWith(ComparePaletteNames);
}

void BuildPaletteList()
{
    char folder[MAX_PATH];
    if (GetPaletteFolder(folder))
        AppendPalettesFrom(folder);
}

void FreePalettes()
{
    for (int i = 0; i < paletteList.GetCount(); ++i)
        FreePaletteColors(static_cast<PaletteFile*>(paletteList.GetData(i)));
    paletteList.Clear();
}

PaletteFile* GetPalette(int index)
{
    if (index < 0 || index >= paletteList.GetCount())
        return nullptr;
    return static_cast<PaletteFile*>(paletteList.GetData(index));
}

int GetPaletteCount()
{
    return paletteList.GetCount();
}

PaletteFile* FindPalette(const char* name)
{
    if (!name)
        return nullptr;
    for (int i = 0; i < paletteList.GetCount(); ++i) {
        auto* record = static_cast<PaletteFile*>(paletteList.GetData(i));
        // Case counts here although the sorting ignores it: "sky" does not find "Sky".
        if (std::strcmp(record->name, name) == 0)
            return record;
    }
    return nullptr;
}

int ComparePaletteNames(const BlobEntry* a, const BlobEntry* b)
{
    const auto* first = reinterpret_cast<const PaletteFile*>(a->data);
    const auto* second = reinterpret_cast<const PaletteFile*>(b->data);
    return _strnicmp(first->name, second->name, PaletteNameSize);
}

// Neither this nor the write touches currentPaletteId; keeping it in step is up to the caller.
int ReadPaletteIdSetting()
{
    int id = 0;
    IniStore(IniStoreKind::Settings).ReadInt(SettingsSection, PaletteIdKey, &id);
    return id;
}

void WritePaletteIdSetting(int id)
{
    IniStore(IniStoreKind::Settings).WriteInt(SettingsSection, PaletteIdKey, id);
}
