/*
 * Runs text objects through their whole life: defaults, layout, drawing, saving and reading back.
 * Prepare traces the outline, warps it by the record's kind and parameters and draws the bitmaps,
 * which the tests then measure pixel by pixel. The expected sizes rest on a margin of 16 on every
 * side and on a bitmap of floor(size) + 1 pixels. Changes made straight in the record set no dirty
 * flag, so tests that prepare an object again mark it first. Shapes are built in memory, written
 * to the fixture's folder and loaded from there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "BitmapLock.h"
#include "MemorySink.h"
#include "PathSmoothing.h"
#include "MemorySource.h"
#include "PlatformHooks.h"
#include "ProbeObject.h"
#include "ScopedPlatformHooks.h"
#include "SystemUtilities.h"
#include "TempFiles.h"
#include "TempFolder.h"
#include "TextFixtures.h"

namespace {

// Colours are ARGB with full alpha, so a pixel equal to one of them is covered completely.
const uint32_t Green = 0xFF00FF00u;
const uint32_t Blue = 0xFF0000FFu;
const uint32_t Red = 0xFFFF0000u;

// Keeps the font registered and the temporary folder in place for the length of one test. Both
// members are constructed before SetUp runs, so SetUp can check them and stop the test early if
// either is not usable.
class TextObjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(font.IsAdded());
        ASSERT_TRUE(folder.IsReady());
        // Shape files extracted while a document is read go into this folder too, so it must be
        // set before the test body runs.
        SetTempFileFolder(ToWide(folder.Path().c_str()));
    }
    void TearDown() override { SetTempFileFolder(nullptr); }

    std::wstring WriteShape(const char* name, const std::string& bytes)
    {
        EXPECT_TRUE(folder.WriteBytes(name, bytes));
        return ToWide(folder.PathOf(name).c_str());
    }

    // Loads the bytes as a shape with the Simple layout, for which a height in slot 1 is enough.
    // Functions that return a value cannot use ASSERT, so a failed load is recorded and the test
    // goes on with the object.
    std::unique_ptr<TextObject> MakeShape(const char* name, const std::string& bytes)
    {
        std::unique_ptr<TextObject> object(new TextObject());
        EXPECT_TRUE(object->SetShape(WriteShape(name, bytes).c_str(), "", name));
        object->GetTextRecord().kind = static_cast<int32_t>(TextKind::Simple);
        return object;
    }

    RegisteredFont font;
    TempFolder folder;
};

TEST_F(TextObjectTest, ConstructionGivesTheDocumentedDefaults)
{
    TextObject object;
    EXPECT_EQ(ObjectType::Text, object.GetType());
    EXPECT_EQ(static_cast<int32_t>(BrushKind::Solid), object.Record().brush.kind);
    EXPECT_EQ(0xFF000000u, object.Record().brush.color1);
    const TextRecord& record = object.GetTextRecord();
    EXPECT_EQ(Red, record.outlineColor);
    EXPECT_EQ(30, record.font.lfHeight);
    EXPECT_EQ(FW_NORMAL, record.font.lfWeight);
    EXPECT_EQ(22, record.font.lfPitchAndFamily);
    EXPECT_STREQ("Arial", record.font.lfFaceName);
    EXPECT_EQ(0, object.GetTextKind());
    EXPECT_FALSE(object.IsShape());

    // SetText tells whether the text changed: setting an empty text on an empty object does not.
    EXPECT_FALSE(object.SetText(L""));
    EXPECT_EQ(0, record.text[0]);
    // Cleared first, so the flag seen below can only come from the SetText call that follows.
    object.ClearDirtyFlags();
    EXPECT_TRUE(object.SetText(L"Logo"));
    EXPECT_TRUE(object.Dirty().text);
    EXPECT_EQ(std::wstring(L"Logo"), std::wstring(record.text));
}

struct LayoutCase {
    const char* name;
    TextKind kind;
    std::vector<float> params;
};

// Each layout kind is prepared with typical parameters, and the drawn pixels are measured against
// the bitmap's edges.
TEST_F(TextObjectTest, EveryLayoutRendersInsideItsMargins)
{
    const LayoutCase cases[] = {
        {"simple", TextKind::Simple, {0.0f, 60.0f}},
        {"projective", TextKind::Projective, {0.0f, 300.0f, 280.0f, 20.0f, 0.0f, 30.0f, 90.0f, 120.0f}},
        {"circular", TextKind::Circular, {120.0f, 40.0f}},
        {"elliptical arc", TextKind::EllipticalArc, {150.0f, 90.0f, 40.0f, 40.0f, 200.0f, 140.0f}},
        {"wave", TextKind::Wave, {0.0f, 60.0f, 1.5f, 30.0f, 0.3f}},
        {"concave", TextKind::Concave, {0.0f, 60.0f, 0.5f, 0.0f}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TextObject> object = MakeText(L"Vantorel", c.kind);
        for (size_t i = 0; i < c.params.size(); ++i)
            object->GetTextRecord().SetParam(static_cast<int32_t>(i), c.params[i]);
        ASSERT_TRUE(object->Prepare());
        ASSERT_TRUE(object->HasOutline());
        Gdiplus::Bitmap* bitmap = object->GetFinalBitmap();
        ASSERT_NE(nullptr, bitmap);
        const BoundsF& bounds = object->GetFinalBounds();
        // For a height of 82 this gives 83 rows: one pixel is added even where the size is a whole
        // number.
        EXPECT_EQ(static_cast<UINT>(std::floor(bounds.Width())) + 1, bitmap->GetWidth());
        EXPECT_EQ(static_cast<UINT>(std::floor(bounds.Height())) + 1, bitmap->GetHeight());
        const Coverage coverage = CoverageOf(bitmap);
        const int width = static_cast<int>(bitmap->GetWidth());
        const int height = static_cast<int>(bitmap->GetHeight());
        // The outline touches its bounds, which lie 16 in from every edge.
        EXPECT_GT(coverage.covered, (width - 32) * (height - 32) / 20);
        EXPECT_NEAR(16, coverage.left, 3);
        EXPECT_NEAR(16, coverage.top, 3);
        // The last column is width - 1, so the last one before a margin of 16 is width - 17.
        EXPECT_NEAR(width - 17, coverage.right, 3);
        EXPECT_NEAR(height - 17, coverage.bottom, 3);
        const Gdiplus::RectF& content = object->GetContentRect();
        // The content is the final width without the left and right margins, 2 * 16 = 32.
        EXPECT_FLOAT_EQ(bounds.Width() - 32.0f, content.Width);
    }
}

TEST_F(TextObjectTest, SimpleTextTakesItsWidthFromTheHeight)
{
    std::unique_ptr<TextObject> object = MakeText(L"Vantorel", TextKind::Simple);
    object->GetTextRecord().SetParam(1, 50.0f);
    ASSERT_TRUE(object->Prepare());
    const BoundsF& base = object->GetBaseBounds();
    const float width = base.Width() * 50.0f / base.Height();
    // Preparing stores the fitted width in slot 0, as it was left at zero and only the height was
    // given.
    EXPECT_FLOAT_EQ(width, object->GetTextRecord().GetParam(0));
    EXPECT_NEAR(width + 32.0f, object->GetFinalBounds().Width(), 0.01f);
    // 50 for the letters and 32 for the margins make 82, which takes 83 bitmap rows.
    EXPECT_NEAR(82.0f, object->GetFinalBounds().Height(), 0.01f);
    EXPECT_EQ(83u, object->GetBaseBitmap()->GetHeight());
    // The traced height stays in the record.
    EXPECT_EQ(-2048, object->GetTextRecord().font.lfHeight);
}

TEST_F(TextObjectTest, CircularTextLiesOnItsRing)
{
    const float radius = 120.0f;
    const float letters = 40.0f;
    std::unique_ptr<TextObject> object = MakeText(L"Vantorel logo", TextKind::Circular);
    object->GetTextRecord().SetParam(0, radius);
    object->GetTextRecord().SetParam(1, letters);
    ASSERT_TRUE(object->Prepare());
    // Centred on the top of the circle.
    const float sweep = object->GetTextRecord().GetParam(3);
    // Half the sweep lies on each side of 270 degrees, the top of the circle.
    EXPECT_NEAR(270.0f - sweep / 2.0f, object->GetTextRecord().GetParam(2), 0.001f);
    const BoundsF& warped = object->GetWarpedBounds();
    // The text is not symmetric, so its middle and top lie near the top of the circle only.
    EXPECT_NEAR(0.0f, (warped.Left() + warped.Right()) / 2.0f, 10.0f);
    // The circle's centre is the origin, so the highest possible point is -(120 + 40) = -160. The
    // letters must reach at least -150.
    EXPECT_GE(warped.Top(), -(radius + letters) - 0.5f);
    EXPECT_LE(warped.Top(), -(radius + letters) + 10.0f);
    // The warped path has no margins or pixels yet, so half a unit of tolerance is enough:
    // distances from 119.5 to 160.5.
    for (const Gdiplus::PointF& p : PathPoints(object->GetWarpedPath())) {
        const float distance = std::sqrt(p.X * p.X + p.Y * p.Y);
        ASSERT_GE(distance, radius - 0.5f);
        ASSERT_LE(distance, radius + letters + 0.5f);
    }
    // Every drawn pixel lies on the ring, about the circle's centre in the bitmap.
    Gdiplus::Bitmap* bitmap = object->GetFinalBitmap();
    // Pixel (0, 0) shows the top left of the final bounds, so the origin lies at minus that corner
    // inside the bitmap.
    const float cx = -object->GetFinalBounds().Left();
    const float cy = -object->GetFinalBounds().Top();
    int covered = 0;
    for (UINT y = 0; y < bitmap->GetHeight(); ++y) {
        for (UINT x = 0; x < bitmap->GetWidth(); ++x) {
            Gdiplus::Color c;
            bitmap->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &c);
            if (c.GetA() == 0)
                continue;
            ++covered;
            // Half a pixel is added to measure from the pixel's middle instead of its corner.
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Smoothed edge pixels reach slightly past the path, hence the wider tolerance of 2.
            ASSERT_GE(distance, radius - 2.0f) << x << "," << y;
            ASSERT_LE(distance, radius + letters + 2.0f) << x << "," << y;
        }
    }
    // Without this an empty bitmap would pass, since the loop checks covered pixels only.
    EXPECT_GT(covered, 500);
}

TEST_F(TextObjectTest, WideCircularTextGoesAllTheWayRound)
{
    std::unique_ptr<TextObject> object = MakeText(L"A long text on a small circle", TextKind::Circular);
    object->GetTextRecord().SetParam(0, 20.0f);
    object->GetTextRecord().SetParam(1, 40.0f);
    ASSERT_TRUE(object->Prepare());
    // The circumference is about 2 * 3.14 * 20 = 126, shorter than the text at this letter height.
    // The sweep is therefore held at 360 and the start is 270 - 180 = 90, both exact.
    EXPECT_EQ(360.0f, object->GetTextRecord().GetParam(3));
    EXPECT_EQ(90.0f, object->GetTextRecord().GetParam(2));
}

TEST_F(TextObjectTest, FillAndOutlineColoursReachThePixels)
{
    // A 100 x 50 rectangle shows exactly where fill and outline go.
    std::unique_ptr<TextObject> shape = MakeShape("box.shp", RectangleShape(100.0f, 50.0f));
    shape->GetTextRecord().SetParam(1, 50.0f);
    // Both brush colours are set alike, so the fill is one plain green that can be compared
    // exactly.
    shape->Record().brush.color1 = Green;
    shape->Record().brush.color2 = Green;
    TextRecord& record = shape->GetTextRecord();
    record.outlineOn = 1;
    record.outlineColor = Blue;
    record.outlineWidth = 6.0f;
    ASSERT_TRUE(shape->Prepare());
    Gdiplus::Bitmap* base = shape->GetBaseBitmap();
    // 100 + 32 + 1 = 133 and 50 + 32 + 1 = 83. The rectangle's left edge is at x = 16 and its
    // bottom edge at y = 16 + 50 = 66, so those pixels lie in the middle of the pen line.
    ASSERT_EQ(133u, base->GetWidth());
    ASSERT_EQ(83u, base->GetHeight());
    EXPECT_EQ(Green, PixelAt(base, 66, 41));
    EXPECT_EQ(Blue, PixelAt(base, 16, 41));
    EXPECT_EQ(Blue, PixelAt(base, 66, 66));
    EXPECT_EQ(0u, PixelAt(base, 5, 5) >> 24);
    EXPECT_EQ(0u, PixelAt(base, 66, 75) >> 24);
    const Coverage coverage = CoverageOf(shape->GetFinalBitmap());
    // Half of the pen's width of 6 lies outside the rectangle: 16 - 3 = 13 on the left and 116 + 3
    // = 119 on the right.
    EXPECT_NEAR(13, coverage.left, 1);
    EXPECT_NEAR(119, coverage.right, 1);

    // A text: its fill colour and, only with the outline on, the pen's.
    std::unique_ptr<TextObject> text = MakeText(L"HHH", TextKind::Simple);
    text->GetTextRecord().SetParam(1, 60.0f);
    text->Record().brush.color1 = Green;
    text->Record().brush.color2 = Green;
    ASSERT_TRUE(text->Prepare());
    EXPECT_GT(CountPixels(text->GetBaseBitmap(), Green), 1000);
    // Red is the default outline colour, so no red pixel means that the pen was not used.
    EXPECT_EQ(0, CountPixels(text->GetBaseBitmap(), Red));
    text->GetTextRecord().outlineOn = 1;
    text->GetTextRecord().outlineWidth = 3.0f;
    // Writing through the record sets no flag, so the change is marked by hand before preparing
    // again.
    text->MarkDirty(DirtyFlag::Text);
    ASSERT_TRUE(text->Prepare());
    EXPECT_GT(CountPixels(text->GetBaseBitmap(), Red), 100);
    // The pen is centred on the edge and covers part of the fill, so fewer green pixels are asked
    // for than before.
    EXPECT_GT(CountPixels(text->GetBaseBitmap(), Green), 500);
}

// The final bitmap's pixels, row after row.
std::vector<uint32_t> FinalPixels(TextObject& object)
{
    std::vector<uint32_t> pixels;
    // The lock ends with the function, so the bitmap can be read or drawn again by the caller.
    BitmapLock lock(object.GetFinalBitmap(), BitmapLock::Access::Read);
    if (!lock.IsLocked())
        return pixels;
    const PixelBuffer& buffer = lock.Pixels();
    // Copied by rows, so any padding between rows stays out and pixel (x, y) is found at y * width
    // + x.
    for (int y = 0; y < buffer.height; ++y)
        pixels.insert(pixels.end(), buffer.PixelRow(y), buffer.PixelRow(y) + buffer.width);
    return pixels;
}

// The object's final pixels drawn with its edges smoothed the given way.
std::vector<uint32_t> PixelsSmoothedBy(TextObject& object, PathSmoothing::Method method)
{
    // The override is shared by every object, so it is lifted right after preparing, before the
    // result is looked at. The text is marked dirty to have the same object drawn again; a failure
    // gives an empty list.
    PathSmoothing::Override(method);
    object.MarkDirty(DirtyFlag::Text);
    const bool prepared = object.Prepare();
    PathSmoothing::Reset();
    return prepared ? FinalPixels(object) : std::vector<uint32_t>();
}

// Counts pixels whose alpha is neither 0 nor 255, which only a smoothed edge produces here.
int PartlyCovered(const std::vector<uint32_t>& pixels)
{
    int count = 0;
    for (uint32_t pixel : pixels)
        count += (pixel >> 24) != 0 && (pixel >> 24) != 255 ? 1 : 0;
    return count;
}

TEST_F(TextObjectTest, TheUsualDrawingSmoothsEdges)
{
    // The letter O 300 pixels high: stair steps all round without smoothing.
    std::unique_ptr<TextObject> object = MakeText(L"O", TextKind::Simple);
    object->GetTextRecord().SetParam(1, 300.0f);
    ASSERT_TRUE(object->Prepare());
    EXPECT_GT(PartlyCovered(FinalPixels(*object)), 1000);
}

TEST_F(TextObjectTest, CoverageSmoothsEdgesAndKeepsCoveredPixels)
{
    // Each row owns its object, so one object goes through both smoothing methods and both outline
    // settings.
    struct SmoothCase {
        const char* name;
        std::unique_ptr<TextObject> object;
        std::vector<float> params;
    };
    SmoothCase cases[] = {
        {"simple", MakeText(L"Vantorel", TextKind::Simple), {0.0f, 60.0f}},
        {"projective",
         MakeText(L"Vantorel", TextKind::Projective),
         {0.0f, 300.0f, 280.0f, 20.0f, 0.0f, 30.0f, 90.0f, 120.0f}},
        {"circular", MakeText(L"Vantorel", TextKind::Circular), {120.0f, 40.0f}},
        {"concave", MakeText(L"Vantorel", TextKind::Concave), {0.0f, 60.0f, 0.5f, 0.0f}},
        {"wave", MakeText(L"Vantorel", TextKind::Wave), {0.0f, 60.0f, 1.5f, 30.0f, 0.3f}},
        {"shape", MakeShape("zigzag.shp", ZigzagShape(13)), {0.0f, 57.3f}},
    };
    for (SmoothCase& c : cases) {
        TextObject& object = *c.object;
        for (size_t i = 0; i < c.params.size(); ++i)
            object.GetTextRecord().SetParam(static_cast<int32_t>(i), c.params[i]);
        object.Record().brush.color1 = Green;
        object.Record().brush.color2 = Green;
        // Filled first, then with the outline, so each object is drawn four times in all.
        for (int outline = 0; outline < 2; ++outline) {
            SCOPED_TRACE(std::string(c.name) + (outline ? " with outline" : " filled"));
            object.GetTextRecord().outlineOn = static_cast<uint8_t>(outline);
            object.GetTextRecord().outlineColor = Blue;
            object.GetTextRecord().outlineWidth = 3.5f;
            const std::vector<uint32_t> platform = PixelsSmoothedBy(object, PathSmoothing::Method::Platform);
            // Drawn last, so the object's bitmap now belongs to this list and gives the width and
            // height used below.
            const std::vector<uint32_t> smoothed = PixelsSmoothedBy(object, PathSmoothing::Method::Coverage);
            ASSERT_FALSE(smoothed.empty());
            // Equal lengths are needed, as one index is used for both lists.
            ASSERT_EQ(platform.size(), smoothed.size());
            // A pixel of the plain fill or pen colour is covered fully, one
            // of no alpha not at all; where its neighbours are alike too,
            // GDI+'s own stair steps (on whole-pixel points) cannot reach it
            // and it must be drawn as GDI+ draws it.
            const int width = static_cast<int>(object.GetFinalBitmap()->GetWidth());
            const int height = static_cast<int>(object.GetFinalBitmap()->GetHeight());
            const auto at = [&](int x, int y) { return smoothed[static_cast<size_t>(y * width + x)]; };
            const auto settled = [](uint32_t pixel) { return pixel == Green || pixel == Blue || (pixel >> 24) == 0; };
            int full = 0;
            int differing = 0;
            int penHoles = 0;
            // The outermost pixels are left out, because each pixel is judged together with its
            // eight neighbours.
            for (int y = 1; y + 1 < height; ++y) {
                for (int x = 1; x + 1 < width; ++x) {
                    const uint32_t pixel = at(x, y);
                    // Only tested without the outline, where green is the single colour: a half
                    // covered pixel is about 0x8000FF00, with less alpha but the same colour. With
                    // a pen, edge pixels may mix green and blue.
                    if (!outline && (pixel >> 24) != 0 && (pixel >> 24) != 255) {
                        // Edges blend towards the brush's colour, not towards black.
                        ASSERT_EQ(Green & 0xFFFFFFu, pixel & 0xFFFFFFu) << x << "," << y;
                    }
                    // Stays true only if the pixel and all eight neighbours are settled and agree
                    // on being empty or covered. Green beside blue still counts as inner; a
                    // covered pixel beside an empty one does not.
                    bool inner = settled(pixel);
                    for (int dy = -1; dy <= 1 && inner; ++dy)
                        for (int dx = -1; dx <= 1 && inner; ++dx)
                            inner = (at(x + dx, y + dy) >> 24 == 0) == (pixel >> 24 == 0) && settled(at(x + dx, y + dy));
                    if (!inner)
                        continue;
                    // An empty pixel is compared by alpha alone, as colour under zero alpha is not
                    // visible. A covered one must match in all 32 bits, except for blue pixels,
                    // which are counted apart.
                    const uint32_t drawn = platform[static_cast<size_t>(y * width + x)];
                    full += (pixel >> 24) != 0 ? 1 : 0;
                    // Wine's own outlines have a few pixel-sized holes where
                    // the widened outline overlaps itself.
                    if (pixel == Blue && drawn != Blue)
                        ++penHoles;
                    else
                        differing += ((pixel >> 24) == 0 ? (drawn >> 24) != 0 : drawn != pixel) ? 1 : 0;
                }
            }
            // At most one hole for every hundred covered inner pixels is accepted.
            EXPECT_LE(penHoles, full / 100);
            // Enough inner pixels must have been compared, otherwise finding no difference would
            // prove nothing.
            EXPECT_GT(full, 200);
            EXPECT_EQ(0, differing);
            // Partly covered pixels must be present too; drawing without smoothing would match
            // inside but fail here.
            EXPECT_GT(PartlyCovered(smoothed), full / 20);
        }
    }
}

TEST_F(TextObjectTest, AScaleChangeKeepsTheOutline)
{
    std::unique_ptr<TextObject> object = MakeText(L"Scale", TextKind::Simple);
    object->GetTextRecord().SetParam(1, 40.0f);
    ASSERT_TRUE(object->Prepare());
    // Cleared so that only the size is dirty for the second Prepare.
    object->ClearDirtyFlags();
    Gdiplus::GraphicsPath* base = object->GetBasePath();
    Gdiplus::GraphicsPath* warped = object->GetWarpedPath();
    const float width = object->GetFinalBounds().Width();
    object->Record().scaleX = 2.0f;
    object->MarkDirty(DirtyFlag::Size);
    ASSERT_TRUE(object->Prepare());
    // The same pointers show that neither path was built again; the scale is applied after the
    // warp.
    EXPECT_EQ(base, object->GetBasePath());
    EXPECT_EQ(warped, object->GetWarpedPath());
    // Only the content is scaled, not the margins: a width of 232 becomes 2 * 200 + 32 = 432.
    EXPECT_NEAR(2.0f * (width - 32.0f) + 32.0f, object->GetFinalBounds().Width(), 0.01f);
    EXPECT_EQ(static_cast<UINT>(std::floor(object->GetFinalBounds().Width())) + 1,
              object->GetFinalBitmap()->GetWidth());
}

TEST_F(TextObjectTest, AnOutlineLaidOutAheadIsNotTracedAgain)
{
    // As the canvas lays out a new text: the outline first, then the bitmaps.
    // The record is changed behind the object's back, unmarked, so a second
    // trace would show in the bounds.
    std::unique_ptr<TextObject> object = MakeText(L"Traced once", TextKind::Simple);
    object->GetTextRecord().SetParam(1, 40.0f);
    ASSERT_TRUE(object->BuildBasePath());
    ASSERT_TRUE(object->RebuildPaths(false, true, true));
    const float width = object->GetFinalBounds().Width();
    // A single letter would be much narrower, so an unchanged width proves that the first outline
    // is still in use.
    object->GetTextRecord().SetText(L"T");
    ASSERT_TRUE(object->PrepareIfNeeded());
    EXPECT_FLOAT_EQ(width, object->GetFinalBounds().Width());
    // The early layout gave bounds only; the bitmap has to follow from this call, sized by the
    // same width.
    ASSERT_NE(nullptr, object->GetFinalBitmap());
    EXPECT_EQ(static_cast<UINT>(std::floor(width)) + 1, object->GetFinalBitmap()->GetWidth());
}

// An outline without area is a valid result and not a failure: the paths and bitmap exist but hold
// nothing. Blank texts, a shape without outline points and rectangles without height or width all
// take this way.
TEST_F(TextObjectTest, EmptyOutlinesGiveEmptyTransparentObjects)
{
    const float noBounds[4] = {0, 0, 0, 0};
    std::unique_ptr<TextObject> objects[] = {
        MakeText(L"     ", TextKind::Simple),
        MakeText(L"\u00A0\u00A0", TextKind::Circular),
        MakeShape("none.shp", ShapeFileBytes(4, noBounds, {}, {})),
        MakeShape("flat.shp", RectangleShape(100.0f, 0.0f)),
        MakeShape("thin.shp", RectangleShape(0.0f, 80.0f)),
    };
    objects[0]->GetTextRecord().SetParam(1, 50.0f);
    // A radius of zero on top of the blank text, so neither the circle nor the outline gives a
    // length to divide by.
    objects[1]->GetTextRecord().SetParam(0, 0.0f);
    int i = 0;
    for (auto& object : objects) {
        SCOPED_TRACE(i++);
        ScopedPlatformHooks restore;
        // Static, because a lambda that captures nothing is needed for the plain function pointer
        // and it can still reach this counter. It is set back for each object.
        static int messages;
        messages = 0;
        // Counts the message and answers at once, so a failure shows up as a number instead of a
        // box waiting for a click.
        PlatformHooks::messageBox = [](HWND, const char*, const char*, UINT) {
            ++messages;
            return IDOK;
        };
        Gdiplus::Bitmap page(64, 64, PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&page);
        object->Record().centerX = 32.0f;
        object->Record().centerY = 32.0f;
        // Draw is called without Prepare before it and has to build the bitmap itself.
        ASSERT_TRUE(object->Draw(graphics));
        EXPECT_FALSE(object->HasOutline());
        // The path is there but has no points, unlike a failed layout, which leaves a null path.
        EXPECT_EQ(0, object->GetWarpedPath()->GetPointCount());
        Gdiplus::Bitmap* bitmap = object->GetFinalBitmap();
        ASSERT_NE(nullptr, bitmap);
        // No content, two margins of 16 and the extra pixel: 0 + 32 + 1 = 33.
        EXPECT_EQ(33u, bitmap->GetWidth());
        EXPECT_EQ(33u, bitmap->GetHeight());
        EXPECT_EQ(0, CoverageOf(bitmap).covered);
        EXPECT_EQ(0, CoverageOf(&page).covered);
        // Repaints stay quiet.
        object->MarkDirty(DirtyFlag::Warp);
        // The dirty warp makes this draw lay the object out again, and the empty outline must
        // still not be taken for a failure.
        ASSERT_TRUE(object->Draw(graphics));
        EXPECT_FALSE(object->HasPendingFailure());
        EXPECT_FALSE(object->ReportPendingFailure());
        EXPECT_EQ(0, messages);
    }
}

// A negative size is an error, in contrast to an empty outline: Prepare returns false and the
// warped path and bitmap stay null.
TEST_F(TextObjectTest, NegativeSizesFailWithoutABitmap)
{
    const LayoutCase cases[] = {
        {"simple width", TextKind::Simple, {-100.0f, 0.0f}},
        {"simple height", TextKind::Simple, {0.0f, -10.0f}},
        {"concave", TextKind::Concave, {0.0f, -10.0f, 0.2f}},
        {"circle radius", TextKind::Circular, {-50.0f, 20.0f}},
        {"wave height", TextKind::Wave, {0.0f, -30.0f, 1.0f, 0.0f, 0.2f}},
        {"no layout", TextKind::None, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TextObject> object = MakeText(L"Size", c.kind);
        for (size_t i = 0; i < c.params.size(); ++i)
            object->GetTextRecord().SetParam(static_cast<int32_t>(i), c.params[i]);
        EXPECT_FALSE(object->Prepare());
        EXPECT_EQ(nullptr, object->GetWarpedPath());
        EXPECT_EQ(nullptr, object->GetFinalBitmap());
    }
    std::unique_ptr<TextObject> outlined = MakeText(L"Pen", TextKind::Simple);
    outlined->GetTextRecord().SetParam(1, 40.0f);
    outlined->GetTextRecord().outlineOn = 1;
    // The height of 40 is valid, so the pen's width alone must make Prepare fail.
    outlined->GetTextRecord().outlineWidth = -2.0f;
    EXPECT_FALSE(outlined->Prepare());
}

// The saved form of an object, used to compare two objects in everything they write. The length is
// passed along because the bytes contain zeros.
std::string BytesOf(const GraphicObject& object)
{
    MemorySink sink;
    EXPECT_TRUE(object.Write(sink, true));
    const GrowArray<uint8_t>& bytes = sink.GetBytes();
    return std::string(reinterpret_cast<const char*>(bytes.GetData()), static_cast<size_t>(bytes.GetCount()));
}

TEST_F(TextObjectTest, TextRecordsRoundTripByteExact)
{
    std::unique_ptr<TextObject> object = MakeText(L"Round \u03A9 trip", TextKind::Wave);
    TextRecord& record = object->GetTextRecord();
    record.characterAngle = 12.5f;
    record.spacing = -3;
    record.outlineOn = 1;
    record.outlineColor = 0x80112233u;
    record.outlineWidth = 2.5f;
    // Each slot gets its own value, 0, 1.5, 3 and so on, so a lost or swapped parameter changes
    // the bytes.
    for (int32_t i = 0; i < TextRecord::ParamCount; ++i)
        record.SetParam(i, 1.5f * static_cast<float>(i));
    record.reserved = 0x5A5A5A5A;
    record.embeddedShapeSize = 77;  // a text saves none
    object->Record().centerX = 120.0f;

    const std::string bytes = BytesOf(*object);
    // The text record closes the object's part: it starts 1162 from the end.
    ASSERT_GE(bytes.size(), sizeof(TextRecord));
    TextRecord saved;
    // Copied out, because a position inside a string need not be aligned for the record.
    std::memcpy(&saved, bytes.data() + bytes.size() - sizeof(TextRecord), sizeof(saved));
    EXPECT_EQ(0, saved.embeddedShapeSize);
    EXPECT_EQ(std::wstring(L"Round \u03A9 trip"), std::wstring(saved.text));

    TextObject copy;
    MemorySource source(bytes.data(), bytes.size());
    ASSERT_TRUE(copy.Read(source));
    // Reading must use up exactly what was written, or whatever follows in a document would be
    // read from the wrong place.
    EXPECT_EQ(0u, source.Remaining());
    EXPECT_EQ(bytes, BytesOf(copy));
    // A freshly read object has no bitmaps yet, so its text is marked for preparing.
    EXPECT_TRUE(copy.Dirty().text);

    std::unique_ptr<GraphicObject> clone = object->Clone();
    ASSERT_TRUE(clone);
    EXPECT_EQ(bytes, BytesOf(*clone));

    // Every shorter input fails cleanly.
    for (size_t cut : {bytes.size() - 1, bytes.size() - sizeof(TextRecord) + 1, size_t{10}}) {
        // The cuts drop the last byte, keep a single byte of the text record, and stop after ten
        // bytes. A new object is used each time, so no earlier read has an influence.
        TextObject partial;
        MemorySource shortSource(bytes.data(), cut);
        EXPECT_FALSE(partial.Read(shortSource)) << cut;
    }
}

TEST_F(TextObjectTest, ShapesCarryTheirFileInDocuments)
{
    const std::string file = RectangleShape(100.0f, 50.0f);
    std::unique_ptr<TextObject> object = MakeShape("box.shp", file);
    object->GetTextRecord().SetParam(1, 40.0f);
    EXPECT_TRUE(object->IsShape());
    // Both settings must write the shape's bytes, since this shape was loaded from a path of its
    // own.
    for (bool embed : {true, false}) {
        MemorySink sink;
        ASSERT_TRUE(object->Write(sink, embed));
        const GrowArray<uint8_t>& written = sink.GetBytes();
        const std::string bytes(reinterpret_cast<const char*>(written.GetData()),
                                static_cast<size_t>(written.GetCount()));
        ASSERT_GE(bytes.size(), file.size());
        // The shape bytes come last, directly after the text record, so the end of the output is
        // the file itself.
        EXPECT_EQ(file, bytes.substr(bytes.size() - file.size())) << embed;

        TextObject copy;
        MemorySource source(bytes.data(), bytes.size());
        ASSERT_TRUE(copy.Read(source));
        EXPECT_EQ(0u, source.Remaining());
        // The copy uses an extracted temporary file of the same bytes.
        const std::wstring extracted = copy.GetTextRecord().shapePath;
        // A different path means that the copy does not depend on the file the first object was
        // loaded from.
        EXPECT_NE(std::wstring(object->GetTextRecord().shapePath), extracted);
        GrowArray<uint8_t> again;
        ASSERT_TRUE(ReadWholeFile(extracted.c_str(), again));
        EXPECT_EQ(file, std::string(reinterpret_cast<const char*>(again.GetData()), again.GetCount()));
        // The original file name is kept in the record even though the data now sits under a
        // temporary name.
        EXPECT_STREQ("box.shp", copy.GetTextRecord().shapeFileName);
        ASSERT_TRUE(copy.Prepare());
        // Height 40 from a 100 x 50 outline gives width 80, so nearly all of 80 * 40 = 3200 pixels
        // are covered; 100 are allowed for the edges.
        EXPECT_GT(CoverageOf(copy.GetFinalBitmap()).covered, 80 * 40 - 100);
    }
}

TEST_F(TextObjectTest, MalformedShapePartsFailCleanly)
{
    std::unique_ptr<TextObject> object = MakeShape("box.shp", RectangleShape(100.0f, 50.0f));
    const std::string good = BytesOf(*object);
    // The embedded size is the last field of the text record, so it takes the four bytes directly
    // before the shape bytes.
    const size_t sizeOffset = good.size() - RectangleShape(100.0f, 50.0f).size() - 4;
    // Patches a copy of the valid bytes, so each case differs from a readable document in one
    // place only.
    auto withSize = [&](int32_t size) {
        std::string bytes = good;
        std::memcpy(&bytes[sizeOffset], &size, sizeof(size));
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"negative embedded size", withSize(-1)},
        {"more bytes than the input has", withSize(100000)},
        {"shape bytes cut short", good.substr(0, good.size() - 5)},
    };
    for (const auto& c : cases) {
        TextObject copy;
        MemorySource source(c.bytes.data(), c.bytes.size());
        // The size is wrong in the first two cases; in the third it is right, but five of the
        // promised bytes are absent.
        EXPECT_FALSE(copy.Read(source)) << c.name;
    }

    // Without embedded bytes the library file is used, which must lie inside
    // the library and exist.
    for (const char* name : {"..\\..\\secret.shp", "C:\\secret.shp", "missing.shp"}) {
        // The size is set to 0 and the shape bytes are cut off, so the input ends with the text
        // record and only the file name can lead to a shape.
        std::string bytes = withSize(0).substr(0, sizeOffset + 4);
        TextRecord record;
        std::memcpy(&record, &bytes[bytes.size() - sizeof(TextRecord)], sizeof(record));
        // The whole field is cleared first, so nothing of the old name stays behind the new one.
        std::memset(record.shapeFileName, 0, sizeof(record.shapeFileName));
        std::strcpy(record.shapeFileName, name);
        std::memcpy(&bytes[bytes.size() - sizeof(TextRecord)], &record, sizeof(record));
        TextObject copy;
        MemorySource source(bytes.data(), bytes.size());
        // The names try to climb out of the library, give an absolute path, and name a file that
        // does not exist.
        EXPECT_FALSE(copy.Read(source)) << name;
    }
}

// Setting the shape succeeds with any readable file; its contents are first judged in Prepare. The
// height of 40 is valid, so the bytes alone cause the failure, and no path or bitmap is left.
TEST_F(TextObjectTest, UnreadableShapesFailToPrepare)
{
    std::unique_ptr<TextObject> object = MakeShape("bad.shp", "not a shape file");
    object->GetTextRecord().SetParam(1, 40.0f);
    EXPECT_FALSE(object->Prepare());
    EXPECT_EQ(nullptr, object->GetBasePath());
    EXPECT_EQ(nullptr, object->GetFinalBitmap());
}

} // namespace
