// The PDF library the editor loads from its folder for a PDF export: one
// call that turns a JPEG file into a one-page PDF file.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "PdfFromJpeg.h"

namespace {

// Larger pictures than this are no page of a logo.
constexpr uint64_t MaxJpegBytes = 1ull << 30;
constexpr DWORD ChunkBytes = 1u << 24;

class FileHandle
{
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle()
    {
        if (IsOpen())
            CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    bool Close()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != FALSE;
    }

private:
    HANDLE handle_;
};

bool ReadAll(const char* path, std::vector<uint8_t>& bytes)
{
    FileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    LARGE_INTEGER size;
    if (!file.IsOpen() || !GetFileSizeEx(file.Get(), &size) || size.QuadPart <= 0 ||
        static_cast<uint64_t>(size.QuadPart) > MaxJpegBytes)
        return false;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    for (size_t at = 0; at < bytes.size();) {
        const DWORD wanted = static_cast<DWORD>(std::min<size_t>(ChunkBytes, bytes.size() - at));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + at, wanted, &read, nullptr) || read != wanted)
            return false;
        at += read;
    }
    return true;
}

bool WriteAll(const char* path, const std::vector<uint8_t>& bytes)
{
    FileHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return false;
    for (size_t at = 0; at < bytes.size();) {
        const DWORD wanted = static_cast<DWORD>(std::min<size_t>(ChunkBytes, bytes.size() - at));
        DWORD written = 0;
        if (!WriteFile(file.Get(), bytes.data() + at, wanted, &written, nullptr) || written != wanted)
            return false;
        at += written;
    }
    return file.Close();
}

} // namespace

// Exported undecorated through PdfDll.def, with the C calling convention in
// both builds. Called through a function pointer from C-style code, so no
// exception may leave it.
extern "C" int __cdecl ConvertToPdf(const char* jpegPath, const char* pdfPath)
{
    if (!jpegPath || !pdfPath)
        return 0;
    try {
        std::vector<uint8_t> jpeg;
        std::vector<uint8_t> pdf;
        if (!ReadAll(jpegPath, jpeg) || !BuildPdfFromJpeg(jpeg.data(), jpeg.size(), pdf))
            return 0;
        if (!WriteAll(pdfPath, pdf)) {
            DeleteFileA(pdfPath);
            return 0;
        }
        return 1;
    } catch (const std::bad_alloc&) {
        // What may stand at the output path is no PDF.
        DeleteFileA(pdfPath);
        return 0;
    }
}
