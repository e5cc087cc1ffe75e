/*
 * Takes ImageObject from a picture file on disk through scaling, rendering, saving and reading
 * back. Most tests write a small picture into the fixture's folder, point an object's image record
 * at it, and then either prepare the object and look at pixels or write it to bytes and read those
 * into a second object. The byte tests rely on one layout: an ObjectRecord, a four-byte integer,
 * an ImageRecord and, when embedding, the picture file's bytes. Malformed input is made by
 * changing a written object in a chosen place, and the read must then return false.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "DocumentFolder.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "MemorySource.h"
#include "PictureFiles.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
// The same colours are needed in two layouts. COLORREF keeps red in its low byte, so Red is
// 0x000000FF, while GDI+ pixels keep red in bits 16 to 23 and alpha in the top byte.
constexpr uint32_t RedArgb = 0xFFFF0000u;
constexpr uint32_t BlueArgb = 0xFF0000FFu;

uint32_t ArgbAt(Gdiplus::Bitmap& bitmap, int x, int y)
{
    Gdiplus::Color color;
    EXPECT_EQ(Gdiplus::Ok, bitmap.GetPixel(x, y, &color));
    return color.GetValue();
}

std::wstring PathOf(const ImageObject& object)
{
    wchar_t path[ImageRecord::PathLength];
    object.GetImageRecord().GetPath(path);
    return path;
}

std::vector<uint8_t> WriteObject(const GraphicObject& object, bool embed)
{
    return WrittenBytes([&](ByteSink& sink) { return object.Write(sink, embed); });
}

bool ReadObject(GraphicObject& object, const std::vector<uint8_t>& bytes)
{
    MemorySource source(bytes.data(), bytes.size());
    return object.Read(source);
}

// Where the image record starts in a written object. Tests add offsetof to it to overwrite a
// single field, so it must follow any change to what is written before that record.
constexpr size_t ImagePartAt = sizeof(ObjectRecord) + sizeof(int32_t);

ImageRecord ImagePartOf(const std::vector<uint8_t>& bytes)
{
    ImageRecord part;
    // Copied rather than cast, because the position in the byte vector need not be aligned for the
    // record. The caller must pass at least ImagePartAt plus the record's size in bytes.
    std::memcpy(&part, bytes.data() + ImagePartAt, sizeof(part));
    return part;
}

void SetNames(ImageRecord& record, const char* category, const char* file)
{
    // strncpy fills the rest of the range with zeros, so a shorter name leaves nothing of the old
    // one. The array's last byte is never written here and has to be zero already to end a name of
    // full length.
    std::strncpy(record.categoryFolder, category, ImageRecord::NameLength - 1);
    std::strncpy(record.fileName, file, ImageRecord::NameLength - 1);
}

using ImageObjectFiles = DocumentFolder;

} // namespace

TEST(ImageObject, InterpolationImprovesAsThePictureShrinks)
{
    // The values 0.5, 0.25 and 0.125 are exact in binary, so they test the limits themselves: each
    // still gets the mode of the larger scales, and 0.49, 0.2 and 0.1 get the next one.
    const struct {
        float scale;
        Gdiplus::InterpolationMode mode;
    } cases[] = {
        {2.0f, Gdiplus::InterpolationModeBilinear},
        {1.0f, Gdiplus::InterpolationModeBilinear},
        {0.5f, Gdiplus::InterpolationModeBilinear},
        {0.49f, Gdiplus::InterpolationModeBicubic},
        {0.25f, Gdiplus::InterpolationModeBicubic},
        {0.2f, Gdiplus::InterpolationModeHighQualityBilinear},
        {0.125f, Gdiplus::InterpolationModeHighQualityBilinear},
        {0.1f, Gdiplus::InterpolationModeHighQualityBicubic},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mode, PictureObject::InterpolationForScale(c.scale)) << c.scale;
}

TEST(ImageObject, NewObjectIsAWhiteFilledPictureWithoutFile)
{
    ImageObject object;
    EXPECT_EQ(ObjectType::Image, object.GetType());
    EXPECT_EQ(0xFFFFFFFFu, object.Record().brush.color1);
    EXPECT_EQ(0xFFFFFFFFu, object.Record().brush.color2);
    EXPECT_EQ(L"", PathOf(object));
    EXPECT_EQ(nullptr, object.GetImage());
    EXPECT_TRUE(object.NeedsPrepare());
}

TEST_F(ImageObjectFiles, RendersThePictureAtItsScale)
{
    const std::wstring path =
        WritePicture("halves.bmp", MakeBmpFile(20, 10, [](int x, int) { return x < 10 ? Red : Blue; }));
    ImageObject object;
    ASSERT_TRUE(object.LoadImage(path.c_str()));
    EXPECT_EQ(path, PathOf(object));
    object.Record().scaleX = 2.0f;
    object.Record().scaleY = 0.5f;
    object.Record().centerX = 50.0f;
    object.Record().centerY = 50.0f;
    ASSERT_TRUE(object.Prepare());
    // 20 x 10 pixels at scales 2 and 0.5 give 40 x 5. The frame is one pixel larger each way, 41 x
    // 6.
    EXPECT_EQ(40.0f, object.GetContentRect().Width);
    EXPECT_EQ(5.0f, object.GetContentRect().Height);
    EXPECT_EQ(41, object.GetFrameRect().Width);
    EXPECT_EQ(6, object.GetFrameRect().Height);
    object.ClearDirtyFlags();

    Gdiplus::Bitmap page(100, 100, PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(&page);
    ASSERT_TRUE(object.Draw(graphics));
    // The frame's top-left corner lands at the centre minus half its size.
    EXPECT_EQ(RedArgb, ArgbAt(page, 31, 49));
    EXPECT_EQ(RedArgb, ArgbAt(page, 45, 49));
    EXPECT_EQ(BlueArgb, ArgbAt(page, 55, 49));
    EXPECT_EQ(BlueArgb, ArgbAt(page, 68, 49));
    // Alpha 0 shows that the page stays untouched around the picture. The frame is 6 high and
    // centred on 50, so it covers rows 47 to 52, and rows 45 and 54 lie outside it.
    EXPECT_EQ(0u, ArgbAt(page, 29, 49) >> 24);
    EXPECT_EQ(0u, ArgbAt(page, 50, 45) >> 24);
    EXPECT_EQ(0u, ArgbAt(page, 50, 54) >> 24);
}

TEST_F(ImageObjectFiles, ScalesThatMakeNoBitmapFailToRender)
{
    const std::wstring path = WritePicture("red.bmp", MakeSolidBmpFile(4, 4, Red));
    // A 4-pixel picture would become -2, -4 or 24000 pixels wide, or have no finite width. NaN
    // compares false with every limit, so a plain "too large" test would let it pass.
    for (float scale : {-0.5f, -1.0f, 6000.0f, std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(scale);
        ImageObject object;
        ASSERT_TRUE(object.LoadImage(path.c_str()));
        object.Record().scaleX = scale;
        EXPECT_FALSE(object.Prepare());
    }
}

TEST_F(ImageObjectFiles, SolidFillColoursThePicture)
{
    const std::wstring path = WritePicture("white.bmp", MakeSolidBmpFile(4, 4, RGB(255, 255, 255)));
    ImageObject object;
    // The path is set without LoadImage, so Prepare has to load the picture itself. White is the
    // neutral base for tinting: the result is the fill colour exactly.
    object.GetImageRecord().SetPath(path.c_str());
    object.Record().brush.kind = static_cast<int32_t>(BrushKind::Solid);
    object.Record().brush.color1 = 0xFF00FF00u;
    ASSERT_TRUE(object.Prepare());
    EXPECT_EQ(0xFF00FF00u, ArgbAt(*object.GetBaseBitmap(), 1, 1));
}

TEST_F(ImageObjectFiles, LogoEmbedsThePictureAndReadsItIntoATemporaryFile)
{
    const std::string picture = MakeSolidBmpFile(3, 2, Blue);
    const std::wstring path = WritePicture("blue.bmp", picture);
    ImageObject object;
    ASSERT_TRUE(object.LoadImage(path.c_str()));
    SetNames(object.GetImageRecord(), "Animals", "blue.bmp");

    const std::vector<uint8_t> logo = WriteObject(object, true);
    ASSERT_EQ(sizeof(ObjectRecord) + 4 + sizeof(ImageRecord) + picture.size(), logo.size());
    const ImageRecord part = ImagePartOf(logo);
    // The path is blanked in the written record alone; the object still has its own afterwards.
    EXPECT_EQ(0, part.path[0]);
    EXPECT_EQ(static_cast<int32_t>(picture.size()), part.embeddedImageSize);
    EXPECT_STREQ("Animals", part.categoryFolder);
    EXPECT_EQ(picture, std::string(logo.end() - static_cast<std::ptrdiff_t>(picture.size()), logo.end()));
    EXPECT_EQ(path, PathOf(object));

    ImageObject reread;
    ASSERT_TRUE(ReadObject(reread, logo));
    const std::wstring copy = PathOf(reread);
    EXPECT_NE(path, copy);
    EXPECT_EQ(picture, ReadFileBytes(copy));
    // The reread object has another path, yet writes identical bytes, because an embedded save
    // carries the picture and not its location.
    EXPECT_EQ(logo, WriteObject(reread, true));
    ASSERT_TRUE(reread.Prepare());
    EXPECT_EQ(3, reread.GetFrameRect().Width - 1);
}

TEST_F(ImageObjectFiles, TemplateFindsThePictureInTheObjectsLibrary)
{
    const std::string picture = MakeSolidBmpFile(2, 2, Red);
    const std::wstring library = WritePicture("Data\\Graphics\\Objects\\Animals\\cat.bmp", picture);
    ImageObject object;
    // The stored path points elsewhere, so the reread object can get the library path only from
    // its category folder and file name.
    object.GetImageRecord().SetPath(L"C:\\elsewhere\\cat.bmp");
    SetNames(object.GetImageRecord(), "Animals", "cat.bmp");

    const std::vector<uint8_t> saved = WriteObject(object, false);
    ASSERT_EQ(sizeof(ObjectRecord) + 4 + sizeof(ImageRecord), saved.size());
    EXPECT_EQ(0, ImagePartOf(saved).embeddedImageSize);

    ImageObject reread;
    ASSERT_TRUE(ReadObject(reread, saved));
    EXPECT_EQ(library, PathOf(reread));

    // No dog.bmp was put into the library, and a picture that cannot be found fails the whole
    // read.
    SetNames(object.GetImageRecord(), "Animals", "dog.bmp");
    ImageObject missing;
    EXPECT_FALSE(ReadObject(missing, WriteObject(object, false)));
}

TEST_F(ImageObjectFiles, TemplateNamesThatLeaveTheLibraryFailTheRead)
{
    // Files that a hostile document would like to have read and embedded.
    WritePicture("secret.bmp", MakeSolidBmpFile(2, 2, Red));
    WritePicture("Data\\Graphics\\secret.bmp", MakeSolidBmpFile(2, 2, Red));
    const std::string secret = folder.PathOf("secret.bmp");
    // The names are relative to Data\Graphics\Objects. There ".." with "secret.bmp" reaches the
    // copy in Data\Graphics, and four steps up from Animals reach the one in the top folder. Both
    // files exist, so these reads must fail because of the names and not for want of a file.
    const struct {
        const char* category;
        std::string file;
    } cases[] = {
        {"..", "secret.bmp"},
        {"Animals", "..\\..\\..\\..\\secret.bmp"},
        {"..\\..", "secret.bmp"},
        {"Animals", secret},
        {"Animals", secret.substr(2)},  // "\\..." from the drive's root
        {"\\\\server\\share", "secret.bmp"},
        {"Animals", "../../../../secret.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " | " + c.file);
        ImageObject object;
        SetNames(object.GetImageRecord(), c.category, c.file.c_str());
        ImageObject reread;
        EXPECT_FALSE(ReadObject(reread, WriteObject(object, false)));
    }
}

TEST_F(ImageObjectFiles, PictureSizesThatTheInputCannotHoldFailTheRead)
{
    ImageObject object;
    SetNames(object.GetImageRecord(), "Animals", "cat.bmp");
    const std::vector<uint8_t> base = WriteObject(object, false);
    // Nothing follows the image record in this save, so even a size of 1 asks for more than is
    // left. INT32_MAX must be refused in the same way as the negative sizes.
    for (int32_t size : {-1, -100000, 1, 5000, INT32_MAX}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> bytes = base;
        std::memcpy(&bytes[ImagePartAt + offsetof(ImageRecord, embeddedImageSize)], &size, sizeof(size));
        ImageObject reread;
        EXPECT_FALSE(ReadObject(reread, bytes));
    }
    const std::vector<uint8_t> cut(base.begin(), base.end() - 1);
    ImageObject reread;
    EXPECT_FALSE(ReadObject(reread, cut));
}

TEST_F(ImageObjectFiles, NamesReadFromAFileEndInsideTheirArrays)
{
    const std::string picture = MakeSolidBmpFile(2, 2, Red);
    ImageObject object;
    object.GetImageRecord().SetPath(WritePicture("red.bmp", picture).c_str());
    std::vector<uint8_t> bytes = WriteObject(object, true);
    // All NameLength bytes are filled, which leaves no terminating zero. The read has to put one
    // in the last place, so NameLength - 1 characters remain.
    std::memset(&bytes[ImagePartAt + offsetof(ImageRecord, categoryFolder)], 'C', ImageRecord::NameLength);
    std::memset(&bytes[ImagePartAt + offsetof(ImageRecord, fileName)], 'F', ImageRecord::NameLength);
    ImageObject reread;
    ASSERT_TRUE(ReadObject(reread, bytes));
    EXPECT_EQ(std::string(ImageRecord::NameLength - 1, 'C'), reread.GetImageRecord().categoryFolder);
    EXPECT_EQ(std::string(ImageRecord::NameLength - 1, 'F'), reread.GetImageRecord().fileName);
}

TEST_F(ImageObjectFiles, CloneCopiesTheRecordsButNotThePicture)
{
    const std::wstring path = WritePicture("red.bmp", MakeSolidBmpFile(2, 2, Red));
    ImageObject object;
    ASSERT_TRUE(object.LoadImage(path.c_str()));
    object.Record().SetName("Image 7");
    SetNames(object.GetImageRecord(), "Animals", "red.bmp");
    std::unique_ptr<GraphicObject> clone = object.Clone();
    ASSERT_NE(nullptr, clone);
    auto& copy = static_cast<ImageObject&>(*clone);
    EXPECT_STREQ("Image 7", copy.Record().name);
    // Compares the whole record, including the bytes behind the end of each name.
    EXPECT_EQ(0, std::memcmp(&object.GetImageRecord(), &copy.GetImageRecord(), sizeof(ImageRecord)));
    // The clone starts without a loaded picture and gets its own from the copied path when it is
    // prepared.
    EXPECT_EQ(nullptr, copy.GetImage());
    ASSERT_TRUE(copy.Prepare());

    // Assign must refuse an object of another type, since a group has no image record to copy.
    GroupObject group;
    EXPECT_FALSE(copy.Assign(group));
}
