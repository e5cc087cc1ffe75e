/*
 * Makes test pictures and widens ANSI text. WritePicture paints a bitmap in memory, gets the codec
 * for a MIME type from FindEncoder and saves through it, so GDI+ must already be running;
 * AnsiToWide works on its own.
 */
#include "FolioTestSupport.h"

#include <gdiplus.h>

#include <vector>

namespace {

bool FindEncoder(const wchar_t* mimeType, CLSID& encoder)
{
    UINT count = 0;
    UINT bytes = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || bytes == 0)
        return false;
    // The byte size covers more than the structures: the strings they point to lie in the same
    // buffer, which must outlive the search.
    std::vector<BYTE> buffer(bytes);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, bytes, codecs) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring(codecs[i].MimeType) == mimeType) {
            encoder = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

} // namespace

bool WritePicture(const std::wstring& path, int width, int height, float dpi)
{
    Gdiplus::Bitmap picture(width, height, PixelFormat24bppRGB);
    if (picture.GetLastStatus() != Gdiplus::Ok || picture.SetResolution(dpi, dpi) != Gdiplus::Ok)
        return false;
    {
        // The inner block ends the graphics object before Save. An odd height gives blue the extra
        // row: 5 rows become 2 red and 3 blue.
        Gdiplus::Graphics graphics(&picture);
        Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
        Gdiplus::SolidBrush blue(Gdiplus::Color(255, 0, 0, 255));
        graphics.FillRectangle(&red, 0, 0, width, height / 2);
        graphics.FillRectangle(&blue, 0, height / 2, width, height - height / 2);
    }
    CLSID png;
    return FindEncoder(L"image/png", png) && picture.Save(path.c_str(), &png, nullptr) == Gdiplus::Ok;
}

std::wstring AnsiToWide(const std::string& text)
{
    // MultiByteToWideChar fails on a length of 0, so empty text returns early.
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}
