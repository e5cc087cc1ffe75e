/*
 * Keeps a list of TrueType faces that is filled on first need and then searched. The system
 * reports fonts to a callback that appends them; sorting then brings equal names together,
 * repeated ones are dropped, and the lookups rely on that order. Pointers from GetListedFont lead
 * into the list and must not be used after a rebuild.
 */
#include "FontList.h"

#include "ClientDC.h"
#include "Popups.h"
#include "UIWindowApp.h"
#include "WaitCursorScope.h"

#include <cstring>

BlobList fontList;

namespace {

// How much of a face name orders and finds it.
constexpr size_t FaceCompareLength = 32;

const LOGFONTA& FontAt(const BlobList& fonts, int index)
{
    return *static_cast<const LOGFONTA*>(fonts.GetData(index));
}

int CALLBACK CollectTrueTypeFont(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM list)
{
    if (type & TRUETYPE_FONTTYPE)
        reinterpret_cast<BlobList*>(list)->Insert(font, sizeof(LOGFONTA), -1);
    // A skipped font answers 1 too, because 0 would stop the enumeration.
    return 1;
}

} // namespace

void EnumerateFonts()
{
    if (fontList.GetCount() > 0)
        return;
    WaitCursorScope wait;
    ClientDC dc(GetAppWindowHandle());
    EnumFontsA(dc.Get(), nullptr, CollectTrueTypeFont, reinterpret_cast<LPARAM>(&fontList));
    fontList.SortWith(CompareFontNames);
    RemoveRepeatedFaces(fontList);
}

void RebuildFontList()
{
    if (fontList.GetCount() == 0)
        return;
    // An open chooser may still use the records, so it ends before they are cleared.
    EndPopup();
    fontList.Clear();
    EnumerateFonts();
}

BlobList& GetFontList()
{
    return fontList;
}

int FindFontIndex(const char* text)
{
    return FindFontIndexIn(fontList, text);
}

int FindFontIndexIn(const BlobList& fonts, const char* text)
{
    if (!text)
        return -1;
    for (int i = 0; i < fonts.GetCount(); ++i) {
        // Among Arial, Calibri and Times, both "b" and "c" give Calibri, index 1.
        if (_strnicmp(FontAt(fonts, i).lfFaceName, text, FaceCompareLength) >= 0)
            return i;
    }
    return -1;
}

const LOGFONTA* GetListedFont(int index)
{
    if (index < 0 || index >= fontList.GetCount())
        return nullptr;
    return &FontAt(fontList, index);
}

int CompareFontNames(const BlobEntry* a, const BlobEntry* b)
{
    return _strnicmp(reinterpret_cast<const LOGFONTA*>(a->data)->lfFaceName,
                     reinterpret_cast<const LOGFONTA*>(b->data)->lfFaceName, FaceCompareLength);
}

void RemoveRepeatedFaces(BlobList& fonts)
{
    // Going backwards, a removal shifts just entries already compared, and the earlier of two
    // equals stays.
    for (int i = fonts.GetCount() - 1; i > 0; --i) {
        if (_stricmp(FontAt(fonts, i).lfFaceName, FontAt(fonts, i - 1).lfFaceName) == 0)
            fonts.Remove(i);
    }
}
