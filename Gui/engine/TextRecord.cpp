/*
 * Reads and writes the packed record's strings and parameter slots. Values go through memcpy
 * because the fields are unaligned, and strings are always left terminated with the rest of their
 * buffer zeroed.
 */
#include "TextRecord.h"

#include <cstring>
#include <cwchar>

namespace {

template <size_t N, typename Char>
void CopyTerminated(Char (&target)[N], const Char* value, size_t length)
{
    // A text of 600 units in the 520-unit buffer keeps 519 and ends with one zero.
    const size_t kept = length < N - 1 ? length : N - 1;
    std::memcpy(target, value, kept * sizeof(Char));
    // Clears the whole tail, since the record is saved raw and old characters would otherwise be
    // written with it.
    std::memset(target + kept, 0, (N - kept) * sizeof(Char));
}

// The parameter slots are unaligned 4-byte fields.
template <typename T>
T LoadSlot(const uint8_t* slots, int32_t i)
{
    static_assert(sizeof(T) == 4, "a parameter slot");
    T value;
    std::memcpy(&value, slots + 4 * i, sizeof(value));
    return value;
}

template <typename T>
void StoreSlot(uint8_t* slots, int32_t i, T value)
{
    static_assert(sizeof(T) == 4, "a parameter slot");
    std::memcpy(slots + 4 * i, &value, sizeof(value));
}

} // namespace

// The index is not checked here or in the other slot methods: it must be 0 to 7.
float TextRecord::GetParam(int32_t i) const
{
    return LoadSlot<float>(params, i);
}

void TextRecord::SetParam(int32_t i, float value)
{
    StoreSlot(params, i, value);
}

int32_t TextRecord::GetParamInt(int32_t i) const
{
    return LoadSlot<int32_t>(params, i);
}

void TextRecord::SetParamInt(int32_t i, int32_t value)
{
    StoreSlot(params, i, value);
}

void TextRecord::SetText(const wchar_t* value)
{
    CopyTerminated(text, value, std::wcslen(value));
}

void TextRecord::SetShapePath(const wchar_t* value)
{
    CopyTerminated(shapePath, value, std::wcslen(value));
}

void TextRecord::TerminateStrings()
{
    // The two forms overlay each other: only the one in use is ended.
    if (isShape) {
        shapePath[PathLength - 1] = 0;
        shapeFolder[NameLength - 1] = 0;
        shapeFileName[NameLength - 1] = 0;
    } else {
        text[TextLength - 1] = 0;
    }
    // The font lies outside the overlaid part, so its name is ended for both forms.
    font.lfFaceName[LF_FACESIZE - 1] = 0;
}
