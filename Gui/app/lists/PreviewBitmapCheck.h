#pragma once
#include <cstddef>
#include <cstdint>

// The most bytes of a .bmp file the check needs: the file and info headers
// and a full 256-colour table.
constexpr size_t PreviewBitmapHeadBytes = 14 + 124 + 256 * 4;

// Whether a .bmp file whose first bytes are `head` (up to
// PreviewBitmapHeadBytes of them) and whose whole size is fileSize holds
// everything its headers promise: a known header, a size within the picture
// limits, a colour table and pixel rows that lie inside the file. The system
// loader is handed only files that pass, so that a cut-short preview shows
// nothing instead of whatever lies beyond its end.
bool IsWholePreviewBitmap(const uint8_t* head, size_t headBytes, uint64_t fileSize);
