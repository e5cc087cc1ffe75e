/*
 * Puts a small library on disk, opens the Edit page over it and checks what a drop from each
 * library page adds to the canvas. Most tests use Drop, which sends the page its list's drop
 * command and counts the new objects; the last sends mouse messages instead. Files and settings
 * have to be in place before OpenTab shows a page. Results are read from the canvas,
 * libraryItemPath and newObjectText, and from shownMessages, which RecordMessage fills in place of
 * message boxes.
 */
#include "EditPageSuite.h"

#include "CanvasChannel.h"
#include "CanvasView.h"
#include "DataFolders.h"
#include "FileThumbnailClient.h"
#include "FixtureTheme.h"
#include "IniStore.h"
#include "MessagePump.h"
#include "MyImagesTab.h"
#include "ObjectsTab.h"
#include "PlatformHooks.h"
#include "ProgramFolder.h"
#include "ShapesTab.h"
#include "TempFolder.h"
#include "TextTab.h"
#include "UIEdit.h"
#include "UIWindowListBox.h"
#include "UIWindowSideBar.h"
#include "WPLibrary.h"

#include <objidl.h>
#include <gdiplus.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> shownMessages;

// Answers IDOK at once, so a test doesn't wait on a dialog, and keeps the text for comparison.
int RecordMessage(HWND, const char* text, const char*, UINT)
{
    shownMessages.push_back(text ? text : "");
    return IDOK;
}

std::string SolidBitmap(int width, int height, COLORREF color)
{
    return MakeBitmapFile(width, height, std::vector<COLORREF>(static_cast<size_t>(width * height), color));
}

// GDI+ must already be running when this is called. False means that the bitmap, the encoder
// lookup or the write failed.
bool WritePng(const std::string& path)
{
    Gdiplus::Bitmap picture(16, 12, PixelFormat32bppARGB);
    if (picture.GetLastStatus() != Gdiplus::Ok)
        return false;
    CLSID png{};
    if (GetEncoderClsid(L"image/png", &png) < 0)
        return false;
    return picture.Save(Widen(path).c_str(), &png, nullptr) == Gdiplus::Ok;
}

// A shape file of one triangle (the cell's corners, then three points).
std::string TriangleShape()
{
    // The pieces are appended byte for byte with no padding between them, 12 + 16 + 16 + 24 + 3 +
    // 56 + 7 = 134 bytes, so the order of the add calls is the file's layout. The float points lie
    // around the middle of the 100 by 100 cell: adding 50 to 0, -50 gives the 50, 0 found among
    // the integer points.
    std::string bytes;
    const auto add = [&bytes](const void* data, size_t size) { bytes.append(static_cast<const char*>(data), size); };
    const int32_t header[3] = {44, 1, 7};
    const float bounds[4] = {-50.0f, -50.0f, 100.0f, 100.0f};
    const int32_t cell[4] = {0, 0, 100, 100};
    const float points[6] = {0.0f, -50.0f, 50.0f, 50.0f, -50.0f, 50.0f};
    const uint8_t types[3] = {0, 1, 0x81};
    const int32_t gdi[14] = {0, 0, 100, 0, 100, 100, 0, 100, 50, 0, 100, 100, 0, 100};
    const uint8_t gdiTypes[7] = {6, 2, 2, 3, 6, 2, 3};
    add(header, sizeof header);
    add(bounds, sizeof bounds);
    add(cell, sizeof cell);
    add(points, sizeof points);
    add(types, sizeof types);
    add(gdi, sizeof gdi);
    add(gdiTypes, sizeof gdiTypes);
    return bytes;
}

// The Edit page over a library of a few items in the suite's program folder:
// two object categories (one whose picture is missing) and a folder that is
// no category, the five text previews, one shape and one picture of the
// user's.
class LibraryDropTest : public EditPageSuite
{
protected:
    void SetUp() override
    {
        // The base goes first, since the folder asked for on the next line comes from the suite's
        // own hook.
        EditPageSuite::SetUp();
        program = ProgramFolder();
        const std::string objects = "Data\\Graphics\\Objects\\";
        // Parents come before children, because CreateDirectoryA makes only the last level of a
        // path.
        for (const char* folder : {"Data", "Data\\Graphics", "Data\\Graphics\\Objects", "Data\\Graphics\\Text",
                                   "Data\\Graphics\\Shapes", "Works", "Works\\My Images",
                                   "Data\\Graphics\\Objects\\Badges", "Data\\Graphics\\Objects\\arrows",
                                   "Data\\Graphics\\Objects\\( ALL OBJECTS )"})
            MakeFolder(folder);
        // Badges gets a PNG beside its preview and arrows only the preview, so one category serves
        // the successful drop and the other the reported failure.
        Write(objects + "Badges\\Seal.bmp", SolidBitmap(8, 8, RGB(200, 0, 0)));
        ASSERT_TRUE(WritePng(program + objects + "Badges\\Seal.png"));
        Write(objects + "arrows\\Lonely.bmp", SolidBitmap(8, 8, RGB(0, 0, 200)));
        Write(objects + "( ALL OBJECTS )\\Seal.bmp", SolidBitmap(8, 8, RGB(200, 0, 0)));
        for (const char* name : {"1 Simple", "2 Circular", "3 Concave", "4 Projective", "5 Wave"})
            Write(std::string("Data\\Graphics\\Text\\") + name + ".bmp", SolidBitmap(8, 8, RGB(0, 0, 0)));
        Write("Data\\Graphics\\Shapes\\Star.shp", TriangleShape());
        ASSERT_TRUE(WritePng(program + "Works\\My Images\\photo.png"));
        // Only the message box is stood in for: the suite's program folder
        // answers through another hook.
        savedMessageBox = PlatformHooks::messageBox;
        PlatformHooks::messageBox = RecordMessage;
        shownMessages.clear();
    }

