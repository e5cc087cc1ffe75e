// The PDF library the editor loads from its folder for a PDF export: one
// call that turns a JPEG file into a one-page PDF file.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "FileFunctions.h"
#include "FileHandle.h"
#include "PdfFromJpeg.h"

namespace {

// Larger pictures than this are no page of a logo.
constexpr uint64_t MaxJpegBytes = 1ull << 30;
constexpr size_t ChunkBytes = 1u << 24;

// The whole JPEG file, its size in size; null when it cannot be read, is
// empty or is too large.
std::unique_ptr<char[]> ReadJpeg(const char* path, int& size)
{
    // Measured first, so that no larger file is ever read into memory.
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &attributes) ||
        ((static_cast<uint64_t>(attributes.nFileSizeHigh) << 32) | attributes.nFileSizeLow) > MaxJpegBytes)
        return nullptr;
    std::unique_ptr<char[]> bytes = LoadFileBytes(path, &size);
    if (!bytes || static_cast<uint64_t>(size) > MaxJpegBytes)
        return nullptr;
    return bytes;
}

bool WriteAll(const char* path, const std::vector<uint8_t>& bytes)
{
    FileHandle file;
    if (file.Create(path, GENERIC_WRITE, 0) != FileResult::Ok)
        return false;
    for (size_t at = 0; at < bytes.size();) {
        const int wanted = static_cast<int>(std::min(ChunkBytes, bytes.size() - at));
        if (file.Write(bytes.data() + at, wanted) != wanted)
            return false;
        at += static_cast<size_t>(wanted);
    }
    return file.Close() == FileResult::Ok;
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
        int jpegSize = 0;
        const std::unique_ptr<char[]> jpeg = ReadJpeg(jpegPath, jpegSize);
        std::vector<uint8_t> pdf;
        if (!jpeg ||
            !BuildPdfFromJpeg(reinterpret_cast<const uint8_t*>(jpeg.get()), static_cast<size_t>(jpegSize), pdf))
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
