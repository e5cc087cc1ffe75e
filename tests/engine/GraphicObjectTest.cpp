/*
 * Checks the life of a graphic object through ProbeObject: its defaults, saved layout, reading,
 * cloning, drawing and hit testing. An object's record is written first, followed by any embedded
 * picture, the effect list and the part that belongs to the kind; the tests inspect those bytes
 * directly and read them back. Draw prepares the cached bitmaps, and the transparency and
 * visible-bounds queries work on that final bitmap, so they need a successful Draw beforehand.
 * Temporary files and message boxes are redirected by scope objects, which must live as long as
 * the test uses them.
 */
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MemorySink.h"
#include "MemorySource.h"
#include "PlatformHooks.h"
#include "ScopedPlatformHooks.h"
#include "ProbeObject.h"
#include "TempFiles.h"
#include "TempFolder.h"

namespace {

// Returns the bytes that Write produces. A failed write is only recorded with EXPECT_TRUE, because
// the fatal ASSERT macros cannot be used in a function that returns a value.
std::vector<uint8_t> Saved(const GraphicObject& object, bool embed)
{
    MemorySink sink;
    EXPECT_TRUE(object.Write(sink, embed));
    const auto& bytes = sink.GetBytes();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Copies the record from the front of the saved bytes, which must hold at least
// sizeof(ObjectRecord) bytes. Copying avoids reading the structure through a pointer into a byte
// buffer.
ObjectRecord RecordIn(const std::vector<uint8_t>& bytes)
{
    ObjectRecord record;
    std::memcpy(&record, bytes.data(), sizeof(record));
    return record;
}

std::wstring ImagePathOf(const ObjectRecord& record)
{
    wchar_t path[BrushRecord::PathLength];
    record.brush.GetImagePath(path);
    return path;
}

// Temporary files made while reading go into the test's folder.
class TempFileScope {
public:
    // Declare the scope after its TempFolder: locals are destroyed in reverse order, so the
    // setting is then withdrawn before the folder object goes away.
    explicit TempFileScope(const TempFolder& folder) { SetTempFileFolder(Widen(folder.Path()).c_str()); }
    ~TempFileScope() { SetTempFileFolder(nullptr); }
};

// Counts the message boxes instead of showing them.
class MessageBoxCounter {
    // As a member, this is constructed before the constructor body below replaces the hook.
    ScopedPlatformHooks restore;

public:
    MessageBoxCounter()
    {
        // The tallies are static and outlast a single test, so each new counter starts them again
        // from zero.
        count = 0;
        lastText.clear();
        // The lambda captures nothing and therefore reaches the tallies through static members.
        // IDOK answers as if the user had pressed OK.
        PlatformHooks::messageBox = [](HWND, const char* text, const char*, UINT) {
            ++count;
            lastText = text;
            return IDOK;
        };
    }
    static int count;
    static std::string lastText;
};
int MessageBoxCounter::count = 0;
std::string MessageBoxCounter::lastText;

// A page to draw objects on, cleared to transparent.
struct Page {
    // The bitmap must stay declared before the graphics, which is built from its address; members
    // are initialised in declaration order and destroyed in reverse.
    Gdiplus::Bitmap bitmap{200, 200, PixelFormat32bppARGB};
    Gdiplus::Graphics graphics{&bitmap};
    uint32_t At(int x, int y) { return PixelAt(&bitmap, x, y); }
};

TEST(GraphicObjectTest, ConstructionGivesTheDocumentedDefaults)
{
    ProbeObject object;
    const ObjectRecord& r = object.Record();
    EXPECT_EQ(r.locked + r.hidden + r.selected + r.shadowOn + r.flipHorizontal + r.flipVertical, 0);
    EXPECT_EQ(r.name[0], 0);
    EXPECT_EQ(r.modulateColor, 0xFFFFFFFFu);
    EXPECT_EQ(r.contrast, 1.0f);
    EXPECT_EQ(r.brightness, 0.0f);
    EXPECT_EQ(r.saturation, 1.0f);
    EXPECT_EQ(r.hue + r.tintAngle + r.tintAmount + r.shadowRadius + r.angle, 0.0f);
    EXPECT_EQ(r.scaleX, 1.0f);
    EXPECT_EQ(r.scaleY, 1.0f);
    EXPECT_EQ(r.shadowColor, 0u);
    EXPECT_EQ(r.brush.kind, 0);
    EXPECT_EQ(r.brush.cycles, 1.0f);
    EXPECT_EQ(r.brush.color1, 0u);
    EXPECT_EQ(r.brush.embeddedImageSize, 0);
    // A new object starts out dirty and without bitmaps, so its first Draw has to prepare them.
    EXPECT_TRUE(object.Dirty().AnySet());
    EXPECT_TRUE(object.Dirty().warp && object.Dirty().text && object.Dirty().flip);
    EXPECT_EQ(object.GetFinalBitmap(), nullptr);
    EXPECT_EQ(object.GetShadowBitmap(), nullptr);
    EXPECT_NE(object.GetImageAttributes(), nullptr);
}

TEST(GraphicObjectTest, RecordFieldsSitAtTheirSavedOffsets)
{
    ProbeObject object;
    ObjectRecord& r = object.Record();
    r.SetName("Star");
    r.modulateColor = 0x80112233u;
    r.shadowRadius = 2.5f;
    r.centerX = 10.0f;
    r.flipVertical = 1;
    r.brush.kind = static_cast<int32_t>(BrushKind::RadialGradient);
    r.brush.color2 = 0xAABBCCDDu;
    r.brush.tiled = 1;
    const std::vector<uint8_t> bytes = Saved(object, false);
    // 765 bytes of record, 4 for the effect count and 4 for the probe's own part. Any padding the
    // compiler added to the record would change the total and make saved files unreadable.
    ASSERT_EQ(bytes.size(), 765u + 4u + 4u);

    // Fields sit at odd offsets such as 7 and 139, so the values are copied out instead of being
    // read through a cast pointer.
    auto int32At = [&](size_t offset) {
        int32_t v;
        std::memcpy(&v, &bytes[offset], 4);
        return v;
    };
    auto floatAt = [&](size_t offset) {
        float v;
        std::memcpy(&v, &bytes[offset], 4);
        return v;
    };
    EXPECT_EQ(int32At(0), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[7])), "Star");
    EXPECT_EQ(static_cast<uint32_t>(int32At(139)), 0x80112233u);
    EXPECT_EQ(floatAt(184), 2.5f);
    EXPECT_EQ(floatAt(188), 10.0f);
    // This 1.0 and the one at 218 + 6 were not set above; they are defaults from the constructor.
    EXPECT_EQ(floatAt(208), 1.0f);
    EXPECT_EQ(bytes[217], 1);
    // The brush record starts at 218, directly after the last flip flag at 217. Its final byte is
    // at 218 + 546 = 764, which closes the 765-byte record.
    EXPECT_EQ(int32At(218), 3);
    EXPECT_EQ(floatAt(218 + 6), 1.0f);
    EXPECT_EQ(static_cast<uint32_t>(int32At(218 + 18)), 0xAABBCCDDu);
    EXPECT_EQ(bytes[218 + 546], 1);
    // The effect list's count, then the kind's part.
    EXPECT_EQ(int32At(765), 0);
    EXPECT_EQ(static_cast<uint32_t>(int32At(769)), 0x5EEDBEEFu);
}

