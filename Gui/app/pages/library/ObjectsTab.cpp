/*
 * Lists the sub-folders of the objects folder as categories, shows the .bmp previews of the chosen
 * one, and sends the matching picture to the canvas on a drop. categoryListHeight drives the
 * layout: it is read from the settings on creation, kept in range by LayOut, changed during a
 * splitter drag and written back on destruction. A drag runs from press through moves to release;
 * until the release just two inverted lines move on the screen, and then LayOut moves the lists.
 */
#include "ObjectsTab.h"

#include "DataFolders.h"
#include "DisplayDC.h"
#include "DrawContext.h"
#include "FileThumbnailClient.h"
#include "FolderListing.h"
#include "GdiUtilities.h"
#include "IniStore.h"
#include "LibraryItems.h"
#include "ListPainting.h"
#include "ObjectCategoryListClient.h"
#include "ObjectsTabLayout.h"
#include "SavedDC.h"
#include "ThemeResources.h"
#include "UIWindowListBox.h"
#include "WaitCursorScope.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* HeightKey = "objectWindowPos";
constexpr const char* SettingsSection = "Settings";
// A folder of this name gathered every object once; it is not a category.
constexpr const char* AllObjectsFolder = "( All objects )";
constexpr COLORREF SplitterDark = RGB(0x7B, 0x7B, 0x7B);
constexpr COLORREF SplitterLight = RGB(0xDC, 0xDC, 0xDC);

const ThumbnailStyle ObjectThumbnails{90, 90, 20, 8, 8, PreviewMode::Bitmap, true};

} // namespace

ObjectsTab::ObjectsTab(UIWnd* pageOwner)
    : LibraryPage(pageOwner, true, ObjectThumbnails),
      categories(std::make_unique<UIWindowListBox>(CategoryListId, std::make_unique<ObjectCategoryListClient>(),
                                                   ListBoxFlags::VertScrollBar | ListBoxFlags::Strings |
                                                       ListBoxFlags::TrackSelect))
{
    categories->drawFrame = 0;
    SetCursor(theme.arrowCursor);
}

ObjectsTab::~ObjectsTab() = default;

LRESULT ObjectsTab::OnCreate(WindowMessage*)
{
    if (!categories->Create(this, nullptr, -1))
        return -1;
    GetDataFolder(objectsFolder, DataFolder::Objects);
    {
        WaitCursorScope wait;
        std::unique_ptr<StringList> names = ListFolder(objectsFolder, "*", ListFolderMode::SubFolders);
        if (names) {
            // Looked up without regard to case and removed before the rows are added.
            const int all = names->Find(AllObjectsFolder, BlobFindEqualIgnoreCase);
            if (all >= 0)
                names->Remove(all);
            names->Sort(nullptr);
            for (int index = 0; index < names->GetCount(); ++index)
                categories->AddString(names->GetString(index), false);
        }
    }
    categories->SelectItem(0, false);
    if (!CreateThumbnailList())
        return -1;
    // An empty category list has no first name, and then no previews are loaded.
    if (const char* first = categories->GetString(0)) {
        WaitCursorScope wait;
        LoadCategory(first);
    }
    // A height still 0 after this makes the first layout choose a sixth of the page.
    IniStore(IniStoreKind::Settings).ReadInt(SettingsSection, HeightKey, &categoryListHeight);
    return 0;
}

LRESULT ObjectsTab::OnDestroy(WindowMessage* msg)
{
    IniStore(IniStoreKind::Settings).WriteInt(SettingsSection, HeightKey, categoryListHeight);
    return LibraryPage::OnDestroy(msg);
}

void ObjectsTab::LoadCategory(const char* name)
{
    char folder[MAX_PATH];
    // A backslash and the terminator must fit after the path: 258 characters pass and become 259,
    // while 259 are refused.
    if (!JoinFolderPath(objectsFolder, name, folder) || std::strlen(folder) + 1 >= MAX_PATH) {
        LoadThumbnails("", "*.bmp");
        return;
    }
    std::strcat(folder, "\\");
    LoadThumbnails(folder, "*.bmp");
}

void ObjectsTab::OnPageCommand(int id, int, LPARAM value)
{
    if (id == CategoryListId)
        OnCategoryChosen(static_cast<int>(value));
}

void ObjectsTab::OnCategoryChosen(int row)
{
    const char* name = categories->GetString(row);
    if (!name)
        return;
    WaitCursorScope wait;
    LoadCategory(name);
    UIWindowListBox& list = ThumbnailList();
    list.SelectItem(0, false);
    list.SelectItem(-1, false);
    list.Invalidate(nullptr, 0);
    list.Update();
}

