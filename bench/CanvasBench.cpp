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

#include "BenchTiming.h"
#include "BitmapLock.h"
#include "CanvasView.h"
#include "GdiplusSession.h"
#include "GraphicObject.h"
#include "TextObject.h"

namespace {

constexpr int runs = 15;
constexpr int pictureSide = 200;
constexpr int clientWidth = 1000;
constexpr int clientHeight = 800;

// A picture object: an opaque disc on a transparent square.
class BenchPicture : public GraphicObject {
public:
    BenchPicture()
    {
        record.type = static_cast<int32_t>(ObjectType::Image);
        MarkAllDirty();
    }
    bool NeedsPrepare() const override { return dirty.AnyCommonSet() || dirty.imageSource; }
    bool NeedsRebuild() const override { return dirty.size || dirty.imageSource; }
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
        if (!CreateFrameBitmaps(pictureSide, pictureSide))
            return false;
        SetContentRect(Gdiplus::RectF(0.0f, 0.0f, static_cast<float>(pictureSide), static_cast<float>(pictureSide)));
        return ApplyToPixels(baseBitmap.get(), [](const PixelBuffer& pixels) {
            for (int y = 0; y < pixels.height; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(pixels.Row(y));
                for (int x = 0; x < pixels.width; ++x) {
                    const int dx = x - pictureSide / 2;
                    const int dy = y - pictureSide / 2;
                    row[x] = dx * dx + dy * dy < 90 * 90 ? 0xFF000000u | static_cast<uint32_t>(x) << 16 | 0x6080u
                                                         : 0u;
                }
            }
            return true;
        });
    }
    bool ReadPart(ByteSource&) override { return true; }
    bool WritePart(ByteSink&, bool) const override { return true; }
};

bool AddObjects(CanvasView& view)
{
    for (int i = 0; i < 10; ++i) {
        auto* picture = new BenchPicture();
        picture->Record().centerX = static_cast<float>(120 + (i % 5) * 240);
        picture->Record().centerY = static_cast<float>(150 + (i / 5) * 300);
        if (!view.objects.Append(picture)) {
            delete picture;
            return false;
        }
        auto* text = static_cast<TextObject*>(view.objects.CreateText());
        if (!text || !text->SetText(L"Vantorel logo"))
            return false;
        TextRecord& record = text->GetTextRecord();
        std::strcpy(record.font.lfFaceName, "Liberation Sans");
        // A new text has no layout until its creator gives it a kind.
        record.kind = static_cast<int32_t>(TextKind::Simple);
        record.SetParam(0, 0.0f);
        record.SetParam(1, 60.0f);
        text->Record().centerX = static_cast<float>(120 + (i % 5) * 240);
        text->Record().centerY = static_cast<float>(750 + (i / 5) * 300);
    }
    return true;
}

} // namespace

static GdiplusSession gdiplusSession;

int main()
{
    std::string fontPath;
    if (const char* folder = std::getenv("VANTOREL_FONTS_DIR")) {
        fontPath = std::string(folder) + "\\liberation\\LiberationSans-Regular.ttf";
        AddFontResourceExA(fontPath.c_str(), FR_PRIVATE, nullptr);
    }
    CanvasView view;
    if (!view.Create(nullptr, "", WS_POPUP) || !AddObjects(view)) {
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
    if (!fontPath.empty())
        RemoveFontResourceExA(fontPath.c_str(), FR_PRIVATE, nullptr);

    std::printf("canvas\tre-render after a property change\t%.2f\n", rerender);
    std::printf("canvas\trepaint after a scroll step\t%.2f\n", scroll);
    std::printf("canvas\trepaint after a zoom step\t%.2f\n", zoom);
    std::printf("canvas\tobjects drawn (of 20)\t%d\n", prepared);
    return rerender < 0.0 || scroll < 0.0 || zoom < 0.0 ? 1 : 0;
}
