#pragma once
// The logo the canvas and export benchmarks draw: 10 picture objects (an
// opaque disc on a transparent 200 x 200 square) and 10 simple texts, laid
// out over a 1200 x 1200 page.
#include <windows.h>
#include <gdiplus.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "BitmapLock.h"
#include "CanvasView.h"
#include "GraphicObject.h"
#include "TextObject.h"

namespace benchlogo {

constexpr int pictureSide = 200;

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

inline bool AddObjects(CanvasView& view)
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

// The texts' font, added for the run of the benchmark from the fonts folder
// that VANTOREL_FONTS_DIR names.
class LogoFont {
public:
    LogoFont()
    {
        if (const char* folder = std::getenv("VANTOREL_FONTS_DIR")) {
            path_ = std::string(folder) + "\\liberation\\LiberationSans-Regular.ttf";
            AddFontResourceExA(path_.c_str(), FR_PRIVATE, nullptr);
        }
    }
    ~LogoFont()
    {
        if (!path_.empty())
            RemoveFontResourceExA(path_.c_str(), FR_PRIVATE, nullptr);
    }
    LogoFont(const LogoFont&) = delete;
    LogoFont& operator=(const LogoFont&) = delete;

private:
    std::string path_;
};

} // namespace benchlogo
