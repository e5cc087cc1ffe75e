#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "TextObject.h"
#include "Vector2.h"

// Liberation Sans from the test fonts folder, registered for this process
// for the life of the object.
class RegisteredFont {
public:
    static constexpr const char* Face = "Liberation Sans";

    RegisteredFont()
    {
        const char* folder = std::getenv("VANTOREL_FONTS_DIR");
        if (!folder)
            return;
        path_ = std::string(folder) + "\\liberation\\LiberationSans-Regular.ttf";
        added_ = AddFontResourceExA(path_.c_str(), FR_PRIVATE, nullptr) > 0;
    }
    ~RegisteredFont()
    {
        if (added_)
            RemoveFontResourceExA(path_.c_str(), FR_PRIVATE, nullptr);
    }
    RegisteredFont(const RegisteredFont&) = delete;
    RegisteredFont& operator=(const RegisteredFont&) = delete;

    bool IsAdded() const { return added_; }

private:
    std::string path_;
    bool added_ = false;
};

// A text object of the text and kind in the registered font, black on
// transparent, without outline.
inline std::unique_ptr<TextObject> MakeText(const wchar_t* text, TextKind kind)
{
    std::unique_ptr<TextObject> object(new TextObject());
    object->SetText(text);
    TextRecord& record = object->GetTextRecord();
    std::strcpy(record.font.lfFaceName, RegisteredFont::Face);
    record.kind = static_cast<int32_t>(kind);
    return object;
}

// The bytes of a shape file with the header count, bounds and GDI+ outline
// given; the GDI arrays hold the cell and the outline rounded.
inline std::string ShapeFileBytes(int32_t count, const float bounds[4], const std::vector<Vector2>& points,
                                  const std::vector<uint8_t>& types)
{
    std::string bytes;
    auto put = [&bytes](const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); };
    const int32_t header[3] = {44, 1, count};
    put(header, sizeof(header));
    put(bounds, 4 * sizeof(float));
    const int32_t cell[4] = {0, 0, 2048, 2048};
    put(cell, sizeof(cell));
    for (const Vector2& p : points)
        put(&p, sizeof(p));
    put(types.data(), types.size());
    const POINT corners[4] = {{0, 0}, {2048, 0}, {2048, 2048}, {0, 2048}};
    put(corners, sizeof(corners));
    for (const Vector2& p : points) {
        const POINT q = {static_cast<LONG>(p.x), static_cast<LONG>(p.y)};
        put(&q, sizeof(q));
    }
    const uint8_t cellTypes[4] = {PT_MOVETO, PT_LINETO, PT_LINETO, PT_LINETO};
    put(cellTypes, sizeof(cellTypes));
    for (uint8_t type : types) {
        const uint8_t kind = type & 0x07;
        uint8_t gdi = kind == 0 ? PT_MOVETO : kind == 1 ? PT_LINETO : PT_BEZIERTO;
        if (type & 0x80)
            gdi |= PT_CLOSEFIGURE;
        put(&gdi, 1);
    }
    return bytes;
}

// A w x h rectangle outline centred on (0, 0) as a valid shape file.
inline std::string RectangleShape(float w, float h)
{
    const float bounds[4] = {-w / 2, -h / 2, w, h};
    const std::vector<Vector2> points = {Vector2(-w / 2, -h / 2), Vector2(w / 2, -h / 2), Vector2(w / 2, h / 2),
                                         Vector2(-w / 2, h / 2)};
    const std::vector<uint8_t> types = {0, 1, 1, 0x81};
    return ShapeFileBytes(8, bounds, points, types);
}

// A valid shape file of count GDI points: a closed zigzag of count - 4
// points across a 100 x 50 box.
inline std::string ZigzagShape(int32_t count)
{
    const float bounds[4] = {-50.0f, -25.0f, 100.0f, 50.0f};
    const int32_t outline = count - 4;
    std::vector<Vector2> points;
    std::vector<uint8_t> types;
    for (int32_t i = 0; i < outline; ++i) {
        points.push_back(Vector2(-50.0f + 100.0f * static_cast<float>(i) / static_cast<float>(outline),
                                 i % 2 == 0 ? -25.0f : 25.0f));
        types.push_back(i == 0 ? 0 : i == outline - 1 ? 0x81 : 1);
    }
    return ShapeFileBytes(count, bounds, points, types);
}

// Counts of a bitmap's pixels and the box of those not fully transparent.
struct Coverage {
    int covered = 0;
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
};

inline Coverage CoverageOf(Gdiplus::Bitmap* bitmap)
{
    Coverage result;
    const int width = static_cast<int>(bitmap->GetWidth());
    const int height = static_cast<int>(bitmap->GetHeight());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Gdiplus::Color c;
            bitmap->GetPixel(x, y, &c);
            if (c.GetA() == 0)
                continue;
            ++result.covered;
            result.left = x < result.left ? x : result.left;
            result.top = y < result.top ? y : result.top;
            result.right = x > result.right ? x : result.right;
            result.bottom = y > result.bottom ? y : result.bottom;
        }
    }
    return result;
}

inline int CountPixels(Gdiplus::Bitmap* bitmap, uint32_t argb)
{
    int count = 0;
    for (UINT y = 0; y < bitmap->GetHeight(); ++y) {
        for (UINT x = 0; x < bitmap->GetWidth(); ++x) {
            Gdiplus::Color c;
            bitmap->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &c);
            count += c.GetValue() == argb ? 1 : 0;
        }
    }
    return count;
}

// Every point of a path.
inline std::vector<Gdiplus::PointF> PathPoints(Gdiplus::GraphicsPath* path)
{
    const INT count = path->GetPointCount();
    std::vector<Gdiplus::PointF> points(static_cast<size_t>(count > 0 ? count : 0));
    if (count > 0)
        path->GetPathPoints(points.data(), count);
    return points;
}
