/*
 * Supplies the record of a new page and keeps the fixed-length path fields of the raw record
 * terminated as they are copied in, copied out or read from a document.
 */
#include "PageRecord.h"

#include "BitmapLimits.h"

#include <cstring>
#include <cwchar>

PageRecord PageRecord::Defaults()
{
    PageRecord record;
    // Every byte of the record is saved, so all are set: flags not named below start off and both
    // paths empty.
    std::memset(&record, 0, sizeof(record));
    record.width = 610;
    record.height = 2600;
    record.gridSpacing = 40;
    record.backgroundColor = 0xFFFFFFFF;
    record.gridColor = 0xFFAAAAAA;
    record.stretchImage = 1;
    return record;
}

void PageRecord::GetBackgroundImagePath(wchar_t (&out)[PathLength]) const
{
    std::memcpy(out, reinterpret_cast<const char*>(this) + offsetof(PageRecord, backgroundImagePath), sizeof(out));
    // A field may fill all 260 units without a terminator; its last unit is then given up.
    out[PathLength - 1] = L'\0';
}

void PageRecord::SetBackgroundImagePath(const wchar_t (&path)[PathLength])
{
    // Only the path itself: the field is saved whole, and what follows the
    // terminator in the caller's buffer is not the document's.
    wchar_t copy[PathLength] = {};
    // Copies at most 259 units, so the last element of copy keeps its zero.
    std::wcsncpy(copy, path, PathLength - 1);
    std::memcpy(reinterpret_cast<char*>(this) + offsetof(PageRecord, backgroundImagePath), copy, sizeof(copy));
}

void PageRecord::ClearBackgroundImagePath()
{
    std::memset(reinterpret_cast<char*>(this) + offsetof(PageRecord, backgroundImagePath), 0,
                sizeof(backgroundImagePath));
}

void PageRecord::TerminateStrings()
{
    backgroundImagePath[PathLength - 1] = 0;
    canvasSettings.imagePath[CanvasSettings::PathLength - 1] = '\0';
}

bool PageRecord::HasValidSize() const
{
    return FitsBitmapLimits(width, height);
}
