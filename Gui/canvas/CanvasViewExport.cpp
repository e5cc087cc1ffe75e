#include "CanvasView.h"

#include <climits>
#include <memory>
#include <vector>

#include "DataFolders.h"
#include "DocumentRender.h"
#include "ExportEncoding.h"
#include "FileHandle.h"
#include "LoadedLibrary.h"
#include "ReplacingFile.h"
#include "SystemUtilities.h"
#include "WaitCursorGuard.h"

namespace {

const char* const PdfLibraryName = "PdfDll.dll";
const char* const PdfConvertName = "ConvertToPdf";
const char* const PdfLibraryMissingText = "Unable to load PDF library";
const char* const PdfConvertMissingText = "Unable to find PDF convert function";
constexpr int32_t PdfJpegQuality = 100;
// The part file beside the destination: "VTE" and a unique number.
const wchar_t* const PartFilePrefix = L"VTE";

// The PDF library's one call: the JPEG file's path, the PDF file's path;
// non-zero when the PDF was written.
using ConvertToPdfFn = int(__cdecl*)(const char* jpegPath, const char* pdfPath);

bool ToWidePath(const char* path, wchar_t (&wide)[MAX_PATH])
{
    return path[0] != '\0' && MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, path, -1, wide, MAX_PATH) != 0;
}

bool ToNarrowPath(const wchar_t* path, char (&narrow)[MAX_PATH])
{
    BOOL lossy = FALSE;
    return WideCharToMultiByte(CP_ACP, 0, path, -1, narrow, MAX_PATH, nullptr, &lossy) != 0 && !lossy;
}

// The whole file written beside path first, then put in its place.
bool WriteReplacing(const char* path, const std::vector<uint8_t>& bytes)
{
    wchar_t wide[MAX_PATH];
    if (!ToWidePath(path, wide))
        return false;
    ReplacingFile part(wide, PartFilePrefix);
    return part.IsReady() && part.Write(bytes.data(), bytes.size()) && part.Commit();
}

// A file GetTempFileNameA has just made for us alone: written in place.
bool FillTempFile(const char* path, const std::vector<uint8_t>& bytes)
{
    if (bytes.size() > static_cast<size_t>(INT_MAX))
        return false;
    const int size = static_cast<int>(bytes.size());
    FileHandle file;
    return file.Create(path, GENERIC_WRITE, 0) == FileResult::Ok && file.Write(bytes.data(), size) == size &&
           file.Close() == FileResult::Ok;
}

bool EncodeExport(Gdiplus::Bitmap& bitmap, const ExportSettings& settings, std::vector<uint8_t>& bytes)
{
    switch (static_cast<ExportFormat>(settings.format)) {
    case ExportFormat::Jpeg:
        return EncodeJpeg(bitmap, settings.quality, bytes);
    case ExportFormat::Bmp:
        return EncodeBmpFile(bitmap, settings.bitDepth, bytes);
    case ExportFormat::Png:
        return EncodeWithGdiplus(bitmap, L"image/png", nullptr, bytes);
    case ExportFormat::Tiff:
        return EncodeWithGdiplus(bitmap, L"image/tiff", nullptr, bytes);
    case ExportFormat::Gif:
        return EncodeGif(bitmap, bytes);
    default:
        return false;
    }
}

bool IsImageFormat(int32_t format)
{
    return format >= static_cast<int32_t>(ExportFormat::Jpeg) && format <= static_cast<int32_t>(ExportFormat::Gif);
}

// The logo as a JPEG in the temporary folder, which the PDF library beside
// the program turns into a PDF beside the destination; that file then takes
// the destination's place.
int32_t ExportPdf(CanvasView& view, const ExportSettings& settings)
{
    char tempFolder[MAX_PATH];
    char jpegPath[MAX_PATH];
    if (!EnsureTempFolder(tempFolder) || GetTempFileNameA(tempFolder, "PDF", 0, jpegPath) == 0)
        return 0;
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = view.RenderDocument(true, static_cast<float>(settings.sizePercent));
    if (!bitmap)
        return 0;
    char programFolder[MAX_PATH];
    char libraryPath[MAX_PATH];
    if (!GetProgramFolder(programFolder) ||
        !FormatBounded(libraryPath, sizeof(libraryPath), "%s%s", programFolder, PdfLibraryName))
        return 0;
    const LoadedLibrary library(libraryPath);
    if (!library.IsLoaded()) {
        ShowInfo(&view, PdfLibraryMissingText);
        return 0;
    }
    const auto convert = library.Find<ConvertToPdfFn>(PdfConvertName);
    if (!convert) {
        ShowInfo(&view, PdfConvertMissingText);
        return 0;
    }
    // The JPEG stays in the temporary folder until the folder is emptied at exit.
    std::vector<uint8_t> jpeg;
    if (!EncodeJpeg(*bitmap, PdfJpegQuality, jpeg) || !FillTempFile(jpegPath, jpeg))
        return 0;
    wchar_t widePdfPath[MAX_PATH];
    if (!ToWidePath(settings.path, widePdfPath))
        return 0;
    ReplacingFile part(widePdfPath, PartFilePrefix);
    char partPath[MAX_PATH];
    if (!part.IsReady() || !part.Close() || !ToNarrowPath(part.PartPath(), partPath))
        return 0;
    return convert(jpegPath, partPath) != 0 && part.Commit() ? 1 : 0;
}

} // namespace

std::unique_ptr<Gdiplus::Bitmap> CanvasView::RenderDocument(bool whiteFill, float sizePercent)
{
    return ::RenderDocument(page, objects, whiteFill, sizePercent);
}

int32_t CanvasView::Export(ExportSettings settings)
{
    settings.path[ExportPathLength - 1] = '\0';
    WaitCursorGuard wait;
    if (IsImageFormat(settings.format)) {
        // Only PNG keeps the transparency of the page.
        const bool whiteFill = settings.format != static_cast<int32_t>(ExportFormat::Png);
        const std::unique_ptr<Gdiplus::Bitmap> bitmap =
            RenderDocument(whiteFill, static_cast<float>(settings.sizePercent));
        std::vector<uint8_t> bytes;
        return bitmap && EncodeExport(*bitmap, settings, bytes) && WriteReplacing(settings.path, bytes) ? 1 : 0;
    }
    // Wmf and Emf have no export of their own.
    return settings.format == static_cast<int32_t>(ExportFormat::Pdf) ? ExportPdf(*this, settings) : 0;
}

int32_t CanvasView::RenderPrintImage(char* path)
{
    WaitCursorGuard wait;
    path[0] = '\0';
    char tempFolder[MAX_PATH];
    if (!EnsureTempFolder(tempFolder) || GetTempFileNameA(tempFolder, "PRN", 0, path) == 0) {
        path[0] = '\0';
        return 0;
    }
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = RenderDocument(false, 100.0f);
    std::vector<uint8_t> png;
    if (bitmap && EncodeWithGdiplus(*bitmap, L"image/png", nullptr, png) && FillTempFile(path, png))
        return 1;
    DeleteFileA(path);
    path[0] = '\0';
    return 0;
}
