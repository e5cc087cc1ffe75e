/*
 * Reads a shape file into memory, checks it and turns its outline into a GDI+ path to draw. Load
 * fetches the bytes and Parse validates them; Parse starts by clearing the object and clears it
 * again on failure, so what follows sees either a checked outline or an empty one. MakePath and
 * HasArea work from the GDI+ arrays, which are filled only when readGdiPlus is set.
 */
#include "ShapeFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "TempFiles.h"

namespace {

// GDI+ point types without their flags.
const uint8_t TypeMask = 0x07;
const uint8_t TypeStart = 0;
const uint8_t TypeLine = 1;
const uint8_t TypeBezier = 3;

// Every figure begins with a start point and Bezier points come in threes,
// so that GDI+ never looks for a control point past the end.
bool IsWellFormedOutline(const uint8_t* types, int32_t count)
{
    if (count == 0)
        return true;
    if ((types[0] & TypeMask) != TypeStart)
        return false;
    int32_t i = 1;
    while (i < count) {
        const uint8_t type = types[i] & TypeMask;
        if (type == TypeStart || type == TypeLine) {
            ++i;
            continue;
        }
        // A Bezier point met here must be the first of three. With count 4 and i 1, exactly three
        // remain and may pass; with count 3 the test of what remains fails first, so types[i + 2]
        // is not read past the end.
        if (type != TypeBezier || count - i < 3 || (types[i + 1] & TypeMask) != TypeBezier ||
            (types[i + 2] & TypeMask) != TypeBezier)
            return false;
        i += 3;
    }
    return true;
}

bool AllFinite(const Vector2* points, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
            return false;
    }
    return true;
}

// Reads forward through a buffer whose size was checked beforehand.
class Cursor {
public:
    explicit Cursor(const uint8_t* bytes) : at_(bytes) {}
    void Take(void* out, uint64_t count)
    {
        // An empty array may have no storage, and memcpy must not be given a null pointer even for
        // zero bytes.
        if (count > 0)
            std::memcpy(out, at_, static_cast<size_t>(count));
        at_ += count;
    }
    void Skip(uint64_t count) { at_ += count; }

private:
    const uint8_t* at_;
};

} // namespace

ShapeFile::ShapeFile()
{
    Clear();
}

int64_t ShapeFile::FileSizeFor(int32_t pointCount)
{
    // The header, 9 bytes for each of the N - 4 outline points and 9 for each GDI point: 44 + 9(N
    // - 4) + 9N = 18N + 8. The smallest file, N = 4, has 80 bytes. The 64-bit product cannot
    // overflow for any int32_t count.
    return 18 * int64_t{pointCount} + 8;
}

void ShapeFile::Clear()
{
    headerSize = HeaderBytes;
    version = 1;
    pointCount = 0;
    std::fill(bounds, bounds + 4, 0.0f);
    std::fill(cellRect, cellRect + 4, 0);
    gdiPoints.Clear();
    gdiTypes.Clear();
    points.Clear();
    types.Clear();
}

bool ShapeFile::Load(const wchar_t* path, bool readGdi, bool readGdiPlus)
{
    GrowArray<uint8_t> bytes;
    if (!path || !ReadWholeFile(path, bytes)) {
        Clear();
        return false;
    }
    return Parse(bytes.GetData(), static_cast<uint64_t>(bytes.GetCount()), readGdi, readGdiPlus);
}

