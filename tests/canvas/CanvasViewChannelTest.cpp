/*
 * Sends requests to a canvas window through its command channel and checks the answers, the
 * document, the files written and the announcements that come back. A request takes its arguments
 * from globals such as canvasSettings, newObjectText, documentPath and libraryItemPath, so a test
 * fills those first and then calls Send. The fixture points canvasView at the suite's window and
 * starts from a new 1200 x 1200 page made from the default settings, in place of the base class's
 * 400 x 300 one. Pictures, shapes and documents are real files in a temporary folder that belongs
 * to the test.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstring>
#include <string>
#include <vector>

#include "CanvasSuite.h"
#include "CanvasView.h"
#include "DataFolders.h"
#include "DocumentFile.h"
#include "ImageObject.h"
#include "ProgramFolderOverride.h"
#include "TempFiles.h"
#include "TempFolder.h"
#include "TextObject.h"

namespace {

// A whole list, so that comparing it with shown demands exactly one message box with this text.
const std::vector<std::string> CannotLoad{"Can not load file."};

// Requests through the channel, as the shell sends them, to a new document.
class CanvasChannelRequests : public CanvasSuite<> {
protected:
    void SetUp() override
    {
        // The base class sets canvasView to null and empties the new object's text, so it has to
        // run before both are set below.
        CanvasSuite::SetUp();
        ASSERT_TRUE(folder.IsReady());
        SetTempFileFolder(Widen(folder.Path()).c_str());
        canvasView = view;
        SetNewText("Logo");
        // Replaces the base class's page by one made from canvasSettings. Any announcement this
        // causes is dropped on the next line, so a test sees just its own.
        ASSERT_EQ(Send(CanvasCommand::NewDocument), 1);
        sideBar->received.clear();
    }
    void TearDown() override
    {
        // The base class still pumps messages to the window, so the temporary folder stays in
        // force until that is done.
        CanvasSuite::TearDown();
        SetTempFileFolder(nullptr);
    }

    static int32_t Send(CanvasCommand code, LPARAM value = 0) { return SendCanvasCommand(code, value); }
    // Goes around Send, so that a test can use codes and ids that have no CanvasCommand.
    static LRESULT SendRaw(WPARAM wParam) { return SendMessageA(view->hwnd, WM_COMMAND, wParam, 0); }
    // A longer text is cut to the buffer, with room kept for the ending null.
    static void SetNewText(const char* text) { lstrcpynA(newObjectText, text, sizeof(newObjectText)); }
    static void SetDocumentPath(const std::string& path) { lstrcpynA(documentPath, path.c_str(), MAX_PATH); }

    // A width x height picture file; its size in bytes into size.
    std::string MakePicture(const std::string& relative, int width, int height)
    {
        Gdiplus::Bitmap bitmap(width, height, PixelFormat32bppARGB);
        Gdiplus::Graphics(&bitmap).Clear(Gdiplus::Color(255, 40, 90, 200));
        const std::string path = folder.PathOf(relative);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(SavePng(bitmap, Widen(path).c_str()));
        return path;
    }
    int32_t InsertPicture(const std::string& path, const char* category = "")
    {
        // The request has no arguments of its own for these: the picture's path and its library
        // folder travel in two globals, which keep their values for later requests.
        lstrcpynA(libraryItemPath, path.c_str(), MAX_PATH);
        lstrcpynA(libraryItemFolder, category, MAX_PATH);
        return Send(CanvasCommand::InsertImage);
    }
    // New objects go to the end of the list, so this is the one inserted last. The list must not
    // be empty, or the index would be -1.
    GraphicObject* Last() const { return view->objects.GetAt(view->objects.GetCount() - 1); }

    // Lives as long as the test object, and so past TearDown, which withdraws the temporary-file
    // setting first.
    TempFolder folder;
};

TEST_F(CanvasChannelRequests, WithoutACanvasTheAnswerIsZero)
{
    // The answer 0 is also what a refused request gives, so a caller cannot tell a missing canvas
    // from a refusal by it.
    canvasView = nullptr;
    EXPECT_EQ(Send(CanvasCommand::QueryModified), 0);
    EXPECT_EQ(Send(CanvasCommand::NewDocument), 0);
}

TEST_F(CanvasChannelRequests, UnknownAndOutgoingCodesAnswerOneAndChangeNothing)
{
    ASSERT_EQ(InsertPicture(MakePicture("dot.png", 20, 10)), 1);
    ASSERT_EQ(Send(CanvasCommand::SaveDocument), 0) << "no path yet";
    const std::vector<uint8_t> before = DocumentBytes();
    const int32_t undoCount = view->undo.GetCount();
    sideBar->received.clear();
    // The code sits in the high word beside CanvasChannelId; 0xFFFF is the largest value that fits
    // there.
    for (const WORD code : {0, 11, 15, 16, 17, 19, 40, 0xFFFF}) {
        EXPECT_EQ(SendRaw(MAKEWPARAM(CanvasChannelId, code)), 1) << code;
        EXPECT_EQ(DocumentBytes(), before) << code;
    }
    // Not the channel, and not a context menu command.
    for (const WORD id : {1006, 1013, 1100, 6887})
        EXPECT_EQ(SendRaw(MAKEWPARAM(id, 0)), 1) << id;
    // Of the ids tried above, 1006 and 1013 lie just outside the context menu's commands, which
    // run from 1007 to 1012.
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_EQ(view->undo.GetCount(), undoCount);
    // The picture was selected when it was inserted, so the ignored requests have not touched the
    // selection either.
    EXPECT_EQ(Last()->Record().selected, 1);
    EXPECT_TRUE(sideBar->received.empty());
    EXPECT_TRUE(shown.empty());

    // The context menu's commands are the edit commands'.
    view->objects.SetAllSelected(false);
    EXPECT_EQ(SendRaw(MAKEWPARAM(static_cast<WORD>(CommandId::Copy), 0)), view->ExecuteCommand(CommandId::Copy));
}

TEST_F(CanvasChannelRequests, CanvasSettingsSetAndClearTheModifiedState)
{
    EXPECT_EQ(Send(CanvasCommand::QueryModified), 0) << "a new document";
    EXPECT_EQ(view->page.Record().width, 1200);

    canvasSettings.unit = 3;
    canvasSettings.width = 210.0;
    canvasSettings.height = 297.0;
    canvasSettings.background = 2;
    canvasSettings.color = RGB(255, 0, 0);
    EXPECT_EQ(Send(CanvasCommand::ApplyCanvasSettings), 1);
    // The expected size fits 210 x 297 millimetres at 300 dots per inch with the fraction dropped:
    // 210 / 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9, which gives 3507 and not 3508.
    EXPECT_EQ(view->page.Record().width, 2480);
    EXPECT_EQ(view->page.Record().height, 3507);
    // The settings hold a COLORREF, with red in the lowest byte (0x000000FF). The page holds
    // alpha, red, green and blue from the top byte down, so red moves up and full alpha is added.
    EXPECT_EQ(view->page.Record().backgroundColor, 0xFFFF0000u);
    EXPECT_FALSE(view->undo.CanUndo());
    EXPECT_EQ(Send(CanvasCommand::QueryModified), 1) << "settings are a change without an undo step";
    EXPECT_EQ(sideBar->received.back(),
              std::make_pair(static_cast<int32_t>(CanvasCommand::SelectionChanged),
                             static_cast<int32_t>(SelectionKind::Canvas)));

    canvasSettings = CanvasSettings::Defaults();
    // A zoom that fitting this page would not give, so it shows whether a request touches the
    // view.
    view->zoom = 2.0f;
    EXPECT_EQ(Send(CanvasCommand::InitCanvas), 1);
    EXPECT_EQ(view->page.Record().width, 1200);
    EXPECT_EQ(Send(CanvasCommand::QueryModified), 0);
    EXPECT_EQ(view->zoom, 2.0f) << "initialising keeps the view";

    EXPECT_EQ(Send(CanvasCommand::ApplyCanvasSettings), 1);
    // The client is 400 x 300 and the page 1200 x 1200, so the height is the tighter side: 300 /
    // 1200 = 0.25 is less than 400 / 1200, and 0.25 * 0.97 = 0.2425.
    EXPECT_FLOAT_EQ(view->zoom, 300.0f / 1200.0f * 0.97f) << "applying fits the page";
    // Applying the settings made the document modified again, so the 0 that follows comes from the
    // new document.
    EXPECT_EQ(Send(CanvasCommand::NewDocument), 1);
    EXPECT_EQ(Send(CanvasCommand::QueryModified), 0);
}

TEST_F(CanvasChannelRequests, SettingsThatMakeNoPageAreRefused)
{
    SetNewText("Kept");
    // The text gives the document content and makes it modified, so the checks below can tell a
    // refusal from a request that replaced the page or cleared the state.
    ASSERT_EQ(Send(CanvasCommand::InsertSimpleText), 1);
    const std::vector<uint8_t> before = DocumentBytes();
    struct Case {
        const char* what;
        void (*spoil)(CanvasSettings&);
    };
    // Each entry spoils the default settings in one respect. Two set a second field with it: the
    // resolution of 0 goes with unit 1, and the spacing of 0 with a visible grid.
    const Case cases[] = {
        {"zero width", [](CanvasSettings& s) { s.width = 0.0; }},
        {"too large", [](CanvasSettings& s) { s.height = 25000.0; }},
        {"no resolution", [](CanvasSettings& s) {
             s.unit = 1;
             s.resolution = 0.0;
         }},
        {"unknown unit", [](CanvasSettings& s) { s.unit = 9; }},
        {"unknown background", [](CanvasSettings& s) { s.background = 12; }},
        {"grid without spacing", [](CanvasSettings& s) {
             s.showGrid = 1;
             s.gridSize = 0;
         }},
    };
    for (const Case& c : cases) {
        // Starts again from the defaults, otherwise what the case before spoiled would still be
        // there and could cause the refusal.
        canvasSettings = CanvasSettings::Defaults();
        c.spoil(canvasSettings);
        // These three requests build a page from canvasSettings, so each has to check the settings
        // before it touches the document.
        for (const CanvasCommand code :
             {CanvasCommand::ApplyCanvasSettings, CanvasCommand::InitCanvas, CanvasCommand::NewDocument})
            EXPECT_EQ(Send(code), 0) << c.what << " " << static_cast<int>(code);
        EXPECT_EQ(DocumentBytes(), before) << c.what;
        EXPECT_EQ(Send(CanvasCommand::QueryModified), 1) << c.what;
    }
}

TEST_F(CanvasChannelRequests, APictureTakesAThirdOfThePageAndIsOneUndoStep)
{
    const std::vector<uint8_t> before = DocumentBytes();
    ASSERT_EQ(InsertPicture(MakePicture("wide.png", 1000, 500)), 1);
    ASSERT_EQ(view->objects.GetCount(), 1);
    const GraphicObject& image = *Last();
    EXPECT_EQ(image.GetType(), ObjectType::Image);
    // The wide side is brought to 0.33 of the page: 1200 * 0.33 = 396, and 396 / 1000 = 0.396. The
    // same factor on both axes keeps the 2:1 shape, so the picture covers 396 x 198.
    EXPECT_FLOAT_EQ(image.Record().scaleX, 0.396f);
    EXPECT_FLOAT_EQ(image.Record().scaleY, 0.396f);
    EXPECT_STREQ(image.Record().name, "Image 1");
    EXPECT_EQ(image.Record().selected, 1);
    EXPECT_EQ(image.Record().shadowOn, 0);
    EXPECT_EQ(image.Record().shadowColor, 0x80000000u);
    EXPECT_FLOAT_EQ(image.Record().shadowRadius, 5.5f);
    // Inside the page wherever the mouse is.
    EXPECT_GE(image.GetX() - 198.0f, 0.0f);
    EXPECT_LE(image.GetX() + 198.0f, 1200.0f);
    // 198 and 99 are half of the drawn 396 x 198, measured from the centre.
    EXPECT_GE(image.GetY() - 99.0f, 0.0f);
    EXPECT_LE(image.GetY() + 99.0f, 1200.0f);
    EXPECT_EQ(Send(CanvasCommand::QueryModified), 1);
    EXPECT_EQ(sideBar->received.back(),
              std::make_pair(static_cast<int32_t>(CanvasCommand::ObjectInserted),
                             static_cast<int32_t>(SelectionKind::Image)));

    // The third of the page is an upper limit: 30 x 20 is far below it and stays at scale 1
    // instead of being enlarged.
    ASSERT_EQ(InsertPicture(MakePicture("small.png", 30, 20)), 1);
    EXPECT_STREQ(Last()->Record().name, "Image 2");
    EXPECT_FLOAT_EQ(Last()->Record().scaleX, 1.0f);
    EXPECT_EQ(view->objects.GetAt(0)->Record().selected, 0) << "the new object alone is selected";

    // The history is called directly with the list and a local angle, once for each inserted
    // picture. Getting the first bytes back means that neither picture leaves a trace in the
    // document.
    float angle = 0.0f;
    ASSERT_TRUE(view->undo.Undo(view->objects, angle));
    ASSERT_TRUE(view->undo.Undo(view->objects, angle));
    EXPECT_EQ(DocumentBytes(), before);
}

TEST_F(CanvasChannelRequests, AFileThatCannotBeLoadedInsertsNothing)
{
    ASSERT_TRUE(folder.WriteBytes("bad.shp", "not a shape at all"));
    ASSERT_TRUE(folder.WriteBytes("bad.png", "not a picture"));
    struct Case {
        CanvasCommand code;
        const char* file;
    };
    const Case cases[] = {
        {CanvasCommand::InsertImage, "missing.png"},
        {CanvasCommand::InsertImage, "bad.png"},
        {CanvasCommand::InsertShape, "missing.shp"},
        {CanvasCommand::InsertShape, "bad.shp"},
    };
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    for (const Case& c : cases) {
        shown.clear();
        // A known cursor before each request, so that a wait cursor left behind by a failed load
        // would show.
        SetCursor(arrow);
        lstrcpynA(libraryItemPath, folder.PathOf(c.file).c_str(), MAX_PATH);
        EXPECT_EQ(Send(c.code), 0) << c.file;
        EXPECT_EQ(shown, CannotLoad) << c.file;
        EXPECT_EQ(view->objects.GetCount(), 0) << c.file;
        EXPECT_FALSE(view->undo.CanUndo()) << c.file;
        EXPECT_EQ(GetCursor(), arrow) << "the wait cursor ends with " << c.file;
        // The window is shared by the suite, so a paintSuppressed left above 0 by a failed load
        // would be carried on to later requests.
        EXPECT_EQ(view->paintSuppressed, 0);
    }
}

TEST_F(CanvasChannelRequests, ATextWithoutOutlineInsertsNothing)
{
    // Spaces are characters but have no outline to draw, so they are refused like an empty text,
    // with the message used for files.
    for (const char* text : {"", "    "}) {
        shown.clear();
        SetNewText(text);
        EXPECT_EQ(Send(CanvasCommand::InsertSimpleText), 0) << '"' << text << '"';
        EXPECT_EQ(shown, CannotLoad);
        EXPECT_EQ(view->objects.GetCount(), 0);
        EXPECT_EQ(view->paintSuppressed, 0);
    }
}

TEST_F(CanvasChannelRequests, EveryTextKindFitsThePage)
{
    struct Case {
        CanvasCommand code;
        TextKind kind;
        SelectionKind announced;
        const char* name;
    };
    const Case cases[] = {
        {CanvasCommand::InsertSimpleText, TextKind::Simple, SelectionKind::SimpleText, "Simple text 1"},
        {CanvasCommand::InsertProjectiveText, TextKind::Projective, SelectionKind::ProjectiveText,
         "Projective text 1"},
        {CanvasCommand::InsertCircularText, TextKind::Circular, SelectionKind::CircularText, "Circular text 1"},
        {CanvasCommand::InsertConcaveText, TextKind::Concave, SelectionKind::ConcaveText, "Concave text 1"},
        {CanvasCommand::InsertWaveText, TextKind::Wave, SelectionKind::WaveText, "Wavy text 1"},
    };
    // Far wider than the page at a tenth of its height.
    SetNewText("A logo text that runs much wider than its page");
    for (const Case& c : cases) {
        ASSERT_EQ(Send(c.code), 1) << c.name;
        const auto& text = static_cast<const TextObject&>(*Last());
        EXPECT_EQ(text.GetType(), ObjectType::Text);
        EXPECT_EQ(text.GetTextRecord().GetKind(), c.kind) << c.name;
        EXPECT_FALSE(text.IsShape());
        EXPECT_STREQ(text.GetTextRecord().text, L"A logo text that runs much wider than its page");
        // The document is not reset between the kinds, yet each name ends in 1, so each kind is
        // numbered on its own.
        EXPECT_STREQ(text.Record().name, c.name);
        // The lower limit rules out a text shrunk far more than the page asks for.
        EXPECT_GT(text.GetFinalBounds().Width(), 300.0f) << c.name;
        EXPECT_LE(text.GetFinalBounds().Width(), 1200.0f) << c.name;
        const float halfWidth = text.GetContentRect().Width / 2.0f;
        EXPECT_GE(text.GetX() - halfWidth, 0.0f) << c.name;
        // The small excess allows for rounding in the sum of centre and half width.
        EXPECT_LE(text.GetX() + halfWidth, 1200.001f) << c.name;
        EXPECT_FALSE(text.NeedsPrepare()) << c.name;
        EXPECT_EQ(sideBar->received.back(),
                  std::make_pair(static_cast<int32_t>(CanvasCommand::ObjectInserted),
                                 static_cast<int32_t>(c.announced)))
            << c.name;
    }
    EXPECT_EQ(view->undo.GetCount(), 5);
    EXPECT_EQ(view->paintSuppressed, 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(CanvasChannelRequests, AShapeIsSizedToATenthOfThePageHeight)
{
    ASSERT_TRUE(folder.WriteBytes("box.shp", RectangleShape(100.0f, 50.0f)));
    lstrcpynA(libraryItemPath, folder.PathOf("box.shp").c_str(), MAX_PATH);
    lstrcpynA(libraryItemFolder, "", MAX_PATH);
    ASSERT_EQ(Send(CanvasCommand::InsertShape), 1);
    // A shape is a TextObject of the Simple kind too, and IsShape tells it from a text.
    const auto& shape = static_cast<const TextObject&>(*Last());
    EXPECT_TRUE(shape.IsShape());
    EXPECT_EQ(shape.GetTextRecord().GetKind(), TextKind::Simple);
    EXPECT_STREQ(shape.GetTextRecord().shapeFileName, "box.shp");
    // A tenth of the page's 1200 is 120 for the height, parameter 1. The shape in the file is 100
    // x 50, so its width, parameter 0, is twice that: 240.
    EXPECT_FLOAT_EQ(shape.GetTextRecord().GetParam(1), 120.0f);
    EXPECT_FLOAT_EQ(shape.GetTextRecord().GetParam(0), 240.0f);
    EXPECT_STREQ(shape.Record().name, "Shape 1");
    EXPECT_EQ(sideBar->received.back().second, static_cast<int32_t>(SelectionKind::Shape));
}

TEST_F(CanvasChannelRequests, ALogoEmbedsItsPicturesAndATemplateNamesThem)
{
    const std::string picture = MakePicture("badge.png", 40, 30);
    const size_t pictureSize = ReadFileBytes(picture).size();
    ASSERT_GT(pictureSize, 0u);
    ASSERT_EQ(InsertPicture(picture, "Badges"), 1);

    // The header, then per object its record, an empty effect list and the picture's record.
    const size_t header = 4 + sizeof(PageRecord) + 4;
    // The records' own sizeof is used, so a changed record shifts the expected size with it.
    const size_t objectEntry = sizeof(ObjectRecord) + 4 + sizeof(ImageRecord);
    struct Case {
        LPARAM kind;
        size_t perObject;
    };
    // Kind 1 stores the picture's name without its bytes, kinds 0 and 2 add the whole picture file
    // to each object. The same picture inserted several times is embedded each time, not shared.
    for (const Case& c : {Case{1, objectEntry}, Case{0, objectEntry + pictureSize},
                          Case{2, objectEntry + pictureSize}}) {
        // A save clears the modified state and the history, so each round needs a fresh change for
        // the checks after it to mean something. With the picture from before the loop the rounds
        // save 2, 3 and 4 objects.
        ASSERT_EQ(InsertPicture(picture, "Badges"), 1) << "a change to save";
        const std::string path = folder.PathOf("saved" + std::to_string(c.kind) + ".vtl");
        SetDocumentPath(path);
        ASSERT_EQ(Send(CanvasCommand::SaveDocument, c.kind), 1) << view->GetFileError();
        EXPECT_EQ(Send(CanvasCommand::QueryModified), 0);
        EXPECT_FALSE(view->undo.CanUndo());
        const size_t objectCount = static_cast<size_t>(view->objects.GetCount());
        EXPECT_EQ(ReadFileBytes(path).size(), header + objectCount * c.perObject) << c.kind;
    }
    const auto& image = static_cast<const ImageObject&>(*view->objects.GetAt(0));
    EXPECT_STREQ(image.GetImageRecord().categoryFolder, "Badges");
    EXPECT_STREQ(image.GetImageRecord().fileName, "badge.png");
}

TEST_F(CanvasChannelRequests, ATemplateFindsItsLibraryPictureAgain)
{
    // Library pictures are looked up below the program folder, so the override has to stay in
    // scope until the document has been opened again.
    ProgramFolderOverride programFolder(folder.Path());
    // Made from the outside in, since a folder needs its parent first; && stops at the first one
    // that fails.
    ASSERT_TRUE(folder.MakeFolder("Data") && folder.MakeFolder("Data\\Graphics") &&
                folder.MakeFolder("Data\\Graphics\\Objects") && folder.MakeFolder("Data\\Graphics\\Objects\\Stars"));
    const std::string picture = MakePicture("Data\\Graphics\\Objects\\Stars\\gold.png", 64, 64);
    ASSERT_EQ(InsertPicture(picture, "Stars"), 1);
    SetDocumentPath(folder.PathOf("stars.vtt"));
    ASSERT_EQ(Send(CanvasCommand::SaveDocument, 1), 1) << view->GetFileError();

    // Empties the canvas, so the one object counted below can only come from the file that
    // documentPath still names.
    ASSERT_EQ(Send(CanvasCommand::NewDocument), 1);
    ASSERT_EQ(Send(CanvasCommand::OpenDocument), 1) << view->GetFileError();
    ASSERT_EQ(view->objects.GetCount(), 1);
    EXPECT_TRUE(shown.empty());
    auto& image = static_cast<ImageObject&>(*view->objects.GetAt(0));
    EXPECT_FALSE(image.NeedsPrepare()) << "the picture was found and drawn";
    EXPECT_STREQ(image.GetImageRecord().fileName, "gold.png");
}

TEST_F(CanvasChannelRequests, OpenAndSaveGiveBackTheSameBytes)
{
    canvasSettings.background = 2;
    canvasSettings.color = RGB(10, 200, 30);
    canvasSettings.showGrid = 1;
    ASSERT_EQ(Send(CanvasCommand::ApplyCanvasSettings), 1);
    ASSERT_EQ(InsertPicture(MakePicture("photo.png", 300, 200)), 1);
    ASSERT_EQ(Send(CanvasCommand::InsertCircularText), 1);
    ASSERT_EQ(Send(CanvasCommand::InsertSimpleText), 1);
    const std::string first = folder.PathOf("first.vtl");
    SetDocumentPath(first);
    ASSERT_EQ(Send(CanvasCommand::SaveDocument), 1) << view->GetFileError();

    // Back to the defaults, so the colour checked below must have been read from the file and not
    // left over from the settings above.
    canvasSettings = CanvasSettings::Defaults();
    ASSERT_EQ(Send(CanvasCommand::NewDocument), 1);
    ASSERT_EQ(Send(CanvasCommand::OpenDocument), 1) << view->GetFileError();
    EXPECT_EQ(view->objects.GetCount(), 3);
    EXPECT_EQ(Send(CanvasCommand::QueryModified), 0);
    EXPECT_EQ(canvasSettings.color, static_cast<uint32_t>(RGB(10, 200, 30))) << "the page's settings are live";
    EXPECT_EQ(view->busy, 0);
    EXPECT_EQ(sideBar->received.back().first, static_cast<int32_t>(CanvasCommand::SelectionChanged));

    const std::string second = folder.PathOf("second.vtl");
    SetDocumentPath(second);
    ASSERT_EQ(Send(CanvasCommand::SaveDocument), 1) << view->GetFileError();
    const std::string bytes = ReadFileBytes(first);
    EXPECT_GT(bytes.size(), 874u);
    // A field lost or altered in either direction would make the second file differ from the
    // first.
    EXPECT_EQ(ReadFileBytes(second), bytes);
}

TEST_F(CanvasChannelRequests, AFailedOpenKeepsTheOpenDocumentAndSaysSo)
{
    const std::string good = folder.PathOf("good.vtl");
    ASSERT_EQ(InsertPicture(MakePicture("photo.png", 30, 20)), 1);
    SetDocumentPath(good);
    ASSERT_EQ(Send(CanvasCommand::SaveDocument), 1);
    const std::string bytes = ReadFileBytes(good);
    // The last 7 bytes are missing, so the file starts like a good one and fails only on the way.
    // What was read by then must not reach the open document.
    ASSERT_TRUE(folder.WriteBytes("cut.vtl", bytes.substr(0, bytes.size() - 7)));
    // Two changes after the save: the page's width, which has no undo step, and a text, which has
    // one. Both must survive a failed open.
    canvasSettings.width = 333;
    ASSERT_EQ(Send(CanvasCommand::ApplyCanvasSettings), 1);
    ASSERT_EQ(Send(CanvasCommand::InsertSimpleText), 1);

    for (const char* file : {"missing.vtl", "cut.vtl"}) {
        shown.clear();
        SetDocumentPath(folder.PathOf(file));
        EXPECT_EQ(Send(CanvasCommand::OpenDocument), 0) << file;
        EXPECT_EQ(shown, CannotLoad) << file;
        EXPECT_EQ(view->objects.GetCount(), 2) << file;
        EXPECT_TRUE(view->undo.CanUndo()) << "the changes can still be undone after " << file;
        EXPECT_EQ(Send(CanvasCommand::QueryModified), 1) << file;
        EXPECT_EQ(view->page.Record().width, 333) << file;
        EXPECT_EQ(view->busy, 0);
    }
}

TEST_F(CanvasChannelRequests, AFailedSaveKeepsThePreviousFileAndTheChanges)
{
    ASSERT_EQ(InsertPicture(MakePicture("photo.png", 30, 20)), 1);
    const std::string path = folder.PathOf("kept.vtl");
    SetDocumentPath(path);
    ASSERT_EQ(Send(CanvasCommand::SaveDocument), 1);
    const std::string saved = ReadFileBytes(path);

    // A page picture to embed that is not there, and then a folder that is not there.
    canvasSettings.background = 3;
    lstrcpynA(canvasSettings.imagePath, folder.PathOf("gone.png").c_str(), MAX_PATH);
    // The settings are accepted although the picture is missing; it is the save that needs the
    // picture's bytes and fails.
    ASSERT_EQ(Send(CanvasCommand::ApplyCanvasSettings), 1);
    ASSERT_EQ(Send(CanvasCommand::InsertSimpleText), 1);
    EXPECT_EQ(Send(CanvasCommand::SaveDocument), 0);
    EXPECT_FALSE(view->GetFileError().empty());
    EXPECT_EQ(ReadFileBytes(path), saved);
    SetDocumentPath(folder.PathOf("no folder\\lost.vtl"));
    // Kind 1 names pictures instead of reading them, so the missing page picture no longer matters
    // and the missing folder is what makes this save fail.
    EXPECT_EQ(Send(CanvasCommand::SaveDocument, 1), 0);
    SetDocumentPath("");
    EXPECT_EQ(Send(CanvasCommand::SaveDocument, 1), 0);

    // A successful save would have cleared both the modified state and the history, so the three
    // failed ones count as no save at all.
    EXPECT_EQ(Send(CanvasCommand::QueryModified), 1);
    EXPECT_TRUE(view->undo.CanUndo());
    EXPECT_EQ(view->objects.GetCount(), 2);
    // SetUp sent temporary files to this folder, so one left over from the failed saves would turn
    // up here.
    EXPECT_TRUE(FileNamesIn(folder.Path(), "VTL*.tmp").empty()) << "no part-written file is left";
}

} // namespace
