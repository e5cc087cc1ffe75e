// Times the built-in effects through ApplyEffect on a 2560 x 1600 GDI+
// bitmap, one thread, the median of at least 15 runs and of a second's worth,
// and prints one line per effect: "effect<TAB>name<TAB>megapixels per second".
//   filter_bench [--write FILE] [--only NAME]
// --write first writes the picture to FILE (B, G, R, A bytes, rows top down)
// so that other libraries can be timed on the same pixels; --only times the
// one effect of that name.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include <windows.h>
#include <gdiplus.h>
#include "BitmapFilters.h"
#include "BitmapLock.h"
#include "EffectRecord.h"
#include "GdiplusSession.h"

namespace {

constexpr int width = 2560;
constexpr int height = 1600;
// At least this many runs, and more until they add up to a second, so that
// a short burst of other work on the machine moves the median little.
constexpr int leastRuns = 15;
constexpr int mostRuns = 400;
constexpr double leastSeconds = 1.0;

struct RecordFree {
    void operator()(EffectRecord* record) const { EffectRecord::Free(record); }
};
using RecordPtr = std::unique_ptr<EffectRecord, RecordFree>;

// A picture with smooth areas, edges and fine detail: gradients, rings and a
// little noise, alpha fading in one corner.
std::vector<std::uint32_t> MakePicture()
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    std::uint32_t noise = 2463534242u;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const int dx = x - width / 3;
            const int dy = y - height / 2;
            const int ring = ((dx * dx + dy * dy) / 4096) % 2 ? 60 : 0;
            const std::uint32_t b = static_cast<std::uint32_t>((x * 255 / width + ring + (noise & 15)) & 255);
            const std::uint32_t g = static_cast<std::uint32_t>((y * 255 / height + (noise >> 8 & 15)) & 255);
            const std::uint32_t r = static_cast<std::uint32_t>(((x ^ y) & 64 ? 200 : 40) + (noise >> 16 & 31));
            const std::uint32_t a = x + y < 600 ? static_cast<std::uint32_t>((x + y) * 255 / 600) : 255;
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
    return std::fclose(file) == 0 && written == pixels.size();
}

bool LoadInto(Gdiplus::Bitmap& bitmap, const std::vector<std::uint32_t>& pixels)
{
    return ApplyToPixels(&bitmap, [&](const PixelBuffer& buffer) {
        for (int y = 0; y < buffer.height; ++y)
            std::memcpy(buffer.Row(y), pixels.data() + static_cast<std::size_t>(y) * width, buffer.RowBytes());
        return true;
    });
}

double Seconds(const LARGE_INTEGER& start, const LARGE_INTEGER& end, const LARGE_INTEGER& frequency)
{
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Effect {
    const char* name;
    RecordPtr record;
};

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
    const auto add = [&](const char* name, EffectId id) -> EffectRecord* {
        effects.push_back(Effect{name, Record(id)});
        return effects.back().record.get();
    };
    add("Mean3x3", EffectId::Mean3x3);
    add("Sharp3x3", EffectId::Sharp3x3);
    add("Smooth3x3", EffectId::Smooth3x3);
    add("Emboss3x3", EffectId::Emboss3x3);
    add("Edge3x3", EffectId::Edge3x3);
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

} // namespace

static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    const char* writeTo = nullptr;
    const char* only = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--write") == 0)
            writeTo = argv[i + 1];
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
    }
    const std::vector<std::uint32_t> picture = MakePicture();
    if (writeTo && !WritePicture(writeTo, picture)) {
        std::fprintf(stderr, "cannot write %s\n", writeTo);
        return 1;
    }
    Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
    if (bitmap.GetLastStatus() != Gdiplus::Ok) {
        std::fprintf(stderr, "cannot create the bitmap\n");
        return 1;
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const double megapixels = width * static_cast<double>(height) / 1.0e6;

    for (const Effect& effect : Effects()) {
        if (only && std::strcmp(only, effect.name) != 0)
            continue;
        if (!effect.record) {
            std::fprintf(stderr, "cannot make the record of %s\n", effect.name);
            return 1;
        }
        std::vector<double> times;
        double total = 0.0;
        for (int run = 0; run < mostRuns && (run < leastRuns || total < leastSeconds); ++run) {
            if (!LoadInto(bitmap, picture)) {
                std::fprintf(stderr, "cannot load the picture\n");
                return 1;
            }
            LARGE_INTEGER start;
            LARGE_INTEGER end;
            QueryPerformanceCounter(&start);
            const bool applied = ApplyEffect(&bitmap, *effect.record);
            QueryPerformanceCounter(&end);
            if (!applied) {
                std::fprintf(stderr, "%s failed\n", effect.name);
                return 1;
            }
            times.push_back(Seconds(start, end, frequency));
            total += times.back();
        }
        std::sort(times.begin(), times.end());
        std::printf("effect\t%s\t%.1f\n", effect.name, megapixels / times[times.size() / 2]);
        std::fflush(stdout);
    }
    return 0;
}
