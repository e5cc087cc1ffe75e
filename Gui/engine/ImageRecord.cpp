/*
 * Moves the path in and out as whole blocks of bytes, since the packed record may lie at an odd
 * address, and keeps the record's strings terminated.
 */
#include "ImageRecord.h"

#include <cstring>
#include <cwchar>

void ImageRecord::GetPath(wchar_t (&out)[PathLength]) const
{
    std::memcpy(out, reinterpret_cast<const char*>(this) + offsetof(ImageRecord, path), sizeof(out));
    out[PathLength - 1] = L'\0';
}

void ImageRecord::SetPath(const wchar_t* text)
{
    // Starts as zeros, which is also what a null text stores.
    wchar_t copy[PathLength] = {};
    if (text)
        std::wcsncpy(copy, text, PathLength - 1);
    std::memcpy(reinterpret_cast<char*>(this) + offsetof(ImageRecord, path), copy, sizeof(copy));
}

void ImageRecord::TerminateStrings()
{
    path[PathLength - 1] = 0;
    categoryFolder[NameLength - 1] = '\0';
    fileName[NameLength - 1] = '\0';
}
