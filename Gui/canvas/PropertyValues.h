#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

// Conversions between the values the side bar's pages show (COLORREF colours
// with a separate opacity, whole numbers, 8-bit text) and the values of the
// document records (GDI+ ARGB colours, floats, UTF-16 text).

// The record colour of a page colour and opacity; the opacity is limited to
// 0..255 and any flag bits of the COLORREF are dropped.
uint32_t ArgbFromColorRef(int32_t opacity, COLORREF colour);
// The page colour of a record colour, without its alpha.
COLORREF ColorRefFromArgb(uint32_t argb);
int32_t OpacityOfArgb(uint32_t argb);

// The 8-bit text of a field of fieldSize bytes (terminated or not) as UTF-16
// in out (outCount units, always terminated). False, with out empty, when the
// whole text does not fit: a cut text or path would be another one.
bool FieldToWide(const char* field, size_t fieldSize, wchar_t* out, int32_t outCount);
// The first textCount units of text (fewer when it ends earlier) as 8-bit
// text in out (outSize bytes, always terminated), as many whole characters
// as fit.
void WideToField(const wchar_t* text, size_t textCount, char* out, size_t outSize);
