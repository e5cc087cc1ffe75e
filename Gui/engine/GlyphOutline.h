#pragma once

#include <windows.h>

#include <cstdint>

#include "BoundsF.h"
#include "GrowArray.h"
#include "Vector2.h"

// Glyph outlines traced by GDI and turned into GDI+ path data.
namespace GlyphOutline {

// The font height outlines are traced at: the usual em of TrueType fonts.
constexpr LONG TraceHeight = -2048;

// Converts a GDI path (PT_MOVETO, PT_LINETO, PT_BEZIERTO, each perhaps with
// PT_CLOSEFIGURE) into GDI+ points and types, splitting every straight edge
// into subdivisions equal parts so that it bends smoothly under a warp.
// bounds gets the bounds of the points, (0, 0)-(0, 0) when there are none.
// False for an unknown point type, a count that does not fit, or no memory.
bool ConvertGdiPath(const POINT* points, const BYTE* types, int32_t count, int32_t subdivisions,
                    GrowArray<Vector2>& outPoints, GrowArray<uint8_t>& outTypes, BoundsF& bounds);

// Traces text in font at TraceHeight (the font's height, width and
// orientation are set in it) with every character turned by
// characterAngle degrees and spacing * 6 units between characters, then
// converts the path as above. A text that draws nothing (spaces, glyphs the
// font lacks) gives no points and true.
bool TraceText(const wchar_t* text, LOGFONTA& font, float characterAngle, int32_t spacing, int32_t subdivisions,
               GrowArray<Vector2>& outPoints, GrowArray<uint8_t>& outTypes, BoundsF& bounds);

} // namespace GlyphOutline
