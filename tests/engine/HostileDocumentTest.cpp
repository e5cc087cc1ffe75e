#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "BitmapLimits.h"
#include "CanvasPage.h"
#include "DeclaredPictures.h"
#include "DocumentFile.h"
#include "DocumentFolder.h"
#include "DocumentRender.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "MemorySource.h"
#include "ObjectList.h"
#include "ShapeFile.h"
#include "TextFixtures.h"

// Documents made to hurt the reader: pictures whose headers claim sizes no
// memory holds, scales and placements that would make huge bitmaps, shapes
// of too many points. Each is refused or fails to draw at once, with a
// reason, and nothing large is ever allocated.
namespace {

// Where a picture sits in a document.
enum class Place { PictureObject, ImageBrush, StretchedBackground, TiledBackground, LibraryPicture };

struct Document {
    CanvasPage page;
    ObjectList objects;
};

class HostileDocuments : public DocumentFolder {
protected:
    // The document saved to bytes: a logo, or a template for a library picture.
    std::vector<uint8_t> Bytes(const Document& document, bool embed)
    {
        return WrittenBytes(
            [&](ByteSink& sink) { return WriteDocument(sink, document.page, document.objects, embed); });
    }

    // Loads the bytes into a fresh document; the reason of a failure.
    bool Load(const std::vector<uint8_t>& bytes, Document& document, std::string& reason)
    {
        MemorySource source(bytes.data(), bytes.size());
        return ReadDocument(source, document.page, document.objects, reason);
    }

    std::string RefusalOf(const std::vector<uint8_t>& bytes)
    {
        Document document;
        std::string reason;
        EXPECT_FALSE(Load(bytes, document, reason));
        return reason;
    }

    // A picture object of a one-pixel picture of the objects library, at
    // (x, y) and scale.
    ImageObject* AddPicture(ObjectList& objects, float x, float y, float scaleX, float scaleY)
    {
        auto* image = static_cast<ImageObject*>(objects.CreateImage());
        const std::wstring dot =
            WritePicture("Data\\Graphics\\Objects\\Test\\dot.bmp", MakeSolidBmpFile(1, 1, RGB(200, 0, 0)));
        EXPECT_TRUE(image->LoadImage(dot.c_str()));
        std::strcpy(image->GetImageRecord().categoryFolder, "Test");
        std::strcpy(image->GetImageRecord().fileName, "dot.bmp");
        image->Record().centerX = x;
        image->Record().centerY = y;
        image->Record().scaleX = scaleX;
        image->Record().scaleY = scaleY;
        return image;
    }