    void TearDown() override
    {
        // The message box hook is put back after the base teardown, so this class leaves
        // RecordMessage in place while the suite cleans up.
        EditPageSuite::TearDown();
        PlatformHooks::messageBox = savedMessageBox;
    }

    // Relative paths are appended to this directly, so the folder has to end in a backslash.
    static std::string ProgramFolder()
    {
        char folder[MAX_PATH] = {};
        GetProgramFolder(folder);
        return folder;
    }
    void MakeFolder(const std::string& relative) { CreateDirectoryA((program + relative).c_str(), nullptr); }
    void Write(const std::string& relative, const std::string& bytes)
    {
        std::FILE* file = std::fopen((program + relative).c_str(), "wb");
        ASSERT_NE(nullptr, file) << relative;
        EXPECT_EQ(bytes.size(), std::fwrite(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
    }

    // Brings the library page of the given id to the front and returns it. Settings that the page
    // reads must be written before the call. The checks are EXPECTs because a failed ASSERT
    // returns without a value, which a function returning a reference can't do.
    template <typename Tab>
    Tab& OpenTab(int id)
    {
        EditPage& edit = OpenPage();
        auto* library = dynamic_cast<WPLibrary*>(edit.librarySideBar.get());
        EXPECT_NE(nullptr, library);
        // A page gets its size, and its list a place for the selection, when shown.
        library->SideBar().SelectPage(id, true);
        PumpPendingMessages();
        auto* tab = dynamic_cast<Tab*>(library->SideBar().FindPage(id));
        EXPECT_NE(nullptr, tab);
        return *tab;
    }

    // Drops item index of the page's thumbnails as the list tells the page;
    // answers how many objects the canvas gained.
    static int Drop(LibraryPage& tab, int index)
    {
        const int before = canvasView->objects.GetCount();
        // The command carries no index, so the selection made first is what tells the page which
        // thumbnail to insert.
        tab.ThumbnailList().SelectItem(index, false);
        SendMessageA(tab.hwnd, WM_COMMAND, MAKEWPARAM(2001, ThumbnailDropCode), 0);
        PumpPendingMessages();
        return canvasView->objects.GetCount() - before;
    }

    std::string program;
    PlatformHooks::MessageBoxFn savedMessageBox = nullptr;
};

TEST_F(LibraryDropTest, AnObjectDropInsertsThePngBesideThePreviewAndAMissingPngIsReported)
{
    auto& objects = OpenTab<ObjectsTab>(1000);
    UIWindowListBox& categories = objects.CategoryList();
    ASSERT_EQ(2, categories.GetItemCount()) << "the folder of all objects is no category";
    // Having arrows before Badges shows an order that ignores case; by character code the capital
    // B would come first.
    EXPECT_STREQ("arrows", categories.GetString(0));
    EXPECT_STREQ("Badges", categories.GetString(1));
    EXPECT_EQ(0, categories.GetSelection());

    ASSERT_EQ(1, objects.ThumbnailList().GetItemCount());
    const std::string lonely = program + "Data\\Graphics\\Objects\\arrows\\Lonely.png";
    EXPECT_EQ(0, Drop(objects, 0));
    EXPECT_EQ(std::vector<std::string>{"Can't open file:\r\n" + lonely}, shownMessages);

    categories.SelectItem(1, false);
    // The list's command is sent by hand with the row in lParam, and the page then shows the
    // thumbnails of Badges.
    SendMessageA(objects.hwnd, WM_COMMAND, MAKEWPARAM(ObjectsTab::CategoryListId, 0), 1);
    EXPECT_EQ(-1, objects.ThumbnailList().GetSelection()) << "a new category starts with nothing selected";
    EXPECT_EQ(1, Drop(objects, 0));
    EXPECT_EQ(program + "Data\\Graphics\\Objects\\Badges\\Seal.png", libraryItemPath);
    EXPECT_STREQ("Badges", libraryItemFolder);
    EXPECT_EQ(1u, shownMessages.size());
}

TEST_F(LibraryDropTest, TextRowsInsertTheirKindWithTheTypedTextOrCompanyNameWhenEmpty)
{
    auto& text = OpenTab<TextTab>(1001);
    ASSERT_EQ(5, text.ThumbnailList().GetItemCount());
    text.TextEdit().SetEditText("Harbour Bakery");
    EXPECT_EQ(1, Drop(text, 4));
    EXPECT_STREQ("Harbour Bakery", newObjectText);

    // An empty edit stands for the default text, which goes both into the new object and back into
    // the edit.
    text.TextEdit().SetEditText("");
    EXPECT_EQ(1, Drop(text, 0));
    EXPECT_STREQ("Company name", newObjectText);
    char shown[64] = {};
    text.TextEdit().GetEditText(shown, sizeof shown);
    EXPECT_STREQ("Company name", shown) << "the edit gets the text back";
    EXPECT_TRUE(shownMessages.empty());
}

TEST_F(LibraryDropTest, AShapeDropInsertsTheShapeAndAShapeFileGoneSinceTheListingChangesNothing)
{
    auto& shapes = OpenTab<ShapesTab>(1002);
    ASSERT_EQ(1, shapes.ThumbnailList().GetItemCount());
    EXPECT_EQ(1, Drop(shapes, 0));
    const std::string star = program + "Data\\Graphics\\Shapes\\Star.shp";
    EXPECT_EQ(star, libraryItemPath);

    // The list isn't refreshed after this, so the thumbnail can still be dropped and the failure
    // comes when the file is opened.
    ASSERT_TRUE(DeleteFileA(star.c_str()));
    EXPECT_EQ(0, Drop(shapes, 0));
    EXPECT_EQ(std::vector<std::string>{"Can't open file:\r\n" + star}, shownMessages);
}

TEST_F(LibraryDropTest, MyImagesLoadsAFolderWithoutItsBackslashAndInsertsItsPictures)
{
    // Written before OpenTab, so that the page finds this folder when it loads. The path expected
    // below has one backslash before photo.png, which the setting lacks.
    IniStore(IniStoreKind::Settings).WriteString("Settings", "defMyImageFolder",
                                                 (program + "Works\\My Images").c_str());
    auto& images = OpenTab<MyImagesTab>(1003);
    ASSERT_EQ(1, images.ThumbnailList().GetItemCount());
    EXPECT_EQ(1, Drop(images, 0));
    EXPECT_EQ(program + "Works\\My Images\\photo.png", libraryItemPath);

    ASSERT_TRUE(DeleteFileA((program + "Works\\My Images\\photo.png").c_str()));
    EXPECT_EQ(0, Drop(images, 0));
    EXPECT_EQ(1u, shownMessages.size());
    SendMessageA(images.hwnd, WM_COMMAND, MAKEWPARAM(MyImagesTab::RefreshId, 0), 0);
    EXPECT_EQ(0, images.ThumbnailList().GetItemCount()) << "Refresh lists the folder again";
}

// The whole gesture: press on a thumbnail, release over the canvas view (or
// anywhere else).
TEST_F(LibraryDropTest, ReleasingADraggedThumbnailOverTheCanvasInsertsItAndElsewhereNothing)
{
    auto& shapes = OpenTab<ShapesTab>(1002);
    UIWnd* client = shapes.ThumbnailList().GetClient();
    ASSERT_NE(nullptr, client);
    RECT canvas{};
    ASSERT_TRUE(GetWindowRect(canvasView->hwnd, &canvas));
    const POINT overCanvas{(canvas.left + canvas.right) / 2, (canvas.top + canvas.bottom) / 2};
    RECT list{};
    GetWindowRect(client->hwnd, &list);
    const POINT overList{list.left + 20, list.top + 20};

    const auto dragTo = [&](POINT screen) {
        const int before = canvasView->objects.GetCount();
        // The real cursor moves along with the messages, so code that asks for its position and
        // code that reads lParam find the same point.
        SetCursorPos(overList.x, overList.y);
        SendMessageA(client->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
        SetCursorPos(screen.x, screen.y);
        POINT inClient = screen;
        ScreenToClient(client->hwnd, &inClient);
        // A point left of the list or above it has negative client coordinates; MAKELPARAM keeps
        // their low 16 bits, which read back as signed values.
        SendMessageA(client->hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(inClient.x, inClient.y));
        SendMessageA(client->hwnd, WM_LBUTTONUP, 0, MAKELPARAM(inClient.x, inClient.y));
        PumpPendingMessages();
        return canvasView->objects.GetCount() - before;
    };
    // The release over the list must add nothing, which shows that the place of release decides,
    // not the press alone.
    EXPECT_EQ(0, dragTo(overList));
    EXPECT_EQ(1, dragTo(overCanvas));
    EXPECT_EQ(-1, shapes.ThumbnailList().GetSelection()) << "a drop leaves nothing selected";
    // A capture kept after the drop would go on sending mouse input to the window that holds it.
    EXPECT_EQ(nullptr, GetCapture());
}

} // namespace