TEST(GraphicObjectTest, RoundTripIsByteExactAndSavesSelectedAsZero)
{
    ProbeObject object;
    ObjectRecord& r = object.Record();
    r.SetName("Image 7");
    r.selected = 1;
    r.locked = 1;
    r.angle = 33.5f;
    r.hue = -40.0f;
    r.shadowOn = 1;
    r.shadowColor = 0x7F000080u;
    r.brush.kind = static_cast<int32_t>(BrushKind::LinearGradient);
    r.brush.SetImagePath(L"C:\\kept.png");
    ASSERT_NE(object.Effects().CreateEffect(EffectId::Blur), nullptr);
    object.Effects().GetAt(0)->SetFloat(8, 3.0f);
    object.part_ = 1234;

    const std::vector<uint8_t> first = Saved(object, false);
    // Selection is not kept in a file: the object has it set, yet the saved record holds zero.
    // That is also why the bytes of the reread object can match exactly.
    EXPECT_EQ(RecordIn(first).selected, 0);
    EXPECT_EQ(ImagePathOf(RecordIn(first)), L"C:\\kept.png");

    ProbeObject reread;
    MemorySource source(first.data(), first.size());
    ASSERT_TRUE(reread.Read(source));
    // Nothing may be left over: a reader that stopped early would put whatever follows in the same
    // stream out of step.
    EXPECT_EQ(source.Remaining(), 0u);
    EXPECT_EQ(reread.part_, 1234);
    EXPECT_EQ(reread.Effects().GetCount(), 1);
    EXPECT_EQ(Saved(reread, false), first);
    // Reading marks the object dirty, so the next Draw prepares bitmaps for the new contents.
    EXPECT_TRUE(reread.Dirty().AnySet());
}

