#pragma once
#include <windows.h>

#include "BlobList.h"

// Every TrueType face of the system as LOGFONTA records, one per face,
// sorted by face name ignoring case. Empty until first used; rebuilt when
// the system's fonts change.
extern BlobList fontList;

// Fills the list when it is empty.
void EnumerateFonts();
// Ends an open font chooser and reads the faces again (after WM_FONTCHANGE);
// nothing while the list was never filled.
void RebuildFontList();
BlobList& GetFontList();
// The first face whose name is not below the text (ignoring case, over the
// first 32 characters): where the text would stand, so the start of a name
// finds the first face beginning with it. -1 when every name is below it.
int FindFontIndex(const char* text);
int FindFontIndexIn(const BlobList& fonts, const char* text);
// The LOGFONTA at the index, or null.
const LOGFONTA* GetListedFont(int index);

// Orders LOGFONTA records by face name, ignoring case.
int CompareFontNames(const BlobEntry* a, const BlobEntry* b);
// In a sorted list, keeps the first record of each face name (the system may
// enumerate a face once per character set).
void RemoveRepeatedFaces(BlobList& fonts);
