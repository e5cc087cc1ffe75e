// Times the composition of a 1000 x 1000 picture object with a colour
// adjustment, a shadow of radius 5 and a linear gradient brush, one thread,
// on request, so that bench/run can time the same steps in another library
// between our runs:
//   compose_bench --write FILE   writes the picture (B, G, R, A bytes, rows
//                                top down) to FILE
//   compose_bench --serve        for each line "CASE<TAB>RUNS" read, times
//                                RUNS rebuilds and answers
//                                "time<TAB>CASE<TAB>median milliseconds"
//                                ("failed<TAB>CASE" when it cannot)
//   compose_bench --list         the cases' names, a line each
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <windows.h>
#include <gdiplus.h>
#include "BitmapFilters.h"
#include "BitmapLock.h"
#include "BenchTiming.h"
#include "GdiplusSession.h"
#include "GraphicObject.h"

namespace {

constexpr int side = 1000;
constexpr int mostRuns = 400;

// A picture object as the editor has it: a picture copied into the base and
// coloured by the fill brush.
class BenchPicture : public GraphicObject {
public:
    BenchPicture()
    {
        record.type = static_cast<int32_t>(ObjectType::Image);
        picture_.resize(static_cast<size_t>(side) * side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // An opaque disc on a transparent square, so the shadow has an edge.
                const int dx = x - side / 2;
                const int dy = y - side / 2;
                const uint32_t alpha = dx * dx + dy * dy < 450 * 450 ? 255u : 0u;
                picture_[static_cast<size_t>(y) * side + x] =
                    alpha << 24 | static_cast<uint32_t>(x * 255 / side) << 16 | static_cast<uint32_t>(y * 255 / side) << 8 | 0x60u;
            }
        }
    }

    bool NeedsPrepare() const override { return dirty.AnyCommonSet() || dirty.imageSource; }
    bool NeedsRebuild() const override { return dirty.size || dirty.brush || dirty.imageSource; }
    std::unique_ptr<GraphicObject> Clone() const override { return nullptr; }
    bool Prepare() override
    {
        if (NeedsRebuild() && !RenderBase())
            return false;
        return Compose();
    }

protected:
    bool RenderBase() override
    {
        if (!CreateFrameBitmaps(side, side))
            return false;
        SetContentRect(Gdiplus::RectF(0.0f, 0.0f, static_cast<float>(side), static_cast<float>(side)));
        const bool copied = ApplyToPixels(baseBitmap.get(), [&](const PixelBuffer& pixels) {
            for (int y = 0; y < pixels.height; ++y)
                std::memcpy(pixels.Row(y), picture_.data() + static_cast<size_t>(y) * side, pixels.RowBytes());
            return true;
        });
        if (!copied || !CreateFillBrush())
            return false;
        return !fillBrush || ColorizeByBrush(baseBitmap.get(), fillBrush.get(), record.brush.mode != 0);
    }
    bool ReadPart(ByteSource&) override { return true; }
    bool WritePart(ByteSink&, bool) const override { return true; }

public:
    const std::vector<uint32_t>& Picture() const { return picture_; }

private:
    std::vector<uint32_t> picture_;
};

} // namespace

static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    BenchPicture object;
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        FILE* file = std::fopen(argv[2], "wb");
        const std::vector<uint32_t>& picture = object.Picture();
        const bool written = file && std::fwrite(picture.data(), 4, picture.size(), file) == picture.size();
        if (file && std::fclose(file) == 0 && written)
            return 0;
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    ObjectRecord& r = object.Record();
    r.contrast = 1.2f;
    r.hue = 30.0f;
    r.shadowOn = 1;
    r.shadowColor = 0x80000000u;
    r.shadowRadius = 5.0f;
    r.brush.kind = static_cast<int32_t>(BrushKind::LinearGradient);
    r.brush.color1 = 0xFFFF8000u;
    r.brush.color2 = 0xFF0040FFu;
    r.brush.cycles = 2.0f;
    r.brush.angle = 30.0f;
    r.brush.mode = 1;

    const struct {
        const char* name;
        DirtyFlag flag;
    } cases[] = {
        {"full rebuild (brush changed)", DirtyFlag::Brush},
        {"adjustment changed", DirtyFlag::Adjustments},
        {"flip changed", DirtyFlag::Flip},
    };
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& c : cases)
            std::printf("%s\n", c.name);
        return 0;
    }
    if (argc != 2 || std::strcmp(argv[1], "--serve") != 0) {
        std::fprintf(stderr, "usage: compose_bench --write FILE | --serve | --list\n");
        return 2;
    }
    return ServeTimingRequests([&](const char* name, int runs) {
        for (const auto& c : cases) {
            if (std::strcmp(c.name, name) != 0 || runs <= 0 || runs > mostRuns)
                continue;
            // Each run marks the change, prepares, and starts the next from clean flags.
            return MedianMilliseconds(runs, [&]() {
                object.MarkDirty(c.flag);
                const bool prepared = object.Prepare();
                object.ClearDirtyFlags();
                return prepared;
            });
        }
        return -1.0;
    });
}
