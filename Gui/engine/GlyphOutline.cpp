/*
 * Records text as a GDI path and rewrites that path as GDI+ points and types with its straight
 * edges cut up. TraceText draws the text between BeginPath and EndPath on a memory device context,
 * reads the path back with two GetPath calls and passes it on to ConvertGdiPath. That function
 * counts the output first, sizes both arrays once and then fills them in a second pass.
 */
#include "GlyphOutline.h"

#include <cwchar>

#include "GdiObject.h"
#include "Geometry.h"
#include "MemoryDC.h"
#include "ObjectSelection.h"

namespace {

const uint8_t GdipStart = 0;
const uint8_t GdipLine = 1;
const uint8_t GdipBezier = 3;
const uint8_t GdipCloseFlag = 0x80;

// Character extra is an int and outlines must stay inside GDI's coordinate
// range whatever a document says.
const int64_t MaxCharacterExtra = 100000;

} // namespace

namespace GlyphOutline {

bool ConvertGdiPath(const POINT* points, const BYTE* types, int32_t count, int32_t subdivisions,
                    GrowArray<Vector2>& outPoints, GrowArray<uint8_t>& outTypes, BoundsF& bounds)
{
    outPoints.Clear();
    outTypes.Clear();
    bounds = BoundsF(0.0f, 0.0f, 0.0f, 0.0f);
    if (count < 0 || subdivisions < 1)
        return false;
    if (count == 0)
        return true;
    // Each line gains subdivisions - 1 points: a move and two lines with 4 subdivisions need 3 + 2
    // * 3 = 9 entries. The sum is kept in 64 bits until it has been checked against INT32_MAX.
    int64_t total = count;
    for (int32_t i = 0; i < count; ++i) {
        if ((types[i] & ~PT_CLOSEFIGURE) == PT_LINETO)
            total += subdivisions - 1;
    }
    if (total > INT32_MAX || !outPoints.SetSize(static_cast<int32_t>(total), false, true) ||
        !outTypes.SetSize(static_cast<int32_t>(total), false, true))
        return false;

    const Vector2 first(static_cast<float>(points[0].x), static_cast<float>(points[0].y));
    // Seeded with the first point, since starting from (0, 0) would count the origin in.
    bounds = BoundsF(first.x, first.y, first.x, first.y);
    int32_t out = 0;
    for (int32_t i = 0; i < count; ++i) {
        const Vector2 point(static_cast<float>(points[i].x), static_cast<float>(points[i].y));
        const uint8_t close = (types[i] & PT_CLOSEFIGURE) ? GdipCloseFlag : 0;
        uint8_t type;
        switch (types[i] & ~PT_CLOSEFIGURE) {
        case PT_LINETO: {
            // A line cannot open a path: there is always a previous point.
            if (i == 0) {
                outPoints.Clear();
                outTypes.Clear();
                return false;
            }
            const Vector2 from(static_cast<float>(points[i - 1].x), static_cast<float>(points[i - 1].y));
            // Stops one short of subdivisions because the end point is stored after the switch:
            // from x = 0 to 8 in 4 parts gives 2, 4 and 6 here and 8 there. Only that end point
            // carries the close flag; on an earlier one it would close the figure too soon.
            for (int32_t k = 1; k < subdivisions; ++k) {
                const float t = static_cast<float>(k) / static_cast<float>(subdivisions);
                outPoints[out] = Vector2(from.x + (point.x - from.x) * t, from.y + (point.y - from.y) * t);
                outTypes[out] = GdipLine;
                ++out;
            }
            type = GdipLine;
            break;
        }
        case PT_BEZIERTO:
            type = GdipBezier;
            break;
        case PT_MOVETO:
            type = GdipStart;
            break;
        default:
            outPoints.Clear();
            outTypes.Clear();
            return false;
        }
        outPoints[out] = point;
        outTypes[out] = static_cast<uint8_t>(type | close);
        ++out;
        // The points added within a line lie between its ends, so the source points are enough.
        // Bezier control points count too, so the bounds can exceed the curve itself.
        bounds.Extend(point);
    }
    return true;
}

bool TraceText(const wchar_t* text, LOGFONTA& font, float characterAngle, int32_t spacing, int32_t subdivisions,
               GrowArray<Vector2>& outPoints, GrowArray<uint8_t>& outTypes, BoundsF& bounds)
{
    outPoints.Clear();
    outTypes.Clear();
    bounds = BoundsF(0.0f, 0.0f, 0.0f, 0.0f);
    MemoryDC dc(nullptr);
    // Only the advanced mode lets characters be turned independently of the line of text.
    if (!dc || !SetGraphicsMode(dc.Get(), GM_ADVANCED))
        return false;
    font.lfHeight = TraceHeight;
    font.lfWidth = 0;
    // GDI counts in tenths of a degree: 12.5 degrees becomes 125.
    font.lfOrientation = RoundToInt(characterAngle * 10.0f);
    GdiFont handle(CreateFontIndirectA(&font));
    if (!handle)
        return false;
    // Declared after handle and so destroyed before it: a font should not be deleted while it is
    // selected into a device context.
    ObjectSelection selected(dc.Get(), handle.Get());
    if (!selected.IsSelected())
        return false;
    int64_t extra = int64_t{spacing} * 6;
    if (extra > MaxCharacterExtra)
        extra = MaxCharacterExtra;
    if (extra < -MaxCharacterExtra)
        extra = -MaxCharacterExtra;
    SetTextCharacterExtra(dc.Get(), static_cast<int>(extra));

    // The wide call keeps characters outside the code page.
    const int length = static_cast<int>(wcslen(text));
    if (!BeginPath(dc.Get()))
        return false;
    const int oldMode = SetBkMode(dc.Get(), TRANSPARENT);
    const BOOL drawn = TextOutW(dc.Get(), 0, 0, text, length);
    SetBkMode(dc.Get(), oldMode);
    // EndPath comes first in the test so that the path is closed even when drawing failed.
    if (!EndPath(dc.Get()) || !drawn)
        return false;

    // With a size of 0, GetPath only reports the number of points, or -1 on failure.
    const int count = GetPath(dc.Get(), nullptr, nullptr, 0);
    if (count < 0)
        return false;
    if (count == 0)
        return true;
    GrowArray<POINT> points;
    GrowArray<BYTE> types;
    if (!points.SetSize(count, false, true) || !types.SetSize(count, false, true) ||
        GetPath(dc.Get(), points.GetData(), types.GetData(), count) != count)
        return false;
    return ConvertGdiPath(points.GetData(), types.GetData(), count, subdivisions, outPoints, outTypes, bounds);
}

} // namespace GlyphOutline
