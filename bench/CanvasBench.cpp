// Times the canvas view on a 1200 x 1200 page holding 10 picture and 10 text
// objects against one premultiplied blend of a whole 1200 x 1200 bitmap,
// the two alternately in pairs, and prints one line per case:
// "canvas<TAB>name<TAB>milliseconds<TAB>ratio<TAB>least<TAB>greatest", the
// ratio being the blend's time over the canvas's (median of the pairs, with
// their spread). A property change renders every object again; a scroll or
// zoom step only blends the rendered page again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <windows.h>
#include <gdiplus.h>

#include "BenchLogo.h"
#include "BenchTiming.h"
#include "PageBlend.h"
#include "BitmapLock.h"
#include "CanvasView.h"
#include "GdiplusSession.h"
#include "GraphicObject.h"
#include "TextObject.h"

namespace {

constexpr int pairs = 11;
constexpr int runsPerHalf = 5;
constexpr int clientWidth = 1000;
constexpr int clientHeight = 800;
constexpr int pageSide = 1200;

} // namespace

static GdiplusSession gdiplusSession;

int main()
{
    const benchlogo::LogoFont font;
    CanvasView view;
    if (!view.Create(nullptr, "", WS_POPUP) || !benchlogo::AddObjects(view)) {
        std::fputs("the canvas cannot be made\n", stderr);
        return 1;
    }
    view.Move(0, 0, clientWidth, clientHeight, 0);
    view.page.Record().width = 1200;
    view.page.Record().height = 1200;
    view.page.Reset();

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, clientWidth, clientHeight);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    view.PaintClient(memory);

    const benchlogo::PageBlend reference(pageSide);
    if (!reference.IsReady()) {
        std::fputs("the reference bitmaps cannot be made\n", stderr);
        return 1;
    }
    const auto blend = [&reference]() { return reference.Blend(); };

    GraphicObject* changed = view.objects.GetAt(0);
    const auto rerender = [&]() {
        changed->MarkDirty(DirtyFlag::Adjustments);
        view.DocumentChanged();
        const int32_t before = view.GetRenderCount();
        view.PaintClient(memory);
        return view.GetRenderCount() == before + 1;
    };
    int step = 0;
    const auto scroll = [&]() {
        view.scrollY = (++step % 2) * 16;
        const int32_t before = view.GetRenderCount();
        view.PaintClient(memory);
        return view.GetRenderCount() == before;
    };
    const auto zoom = [&]() {
        view.zoom = ++step % 2 ? 1.5f : 1.0f;
        const int32_t before = view.GetRenderCount();
        view.PaintClient(memory);
        return view.GetRenderCount() == before;
    };
    PairedTimes times[3];
    const bool timed = TimeInPairs(pairs, runsPerHalf, rerender, blend, times[0]) &&
                       TimeInPairs(pairs, runsPerHalf, scroll, blend, times[1]) &&
                       TimeInPairs(pairs, runsPerHalf, zoom, blend, times[2]);
    int prepared = 0;
    for (int32_t i = 0; i < view.objects.GetCount(); ++i)
        prepared += view.objects.GetAt(i)->HasPendingFailure() ? 0 : 1;

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    view.Destroy();

    if (!timed) {
        std::fputs("a canvas paint failed\n", stderr);
        return 1;
    }
    const char* names[3] = {"re-render after a property change", "repaint after a scroll step",
                            "repaint after a zoom step"};
    for (int i = 0; i < 3; ++i)
        std::printf("canvas\t%s\t%.2f\t%.3f\t%.3f\t%.3f\n", names[i], times[i].oursMilliseconds, times[i].ratio,
                    times[i].least, times[i].greatest);
    std::printf("drawn\tobjects drawn (of 20)\t%d\n", prepared);
    return 0;
}
