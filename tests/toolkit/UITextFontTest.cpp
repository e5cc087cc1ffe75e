#include "GdiObject.h"
#include "GdiUtilities.h"
#include "MemoryDC.h"
#include "ObjectSelection.h"
#include "UITextFont.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A white 32-bit canvas whose inked pixels the test finds.
class TextCanvas
{
public:
    TextCanvas(int width, int height) : width_(width), height_(height), dc_(nullptr)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        bits_ = static_cast<const DWORD*>(bits);
        selection_.reset(new ObjectSelection(dc_.Get(), bitmap_.Get()));
        Clear();
    }

    HDC Get() const { return dc_.Get(); }
    void Clear()
    {
        const RECT all{0, 0, width_, height_};
        FillSolidRect(dc_.Get(), &all, RGB(255, 255, 255));
    }
    // The bounding box of the pixels that are not white; empty when none.
    RECT Ink() const
    {
        GdiFlush();
        RECT box{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if ((bits_[y * width_ + x] & 0xFFFFFF) != 0xFFFFFF) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
            }
        }
        return box.right > box.left ? box : RECT{0, 0, 0, 0};
    }

private:
    int width_;
    int height_;
    MemoryDC dc_;
    GdiBitmap bitmap_;
    const DWORD* bits_ = nullptr;
    std::unique_ptr<ObjectSelection> selection_;
};

} // namespace

TEST(UITextFont, AKnownFaceMakesAFontOfTheSizeAndStyle)
{
    TextCanvas canvas(10, 10);
    UITextFont font("DejaVu Sans", 20, 1);
    ASSERT_TRUE(font.HasFont());
    LOGFONTA record{};
    ASSERT_EQ(1, font.GetLogFont(canvas.Get(), &record));
    EXPECT_EQ(-20, record.lfHeight);
    EXPECT_EQ(FW_BOLD, record.lfWeight);
    EXPECT_GT(font.GetTextWidth(canvas.Get(), "Logo"), 0);
}

TEST(UITextFont, AnUnknownFaceFallsBackToTheGenericSansSerifFamily)
{
    UITextFont unknown("No Such Face At All", 20, 1);
    UITextFont generic(nullptr, 20, 1);
    // Wine's GDI+ finds its generic sans-serif family only among Wine's own
    // fonts; without them both fall back to nothing alike.
    const bool genericExists = Gdiplus::FontFamily::GenericSansSerif() != nullptr;
    EXPECT_EQ(genericExists, unknown.HasFont());
    EXPECT_EQ(genericExists, generic.HasFont());
    if (!genericExists)
        GTEST_SKIP() << "this system's GDI+ has no generic sans-serif family";
    TextCanvas canvas(10, 10);
    LOGFONTA record{};
    ASSERT_EQ(1, unknown.GetLogFont(canvas.Get(), &record));
    EXPECT_EQ(-20, record.lfHeight);
    EXPECT_EQ(FW_BOLD, record.lfWeight);
    EXPECT_GT(unknown.GetTextWidth(canvas.Get(), "Logo"), 0);
}

TEST(UITextFont, WithoutAFontNothingIsDrawnOrMeasured)
{
    TextCanvas canvas(40, 20);
    UITextFont empty;
    const RECT rect{0, 0, 40, 20};
    empty.DrawText(canvas.Get(), "Logo", &rect, RGB(0, 0, 0), 0, 0, 255, 1);
    EXPECT_EQ(0, canvas.Ink().right);
    int width = -1;
    EXPECT_EQ(0, empty.MeasureText(canvas.Get(), "Logo", &width, nullptr));
    EXPECT_EQ(-1, width);
    LOGFONTA font{};
    EXPECT_EQ(0, empty.GetLogFont(canvas.Get(), &font));
}

TEST(UITextFont, AnEmptyTextMeasuresNothingAndLeavesTheOutputs)
{
    TextCanvas canvas(10, 10);
    UITextFont font("DejaVu Sans", 12, 0);
    int width = 7;
    int height = 8;
    EXPECT_EQ(0, font.MeasureText(canvas.Get(), "", &width, &height));
    EXPECT_EQ(7, width);
    EXPECT_EQ(8, height);
    EXPECT_EQ(0, font.GetTextWidth(canvas.Get(), ""));
    EXPECT_EQ(1, font.MeasureText(canvas.Get(), "Wide text", &width, &height));
    EXPECT_GT(width, font.GetTextWidth(canvas.Get(), "W"));
}

TEST(UITextFont, CentredTextSitsInTheMiddleOfTheRectangle)
{
    TextCanvas canvas(200, 100);
    UITextFont font("DejaVu Sans", 16, 0);
    const RECT rect{0, 0, 200, 100};
    font.DrawText(canvas.Get(), "HH", &rect, RGB(0, 0, 0), 1, 1, 255, 1);
    const RECT ink = canvas.Ink();
    ASSERT_GT(ink.right, ink.left);
    EXPECT_NEAR(100, (ink.left + ink.right) / 2, 3);
    EXPECT_NEAR(50, (ink.top + ink.bottom) / 2, 4);

    canvas.Clear();
    font.DrawText(canvas.Get(), "HH", &rect, RGB(0, 0, 0), 2, 2, 255, 0);
    const RECT farInk = canvas.Ink();
    EXPECT_GT(farInk.left, 150);
    EXPECT_GT(farInk.top, 70);
}

TEST(UITextFont, AmpersandsAreHiddenUnlessThePrefixModeIsNone)
{
    TextCanvas canvas(100, 40);
    UITextFont font("DejaVu Sans", 16, 0);
    const RECT rect{0, 0, 100, 40};
    font.DrawText(canvas.Get(), "&", &rect, RGB(0, 0, 0), 0, 0, 255, 0);
    EXPECT_EQ(0, canvas.Ink().right);

    font.SetHotkeyPrefix(0);
    font.DrawText(canvas.Get(), "&", &rect, RGB(0, 0, 0), 0, 0, 255, 0);
    EXPECT_GT(canvas.Ink().right, 0);
}

TEST(UITextFont, DrawTextAtPutsTheTextAtThePoint)
{
    TextCanvas canvas(100, 60);
    UITextFont font("DejaVu Sans", 16, 0);
    font.DrawTextAt(canvas.Get(), "H", 40, 20, RGB(0, 0, 0), 255, 0);
    const RECT ink = canvas.Ink();
    EXPECT_GE(ink.left, 40);
    EXPECT_LT(ink.left, 50);
    EXPECT_GE(ink.top, 20);
    EXPECT_LT(ink.bottom, 45);
}
