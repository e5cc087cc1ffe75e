// Times exporting the benchmark logo on a 1200 x 1200 page to a PNG and to a
// JPEG file, median of several runs, and prints one line per case:
// "export<TAB>name<TAB>milliseconds". Each export renders the whole logo,
// encodes it and replaces the file.
#include <windows.h>
#include <gdiplus.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "BenchLogo.h"
#include "BenchTiming.h"
#include "CanvasView.h"
#include "GdiplusSession.h"

namespace {

constexpr int runs = 9;

// A folder of its own under %TEMP% for the exported files.
std::string MakeOutputFolder()
{
    char temp[MAX_PATH];
    const DWORD length = GetTempPathA(MAX_PATH, temp);
    if (length == 0 || length >= MAX_PATH)
        return "";
    const std::string folder = std::string(temp) + "vantorel-export-bench-" + std::to_string(GetCurrentProcessId());
    return CreateDirectoryA(folder.c_str(), nullptr) ? folder : "";
}

double TimeExport(CanvasView& view, ExportFormat format, const std::string& path)
{
    ExportSettings settings;
    settings.format = static_cast<int32_t>(format);
    std::strncpy(settings.path, path.c_str(), sizeof(settings.path) - 1);
    return MedianMilliseconds(runs, [&]() { return view.Export(settings) == 1; });
}

} // namespace

static GdiplusSession gdiplusSession;

int main()
{
    const benchlogo::LogoFont font;
    CanvasView view;
    const std::string folder = MakeOutputFolder();
    if (folder.empty() || !benchlogo::AddObjects(view)) {
        std::fputs("the logo cannot be made\n", stderr);
        return 1;
    }
    view.page.Record().width = 1200;
    view.page.Record().height = 1200;
    view.page.Reset();

    const std::string png = folder + "\\logo.png";
    const std::string jpeg = folder + "\\logo.jpg";
    const double pngTime = TimeExport(view, ExportFormat::Png, png);
    const double jpegTime = TimeExport(view, ExportFormat::Jpeg, jpeg);
    DeleteFileA(png.c_str());
    DeleteFileA(jpeg.c_str());
    RemoveDirectoryA(folder.c_str());

    std::printf("export\tPNG, 1200x1200\t%.1f\n", pngTime);
    std::printf("export\tJPEG quality 100, 1200x1200\t%.1f\n", jpegTime);
    return pngTime < 0.0 || jpegTime < 0.0 ? 1 : 0;
}