void ObjectsTab::OnItemDropped(int index)
{
    const char* preview = Thumbnails().GetFiles() ? Thumbnails().GetFiles()->GetString(index) : nullptr;
    // The previews on show belong to the selected category, so its name gives the picture's
    // folder. For category "Animals" and preview "cat.bmp" the path ends in "Animals\cat.png".
    const char* category = categories->GetString(categories->GetSelection());
    char path[MAX_PATH];
    if (preview && category && ObjectPicturePath(objectsFolder, category, preview, path))
        InsertFile(CanvasCommand::InsertImage, path, category);
}

LRESULT ObjectsTab::OnSize(WindowMessage* msg)
{
    LayOut();
    return LibraryPage::OnSize(msg);
}

void ObjectsTab::LayOut()
{
    RECT client{};
    GetClientRect(&client);
    // The fitted value is stored back, so the splitter's painting and hit test use the same height
    // as the lists.
    categoryListHeight = FitCategoryListHeight(categoryListHeight, client);
    const int p = categoryListHeight;
    categories->Move(client.left, client.top, client.right, client.top + p, 1);
    ThumbnailList().Move(client.left, client.top + p + ObjectsSplitterHeight, client.right,
                         client.bottom - p - ObjectsSplitterHeight, 1);
    Invalidate(nullptr, 0);
}

RECT ObjectsTab::SplitterRect()
{
    RECT client{};
    GetClientRect(&client);
    const int top = client.top + categoryListHeight;
    return RECT{client.left, top, client.right, top + ObjectsSplitterHeight};
}

void ObjectsTab::OnPaint(DrawContext* context)
{
    FillClientWhite(this, context);
    const RECT splitter = SplitterRect();
    FillSteppedGradient(context->hdc, &splitter, SplitterDark, SplitterLight, GradientDirection::BottomToTop);
}

void ObjectsTab::SetPageCursor(HCURSOR shown)
{
    SetCursor(shown);
    ::SetCursor(shown);
}

LRESULT ObjectsTab::OnMouseMove(WindowMessage* msg)
{
    const POINT point = MessagePoint(msg);
    // The hit test is skipped during a drag, because the mouse may then be off the splitter, which
    // stays put until the release.
    if (dragging) {
        MoveFeedback(point.y);
        return 0;
    }
    const RECT splitter = SplitterRect();
    if (PtInRect(&splitter, point)) {
        SetPageCursor(LoadCursorA(nullptr, IDC_SIZENS));
        pressOffset = point.y - splitter.top;
    } else {
        SetPageCursor(theme.arrowCursor);
    }
    return 0;
}

LRESULT ObjectsTab::OnLButtonDown(WindowMessage* msg)
{
    const POINT point = MessagePoint(msg);
    const RECT splitter = SplitterRect();
    if (!PtInRect(&splitter, point))
        return 0;
    // Keeps the grabbed point under the mouse: a press at 103 on a splitter whose top is 100 gives
    // 3, and a later move to 150 puts the line at 147.
    pressOffset = point.y - splitter.top;
    dragging = true;
    SetPageCursor(LoadCursorA(nullptr, IDC_SIZENS));
    capture.Take();
    MoveFeedback(point.y);
    return 0;
}

LRESULT ObjectsTab::OnLButtonUp(WindowMessage*)
{
    if (!dragging)
        return 0;
    dragging = false;
    // The lines are erased by inverting the same pixels again, so this must come before LayOut
    // changes what is under them.
    EraseFeedback();
    capture.Release();
    LayOut();
    return 0;
}

void ObjectsTab::MoveFeedback(int mouseY)
{
    RECT page{};
    ::GetWindowRect(hwnd, &page);
    POINT mouse{0, mouseY};
    ::ClientToScreen(hwnd, &mouse);
    // Worked out in screen coordinates, because the lines are drawn on the display and not in the
    // page.
    const int lineY = SplitterLineY(mouse.y, pressOffset, page.top, page.bottom);
    EraseFeedback();
    DrawFeedbackPair(lineY);
    feedbackY = lineY;
    // Back in client coordinates, which start at 0, the line's y is the new list height that
    // LayOut applies at the release.
    POINT line{0, lineY};
    ::ScreenToClient(hwnd, &line);
    categoryListHeight = line.y;
}

void ObjectsTab::EraseFeedback()
{
    if (feedbackY != 0)
        DrawFeedbackPair(feedbackY);
    feedbackY = 0;
}

void ObjectsTab::DrawFeedbackPair(int screenY)
{
    RECT page{};
    ::GetWindowRect(hwnd, &page);
    DisplayDC display;
    if (!display)
        return;
    SavedDC saved(display.Get());
    // With the black pen, whose bits are 0, this mode computes NOT (screen OR 0), the inverted
    // screen. Drawing the same lines twice therefore restores it, which EraseFeedback relies on.
    SetROP2(display.Get(), R2_NOTMERGEPEN);
    SelectObject(display.Get(), GetStockObject(BLACK_PEN));
    for (int y : {screenY, screenY + ObjectsSplitterHeight}) {
        MoveToEx(display.Get(), page.left, y, nullptr);
        LineTo(display.Get(), page.right, y);
    }
}
