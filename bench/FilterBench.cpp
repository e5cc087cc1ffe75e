// Times the built-in effects through ApplyEffect on a 2560 x 1600 GDI+
// bitmap, one thread, on request, so that bench/run can time other
// libraries between our runs:
//   filter_bench --write FILE   writes the picture to FILE (B, G, R, A bytes,
//                               rows top down) for the other libraries
//   filter_bench --serve        for each line "NAME<TAB>RUNS" read, times
//                               RUNS runs of the effect and answers
//                               "time<TAB>NAME<TAB>median milliseconds"
//                               ("failed<TAB>NAME" when it cannot)
//   filter_bench --list         the effects' names, a line each
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <windows.h>
#include <gdiplus.h>
#include "BenchTiming.h"
#include "BitmapFilters.h"
#include "BitmapLock.h"
#include "EffectRecord.h"
#include "GdiplusSession.h"

namespace {

constexpr int width = 2560;
constexpr int height = 1600;
// Upper limit for the RUNS of one request; main answers a larger count, zero or a negative one
// with -1 instead of timing it.
constexpr int mostRuns = 400;

// Records come from EffectRecord::Allocate, so the unique_ptr has to hand them back to
// EffectRecord::Free rather than delete them.
struct RecordFree {
    void operator()(EffectRecord* record) const { EffectRecord::Free(record); }
};
using RecordPtr = std::unique_ptr<EffectRecord, RecordFree>;

// A picture with smooth areas, edges and fine detail: gradients, rings and a
// little noise, alpha fading in one corner.
std::vector<std::uint32_t> MakePicture()
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // A fixed seed makes each process build the same picture, so the file from --write holds the
    // pixels that --serve times. It must not be zero: the shifts and xors below would then yield
    // zero for ever.
    std::uint32_t noise = 2463534242u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int dx = x - width / 3;
            const int dy = y - height / 2;
            // Squared distance in bands of 4096, odd bands brighter by 60. With dy = 0, dx = 63
            // gives 3969 / 4096 = 0 and no ring, dx = 64 gives 1 and a ring. The bands get
            // narrower outwards, which adds ever finer edges.
            const int ring = ((dx * dx + dy * dy) / 4096) % 2 ? 60 : 0;
            // The mask wraps instead of clamping, which adds hard edges: at x = 2559 the gradient
            // is 254, and with a ring and noise of 15 the sum 329 becomes 73.
            const std::uint32_t b = static_cast<std::uint32_t>((x * 255 / width + ring + (noise & 15)) & 255);
            const std::uint32_t g = static_cast<std::uint32_t>((y * 255 / height + (noise >> 8 & 15)) & 255);
            const std::uint32_t r = static_cast<std::uint32_t>(((x ^ y) & 64 ? 200 : 40) + (noise >> 16 & 31));
            // Alpha rises along the diagonal, for example x + y = 300 gives 127, and is 255 from
            // 600 on. The colours are not scaled by it, which suits the straight alpha of
            // PixelFormat32bppARGB.
            const std::uint32_t a = x + y < 600 ? static_cast<std::uint32_t>((x + y) * 255 / 600) : 255;
            // Blue in the lowest byte gives the byte order B, G, R, A in little-endian memory, as
            // both the written file and the bitmap need it.
            pixels[static_cast<std::size_t>(y) * width + x] = b | g << 8 | (r & 255) << 16 | a << 24;
        }
    return pixels;
}

bool WritePicture(const char* path, const std::vector<std::uint32_t>& pixels)
{
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const std::size_t written = std::fwrite(pixels.data(), 4, pixels.size(), file);
    // fclose comes first in the condition so that the file is closed even after a short write; it
    // also flushes, so a full disk may show only here.
    return std::fclose(file) == 0 && written == pixels.size();
}

// Overwrites the bitmap with the picture, row by row. The source rows are width pixels apart, so
// the bitmap must not be larger than width x height, or the copy would read past the vector.
bool LoadInto(Gdiplus::Bitmap& bitmap, const std::vector<std::uint32_t>& pixels)
{
    return ApplyToPixels(&bitmap, [&](const PixelBuffer& buffer) {
        for (int y = 0; y < buffer.height; ++y)
            std::memcpy(buffer.Row(y), pixels.data() + static_cast<std::size_t>(y) * width, buffer.RowBytes());
        return true;
    });
}

