// Times building the outline of a 40-character text in every layout: the
// traced glyph outline, the layout's warp and the scaled final path, one
// thread, the median of several runs. Prints one line per layout:
// "text<TAB>layout<TAB>milliseconds per build".
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <windows.h>
#include <gdiplus.h>
#include "BenchTiming.h"
#include "GdiplusSession.h"
#include "TextObject.h"

namespace {

constexpr int runs = 9;
const wchar_t benchText[] = L"Vantorel logos bend text along any path.";
static_assert(sizeof(benchText) / sizeof(benchText[0]) == 41, "forty characters");

struct Layout {
    const char* name;
    TextKind kind;
    float params[8];
};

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
    }
    if (!fontPath.empty())
        RemoveFontResourceExA(fontPath.c_str(), FR_PRIVATE, nullptr);
    return failed == 0 ? 0 : 1;
}