TEST(GraphicObjectTest, CloneCopiesRecordEffectsAndPartButNoCaches)
{
    ProbeObject object;
    object.Record().SetName("Original");
    ASSERT_NE(object.Effects().CreateEffect(EffectId::Invert), nullptr);
    Page page;
    ASSERT_TRUE(object.Draw(page.graphics));
    // The original must own a final bitmap here, or the later check that the copy has none would
    // prove nothing.
    ASSERT_NE(object.GetFinalBitmap(), nullptr);

    std::unique_ptr<GraphicObject> copy = object.Clone();
    ASSERT_NE(copy, nullptr);
    // Comparing the saved bytes covers the record, the effects and the kind's part at once.
    EXPECT_EQ(Saved(*copy, false), Saved(object, false));
    EXPECT_EQ(copy->GetFinalBitmap(), nullptr);
    EXPECT_TRUE(copy->Dirty().AnySet());
}

TEST(GraphicObjectTest, ReadingRefusesShortInputOtherKindsAndEndsStrings)
{
    ProbeObject object;
    std::vector<uint8_t> bytes = Saved(object, false);

    struct Case {
        const char* what;
        size_t length;
        int32_t type;
    };
    // The whole input is 773 bytes: 700 ends inside the record, and one byte less than the full
    // length ends inside the kind's part. Both keep the matching type 2, so only the length can
    // cause the refusal. The other two rows have the full length and a wrong type.
    const Case cases[] = {
        {"short record", 700, 2},
        {"short kind part", bytes.size() - 1, 2},
        {"text record into a picture", bytes.size(), 1},
        {"unknown type", bytes.size(), 9},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> input = bytes;
        std::memcpy(input.data(), &c.type, 4);
        // A fresh target per case keeps one refused read from influencing the next.
        ProbeObject target;
        MemorySource source(input.data(), c.length);
        EXPECT_FALSE(target.Read(source)) << c.what;
    }

    // Strings without their terminator are ended at their last element.
    std::vector<uint8_t> unterminated = bytes;
    std::memset(&unterminated[7], 'x', ObjectRecord::NameLength);
    // The path starts 22 bytes into the brush and takes two bytes per wchar_t. Filling it with 'y'
    // leaves no zero element, so Read has to supply the terminator itself.
    std::memset(&unterminated[218 + 22], 'y', 2 * BrushRecord::PathLength);
    ProbeObject target;
    MemorySource source(unterminated.data(), unterminated.size());
    ASSERT_TRUE(target.Read(source));
    EXPECT_EQ(std::strlen(target.Record().name), static_cast<size_t>(ObjectRecord::NameLength - 1));
    EXPECT_EQ(ImagePathOf(target.Record()).size(), static_cast<size_t>(BrushRecord::PathLength - 1));
}

