#pragma once

#include <cstdint>

// The file kinds an export writes. The Export dialog offers Jpeg to Gif and Pdf.
enum class ExportFormat : int32_t {
    Jpeg = 0,
    Bmp = 1,
    Png = 2,
    Tiff = 3,
    Gif = 4,
    Wmf = 5,
    Emf = 6,
    Pdf = 7,
};

constexpr int32_t ExportPathLength = 260;

// What the Export dialog chose, passed to CanvasView::Export by value.
struct ExportSettings
{
    int32_t format = static_cast<int32_t>(ExportFormat::Jpeg);
    // JPEG quality, 1 to 100.
    int32_t quality = 100;
    // BMP bits per pixel: 16, 24 or 32.
    int32_t bitDepth = 24;
    // The output size in percent of the page size.
    int32_t sizePercent = 100;
    // The dialog's own option; the export does not read it.
    int32_t openAfterExport = 0;
    char path[ExportPathLength] = {};
};

static_assert(sizeof(ExportSettings) == 5 * sizeof(int32_t) + ExportPathLength,
              "the dialog and the canvas agree on the record's layout");