    // A document that holds the picture file of these bytes at the place.
    std::vector<uint8_t> DocumentWith(Place place, const std::string& picture)
    {
        const std::wstring path = WritePicture("Data\\Graphics\\Objects\\Test\\picture", picture);
        Document document;
        PageRecord& page = document.page.Record();
        page.width = 40;
        page.height = 30;
        if (place == Place::StretchedBackground || place == Place::TiledBackground) {
            wchar_t field[PageRecord::PathLength] = {};
            std::wcsncpy(field, path.c_str(), PageRecord::PathLength - 1);
            page.SetBackgroundImagePath(field);
            page.useBackgroundImage = 1;
            page.stretchImage = place == Place::StretchedBackground;
            page.tileImage = place == Place::TiledBackground;
            return Bytes(document, true);
        }
        if (place == Place::ImageBrush) {
            ImageObject* image = AddPicture(document.objects, 10, 10, 1, 1);
            image->Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
            image->Record().brush.SetImagePath(path.c_str());
            return Bytes(document, true);
        }
        auto* image = static_cast<ImageObject*>(document.objects.CreateImage());
        image->GetImageRecord().SetPath(path.c_str());
        std::strcpy(image->GetImageRecord().categoryFolder, "Test");
        std::strcpy(image->GetImageRecord().fileName, "picture");
        // A template finds its pictures in the library; a logo carries them.
        return Bytes(document, place == Place::PictureObject);
    }
};

TEST_F(HostileDocuments, PicturesDeclaringTooManyPixelsAreRefusedWhereverTheyLie)
{
    const struct {
        PictureKind kind;
        uint32_t width;
        uint32_t height;
    } pictures[] = {
        {PictureKind::Png, 60000, 60000}, {PictureKind::Jpeg, 65500, 65500}, {PictureKind::Gif, 30000, 30000},
        {PictureKind::Bmp, 10001, 10000}, {PictureKind::Tiff, 20001, 1},
    };
    for (const Place place : {Place::PictureObject, Place::ImageBrush, Place::StretchedBackground,
                              Place::TiledBackground, Place::LibraryPicture}) {
        for (const auto& picture : pictures) {
            SCOPED_TRACE("place " + std::to_string(static_cast<int>(place)) + ", kind " +
                         std::to_string(static_cast<int>(picture.kind)));
            const std::vector<uint8_t> bytes =
                DocumentWith(place, MakeDeclaredPicture(picture.kind, picture.width, picture.height));
            EXPECT_EQ("a picture of the document is " + std::to_string(picture.width) + " x " +
                          std::to_string(picture.height) + " pixels, more than 20000 a side or 100 million in all",
                      RefusalOf(bytes));
        }
    }
}

TEST_F(HostileDocuments, AHugePictureNamedByATemplateFailsToDrawWithoutBeingDecoded)
{
    const std::wstring huge = WritePicture("huge.png", MakeDeclaredPicture(PictureKind::Png, 60000, 60000));
    Document document;
    document.page.Record().width = 40;
    document.page.Record().height = 30;
    ImageObject* image = AddPicture(document.objects, 10, 10, 1, 1);
    image->Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
    image->Record().brush.SetImagePath(huge.c_str());

    Document reopened;
    std::string reason;
    ASSERT_TRUE(Load(Bytes(document, false), reopened, reason)) << reason;
    EXPECT_EQ(nullptr, RenderDocument(reopened.page, reopened.objects, false, 100.0f));
    EXPECT_FALSE(reopened.objects.GetAt(0)->LoadBrushImage(huge.c_str()));
    EXPECT_FALSE(static_cast<ImageObject*>(reopened.objects.GetAt(0))->LoadImage(huge.c_str()));
}

TEST_F(HostileDocuments, NoBitmapExceedsTheAreaLimitWhateverTheScaleOrPlacement)
{
    // A 1 x 1 picture: the scale alone sizes its bitmaps.
    const struct {
        const char* name;
        float scaleX;
        float scaleY;
        bool prepared;
    } scales[] = {
        {"a long thin bitmap", 19998.0f, 1.0f, true},
        {"a side beyond the limit", 20000.0f, 1.0f, false},
        {"sides within the limit, area beyond", 19999.0f, 19999.0f, false},
        {"just beyond the area", 5793.0f, 5792.0f, false},
    };
    for (const auto& c : scales) {
        SCOPED_TRACE(c.name);
        ObjectList objects;
        ImageObject* image = AddPicture(objects, 0, 0, c.scaleX, c.scaleY);
        EXPECT_EQ(c.prepared, image->Prepare());
        EXPECT_EQ(c.prepared, image->GetFinalBitmap() != nullptr);
    }

    // A shadow 4 pad wider and higher than a 2001 x 2001 picture.
    {
        ObjectList objects;
        ImageObject* image = AddPicture(objects, 0, 0, 2000.0f, 2000.0f);
        image->Record().shadowOn = 1;
        image->Record().shadowColor = 0x80000000u;
        image->Record().shadowRadius = 1000.0f;
        EXPECT_FALSE(image->Prepare());
        EXPECT_EQ(nullptr, image->GetShadowBitmap());
    }

    // Two dots far apart make a group picture of their extent.
    for (const float apart : {100.0f, 19000.0f}) {
        ObjectList objects;
        auto* group = static_cast<GroupObject*>(objects.CreateGroup());
        AddPicture(group->Children(), 0, 0, 1, 1);
        AddPicture(group->Children(), apart, apart, 1, 1);
        EXPECT_EQ(apart < 1000.0f, group->Prepare()) << apart;
    }
}

TEST_F(HostileDocuments, APageBeyondTheAreaLimitIsRefusedAndNoRenderExceedsIt)
{
    const struct {
        int32_t width;
        int32_t height;
        const char* reason;
    } pages[] = {
        {5792, 5793, nullptr},
        {5793, 5793, "the page is 5793 x 5793 pixels, more than 20000 a side or 33554432 in all"},
        {20000, 20000, "the page is 20000 x 20000 pixels, more than 20000 a side or 33554432 in all"},
        {20001, 10, "the page is 20001 x 10 pixels, more than 20000 a side or 33554432 in all"},
    };
    for (const auto& c : pages) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Document document;
        document.page.Record().width = c.width;
        document.page.Record().height = c.height;
        Document reopened;
        std::string reason;
        EXPECT_EQ(c.reason == nullptr, Load(Bytes(document, true), reopened, reason));
        EXPECT_EQ(c.reason ? c.reason : "", reason);
    }

    // The scaled render is held to the same limit before anything is drawn.
    Document document;
    document.page.Record().width = 4000;
    document.page.Record().height = 4000;
    EXPECT_EQ(nullptr, RenderDocument(document.page, document.objects, false, 200.0f));
}