struct Effect {
    const char* name;
    RecordPtr record;
};

// Zeroes the payload, so parameters that Effects does not set afterwards are 0. Returns null when
// the allocation fails.
RecordPtr Record(EffectId id)
{
    RecordPtr record(EffectRecord::Allocate(static_cast<std::int32_t>(id), EffectRecord::DefaultSize(id)));
    if (record)
        record->ZeroPayload();
    return record;
}

std::vector<Effect> Effects()
{
    std::vector<Effect> effects;
    // The returned pointer stays valid while later calls grow the vector: a reallocation moves the
    // unique_ptr, not the record it owns.
    const auto add = [&](const char* name, EffectId id) -> EffectRecord* {
        effects.push_back(Effect{name, Record(id)});
        return effects.back().record.get();
    };
    add("Mean3x3", EffectId::Mean3x3);
    add("Sharp3x3", EffectId::Sharp3x3);
    add("Smooth3x3", EffectId::Smooth3x3);
    add("Emboss3x3", EffectId::Emboss3x3);
    add("Edge3x3", EffectId::Edge3x3);
    // The names repeat the parameter values and are the keys that --serve looks up, so a changed
    // value needs a changed name, and callers must send the new one.
    add("ExpBlur r=10", EffectId::Blur)->SetFloat(8, 10.0f);
    EffectRecord* sharpen = add("UnsharpMask r=10 a=1.5", EffectId::UnsharpMask);
    sharpen->SetFloat(8, 10.0f);
    sharpen->SetFloat(12, 1.5f);
    add("Invert", EffectId::Invert);
    add("GrayScale", EffectId::GrayScale);
    add("Flip horizontal", EffectId::Flip)->SetByte(9, 1);
    EffectRecord* pixelate = add("Pixelate 8", EffectId::Pixelate);
    pixelate->SetInt32(8, 8);
    add("Jitter 8", EffectId::Jitter)->SetInt32(8, 8);
    add("Twirl", EffectId::Twirl);
    add("Sphere", EffectId::Sphere);
    add("Wave A=10", EffectId::Wave)->SetFloat(8, 10.0f);
    add("RadialSqrtWarp k=2", EffectId::RadialSqrtWarp)->SetFloat(8, 2.0f);
    return effects;
}

// The median milliseconds of runs runs of the effect, each on a fresh copy
// of the picture; -1 on failure.
double TimeEffect(Gdiplus::Bitmap& bitmap, const std::vector<std::uint32_t>& picture, const EffectRecord& record,
                  int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // The effect changes the bitmap in place, so without reloading, the second run would work
        // on the first one's output. The copy stays outside the timed span.
        if (!LoadInto(bitmap, picture))
            return -1.0;
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        const bool applied = ApplyEffect(&bitmap, record);
        QueryPerformanceCounter(&end);
        if (!applied)
            return -1.0;
        times.push_back(ElapsedMilliseconds(start, end));
    }
    return Median(times);
}

} // namespace

// Being static, it is constructed before main and destroyed after main's locals, so the bitmap in
// main is gone before GDI+ shuts down.
static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    const std::vector<std::uint32_t> picture = MakePicture();
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        if (WritePicture(argv[2], picture))
            return 0;
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    const std::vector<Effect> effects = Effects();
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Effect& effect : effects)
            std::printf("%s\n", effect.name);
        return 0;
    }
    if (argc != 2 || std::strcmp(argv[1], "--serve") != 0) {
        std::fprintf(stderr, "usage: filter_bench --write FILE | --serve | --list\n");
        return 2;
    }
    Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
    // GDI+ constructors do not throw; the status is how a failed allocation shows.
    if (bitmap.GetLastStatus() != Gdiplus::Ok) {
        std::fprintf(stderr, "cannot create the bitmap\n");
        return 1;
    }
    return ServeTimingRequests([&](const char* name, int runs) {
        const auto found = std::find_if(effects.begin(), effects.end(),
                                        [&](const Effect& effect) { return std::strcmp(effect.name, name) == 0; });
        // The end check must come first, since the later tests read through found. Names have to
        // match exactly, and one bitmap can serve all requests because each run reloads it.
        return found != effects.end() && found->record && runs > 0 && runs <= mostRuns
                   ? TimeEffect(bitmap, picture, *found->record, runs)
                   : -1.0;
    });
}
