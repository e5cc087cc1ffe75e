#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>
#include <string>

// A picture decoded from a copy of its file in memory. The header is read
// from that copy before the decoder sees it (PictureHeader), and the decoder
// reads the very bytes that were checked. No file stays open while the
// picture lives: temporary files and the editor's print image can be deleted
// under it.
class PictureFile
{
public:
    // Larger files are not read.
    static constexpr uint64_t MaxBytes = 512ull * 1024 * 1024;

    PictureFile() = default;
    ~PictureFile();
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    // False, holding no picture, for a file that cannot be read, is empty or
    // larger than MaxBytes, whose header refuses it, or that does not decode
    // to a picture with pixels; reason then says which, in a few words.
    bool Load(const wchar_t* path, std::string& reason);
    // The same for a file's bytes already in memory.
    bool LoadBytes(const uint8_t* bytes, size_t size, std::string& reason);
    void Release();

    // None until a picture is loaded.
    Gdiplus::Bitmap* Bitmap() const { return bitmap_.get(); }
    explicit operator bool() const { return bitmap_ != nullptr; }

private:
    // Takes over memory (a movable global block of size bytes) as the
    // stream the picture is decoded from.
    bool Decode(HGLOBAL memory, size_t size, std::string& reason);

    // GDI+ reads from the stream for as long as the bitmap lives.
    IStream* stream_ = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> bitmap_;
};
