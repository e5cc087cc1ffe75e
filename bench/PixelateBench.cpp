// Times the pixelate plug-in's render beside the editor's own pixelate effect
// on a 2560 x 1600 GDI+ bitmap, one thread. The two are timed alternately in
// pairs (which goes first changes from pair to pair), each pair gives the
// ratio of the plug-in's time to the editor's, and one line per case is
// printed: "pixelate<TAB>case<TAB>median ratio<TAB>least<TAB>greatest<TAB>
// plug-in ms<TAB>editor ms", the times being the medians of their halves.
//   pixelate_bench PATH-OF-Pixelate.dll
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>
#include <windows.h>
#include <gdiplus.h>
#include "BenchTiming.h"
#include "BitmapLock.h"
#include "DisplacementFilters.h"
#include "GdiplusSession.h"
#include "LoadedLibrary.h"
#include "PixelateParams.h"
#include "PluginInterface.h"

namespace {

constexpr int width = 2560;
constexpr int height = 1600;
constexpr int pairs = 15;
constexpr int runsPerHalf = 15;

struct Case {
    const char* name;
    PixelateParams params;
};

std::vector<std::uint32_t> MakePicture()
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * width + x] =
                0xFF000000u | static_cast<std::uint32_t>(x & 255) << 16 | static_cast<std::uint32_t>(y & 255) << 8 |
                static_cast<std::uint32_t>((x ^ y) & 255);
    return pixels;
}

bool LoadInto(Gdiplus::Bitmap& bitmap, const std::vector<std::uint32_t>& pixels)
{
    return ApplyToPixels(&bitmap, [&](const PixelBuffer& buffer) {
        for (int y = 0; y < buffer.height; ++y)
            std::memcpy(buffer.Row(y), pixels.data() + static_cast<std::size_t>(y) * width, buffer.RowBytes());
        return true;
    });
}

std::vector<std::uint32_t> PixelsOf(Gdiplus::Bitmap& bitmap)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    ApplyToPixels(&bitmap, [&](const PixelBuffer& buffer) {
        for (int y = 0; y < buffer.height; ++y)
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width, buffer.Row(y), buffer.RowBytes());
        return true;
    });
    return pixels;
}

} // namespace

static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pixelate_bench PATH-OF-Pixelate.dll\n");
        return 2;
    }
    LoadedLibrary library(argv[1]);
    const auto render = library.Find<PluginRenderEntry>(PluginRenderEntryName);
    if (!render) {
        std::fprintf(stderr, "cannot load the plug-in %s\n", argv[1]);
        return 1;
    }
    const std::vector<std::uint32_t> picture = MakePicture();
    Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
    if (bitmap.GetLastStatus() != Gdiplus::Ok) {
        std::fprintf(stderr, "cannot create the bitmap\n");
        return 1;
    }
    const Case cases[] = {{"cell 4, grid", {4, 1}}, {"cell 8", {8, 0}}, {"cell 32, grid", {32, 1}}};
    for (const Case& c : cases) {
        PixelateParams params = c.params;
        const auto prepare = [&] { return LoadInto(bitmap, picture); };
        const auto plugin = [&] { return render(nullptr, &bitmap, &params) != 0; };
        const auto editor = [&] { return PixelateBitmap(&bitmap, c.params.cellSize, c.params.grid != 0); };

        // Both must make the same picture for the times to compare.
        if (!prepare() || !plugin()) {
            std::fprintf(stderr, "the plug-in failed on %s\n", c.name);
            return 1;
        }
        const std::vector<std::uint32_t> fromPlugin = PixelsOf(bitmap);
        if (!prepare() || !editor() || PixelsOf(bitmap) != fromPlugin) {
            std::fprintf(stderr, "the plug-in and the editor differ on %s\n", c.name);
            return 1;
        }

        // A pixelated picture pixelates again at the same cost: the runs need
        // no fresh picture. The ratio is the plug-in's time over the editor's.
        PairedTimes times;
        if (!TimeInPairs(pairs, runsPerHalf, editor, plugin, times)) {
            std::fprintf(stderr, "timing %s failed\n", c.name);
            return 1;
        }
        std::printf("pixelate\t%s\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\n", c.name, times.ratio, times.least,
                    times.greatest, times.referenceMilliseconds, times.oursMilliseconds);
        std::fflush(stdout);
    }
    return 0;
}