TEST(GraphicObjectTest, EmbeddingMovesAnImageBrushIntoTheFileAndBackIntoATemporaryFile)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    TempFileScope scope(folder);
    // The explicit length of 25 keeps the text after the embedded zero; without it the string
    // would end after 13 bytes. This shows that the picture is handled as binary data.
    const std::string picture("picture bytes\0with a zero", 25);
    ASSERT_TRUE(folder.WriteBytes("brush.png", picture));

    ProbeObject object;
    object.Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
    object.Record().brush.SetImagePath(Widen(folder.PathOf("brush.png")).c_str());

    const std::vector<uint8_t> embedded = Saved(object, true);
    const ObjectRecord saved = RecordIn(embedded);
    EXPECT_FALSE(saved.brush.HasImagePath());
    EXPECT_EQ(saved.brush.embeddedImageSize, 25);
    // The picture follows the record immediately, at bytes 765 to 789, ahead of the effect list.
    EXPECT_EQ(std::string(embedded.begin() + 765, embedded.begin() + 790), picture);

    ProbeObject reread;
    MemorySource source(embedded.data(), embedded.size());
    ASSERT_TRUE(reread.Read(source));
    const std::wstring made = ImagePathOf(reread.Record());
    // Searching backwards from position 0 can match only at the start, so this tests that the path
    // begins with the test's folder.
    EXPECT_EQ(made.rfind(Widen(folder.Path()), 0), 0u);
    EXPECT_EQ(ReadFileBytes(made), picture);
    EXPECT_EQ(reread.Record().brush.embeddedImageSize, 25);

    // A missing picture cannot be embedded.
    object.Record().brush.SetImagePath(Widen(folder.PathOf("missing.png")).c_str());
    MemorySink sink;
    // Write is called directly because Saved expects success. A save that cannot embed its picture
    // has to fail as a whole, not produce a file without it.
    EXPECT_FALSE(object.Write(sink, true));
}

TEST(GraphicObjectTest, OtherBrushesSaveNoPictureAndKeepTheirPathOnlyWithoutEmbedding)
{
    ProbeObject object;
    object.Record().brush.kind = static_cast<int32_t>(BrushKind::Solid);
    object.Record().brush.SetImagePath(L"C:\\old.png");
    // A leftover size must not reach the file: with no picture bytes behind the record, a reader
    // would take the effect list for the image. Both saves therefore write 0.
    object.Record().brush.embeddedImageSize = 99;

    const ObjectRecord embedded = RecordIn(Saved(object, true));
    EXPECT_FALSE(embedded.brush.HasImagePath());
    EXPECT_EQ(embedded.brush.embeddedImageSize, 0);
    const ObjectRecord plain = RecordIn(Saved(object, false));
    EXPECT_EQ(ImagePathOf(plain), L"C:\\old.png");
    EXPECT_EQ(plain.brush.embeddedImageSize, 0);
}

TEST(GraphicObjectTest, AnEmptyEmbeddedImageStillGetsAnEmptyTemporaryFile)
{
    TempFolder folder;
    ASSERT_TRUE(folder.IsReady());
    TempFileScope scope(folder);
    ProbeObject object;
    object.Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
    // The image brush has no path and nothing is embedded, so the saved picture size is 0; reading
    // still gives the brush a path to an existing, empty file.
    const std::vector<uint8_t> bytes = Saved(object, false);

    ProbeObject reread;
    MemorySource source(bytes.data(), bytes.size());
    ASSERT_TRUE(reread.Read(source));
    const std::wstring made = ImagePathOf(reread.Record());
    ASSERT_FALSE(made.empty());
    GrowArray<uint8_t> content;
    EXPECT_TRUE(ReadWholeFile(made.c_str(), content));
    EXPECT_EQ(content.GetCount(), 0);

    // A size that the input cannot hold is refused before anything is made.
    std::vector<uint8_t> lying = bytes;
    // The record claims 1,073,741,824 picture bytes while the whole input has only 773.
    const int32_t size = 1 << 30;
    std::memcpy(&lying[218 + 542], &size, 4);
    MemorySource short_source(lying.data(), lying.size());
    EXPECT_FALSE(reread.Read(short_source));
}