// Counts the pixels that the objects read from it hold, and allows budget.
class CountingSource : public MemorySource {
public:
    CountingSource(const std::vector<uint8_t>& bytes, int64_t budget)
        : MemorySource(bytes.data(), bytes.size()), budget_(budget)
    {
    }

    bool SpendPixels(int64_t pixels) override
    {
        spends.push_back(pixels);
        spent += pixels;
        return spent <= budget_;
    }

    std::vector<int64_t> spends;
    int64_t spent = 0;

private:
    int64_t budget_;
};

TEST_F(HostileDocuments, EveryObjectReadCountsItsPixelsAndReadingStopsBeyondTheBudget)
{
    Document document;
    AddPicture(document.objects, 0, 0, 99.0f, 49.0f);
    ImageObject* shadowed = AddPicture(document.objects, 200, 0, 9.0f, 9.0f);
    shadowed->Record().shadowOn = 1;
    shadowed->Record().shadowColor = 0x80000000u;
    shadowed->Record().shadowRadius = 3.0f;
    auto* group = static_cast<GroupObject*>(document.objects.CreateGroup());
    AddPicture(group->Children(), 0, 0, 19.0f, 19.0f);
    AddPicture(group->Children(), 50, 50, 29.0f, 29.0f);
    const std::vector<uint8_t> bytes = Bytes(document, true);

    // Read as a whole, every object counts what it holds once prepared: a
    // group's children before the group, the group only its own bitmaps.
    auto read = [](Document& into, CountingSource& source) {
        int32_t version = 0;
        return source.ReadInt32(version) && into.page.Read(source) && into.objects.Read(source);
    };
    Document whole;
    CountingSource counting(bytes, MaxDocumentPixels);
    ASSERT_TRUE(read(whole, counting));
    ASSERT_EQ(3, whole.objects.GetCount());
    const std::vector<int64_t>& spent = counting.spends;
    ASSERT_EQ(5u, spent.size());
    EXPECT_EQ(whole.objects.GetAt(0)->HeldPixels(), spent[0]);
    EXPECT_EQ(whole.objects.GetAt(1)->HeldPixels(), spent[1]);
    EXPECT_EQ(whole.objects.GetAt(2)->HeldPixels(), spent[4]);
    // A picture holds at least its picture, its base and final bitmaps; a
    // shadow adds its own.
    EXPECT_LE(1 + 2 * 100 * 50, spent[0]);
    EXPECT_LE(1 + 2 * 10 * 10 + (10 + 4 * 3) * (10 + 4 * 3), spent[1]);
    // The children count what they held prepared, while the group drew them
    // into its own bitmap: they let their bitmaps go afterwards, but that was
    // the reading's peak.
    const ObjectList& children = static_cast<GroupObject*>(whole.objects.GetAt(2))->Children();
    EXPECT_LE(1 + 2 * 20 * 20, spent[2]);
    EXPECT_LE(1 + 2 * 30 * 30, spent[3]);
    EXPECT_LT(children.GetAt(0)->HeldPixels(), spent[2]);
    EXPECT_LT(children.GetAt(1)->HeldPixels(), spent[3]);
    // The group's own bitmap covers both children (-10 .. 65 each way).
    EXPECT_LE(75 * 75, spent[4]);

    // Beyond the budget, reading stops at the object that exceeds it.
    Document cut;
    CountingSource tight(bytes, spent[0] + spent[1] + spent[2] - 1);
    EXPECT_FALSE(read(cut, tight));
    EXPECT_EQ(3u, tight.spends.size());
}

TEST_F(HostileDocuments, AShapeOfMorePointsThanAnOutlineNeedsIsRefused)
{
    for (const int32_t count : {ShapeFile::MaxPointCount, ShapeFile::MaxPointCount + 1, 200000}) {
        SCOPED_TRACE(count);
        Document document;
        auto* shape = static_cast<TextObject*>(document.objects.CreateText());
        const std::wstring path = WritePicture("zigzag.shp", ZigzagShape(count));
        ASSERT_TRUE(shape->SetShape(path.c_str(), "", "zigzag.shp"));
        shape->GetTextRecord().kind = static_cast<int32_t>(TextKind::Simple);
        Document reopened;
        std::string reason;
        const bool fits = count <= ShapeFile::MaxPointCount;
        EXPECT_EQ(fits, Load(Bytes(document, true), reopened, reason));
        EXPECT_EQ(fits ? "" : "a shape of the document is not a valid shape file", reason);
    }
}

} // namespace
