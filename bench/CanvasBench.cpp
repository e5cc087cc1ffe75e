// Times the canvas view on a 1200 x 1200 page holding 10 picture and 10 text
// objects, median of several runs, and prints one line per case:
// "canvas<TAB>name<TAB>milliseconds". A property change renders every object
// again; a scroll or zoom step only blends the rendered page again.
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
#include "BitmapLock.h"
#include "CanvasView.h"
#include "GdiplusSession.h"
#include "GraphicObject.h"
#include "TextObject.h"

namespace {

constexpr int runs = 15;
constexpr int clientWidth = 1000;
constexpr int clientHeight = 800;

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

    GraphicObject* changed = view.objects.GetAt(0);
    const double rerender = MedianMilliseconds(runs, [&]() {
        changed->MarkDirty(DirtyFlag::Adjustments);
        view.DocumentChanged();
        const int32_t before = view.GetRenderCount();
        view.PaintClient(memory);
        return view.GetRenderCount() == before + 1;
    });
    int step = 0;
    const double scroll = MedianMilliseconds(runs, [&]() {
        view.scrollY = (++step % 2) * 16;
        const int32_t before = view.GetRenderCount();
        view.PaintClient(memory);
        return view.GetRenderCount() == before;
    });
    const double zoom = MedianMilliseconds(runs, [&]() {
        view.zoom = ++step % 2 ? 1.5f : 1.0f;
        const int32_t before = view.GetRenderCount();
        view.PaintClient(memory);
        return view.GetRenderCount() == before;
    });
    int prepared = 0;
    for (int32_t i = 0; i < view.objects.GetCount(); ++i)
        prepared += view.objects.GetAt(i)->HasPendingFailure() ? 0 : 1;

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    view.Destroy();

    std::printf("canvas\tre-render after a property change\t%.2f\n", rerender);
    std::printf("canvas\trepaint after a scroll step\t%.2f\n", scroll);
    std::printf("canvas\trepaint after a zoom step\t%.2f\n", zoom);
    std::printf("canvas\tobjects drawn (of 20)\t%d\n", prepared);
    return rerender < 0.0 || scroll < 0.0 || zoom < 0.0 ? 1 : 0;
}