TEST(GraphicObjectTest, DrawCentresTheFinalBitmapAndTurnsIt)
{
    ProbeObject object(ObjectType::Image, 40, 20);
    object.SetBase(0xFF00FF00u);
    object.Record().centerX = 100.0f;
    object.Record().centerY = 80.0f;
    {
        Page page;
        ASSERT_TRUE(object.Draw(page.graphics));
        EXPECT_FALSE(object.Dirty().AnySet());
        // A 40 by 20 bitmap centred on (100, 80) covers x from 80 to 120 and y from 70 to 90. The
        // samples stay a pixel or more away from the edges, where smoothing could blend the
        // colour.
        EXPECT_EQ(page.At(81, 71), 0xFF00FF00u);
        EXPECT_EQ(page.At(118, 88), 0xFF00FF00u);
        EXPECT_EQ(ChannelOf(page.At(78, 80), 24), 0);
        EXPECT_EQ(ChannelOf(page.At(100, 93), 24), 0);
    }
    object.Record().angle = 90.0f;
    Page page;
    ASSERT_TRUE(object.Draw(page.graphics));
    // A quarter turn: 20 wide and 40 high about the same centre.
    EXPECT_EQ(page.At(100, 62), 0xFF00FF00u);
    EXPECT_EQ(page.At(92, 98), 0xFF00FF00u);
    // (85, 80) and (115, 80) were covered while the object was upright; after the turn it spans
    // only x from 90 to 110.
    EXPECT_EQ(ChannelOf(page.At(85, 80), 24), 0);
    EXPECT_EQ(ChannelOf(page.At(115, 80), 24), 0);
}

// Fractional centres and turns, with and without a shadow: every pixel Draw
// touches lies inside the drawn bounds, and the bounds of an opaque frame are
// not much wider (a blurred shadow fades out before its bitmap's edge).
TEST(GraphicObjectTest, DrawnBoundsHoldEveryDrawnPixel)
{
    struct Placement {
        float x, y, angle;
        bool shadow;
    };
    const Placement placements[] = {
        {100.0f, 80.0f, 0.0f, false},  {100.5f, 80.25f, 0.0f, false}, {99.7f, 101.3f, 30.0f, false},
        {100.0f, 100.0f, 45.0f, true}, {98.4f, 97.6f, 90.0f, true},   {101.1f, 99.9f, -137.0f, true},
    };
    for (const Placement& p : placements) {
        ProbeObject object(ObjectType::Image, 40, 20);
        object.SetBase(0xFF00FF00u);
        ObjectRecord& record = object.Record();
        record.centerX = p.x;
        record.centerY = p.y;
        record.angle = p.angle;
        record.shadowOn = p.shadow ? 1 : 0;
        record.shadowColor = 0x80000000u;
        record.shadowOffsetX = 15.0f;
        record.shadowOffsetY = -12.0f;
        record.shadowRadius = 3.0f;
        Page page;
        ASSERT_TRUE(object.Draw(page.graphics)) << p.angle;
        Gdiplus::Rect bounds;
        ASSERT_TRUE(object.GetDrawnBounds(bounds)) << p.angle;
        Gdiplus::Rect touched(0, 0, 0, 0);
        // Draws for real and scans all 40,000 pixels of the page, so the bounds are compared with
        // what was painted and not with a second calculation.
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (page.At(x, y) == 0)
                    continue;
                EXPECT_TRUE(bounds.Contains(x, y)) << p.angle << " at " << x << "," << y;
                const Gdiplus::Rect pixel(x, y, 1, 1);
                // The first pixel replaces the empty rectangle. Joining it with an empty one at
                // (0, 0) would stretch the result to the page's origin.
                if (touched.IsEmptyArea())
                    touched = pixel;
                else
                    Gdiplus::Rect::Union(touched, touched, pixel);
            }
        }
        Gdiplus::Rect loose = touched;
        // Four pixels of slack on each side allow for smoothed edges and rounding outwards.
        loose.Inflate(4, 4);
        EXPECT_TRUE(p.shadow || loose.Contains(bounds)) << p.angle;
    }
    ProbeObject hidden;
    hidden.SetBase(0xFF00FF00u);
    hidden.Record().hidden = 1;
    Page page;
    ASSERT_TRUE(hidden.Draw(page.graphics));
    Gdiplus::Rect bounds;
    ASSERT_TRUE(hidden.GetDrawnBounds(bounds));
    // Hidden objects get empty bounds with a successful result, so callers need not treat them as
    // errors.
    EXPECT_TRUE(bounds.IsEmptyArea());
}

