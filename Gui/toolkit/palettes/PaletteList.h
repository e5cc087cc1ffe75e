#pragma once
#include "BlobList.h"
#include "PaletteFile.h"

// The palettes of the palette folder ("UI\Palette\*.upl"), read when the
// theme is loaded and sorted by name ignoring case. The colour combos show
// palette currentPaletteId, which the settings file keeps as "PaletteID".
extern BlobList paletteList;
extern int currentPaletteId;

// Reads the palette folder again unless force is 0 and palettes are loaded.
void LoadPalettes(int force);
// Appends every palette file of the palette folder that reads; a name too
// long to join to the folder is skipped.
void BuildPaletteList();
void FreePalettes();
// The palette at the index, or null outside the list.
PaletteFile* GetPalette(int index);
int GetPaletteCount();
// The first palette named exactly so, or null.
PaletteFile* FindPalette(const char* name);
// Orders palette records by name, ignoring case.
int ComparePaletteNames(const BlobEntry* a, const BlobEntry* b);

// "PaletteID" of the settings file; 0 when missing.
int ReadPaletteIdSetting();
void WritePaletteIdSetting(int id);
