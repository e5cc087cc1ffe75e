/*
 * Encodes a bitmap into a byte vector for each export kind. The GDI+ kinds save into a memory
 * stream, whose bytes are then copied out while the stream still exists; a GIF is first reduced to
 * an indexed bitmap and then takes the same path. The BMP path bypasses GDI+'s encoders and reads
 * the locked pixels directly. Each step's failure ends the work with false.
 */
#include "ExportEncoding.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "BitmapLock.h"
#include "BmpEncoder.h"
#include "DataFolders.h"
#include "GlobalLockScope.h"
#include "PaletteQuantiser.h"

namespace {

// Owns one COM stream reference.
class StreamRef {
public:
    StreamRef() = default;
    ~StreamRef()
    {
        if (stream_)
            stream_->Release();
    }
    StreamRef(const StreamRef&) = delete;
    StreamRef& operator=(const StreamRef&) = delete;

    // Hands out the raw pointer's address without releasing what it holds, so it may be filled
    // only once, while still empty.
    IStream** Receive() { return &stream_; }
    IStream* Get() const { return stream_; }

private:
    IStream* stream_ = nullptr;
};

bool CopyStream(IStream* stream, std::vector<uint8_t>& out)
{
    STATSTG status = {};
    HGLOBAL memory = nullptr;
    // The size comes from Stat because the stream's memory block can be larger than what was
    // written; GlobalSize alone would add stray bytes at the end.
    if (FAILED(stream->Stat(&status, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(stream, &memory)))
        return false;
    const uint64_t size = status.cbSize.QuadPart;
    // An empty stream counts as failure, and a size beyond the block would make the copy read past
    // its end.
    if (size == 0 || size > SIZE_MAX || size > GlobalSize(memory))
        return false;
    GlobalLockScope lock(memory);
    if (!lock.Data())
        return false;
    try {
        out.assign(lock.Data(), lock.Data() + static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// An 8-bit indexed bitmap of the picture, with its palette.
std::unique_ptr<Gdiplus::Bitmap> MakeIndexedBitmap(const IndexedPicture& picture)
{
    std::unique_ptr<Gdiplus::Bitmap> bitmap(
        new Gdiplus::Bitmap(picture.width, picture.height, PixelFormat8bppIndexed));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        return nullptr;
    // ColorPalette ends in a one-entry array that stands for Count entries.
    const size_t paletteBytes = sizeof(Gdiplus::ColorPalette) + picture.palette.size() * sizeof(Gdiplus::ARGB);
    // Allocated as uint64_t to suit the structure's alignment, with one extra element to round up.
    // With 256 colours, 12 + 1024 = 1036 bytes need 130 elements, which is 1040 bytes.
    std::unique_ptr<uint64_t[]> storage(new (std::nothrow) uint64_t[paletteBytes / sizeof(uint64_t) + 1]);
    if (!storage)
        return nullptr;
    auto* palette = reinterpret_cast<Gdiplus::ColorPalette*>(storage.get());
    palette->Flags = 0;
    palette->Count = static_cast<UINT>(picture.palette.size());
    std::memcpy(palette->Entries, picture.palette.data(), picture.palette.size() * sizeof(Gdiplus::ARGB));
    if (bitmap->SetPalette(palette) != Gdiplus::Ok)
        return nullptr;

    Gdiplus::Rect whole(0, 0, picture.width, picture.height);
    Gdiplus::BitmapData data;
    if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeWrite, PixelFormat8bppIndexed, &data) != Gdiplus::Ok)
        return nullptr;
    // Copied row by row because the indices are packed at exactly width bytes a row, while the
    // bitmap's rows are Stride bytes apart and may be padded.
    for (int32_t y = 0; y < picture.height; ++y)
        std::memcpy(static_cast<uint8_t*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                    picture.indices.data() + static_cast<size_t>(y) * static_cast<size_t>(picture.width),
                    static_cast<size_t>(picture.width));
    if (bitmap->UnlockBits(&data) != Gdiplus::Ok)
        return nullptr;
    return bitmap;
}

} // namespace

bool EncodeWithGdiplus(Gdiplus::Image& image, const wchar_t* mimeType, const Gdiplus::EncoderParameters* parameters,
                       std::vector<uint8_t>& out)
{
    // Cleared first, so that bytes from an earlier export cannot pass for this one's when the
    // encoder or the stream fails.
    out.clear();
    CLSID encoder;
    StreamRef stream;
    // TRUE makes the stream free its memory block on its last release, so the block needs no
    // GlobalFree of its own.
    if (GetEncoderClsid(mimeType, &encoder) < 0 || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive())))
        return false;
    return image.Save(stream.Get(), &encoder, parameters) == Gdiplus::Ok && CopyStream(stream.Get(), out);
}

bool EncodeJpeg(Gdiplus::Bitmap& bitmap, int32_t quality, std::vector<uint8_t>& out)
{
    // The parameter block stores only a pointer to this value, so it has to stay alive until Save
    // has returned.
    ULONG value = static_cast<ULONG>(std::clamp(quality, 1, 100));
    Gdiplus::EncoderParameters parameters;
    parameters.Count = 1;
    parameters.Parameter[0].Guid = Gdiplus::EncoderQuality;
    parameters.Parameter[0].Type = Gdiplus::EncoderParameterValueTypeLong;
    parameters.Parameter[0].NumberOfValues = 1;
    parameters.Parameter[0].Value = &value;
    return EncodeWithGdiplus(bitmap, L"image/jpeg", &parameters, out);
}

bool EncodeBmpFile(Gdiplus::Bitmap& bitmap, int32_t bitDepth, std::vector<uint8_t>& out)
{
    BitmapLock lock(&bitmap, BitmapLock::Access::Read);
    return lock.IsLocked() &&
           EncodeBmp(lock.Pixels(), bitDepth, bitmap.GetHorizontalResolution(), bitmap.GetVerticalResolution(), out);
}

bool EncodeGif(Gdiplus::Bitmap& bitmap, std::vector<uint8_t>& out)
{
    IndexedPicture picture;
    {
        // The lock lasts only for the quantising; the steps after it work from the indexed
        // picture.
        BitmapLock lock(&bitmap, BitmapLock::Access::Read);
        if (!lock.IsLocked() || !QuantiseToPalette(lock.Pixels(), picture))
            return false;
    }
    const std::unique_ptr<Gdiplus::Bitmap> indexed = MakeIndexedBitmap(picture);
    return indexed &&
           indexed->SetResolution(bitmap.GetHorizontalResolution(), bitmap.GetVerticalResolution()) == Gdiplus::Ok &&
           EncodeWithGdiplus(*indexed, L"image/gif", nullptr, out);
}