TEST(GraphicObjectTest, HiddenObjectsDrawNothingAndSucceed)
{
    ProbeObject object;
    object.SetBase(0xFFFF0000u);
    object.Record().hidden = 1;
    object.Record().centerX = 100.0f;
    object.Record().centerY = 100.0f;
    Page page;
    // Being hidden is not a failure: Draw returns true although the page stays untouched.
    EXPECT_TRUE(object.Draw(page.graphics));
    EXPECT_EQ(page.At(100, 100), 0u);
}

TEST(GraphicObjectTest, AFailedPreparationIsReportedOnceAfterThePaintAndRetriedOnlyAfterAChange)
{
    MessageBoxCounter boxes;
    ProbeObject object;
    object.SetFailing(true);
    Page page;

    EXPECT_FALSE(object.Draw(page.graphics));
    EXPECT_EQ(MessageBoxCounter::count, 0) << "no box inside a paint";
    EXPECT_TRUE(object.HasPendingFailure());
    // Reporting is a separate step, to be called once the paint is over. It returns true only when
    // it had a failure to show, so a second call stays quiet.
    EXPECT_TRUE(object.ReportPendingFailure());
    EXPECT_EQ(MessageBoxCounter::count, 1);
    EXPECT_EQ(MessageBoxCounter::lastText, "Error preparing the bitmap");

    // Repaints neither retry nor report again.
    EXPECT_FALSE(object.Draw(page.graphics));
    EXPECT_FALSE(object.Draw(page.graphics));
    EXPECT_FALSE(object.ReportPendingFailure());
    // Three draws have led to a single render, which shows that a failed preparation is not
    // repeated while nothing changes.
    EXPECT_EQ(object.renders, 1);
    EXPECT_EQ(MessageBoxCounter::count, 1);

    // A change of the record retries, and a new failure is reported again.
    object.Record().angle = 5.0f;
    EXPECT_FALSE(object.Draw(page.graphics));
    EXPECT_EQ(object.renders, 2);
    EXPECT_TRUE(object.ReportPendingFailure());
    EXPECT_EQ(MessageBoxCounter::count, 2);

    // A marked change retries too, and a success ends the failure.
    object.SetFailing(false);
    // The record is unchanged since the last failed attempt, so this mark is what prompts the
    // retry.
    object.MarkDirty(DirtyFlag::Size);
    EXPECT_TRUE(object.Draw(page.graphics));
    EXPECT_FALSE(object.HasPendingFailure());
    EXPECT_EQ(MessageBoxCounter::count, 2);
}

