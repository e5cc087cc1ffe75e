// Times building the outline of a 40-character text in every layout: the
// traced glyph outline, the layout's warp and the scaled final path, one
// thread, the median of several runs. Prints one line per layout:
// "text<TAB>layout<TAB>milliseconds per build".
//
// Then times the whole build of the same text object (outline, bitmaps,
// composition) with its edges smoothed by the engine's coverage rasteriser
// beside the same build filled by GDI+ itself, alternately in pairs (which
// goes first changes from pair to pair). Where GDI+ does not smooth path
// fills, that is its aliased fill. One line per layout: "smooth<TAB>layout
// <TAB>median ratio<TAB>least<TAB>greatest<TAB>smoothed ms<TAB>GDI+ ms".
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>
#include <gdiplus.h>
#include "BenchTiming.h"
#include "GdiplusSession.h"
#include "PathSmoothing.h"
#include "TextObject.h"

namespace {

constexpr int runs = 9;
constexpr int pairs = 15;
constexpr int runsPerHalf = 5;
const wchar_t benchText[] = L"Vantorel logos bend text along any path.";
static_assert(sizeof(benchText) / sizeof(benchText[0]) == 41, "forty characters");

struct Layout {
    const char* name;
    TextKind kind;
    float params[8];
};

// One build of the object's outline and bitmaps with the edges smoothed the
// given way.
bool Build(TextObject& object, PathSmoothing::Method method)
{
    PathSmoothing::Override(method);
    object.MarkDirty(DirtyFlag::Text);
    const bool built = object.Prepare();
    PathSmoothing::Reset();
    return built;
}

bool PrintSmoothingRatio(const char* name, TextObject& object)
{
    // The ratio is the smoothed build's time over GDI+'s.
    PairedTimes times;
    if (!TimeInPairs(
            pairs, runsPerHalf, [&]() { return Build(object, PathSmoothing::Method::Platform); },
            [&]() { return Build(object, PathSmoothing::Method::Coverage); }, times))
        return false;
    std::printf("smooth\t%s\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\n", name, times.ratio, times.least, times.greatest,
                times.referenceMilliseconds, times.oursMilliseconds);
    std::fflush(stdout);
    return true;
}

} // namespace

static GdiplusSession gdiplusSession;

int main()
{
    // The font comes from the fonts folder when it is given, else from the
    // installed fonts.
    std::string fontPath;
    if (const char* folder = std::getenv("VANTOREL_FONTS_DIR")) {
        fontPath = std::string(folder) + "\\liberation\\LiberationSans-Regular.ttf";
        AddFontResourceExA(fontPath.c_str(), FR_PRIVATE, nullptr);
    }
    const Layout layouts[] = {
        {"simple", TextKind::Simple, {0.0f, 60.0f}},
        {"projective", TextKind::Projective, {0.0f, 900.0f, 1000.0f, -100.0f, 0.0f, 100.0f, 160.0f, 60.0f}},
        {"circular", TextKind::Circular, {200.0f, 40.0f}},
        {"concave", TextKind::Concave, {0.0f, 60.0f, 0.5f, 0.0f}},
        {"wave", TextKind::Wave, {0.0f, 60.0f, 2.0f, 0.0f, 0.3f}},
    };
    int failed = 0;
    for (const Layout& layout : layouts) {
        TextObject object;
        object.SetText(benchText);
        TextRecord& record = object.GetTextRecord();
        std::strcpy(record.font.lfFaceName, "Liberation Sans");
        record.kind = static_cast<int32_t>(layout.kind);
        for (int32_t i = 0; i < TextRecord::ParamCount; ++i)
            record.SetParam(i, layout.params[i]);
        const double ms = MedianMilliseconds(runs, [&]() { return object.RebuildPaths(true, true, true); });
        if (ms < 0.0) {
            std::fprintf(stderr, "building the outline failed: %s\n", layout.name);
            ++failed;
            continue;
        }
        std::printf("text\t%s\t%.2f\n", layout.name, ms);
        std::fflush(stdout);
        if (!PrintSmoothingRatio(layout.name, object)) {
            std::fprintf(stderr, "building the text failed: %s\n", layout.name);
            ++failed;
        }
    }
    if (!fontPath.empty())
        RemoveFontResourceExA(fontPath.c_str(), FR_PRIVATE, nullptr);
    return failed == 0 ? 0 : 1;
}
