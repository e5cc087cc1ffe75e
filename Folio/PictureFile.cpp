/*
 * Reads a whole picture file into memory, closes it and lets GDI+ decode from a stream over the
 * copy.
 */
#include "PictureFile.h"

#include <shlwapi.h>

#include <vector>

namespace {

bool ReadWholeFile(const std::wstring& path, std::vector<BYTE>& bytes)
{
    // Full sharing lets other programs write or delete the file while it is being read.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    // Checked before memory is taken; the upper limit also keeps the size within the 32-bit casts
    // used here and in Load.
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart > 0
              && static_cast<unsigned long long>(size.QuadPart) <= PictureFile::MaxBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size();
    }
    CloseHandle(file);
    return ok;
}

} // namespace

PictureFile::~PictureFile()
{
    Release();
}

void PictureFile::Release()
{
    // The bitmap goes first because it reads from the stream. Clearing the pointer makes repeated
    // calls harmless.
    bitmap_.reset();
    if (stream_) {
        stream_->Release();
        stream_ = nullptr;
    }
}

bool PictureFile::Load(const std::wstring& path)
{
    // The former picture is dropped even if the new one then fails.
    Release();
    std::vector<BYTE> bytes;
    if (!ReadWholeFile(path, bytes))
        return false;
    // The stream takes its own copy, so the vector may end with this call.
    stream_ = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (!stream_)
        return false;
    // Embedded colour management stays off, as the editor wrote plain sRGB.
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(stream_, FALSE);
    if (bitmap->GetLastStatus() != Gdiplus::Ok || bitmap->GetWidth() == 0 || bitmap->GetHeight() == 0) {
        Release();
        return false;
    }
    bitmap_ = std::move(bitmap);
    return true;
}
