#include "BrushRecord.h"

#include <cstring>

void BrushRecord::GetImagePath(wchar_t (&path)[PathLength]) const
{
    std::memcpy(path, imagePath, sizeof(path));
    path[PathLength - 1] = 0;
}

void BrushRecord::SetImagePath(const wchar_t* path)
{
    int32_t n = 0;
    if (path) {
        while (n < PathLength - 1 && path[n] != 0)
            ++n;
        std::memcpy(imagePath, path, static_cast<size_t>(n) * sizeof(char16_t));
    }
    // The whole field is saved: nothing of an earlier path may stay behind.
    std::memset(imagePath + n, 0, static_cast<size_t>(PathLength - n) * sizeof(char16_t));
}
