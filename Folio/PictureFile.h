#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <string>

// The picture to print, decoded from a copy of its file in memory: the file
// belongs to the editor, which deletes it with its temporary folder, so it
// must not stay open while the picture is shown.
class PictureFile
{
public:
    PictureFile() = default;
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // False for a file that cannot be read, is empty or larger than
    // MaxBytes, or does not decode to a picture with pixels.
    bool Load(const std::wstring& path);
    void Release();

    // None until a picture is loaded.
    Gdiplus::Bitmap* Bitmap() const { return bitmap_.get(); }

    static constexpr unsigned long long MaxBytes = 512ull * 1024 * 1024;

private:
    // GDI+ reads from the stream for as long as the bitmap lives.
    IStream* stream_ = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> bitmap_;
};
