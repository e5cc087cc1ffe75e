#pragma once
#include <windows.h>
#include <gdiplus.h>

#include <cstdlib>
#include <string>

#include "DataFolders.h"
#include "TempFolder.h"

// A JPEG of one colour, as the template thumbnails are.
inline bool WriteJpeg(const std::string& path, int width, int height, COLORREF color)
{
    Gdiplus::Bitmap bitmap(width, height, PixelFormat24bppRGB);
    Gdiplus::Graphics graphics(&bitmap);
    CLSID jpeg;
    return graphics.Clear(Gdiplus::Color(GetRValue(color), GetGValue(color), GetBValue(color))) == Gdiplus::Ok &&
           GetEncoderClsid(L"image/jpeg", &jpeg) >= 0 &&
           bitmap.Save(Widen(path).c_str(), &jpeg, nullptr) == Gdiplus::Ok;
}

// Whether two colours differ by little in every channel (JPEG moves solid
// colours a little).
inline bool IsNear(COLORREF a, COLORREF b)
{
    constexpr int tolerance = 12;
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}
