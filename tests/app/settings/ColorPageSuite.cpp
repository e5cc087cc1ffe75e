/*
 * Runs a real Color page beside a canvas view for the tests. The page, its bar and the refresher
 * are made once per suite, and SetUp brings the shared globals, the page and the log back to a
 * known state before each test. What the canvas announces arrives at the refresher, which stores
 * the selection kind and has the page read everything again. The helpers send the page its
 * controls' notifications and read control states back by id.
 */
#include "ColorPageSuite.h"

#include <string>

#include "FixtureTheme.h"
#include "ListRowClick.h"
#include "UIWindowButton.h"
#include "UIWindowCheckBox.h"
#include "UIWindowScaleBarPlus.h"

// Returns 1 after a refresh, and 0 for another channel or a kind out of range, which leave the
// page alone.
LRESULT PageRefresher::OnCommand(WindowMessage* msg)
{
    if (LOWORD(msg->wParam) != CanvasChannelId)
        return 0;
    const auto code = static_cast<CanvasCommand>(HIWORD(msg->wParam));
    // These two commands carry a selection kind in lParam, so it is range-checked before the cast.
    // Other commands on the channel refresh the page with the kind stored last.
    const bool announcesKind = code == CanvasCommand::SelectionChanged || code == CanvasCommand::ObjectInserted;
    if (announcesKind && (msg->lParam < 0 || msg->lParam > static_cast<LPARAM>(SelectionKind::MultiSelection)))
        return 0;
    if (announcesKind)
        selectionKind = static_cast<SelectionKind>(msg->lParam);
    if (page)
        page->RefreshPage();
    return 1;
}

void ColorPageSuite::SetUpTestSuite()
{
    // The base comes first: it makes the view that the refresher's window is a child of.
    CanvasSuite::SetUpTestSuite();
    bar = new UIWindowSideBar;
    page = new ColorPage(*bar);
    ASSERT_TRUE(page->Create(nullptr, "", WS_POPUP));
    page->Move(0, 0, PageWidth, PageHeight, 0);
    refresher = new PageRefresher;
    refresher->page = page;
    ASSERT_TRUE(refresher->Create(view, "", WS_CHILD));
}

void ColorPageSuite::TearDownTestSuite()
{
    // Windows go first and waiting messages are pumped while the objects still exist. The page was
    // given a reference to the bar, so the bar is deleted after it.
    refresher->Destroy();
    page->Destroy();
    PumpPendingMessages();
    delete refresher;
    delete page;
    delete bar;
    refresher = nullptr;
    bar = nullptr;
    page = nullptr;
    CanvasSuite::TearDownTestSuite();
}

void ColorPageSuite::SetUp()
{
    CanvasSuite::SetUp();
    settingsBar = refresher;
    canvasView = view;
    selectionKind = SelectionKind::Canvas;
    // The kind is set before the refresh, and the log is emptied last so that nothing from the
    // set-up counts.
    page->RefreshPage();
    view->sent.clear();
}

void ColorPageSuite::TearDown()
{
    snapshotOnly = 0;
    CanvasSuite::TearDown();
}

GraphicObject* ColorPageSuite::InsertPicture(COLORREF color, int width, int height)
{
    // Named by the object count, so the first picture in an empty document is picture0.bmp.
    const std::string name = "picture" + std::to_string(view->objects.GetCount()) + ".bmp";
    const std::vector<COLORREF> pixels(static_cast<size_t>(width * height), color);
    if (!pictures.WriteBytes(name, MakeBitmapFile(width, height, pixels)))
        return nullptr;
    // The insert command has no room for a path; it travels in this global, which must be set
    // first.
    lstrcpynA(libraryItemPath, pictures.PathOf(name).c_str(), sizeof(libraryItemPath));
    if (!SendCanvasCommand(CanvasCommand::InsertImage, 0))
        return nullptr;
    view->sent.clear();
    return view->objects.GetAt(view->objects.GetCount() - 1);
}

void ColorPageSuite::Notify(int id, int notification, LPARAM value)
{
    page->SendMsg(WM_COMMAND, MAKEWPARAM(id, notification), value);
}

void ColorPageSuite::Drag(int id, std::initializer_list<int> values)
{
    Notify(id, ScaleBarNotify::TrackBegin, ValueOf(id));
    for (const int value : values)
        Notify(id, ScaleBarNotify::ValueChanged, value);
}

UIControl& ColorPageSuite::Control(int id)
{
    // The id must be on the page, as the result is used unchecked.
    return *page->FindControl(id);
}

std::string ColorPageSuite::CaptionOf(int id)
{
    // The casts in these readers are unchecked too: the id must belong to a control of that class.
    return static_cast<UIWindowButton&>(Control(id)).GetCaption();
}

bool ColorPageSuite::IsChecked(int id)
{
    return static_cast<UIWindowCheckBox&>(Control(id)).IsChecked() != 0;
}

int ColorPageSuite::ValueOf(int id)
{
    return static_cast<UIWindowScaleBarPlus&>(Control(id)).GetValue();
}

bool ColorPageSuite::IsEnabled(int id)
{
    return IsWindowEnabled(Control(id).hwnd) != FALSE;
}

bool ColorPageSuite::IsShown(int id)
{
    // Reads the control's own style bit. IsWindowVisible would also ask its parents, and give
    // false for every control while the page is hidden.
    return (GetWindowLongA(Control(id).hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

void ColorPageSuite::ClickModeRow(ColorPageRow row)
{
    ClickListRow(page->GetModeList(), static_cast<int>(row));
}

COLORREF ColorPageSuite::RenderedPixel(int x, int y)
{
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = view->RenderDocument(false, 100.0f);
    Gdiplus::Color color;
    // CLR_INVALID has its high byte set, which no RGB value has, so a failure cannot pass for a
    // colour.
    if (!bitmap || bitmap->GetPixel(x, y, &color) != Gdiplus::Ok)
        return CLR_INVALID;
    return RGB(color.GetR(), color.GetG(), color.GetB());
}
