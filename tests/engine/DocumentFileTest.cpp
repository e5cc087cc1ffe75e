/*
 * Tests saving and loading of whole documents through real files in a folder made fresh for each
 * test. The usual path is to build a `Document` in memory, save it, load it into a second one,
 * save that again and compare the two files byte by byte. Other tests read or patch integers at
 * computed offsets, so they rest on the order of the pieces on disk: version, page, background
 * picture, object count, then the objects one after another. The last two tests make loads and
 * saves fail, and check both the reason given and that the open document or the previous file is
 * unchanged.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "CanvasPage.h"
#include "DocumentFile.h"
#include "DocumentFolder.h"
#include "GroupObject.h"
#include "ImageObject.h"
#include "MemorySource.h"
#include "ObjectList.h"
#include "TextFixtures.h"
#include "TextObject.h"

namespace {

// Sizes of the pieces on disk, spelled as numbers instead of `sizeof`, so that a record that
// changes size makes the size checks fail instead of shifting the expected offsets along with it.
constexpr size_t VersionBytes = 4;
constexpr size_t PageBytes = 866;
constexpr size_t ObjectBytes = 765;
constexpr size_t ImagePartBytes = 1044;
// Version, page record and a 4-byte object count of zero: 4 + 866 + 4 = 874 bytes. It is also the
// offset of the first object when the page has no embedded background.
constexpr size_t EmptyLogoBytes = VersionBytes + PageBytes + 4;

std::vector<uint8_t> FileBytes(const std::wstring& path)
{
    const std::string bytes = ReadFileBytes(path);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Replaces a file of the same name. Binary mode matters here, since text mode on Windows would
// turn each 0x0A byte into two bytes and shift all that follows.
bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Reads in the byte order of the machine. The caller must make sure that `at + 4` lies within the
// bytes, as nothing is checked here.
int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at)
{
    int32_t value = 0;
    // Copied instead of read through a cast pointer, because the fields need not be aligned: the
    // object count of an empty logo lies at 4 + 866 = 870, which is no multiple of four.
    std::memcpy(&value, bytes.data() + at, sizeof(value));
    return value;
}

void PutInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value)
{
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

// Where two files first differ; -1 for equal files.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // The form with four iterators stops at the end of the shorter file. When one file is the
    // beginning of the other, the answer is the shorter length: {1, 2} against {1, 2, 3} gives 2,
    // not -1.
    const auto differ = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return differ.first == a.end() && differ.second == b.end() ? -1L : static_cast<long>(differ.first - a.begin());
}

// Lists the names of the top level only; the children of a group are not visited.
std::vector<std::string> Names(const ObjectList& list)
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetAt(i)->Record().name);
    return names;
}

// A page and its objects, as the canvas holds them.
struct Document {
    CanvasPage page;
    ObjectList objects;
};

class DocumentFiles : public DocumentFolder {
protected:
    std::wstring PathOf(const std::string& name) const { return Widen(folder.PathOf(name)); }

    // Reports a failed save together with its reason, yet returns the result too, so that a test
    // can stop with `ASSERT_TRUE`. Tests that expect a failure call `SaveDocument` directly, since
    // this helper would count it as an error.
    bool Save(const Document& document, const std::string& name, bool embed)
    {
        std::string reason;
        const bool saved = SaveDocument(PathOf(name).c_str(), document.page, document.objects, embed, reason);
        EXPECT_TRUE(saved) << reason;
        return saved;
    }

    bool Load(Document& document, const std::string& name)
    {
        std::string reason;
        const bool loaded = LoadDocument(PathOf(name).c_str(), document.page, document.objects, reason);
        EXPECT_TRUE(loaded) << reason;
        return loaded;
    }

    // A picture object showing a picture of the objects library, as the
    // library side bar makes them, so that templates find it again.
    ImageObject* AddPicture(ObjectList& objects, const std::string& file, int side, COLORREF color)
    {
        // A null result stays null through the cast, which is why the checks below test the
        // pointer before each use.
        auto* image = static_cast<ImageObject*>(objects.CreateImage());
        const std::wstring path =
            WritePicture("Data\\Graphics\\Objects\\Test\\" + file, MakeSolidBmpFile(side, side, color));
        EXPECT_TRUE(image && image->LoadImage(path.c_str()));
        if (image) {
            // The category has to name the same folder as the path the picture was written to
            // above. Both names are copied with their terminating zero and have to fit the fixed
            // fields of the record.
            std::strcpy(image->GetImageRecord().categoryFolder, "Test");
            std::strcpy(image->GetImageRecord().fileName, file.c_str());
        }
        return image;
    }

    // A small document that uses every embedded piece: a background
    // picture, a picture object with effects and an image brush, and a group
    // holding a picture.
    void BuildRichDocument(Document& document)
    {
        // The order of creation is part of what this builds: the picture object gets index 0 and
        // the group index 1, and the tests fetch them by these numbers.
        PageRecord& page = document.page.Record();
        page.width = 40;
        page.height = 30;
        wchar_t background[PageRecord::PathLength] = {};
        const std::wstring picture = WritePicture("back.bmp", MakeSolidBmpFile(2, 2, RGB(0, 0, 255)));
        std::wcscpy(background, picture.c_str());
        page.SetBackgroundImagePath(background);
        page.useBackgroundImage = 1;
        page.stretchImage = 1;

        ImageObject* image = AddPicture(document.objects, "red.bmp", 2, RGB(255, 0, 0));
        // A failed `ASSERT_` returns from this helper only, not from the test that called it.
        // These macros also need a function returning void, so the document is filled through a
        // reference.
        ASSERT_NE(nullptr, image);
        image->Record().centerX = 10;
        image->Record().centerY = 10;
        ASSERT_NE(nullptr, image->Effects().CreateEffect(EffectId::Invert));
        ASSERT_NE(nullptr, image->Effects().CreateEffect(EffectId::GrayScale));
        // Kind and path go together: with both set, the brush brings a picture of its own, which a
        // logo stores right behind the object's record and ahead of its effects.
        image->Record().brush.kind = static_cast<int32_t>(BrushKind::Image);
        image->Record().brush.SetImagePath(WritePicture("brush.bmp", MakeSolidBmpFile(2, 2, RGB(0, 255, 0))).c_str());

        auto* group = static_cast<GroupObject*>(document.objects.CreateGroup());
        ASSERT_NE(nullptr, group);
        // Created in the group's own list, so the document still counts two objects at the top
        // level.
        ImageObject* child = AddPicture(group->Children(), "green.bmp", 3, RGB(0, 128, 0));
        ASSERT_NE(nullptr, child);
        // `hidden` is checked by value after reopening; `locked` is covered by the byte comparison
        // of the saved files.
        child->Record().hidden = 1;
        child->Record().locked = 1;
    }
};

TEST_F(DocumentFiles, EmptyLogoAndTemplateHaveTheirLayoutAndResaveIdentically)
{
    // With nothing to embed, both kinds of file must have the same 874 bytes in length, so one set
    // of checks serves both.
    for (const bool embed : {true, false}) {
        SCOPED_TRACE(embed ? "logo" : "template");
        Document document;
        ASSERT_TRUE(Save(document, "empty", embed));
        const std::vector<uint8_t> bytes = FileBytes(PathOf("empty"));
        ASSERT_EQ(EmptyLogoBytes, bytes.size());
        EXPECT_EQ(1, Int32At(bytes, 0));
        EXPECT_EQ(0, Int32At(bytes, VersionBytes + offsetof(PageRecord, embeddedImageSize)));
        // The object count, at offset 4 + 866 = 870.
        EXPECT_EQ(0, Int32At(bytes, VersionBytes + PageBytes));

        Document reopened;
        ASSERT_TRUE(Load(reopened, "empty"));
        // Saved under a second name from the reopened document, so a field that loading loses or
        // changes shows up as a difference.
        ASSERT_TRUE(Save(reopened, "again", embed));
        EXPECT_EQ(bytes, FileBytes(PathOf("again")));
    }
}

TEST_F(DocumentFiles, PictureLogoEmbedsThePictureAfterItsImageRecord)
{
    const std::string picture = MakeSolidBmpFile(5, 4, RGB(10, 20, 30));
    const std::wstring source = WritePicture("picture.bmp", picture);
    {
        // The first document ends with this block, so what follows can rely on the saved file
        // alone.
        Document document;
        auto* image = static_cast<ImageObject*>(document.objects.CreateImage());
        ASSERT_NE(nullptr, image);
        ASSERT_TRUE(image->LoadImage(source.c_str()));
        ASSERT_TRUE(Save(document, "one.vtl", true));
    }

    const std::vector<uint8_t> bytes = FileBytes(PathOf("one.vtl"));
    // The page has no background picture, so the first object starts right at 874.
    const size_t object = EmptyLogoBytes;
    // Behind the 765-byte object record come 4 bytes for the effects, zero when there are none.
    // The image part thus starts at 874 + 765 + 4 = 1643, and the picture at 1643 + 1044 = 2687.
    const size_t imagePart = object + ObjectBytes + 4;
    ASSERT_EQ(EmptyLogoBytes + ObjectBytes + 4 + ImagePartBytes + picture.size(), bytes.size());
    EXPECT_EQ(1, Int32At(bytes, VersionBytes + PageBytes));
    EXPECT_EQ(static_cast<int32_t>(ObjectType::Image), Int32At(bytes, object));
    // A brush without a picture adds no bytes between the object record and the effects; otherwise
    // the offsets used here would be wrong.
    EXPECT_EQ(0, Int32At(bytes, object + offsetof(ObjectRecord, brush) + offsetof(BrushRecord, embeddedImageSize)));
    EXPECT_EQ(0, Int32At(bytes, object + ObjectBytes));
    EXPECT_EQ(static_cast<int32_t>(picture.size()), Int32At(bytes, imagePart + offsetof(ImageRecord, embeddedImageSize)));
    EXPECT_EQ(0, bytes[imagePart]);  // the path is emptied
    // The picture is stored byte for byte as the file held it, and it ends the logo.
    EXPECT_EQ(std::string(bytes.end() - picture.size(), bytes.end()), picture);

    // The logo needs none of its pictures any more.
    ASSERT_TRUE(DeleteFileW(source.c_str()));
    Document reopened;
    ASSERT_TRUE(Load(reopened, "one.vtl"));
    // The source picture is deleted by now, so the second logo can get these bytes only from what
    // the first one embedded.
    ASSERT_TRUE(Save(reopened, "two.vtl", true));
    EXPECT_EQ(bytes, FileBytes(PathOf("two.vtl")));
}

TEST_F(DocumentFiles, RichLogoAndTemplateReopenAndSaveAgainByteIdentically)
{
    Document document;
    BuildRichDocument(document);
    ASSERT_TRUE(Save(document, "rich.vtl", true));
    ASSERT_TRUE(Save(document, "rich.vtt", false));
    const std::vector<uint8_t> logo = FileBytes(PathOf("rich.vtl"));
    const std::vector<uint8_t> templ = FileBytes(PathOf("rich.vtt"));
    // Both files come from the same document; the logo is larger by the pictures that the template
    // only refers to.
    EXPECT_GT(logo.size(), templ.size());

    for (const char* name : {"rich.vtl", "rich.vtt"}) {
        SCOPED_TRACE(name);
        const bool embed = std::string(name) == "rich.vtl";
        Document reopened;
        ASSERT_TRUE(Load(reopened, name));
        ASSERT_EQ(2, reopened.objects.GetCount());
        // The cast relies on the order in which `BuildRichDocument` creates its objects and is not
        // checked against the object's type.
        auto* group = static_cast<GroupObject*>(reopened.objects.GetAt(1));
        ASSERT_EQ(1, group->Children().GetCount());
        EXPECT_EQ(2, reopened.objects.GetAt(0)->Effects().GetCount());
        EXPECT_EQ(1, group->Children().GetAt(0)->Record().hidden);
        ASSERT_TRUE(Save(reopened, "resaved", embed));
        // Each kind is compared with its own first file, as `embed` repeats the choice that file
        // was saved with.
        EXPECT_EQ(embed ? logo : templ, FileBytes(PathOf("resaved")));
    }
}

TEST_F(DocumentFiles, TextObjectsReopenAndSaveAgainByteIdentically)
{
    Document document;
    auto* text = static_cast<TextObject*>(document.objects.CreateText());
    ASSERT_NE(nullptr, text);
    text->SetDefaultFont();
    ASSERT_TRUE(text->SetText(L"Logo"));
    // A second object behind the text shows that the reader stops exactly where the text's data
    // ends: one byte too many or too few would garble the picture's record.
    ASSERT_NE(nullptr, AddPicture(document.objects, "pic.bmp", 2, RGB(1, 2, 3)));
    // As the editor has it: shown once, which lays the text out.
    document.objects.PrepareAll();
    ASSERT_TRUE(Save(document, "text.vtl", true));

    Document reopened;
    ASSERT_TRUE(Load(reopened, "text.vtl"));
    ASSERT_EQ(2, reopened.objects.GetCount());
    EXPECT_EQ(ObjectType::Text, reopened.objects.GetAt(0)->GetType());
    ASSERT_TRUE(Save(reopened, "again.vtl", true));
    const std::vector<uint8_t> first = FileBytes(PathOf("text.vtl"));
    const std::vector<uint8_t> again = FileBytes(PathOf("again.vtl"));
    // The sizes must be compared first and must stop the test: `std::mismatch` with three
    // iterators reads as many bytes from the second file as the first one has.
    ASSERT_EQ(first.size(), again.size());
    const auto differ = std::mismatch(first.begin(), first.end(), again.begin());
    EXPECT_EQ(first.end(), differ.first) << "first difference at " << (differ.first - first.begin());
}

TEST_F(DocumentFiles, ShapesAndShortEffectRecordsReopenAndSaveAgainByteIdentically)
{
    Document document;
    auto* shape = static_cast<TextObject*>(document.objects.CreateText());
    ASSERT_NE(nullptr, shape);
    const std::wstring library = WritePicture("Data\\Graphics\\Shapes\\box.shp", RectangleShape(100.0f, 50.0f));
    ASSERT_TRUE(shape->SetShape(library.c_str(), "", "box.shp"));
    shape->GetTextRecord().kind = static_cast<int32_t>(TextKind::Simple);
    shape->GetTextRecord().SetParam(1, 40.0f);
    // Records shorter than their effects' parameters, as other writers make
    // them: a twirl without its word, a blur without its flag, one flip flag.
    for (const auto& effect : {std::make_pair(EffectId::Twirl, 8), std::make_pair(EffectId::Blur, 11),
                               std::make_pair(EffectId::Flip, 9)}) {
        EffectRecord* record = EffectRecord::Allocate(static_cast<int32_t>(effect.first), effect.second);
        ASSERT_NE(nullptr, record);
        // Zeroed, so that the payloads hold known bytes in the comparisons below.
        record->ZeroPayload();
        ASSERT_TRUE(shape->Effects().Append(record));
    }
    // As the editor has it: named as a shape and shown once, which lays it out.
    document.objects.AssignDefaultNames(0, 1, true);
    EXPECT_EQ(1, document.objects.PrepareAll());
    ASSERT_TRUE(Save(document, "shape.vtl", true));

    Document reopened;
    ASSERT_TRUE(Load(reopened, "shape.vtl"));
    auto* read = static_cast<TextObject*>(reopened.objects.GetAt(0));
    // The short records are kept in the list even though drawing skips them; dropping them would
    // change the file saved next.
    EXPECT_EQ(3, read->Effects().GetCount());
    // Drawn from the extracted file, the short records skipped.
    EXPECT_NE(library, std::wstring(read->GetTextRecord().shapePath));
    EXPECT_EQ(1, reopened.objects.PrepareAll());
    ASSERT_TRUE(Save(reopened, "again.vtl", true));
    // Saving twice from the same document shows that a save does not itself alter what the next
    // one writes.
    ASSERT_TRUE(Save(reopened, "third.vtl", true));
    // The saved record names the shape as it was made, never the temporary file.
    const std::vector<uint8_t> first = FileBytes(PathOf("shape.vtl"));
    EXPECT_EQ(-1L, FirstDifference(first, FileBytes(PathOf("again.vtl"))));
    EXPECT_EQ(-1L, FirstDifference(first, FileBytes(PathOf("third.vtl"))));

    // Copies (undo, the clipboard) save the same.
    Document copied;
    // Only the objects are copied. The page of `copied` keeps its defaults, which still matches
    // because the page of the first document was never changed.
    ASSERT_TRUE(copied.objects.CopyFrom(reopened.objects));
    ASSERT_TRUE(Save(copied, "copy.vtl", true));
    EXPECT_EQ(-1L, FirstDifference(first, FileBytes(PathOf("copy.vtl"))));
}

TEST_F(DocumentFiles, AnyVersionLoadsAndTopLevelObjectsAreRenamed)
{
    Document document;
    ASSERT_NE(nullptr, AddPicture(document.objects, "a.bmp", 2, RGB(1, 2, 3)));
    ASSERT_NE(nullptr, AddPicture(document.objects, "b.bmp", 2, RGB(4, 5, 6)));
    document.objects.GetAt(0)->Record().SetName("Image 4");
    document.objects.GetAt(1)->Record().SetName("Image 9");
    ASSERT_TRUE(Save(document, "named.vtl", true));
    std::vector<uint8_t> bytes = FileBytes(PathOf("named.vtl"));
    // Overwrites the version at the start of the file, which is saved as 1, and leaves all the
    // rest as it was.
    PutInt32(bytes, 0, 7);
    ASSERT_TRUE(WriteFileBytes(PathOf("seven.vtl"), bytes));

    Document reopened;
    ASSERT_TRUE(Load(reopened, "seven.vtl"));
    // The stored names "Image 4" and "Image 9" are replaced in list order, so the next picture
    // below becomes "Image 3" and not "Image 10".
    EXPECT_EQ((std::vector<std::string>{"Image 1", "Image 2"}), Names(reopened.objects));
    // The counters go on from the loaded names.
    ASSERT_NE(nullptr, reopened.objects.CreateImage());
    EXPECT_EQ("Image 3", Names(reopened.objects).back());
}

TEST_F(DocumentFiles, FailedOpenSaysWhyAndLeavesTheOpenDocumentAlone)
{
    Document good;
    BuildRichDocument(good);
    ASSERT_TRUE(Save(good, "good.vtl", true));
    const std::vector<uint8_t> bytes = FileBytes(PathOf("good.vtl"));
    // The first object follows the page, its picture and the object count.
    const int32_t backgroundBytes = Int32At(bytes, VersionBytes + offsetof(PageRecord, embeddedImageSize));
    // With a background of 70 bytes, for instance, this would be 4 + 866 + 70 + 4 = 944. The 4
    // bytes just before it are the object count, which `manyObjects` patches.
    const size_t objectAt = VersionBytes + PageBytes + static_cast<size_t>(backgroundBytes) + 4;

    std::vector<uint8_t> unknown = bytes;
    // An object record begins with its type, so this alone makes the first object unknown.
    PutInt32(unknown, objectAt, 9);
    std::vector<uint8_t> manyObjects = bytes;
    // A million records of 765 bytes would need some 765 MB, so the count can be refused from the
    // size of the file before anything is read or allocated for it.
    PutInt32(manyObjects, objectAt - 4, 1000000);
    std::vector<uint8_t> hugePicture = bytes;
    PutInt32(hugePicture, VersionBytes + offsetof(PageRecord, embeddedImageSize), 0x7FFFFFFF);
    std::vector<uint8_t> noPage = bytes;
    PutInt32(noPage, VersionBytes + offsetof(PageRecord, width), 0);
    // The first object's effects follow its record and its brush picture.
    const int32_t brushBytes = Int32At(bytes, objectAt + offsetof(ObjectRecord, brush) +
                                                   offsetof(BrushRecord, embeddedImageSize));
    const size_t effectsAt = objectAt + ObjectBytes + static_cast<size_t>(brushBytes);
    std::vector<uint8_t> badEffect = bytes;
    // Skips the 4-byte field ahead of the effects and the first 4 bytes of the first effect
    // record, so the second int32 of that record is changed.
    PutInt32(badEffect, effectsAt + 8, 4);

    // A template whose library picture is gone, a shape whose bytes are no
    // shape file, a template whose library shape is gone.
    Document withPicture;
    ASSERT_NE(nullptr, AddPicture(withPicture.objects, "gone.bmp", 2, RGB(1, 2, 3)));
    // Saved while the picture still exists and deleted afterwards, so that only the later load
    // misses it.
    ASSERT_TRUE(Save(withPicture, "gone.vtt", false));
    ASSERT_TRUE(DeleteFileA(folder.PathOf("Data\\Graphics\\Objects\\Test\\gone.bmp").c_str()));
    Document withShape;
    auto* shape = static_cast<TextObject*>(withShape.objects.CreateText());
    ASSERT_NE(nullptr, shape);
    const std::string shapeFile = RectangleShape(100.0f, 50.0f);
    const std::wstring shapePath = WritePicture("Data\\Graphics\\Shapes\\gone.shp", shapeFile);
    ASSERT_TRUE(shape->SetShape(shapePath.c_str(), "", "gone.shp"));
    ASSERT_TRUE(Save(withShape, "shape.vtl", true));
    std::vector<uint8_t> badShape = FileBytes(PathOf("shape.vtl"));
    // The shape's bytes are the last thing in the file, so its own offsets count from the file's
    // size less the shape's size.
    PutInt32(badShape, badShape.size() - shapeFile.size() + 8, 9);  // a point count of another length
    ASSERT_TRUE(Save(withShape, "shape.vtt", false));
    std::vector<uint8_t> goneShape = FileBytes(PathOf("shape.vtt"));
    // Without its embedded bytes the shape is looked for in the library.
    goneShape.resize(goneShape.size() - shapeFile.size());
    // With the shape cut off, the file ends in the 4-byte size of the embedded shape. Zero there
    // makes the shortened file consistent again, so the load fails for the missing library shape
    // and not for an early end.
    PutInt32(goneShape, goneShape.size() - 4, 0);
    ASSERT_TRUE(DeleteFileW(shapePath.c_str()));
    // Each case is a complete file with the exact reason expected. The picture case drops one
    // byte, which is enough because the group's picture ends the file; the page case keeps 100
    // bytes, well short of the 870 that version and page take.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "the file ends early"},
        {"cut in a picture", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1),
         "an embedded file runs past the end of the file"},
        {"cut in the page", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 100), "the file ends early"},
        {"unknown", unknown, "an object has the unknown type 9"},
        {"many", manyObjects, "an object count does not fit the file"},
        {"huge picture", hugePicture, "an embedded file runs past the end of the file"},
        {"no page size", noPage, "the page record is not valid"},
        {"bad effect", badEffect, "an effect record is not valid"},
        {"missing library picture", FileBytes(PathOf("gone.vtt")), "a picture of the objects library cannot be read"},
        {"bad shape", badShape, "a shape of the document is not a valid shape file"},
        {"missing library shape", goneShape, "a shape of the shapes library cannot be read"},
    };

    // One document serves all the cases, so anything a failed load leaves behind is seen at once
    // and also in the cases after it.
    Document open;
    ASSERT_NE(nullptr, AddPicture(open.objects, "open.bmp", 2, RGB(9, 9, 9)));
    // A width that none of the damaged files holds, so a page taken over from one of them would be
    // noticed.
    open.page.Record().width = 123;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileBytes(PathOf("bad.vtl"), c.bytes));
        std::string reason;
        EXPECT_FALSE(LoadDocument(PathOf("bad.vtl").c_str(), open.page, open.objects, reason));
        EXPECT_EQ(c.reason, reason);
        EXPECT_EQ(123, open.page.Record().width);
        EXPECT_EQ((std::vector<std::string>{"Image 1"}), Names(open.objects));
    }
    std::string reason;
    EXPECT_FALSE(LoadDocument(PathOf("missing.vtl").c_str(), open.page, open.objects, reason));
    EXPECT_EQ("the file cannot be read", reason);
}

TEST_F(DocumentFiles, FailedSaveLeavesThePreviousFileAndNoPartLeftOver)
{
    Document document;
    ImageObject* image = AddPicture(document.objects, "gone.bmp", 2, RGB(1, 1, 1));
    ASSERT_NE(nullptr, image);
    ASSERT_TRUE(Save(document, "kept.vtl", true));
    const std::vector<uint8_t> previous = FileBytes(PathOf("kept.vtl"));

    // The picture was written below `Data\Graphics\Objects\Test`, so no file of this name exists
    // directly in the folder and the save cannot read it.
    image->GetImageRecord().SetPath(PathOf("gone.bmp").c_str());
    std::string reason;
    EXPECT_FALSE(SaveDocument(PathOf("kept.vtl").c_str(), document.page, document.objects, true, reason));
    EXPECT_EQ("a picture of the document cannot be read", reason);
    EXPECT_EQ(previous, FileBytes(PathOf("kept.vtl")));

    // A target that cannot be replaced: a folder of that name.
    ASSERT_TRUE(folder.MakeFolder("taken.vtl"));
    // Saved without embedding, so that the unreadable picture does not end the save early and it
    // gets as far as replacing the target.
    EXPECT_FALSE(SaveDocument(PathOf("taken.vtl").c_str(), document.page, document.objects, false, reason));
    EXPECT_EQ("the file cannot be replaced; the previous file is unchanged", reason);
    EXPECT_FALSE(SaveDocument(PathOf("no folder\\x.vtl").c_str(), document.page, document.objects, false, reason));
    EXPECT_EQ("no new file can be made in the document's folder", reason);

    // Looks for leftovers of the new file that a save writes beside its target. `FindFirstFileW`
    // gives `INVALID_HANDLE_VALUE` when nothing matches, which is the result wanted here; a handle
    // is closed only if there is one.
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(PathOf("VTL*.tmp").c_str(), &found);
    EXPECT_EQ(INVALID_HANDLE_VALUE, search);
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

} // namespace
