#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>

#include "GrowArray.h"
#include "Vector2.h"

// A shape file in memory: one vector outline, kept both as GDI+ path data
// (float points centred on (0, 0), GDI+ point types) and as GDI path data
// (integer points, the four corners of the glyph cell first). The file is
// the 44-byte header, the N - 4 GDI+ points and types, then the N GDI
// points and types: exactly 18 N + 8 bytes.
class ShapeFile {
public:
    static constexpr int32_t HeaderBytes = 44;
    // The GDI points that hold the glyph cell ahead of the outline.
    static constexpr int32_t CellPoints = 4;
    // The most GDI points a shape file may have: a few times what the
    // largest glyph of a font needs (some 850 TrueType points, 2600 as GDI
    // Bezier points). GDI+ fills and warps an outline in a time that grows
    // faster than its points; at this count a shape of crossing edges is
    // still drawn in about a second.
    static constexpr int32_t MaxPointCount = 8192;

    ShapeFile();
    ShapeFile(const ShapeFile&) = delete;
    ShapeFile& operator=(const ShapeFile&) = delete;

    // The length a file of pointCount GDI points must have.
    static int64_t FileSizeFor(int32_t pointCount);

    // Reads the file and the arrays asked for. A file that is not a shape
    // file (short, of another length than its count gives, a count below 4
    // or above MaxPointCount, a negative or non-finite size, points that make
    // no outline) gives false and leaves the object empty.
    bool Load(const wchar_t* path, bool readGdi, bool readGdiPlus);
    // The same from a whole file's bytes.
    bool Parse(const uint8_t* bytes, uint64_t size, bool readGdi, bool readGdiPlus);
    void Clear();

    // The GDI+ outline as a path of the fill mode; an empty path when the
    // outline has no points. Null when GDI+ fails.
    std::unique_ptr<Gdiplus::GraphicsPath> MakePath(Gdiplus::FillMode fillMode) const;
    // Whether the outline has points and a size to scale.
    bool HasArea() const;

    // Loads the file and draws its shape fitted into the rectangle of that
    // centre and size, filled dark at the top to grey at the bottom and
    // edged in black. An empty shape draws nothing and succeeds.
    bool DrawPreview(HDC dc, const wchar_t* path, int32_t centerX, int32_t centerY, int32_t width,
                     int32_t height);

    int32_t headerSize;
    int32_t version;
    int32_t pointCount;
    float bounds[4];  // x, y, width, height
    int32_t cellRect[4];

    GrowArray<POINT> gdiPoints;
    GrowArray<uint8_t> gdiTypes;
    GrowArray<Vector2> points;
    GrowArray<uint8_t> types;
};