bool ShapeFile::Parse(const uint8_t* bytes, uint64_t size, bool readGdi, bool readGdiPlus)
{
    Clear();
    if (!bytes || size < static_cast<uint64_t>(HeaderBytes))
        return false;
    Cursor cursor(bytes);
    cursor.Take(&headerSize, 4);
    cursor.Take(&version, 4);
    cursor.Take(&pointCount, 4);
    cursor.Take(bounds, sizeof(bounds));
    cursor.Take(cellRect, sizeof(cellRect));
    const int32_t count = pointCount;
    // NaN and infinity are refused because DrawPreview later divides by the width and height.
    const bool validSize = std::isfinite(bounds[0]) && std::isfinite(bounds[1]) && std::isfinite(bounds[2]) &&
                           std::isfinite(bounds[3]) && bounds[2] >= 0.0f && bounds[3] >= 0.0f;
    // The count range is tested first, so a negative count never reaches the unsigned cast.
    if (count < CellPoints || count > MaxPointCount || static_cast<uint64_t>(FileSizeFor(count)) != size ||
        !validSize) {
        Clear();
        return false;
    }
    // The length matches the count, so every array below lies inside.
    const int32_t outline = count - CellPoints;
    if (readGdiPlus) {
        if (!points.SetSize(outline, false, true) || !types.SetSize(outline, false, true)) {
            Clear();
            return false;
        }
        cursor.Take(points.GetData(), 8 * uint64_t(outline));
        cursor.Take(types.GetData(), uint64_t(outline));
        if (!AllFinite(points.GetData(), outline) || !IsWellFormedOutline(types.GetData(), outline)) {
            Clear();
            return false;
        }
    } else {
        // Each point takes 8 bytes and its type 1; the skip brings the cursor to the GDI arrays.
        cursor.Skip(9 * uint64_t(outline));
    }
    if (readGdi) {
        if (!gdiPoints.SetSize(count, false, true) || !gdiTypes.SetSize(count, false, true)) {
            Clear();
            return false;
        }
        cursor.Take(gdiPoints.GetData(), 8 * uint64_t(count));
        cursor.Take(gdiTypes.GetData(), uint64_t(count));
    }
    return true;
}

bool ShapeFile::HasArea() const
{
    return points.GetCount() > 0 && bounds[2] > 0.0f && bounds[3] > 0.0f;
}

std::unique_ptr<Gdiplus::GraphicsPath> ShapeFile::MakePath(Gdiplus::FillMode fillMode) const
{
    std::unique_ptr<Gdiplus::GraphicsPath> path;
    // GDI+ makes no path of zero points.
    if (points.GetCount() == 0)
        path.reset(new Gdiplus::GraphicsPath(fillMode));
    else
        path.reset(new Gdiplus::GraphicsPath(reinterpret_cast<const Gdiplus::PointF*>(points.GetData()),
                                             types.GetData(), points.GetCount(), fillMode));
    // GDI+ reports a failed construction through the status, not an exception, so a failed path
    // becomes null here.
    if (path && path->GetLastStatus() != Gdiplus::Ok)
        path.reset();
    return path;
}

bool ShapeFile::DrawPreview(HDC dc, const wchar_t* path, int32_t centerX, int32_t centerY, int32_t width,
                            int32_t height)
{
    // Replaces whatever this object held and leaves the GDI arrays empty.
    if (!Load(path, false, true))
        return false;
    if (!HasArea())
        return true;
    std::unique_ptr<Gdiplus::GraphicsPath> outline = MakePath(Gdiplus::FillModeAlternate);
    if (!outline)
        return false;
    // The smaller ratio fits both sides and keeps the proportions: a 50 x 100 shape in a 200 x 200
    // rectangle gets min(4, 2) = 2 and is drawn 100 x 200. HasArea has ruled out a division by
    // zero.
    const float scale = std::min(static_cast<float>(width) / bounds[2], static_cast<float>(height) / bounds[3]);
    Gdiplus::Matrix fit;
    fit.Scale(scale, scale);
    // Appended, so that the scale comes first; otherwise the centre would be scaled as well.
    fit.Translate(static_cast<float>(centerX), static_cast<float>(centerY), Gdiplus::MatrixOrderAppend);
    if (outline->Transform(&fit) != Gdiplus::Ok)
        return false;

    Gdiplus::Graphics graphics(dc);
    if (graphics.GetLastStatus() != Gdiplus::Ok)
        return false;
    const Gdiplus::Rect area(centerX - width / 2, centerY - height / 2, width, height);
    Gdiplus::LinearGradientBrush fill(area, Gdiplus::Color(255, 0, 0, 0), Gdiplus::Color(255, 128, 128, 128), 90.0f,
                                      TRUE);
    if (fill.GetLastStatus() != Gdiplus::Ok || graphics.FillPath(&fill, outline.get()) != Gdiplus::Ok)
        return false;
    // Set after the fill, so it applies only to the edge.
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::Pen edge(Gdiplus::Color(255, 0, 0, 0), 1.0f);
    return graphics.DrawPath(&edge, outline.get()) == Gdiplus::Ok;
}