TEST(GraphicObjectTest, TransparencyFollowsTheFinalBitmapInsideTheFrame)
{
    ProbeObject object(ObjectType::Image, 40, 20);
    object.SetBase(ProbeObject::Pattern::LeftRight, 0xFF0000FFu, 0x00000000u);
    Page page;
    ASSERT_TRUE(object.Draw(page.graphics));
    // The corners run from the top left to the top right, bottom right and bottom left. The frame
    // is an argument of its own and need not match where Draw placed the object.
    const Vector2 frame[4] = {Vector2(100, 100), Vector2(140, 100), Vector2(140, 120), Vector2(100, 120)};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector2 degenerate[4] = {Vector2(nan, nan), Vector2(nan, nan), Vector2(nan, nan), Vector2(nan, nan)};
    const Vector2 flat[4] = {Vector2(100, 100), Vector2(140, 100), Vector2(140, 100), Vector2(100, 100)};

    struct Case {
        const char* what;
        int32_t x;
        int32_t y;
        const Vector2* frame;
        bool transparent;
    };
    // A point is mapped into the frame and then to a bitmap pixel: (105, 110) is 5 / 40 = 0.125
    // across and falls in the opaque half, (135, 110) is 0.875 across and falls in the clear one.
    // The near corner belongs to the frame, the far edge does not. Frames that cannot be mapped,
    // with NaN corners or no height, count as transparent.
    const Case cases[] = {
        {"opaque left half", 105, 110, frame, false},
        {"transparent right half", 135, 110, frame, true},
        {"left of the frame", 99, 110, frame, true},
        {"below the frame", 105, 121, frame, true},
        {"top-left corner", 100, 100, frame, false},
        {"far edge", 140, 120, frame, true},
        {"NaN frame", 105, 110, degenerate, true},
        {"frame without height", 105, 100, flat, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(object.IsTransparentAt(c.x, c.y, c.frame), c.transparent) << c.what;

    // A locked object reports transparency even over opaque pixels, so a hit test passes through
    // it.
    object.Record().locked = 1;
    EXPECT_TRUE(object.IsTransparentAt(105, 110, frame));
    object.Record().locked = 0;
    object.ResetCaches();
    EXPECT_TRUE(object.IsTransparentAt(105, 110, frame)) << "no final bitmap";
}

TEST(GraphicObjectTest, VisibleBoundsHoldEveryPointThatIsNotTransparent)
{
    ProbeObject object(ObjectType::Image, 40, 20);
    object.SetBase(ProbeObject::Pattern::LeftRight, 0xFF0000FFu, 0x00000000u);
    Page page;
    ASSERT_TRUE(object.Draw(page.graphics));
    // Upright, and turned a quarter with the frame twice the bitmap's size.
    const Vector2 upright[4] = {Vector2(100, 100), Vector2(140, 100), Vector2(140, 120), Vector2(100, 120)};
    // The frame's top edge runs down the right side, from (300, 100) to (300, 180), so the opaque
    // left half of the bitmap lands in y from 100 to 140.
    const Vector2 turned[4] = {Vector2(300, 100), Vector2(300, 180), Vector2(260, 180), Vector2(260, 100)};
    for (const Vector2* frame : {upright, turned}) {
        BoundsF bounds;
        ASSERT_TRUE(object.GetVisibleBounds(frame, bounds));
        int visible = 0;
        // The scanned range reaches beyond both frames, so points just outside them are tested
        // too.
        for (int32_t y = 90; y <= 190; ++y) {
            for (int32_t x = 90; x <= 310; ++x) {
                if (object.IsTransparentAt(x, y, frame))
                    continue;
                ++visible;
                EXPECT_TRUE(bounds.Contains(Vector2(static_cast<float>(x), static_cast<float>(y)))) << x << "," << y;
            }
        }
        // Without a visible point the containment check above would never run and the test would
        // pass for nothing.
        EXPECT_GT(visible, 0);
        // The transparent half lies outside, but for the point of margin.
        EXPECT_LT(bounds.Width() * bounds.Height(), 0.65f * (frame == upright ? 800.0f : 3200.0f));
    }

    object.SetBase(0x00000000u);
    // The cached bitmap still shows the old base, so it is dropped before the next Draw.
    object.ResetCaches();
    ASSERT_TRUE(object.Draw(page.graphics));
    BoundsF bounds;
    EXPECT_FALSE(object.GetVisibleBounds(upright, bounds)) << "fully transparent";
}

TEST(GraphicObjectTest, TextObjectsAreProbedInsideTheirMargin)
{
    // A text's content starts 16 pixels into its bitmaps.
    ProbeObject object(ObjectType::Text, 72, 52);
    object.SetBase(0xFF000000u);
    Page page;
    ASSERT_TRUE(object.Draw(page.graphics));
    // The frame spans only the content: 72 - 2 * 16 = 40 and 52 - 2 * 16 = 20. Frame point (0, 0)
    // therefore probes bitmap pixel (16, 16), and (39, 19) probes (55, 35).
    const Vector2 frame[4] = {Vector2(0, 0), Vector2(40, 0), Vector2(40, 20), Vector2(0, 20)};
    EXPECT_FALSE(object.IsTransparentAt(0, 0, frame));
    EXPECT_FALSE(object.IsTransparentAt(39, 19, frame));
}

} // namespace
