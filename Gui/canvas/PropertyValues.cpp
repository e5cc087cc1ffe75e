/*
 * Converts colours between COLORREF and ARGB, and text between 8-bit fields and UTF-16. COLORREF
 * keeps red in its low byte and ARGB keeps it above green and blue, so the channels are moved one
 * by one. The text functions differ on overflow: FieldToWide measures first and refuses, while
 * WideToField shortens.
 */
#include "PropertyValues.h"

#include <cstring>
#include <cwchar>

#include "Geometry.h"
#include "SystemUtilities.h"

uint32_t ArgbFromColorRef(int32_t opacity, COLORREF colour)
{
    // Without the limit an opacity of 300 would lose its high bits in the shift and become 44.
    const auto alpha = static_cast<uint32_t>(ClampInt(opacity, 0, 255));
    return alpha << 24 | static_cast<uint32_t>(GetRValue(colour)) << 16 |
           static_cast<uint32_t>(GetGValue(colour)) << 8 | GetBValue(colour);
}

COLORREF ColorRefFromArgb(uint32_t argb)
{
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

int32_t OpacityOfArgb(uint32_t argb)
{
    return static_cast<int32_t>(argb >> 24);
}

bool FieldToWide(const char* field, size_t fieldSize, wchar_t* out, int32_t outCount)
{
    if (!out || outCount <= 0)
        return false;
    out[0] = 0;
    // A null or empty field is a success with empty text, not a failure.
    const size_t length = field ? strnlen(field, fieldSize) : 0;
    if (length == 0)
        return true;
    if (length > INT32_MAX)
        return false;
    const int bytes = static_cast<int>(length);
    const int needed = MultiByteToWideChar(CP_ACP, 0, field, bytes, nullptr, 0);
    // The measured length has no terminator, so one unit is held back: 10 units of text need an
    // outCount of 11.
    if (needed <= 0 || needed > outCount - 1)
        return false;
    const int written = MultiByteToWideChar(CP_ACP, 0, field, bytes, out, outCount - 1);
    if (written != needed) {
        // The failed call may have written part of the text.
        out[0] = 0;
        return false;
    }
    out[written] = 0;
    return true;
}

void WideToField(const wchar_t* text, size_t textCount, char* out, size_t outSize)
{
    if (!out || outSize == 0)
        return;
    const size_t length = text ? wcsnlen(text, textCount) : 0;
    const int count = length > INT32_MAX ? INT32_MAX : static_cast<int>(length);
    const int size = outSize > INT32_MAX ? INT32_MAX : static_cast<int>(outSize);
    ConvertToNarrow(CP_ACP, text, count, out, size);
}
