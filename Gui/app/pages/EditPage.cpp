/*
 * Arranges two side bars around a workspace and lets the user drag the splitters between them. A
 * press records which splitter is held and where, moves shift a pair of lines drawn straight on
 * the screen, and the release turns the last edge into a width and runs OnSize again. OnSize is
 * also where the widths are fitted to the page. They are loaded in OnCreate and written back in
 * OnDestroy.
 */
#include "EditPage.h"

#include "CanvasChannel.h"
#include "CanvasWorkspace.h"
#include "ChildWindowMoves.h"
#include "DisplayDC.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "IniStore.h"
#include "SavedDC.h"
#include "SideBarPanes.h"
#include "ThemeResources.h"
#include "UIControl.h"

namespace {

const char* const SettingsSection = "Settings";
const char* const SettingsWidthKey = "settingsWindowWidth";
const char* const LibraryWidthKey = "libraryWindowWidth";

EditPage* liveEditPage = nullptr;

// Leaves *width alone when the key cannot be read or its value is unusable, so the caller must put
// a default there first. The limit is the width of the virtual screen, which spans all monitors.
void ReadSavedWidth(const IniStore& settings, const char* key, int* width)
{
    int value = 0;
    if (settings.ReadInt(SettingsSection, key, &value) && IsSavedWidthUsable(value, GetSystemMetrics(SM_CXVIRTUALSCREEN)))
        *width = value;
}

void MoveTo(ChildWindowMoves& moves, const UIWnd& window, const ChildPlacement& place)
{
    moves.Move(window.hwnd, place.x, place.y, place.width, place.height);
}

} // namespace

bool IsSavedWidthUsable(int width, int screenWidth)
{
    return width > 0 && width <= screenWidth;
}

EditPage::EditPage()
    : UIWindowPanel(PanelId), librarySideBar(CreateLibrarySideBar()), settingsSideBar(CreateSettingsSideBar()),
      workspace(std::make_unique<CanvasWorkspace>())
{
    settingsBar = settingsSideBar.get();
    liveEditPage = this;
}

EditPage::~EditPage()
{
    // Both pointers are cleared only while they still refer to this page, so a page made later
    // keeps its own registration. This comes before the side bars are destroyed, so that
    // settingsBar is not left pointing at a deleted one.
    if (settingsBar == settingsSideBar.get())
        settingsBar = nullptr;
    if (liveEditPage == this)
        liveEditPage = nullptr;
    // Explicit resets fix the order: library, settings, workspace. Left to the language, the
    // members would go in reverse order of declaration, workspace first.
    librarySideBar.reset();
    settingsSideBar.reset();
    workspace.reset();
}

EditPage* EditPage::GetInstance()
{
    return liveEditPage;
}

LRESULT EditPage::OnCreate(WindowMessage*)
{
    // The theme's widths are the defaults that ReadSavedWidth may replace.
    settingsWidth = theme.settingsBarWidth;
    libraryWidth = theme.libraryBarWidth;
    const IniStore settings(IniStoreKind::Settings);
    ReadSavedWidth(settings, SettingsWidthKey, &settingsWidth);
    ReadSavedWidth(settings, LibraryWidthKey, &libraryWidth);
    laidOutSettingsWidth = -1;
    laidOutLibraryWidth = -1;
    for (UIWnd* child : {librarySideBar.get(), settingsSideBar.get(), static_cast<UIWnd*>(workspace.get())})
        if (!child->Create(this, nullptr, -1))
            return -1;
    return 0;
}

LRESULT EditPage::OnDestroy(WindowMessage* msg)
{
    const IniStore settings(IniStoreKind::Settings);
    settings.WriteInt(SettingsSection, SettingsWidthKey, settingsWidth);
    settings.WriteInt(SettingsSection, LibraryWidthKey, libraryWidth);
    return UIWindowPanel::OnDestroy(msg);
}

LRESULT EditPage::OnCommand(WindowMessage*)
{
    return 0;
}

LRESULT EditPage::OnEraseBkgnd(WindowMessage*)
{
    // Nonzero tells Windows that the background needs no erasing, which avoids a flash before the
    // children and splitters are drawn.
    return 1;
}

bool EditPage::OnPanelActivate(bool)
{
    return true;
}

LRESULT EditPage::OnSize(WindowMessage*)
{
    RECT client{};
    GetClientRect(&client);
    // A minimised window has an empty client area; leaving here keeps the widths from being fitted
    // to it.
    if (client.right - client.left < 1)
        return 0;
    // The widths go in by pointer, so whatever the fit changes stays in the members and is what
    // OnDestroy saves.
    FitSideBarWidths(client.right - client.left, &settingsWidth, &libraryWidth);
    const EditPageColumns columns = LayOutEditPage(client, settingsWidth, libraryWidth);
    {
        ChildWindowMoves moves;
        MoveTo(moves, *settingsSideBar, columns.settings);
        MoveTo(moves, *librarySideBar, columns.library);
        MoveTo(moves, *workspace, columns.workspace);
    }
    laidOutSettingsWidth = settingsWidth;
    laidOutLibraryWidth = libraryWidth;
    // The splitters' lines follow the height; the page clips its children.
    Invalidate(nullptr, 0);
    return 0;
}

// Without a side bar window the rectangle is empty; PtInRect then fails for every point, so no
// drag can start there.
RECT EditPage::LeftSplitterRect() const
{
    RECT bar{};
    if (!settingsSideBar->hwnd || !::GetWindowRect(settingsSideBar->hwnd, &bar))
        return {0, 0, 0, 0};
    // GetWindowRect answers in screen coordinates, while the mouse handlers and OnPaint work in
    // the page's own.
    ScreenToClient(&bar);
    return {bar.right, bar.top, bar.right + SplitterWidth, bar.bottom};
}

RECT EditPage::RightSplitterRect() const
{
    RECT bar{};
    if (!librarySideBar->hwnd || !::GetWindowRect(librarySideBar->hwnd, &bar))
        return {0, 0, 0, 0};
    ScreenToClient(&bar);
    return {bar.left - SplitterWidth, bar.top, bar.left, bar.bottom};
}

void EditPage::OnPaint(DrawContext* context)
{
    const SkinImage* line = theme.images[ThemeImage::WndBackLine];
    if (!line)
        return;
    for (const RECT& splitter : {LeftSplitterRect(), RightSplitterRect()})
        line->DrawInRect(context->hdc, &splitter);
}

LRESULT EditPage::OnMouseMove(WindowMessage* msg)
{
    const POINT point = UIControl::MessagePoint(msg);
    // During a drag the pointer may be far from either splitter, so the hit test is skipped and
    // the feedback just follows the mouse.
    if (dragMode != SplitterDrag::None) {
        MoveFeedback(point.x);
        return 0;
    }
    const RECT left = LeftSplitterRect();
    const RECT right = RightSplitterRect();
    if (PtInRect(&left, point) || PtInRect(&right, point))
        ShowSizingCursor();
    else
        SetCursor(theme.arrowCursor);
    return 0;
}

LRESULT EditPage::OnLButtonDown(WindowMessage* msg)
{
    if (dragMode != SplitterDrag::None)
        return 0;
    const POINT point = UIControl::MessagePoint(msg);
    const RECT left = LeftSplitterRect();
    const RECT right = RightSplitterRect();
    if (PtInRect(&left, point)) {
        dragMode = SplitterDrag::Settings;
        // Remembers where in the strip it was grabbed, so the edge does not jump to the pointer: a
        // strip starting at 200 and grabbed at 203 gives 3. The library splitter measures from its
        // right edge instead, the side that borders its bar.
        dragOffset = point.x - left.left;
    } else if (PtInRect(&right, point)) {
        dragMode = SplitterDrag::Library;
        dragOffset = right.right - point.x;
    } else {
        return 0;
    }
    // -1 means that no pair is on the screen, so the first MoveFeedback has nothing to erase. The
    // mode and offset must be set before that call, which reads both.
    lastLineX = -1;
    ShowSizingCursor();
    SetCapture();
    MoveFeedback(point.x);
    dragStartX = point.x;
    return 0;
}

LRESULT EditPage::OnLButtonUp(WindowMessage* msg)
{
    if (dragMode == SplitterDrag::None)
        return 0;
    // Takes the pair off the screen where it was last drawn, even when the
    // release comes at another place than the last move.
    EraseFeedback();
    const POINT point = UIControl::MessagePoint(msg);
    // A release at the x of the press changes no width, so a plain click causes no new layout.
    if (point.x != dragStartX) {
        const int edge = FeedbackEdgeX(point.x);
        RECT client{};
        GetClientRect(&client);
        if (dragMode == SplitterDrag::Settings)
            settingsWidth = edge;
        else
            libraryWidth = client.right - edge;
        // OnSize ignores its message, so null will do.
        OnSize(nullptr);
        Invalidate(nullptr, 1);
    }
    ReleaseCapture();
    // The mode is cleared last because EraseFeedback and FeedbackEdgeX above still depend on it.
    dragMode = SplitterDrag::None;
    return 0;
}

void EditPage::ShowSizingCursor()
{
    HCURSOR sizing = LoadCursorA(nullptr, IDC_SIZEWE);
    SetCursor(sizing);
    ::SetCursor(sizing);
}

int EditPage::FeedbackEdgeX(int mouseX) const
{
    RECT client{};
    ::GetClientRect(hwnd, &client);
    RECT desktop{};
    ::GetWindowRect(GetDesktopWindow(), &desktop);
    const SplitterLimits limits{theme.settingsBarWidth, theme.libraryBarWidth, desktop.right};
    return SplitterEdgeX(dragMode, mouseX, dragOffset, client, limits);
}

void EditPage::MoveFeedback(int mouseX)
{
    // The lines are drawn on the display, not in the page, so the edge is converted to screen
    // coordinates; lastLineX is kept in them too.
    POINT edge{FeedbackEdgeX(mouseX), 0};
    ::ClientToScreen(hwnd, &edge);
    EraseFeedback();
    DrawFeedbackPair(edge.x);
    lastLineX = edge.x;
}

void EditPage::EraseFeedback()
{
    if (lastLineX != -1)
        DrawFeedbackPair(lastLineX);
    lastLineX = -1;
}

void EditPage::DrawFeedbackPair(int screenX)
{
    RECT page{};
    ::GetWindowRect(hwnd, &page);
    DisplayDC display;
    if (!display.Get())
        return;
    SavedDC saved(display.Get());
    // With a black pen this mode inverts the pixels under the line, so drawing the same pair again
    // restores them: 0x30 becomes 0xCF, then 0x30. Erasing therefore needs the same x and the same
    // drag mode as the drawing.
    SetROP2(display.Get(), R2_NOTMERGEPEN);
    SelectObject(display.Get(), GetStockObject(BLACK_PEN));
    // The edge is the side of the splitter next to the bar being resized, so the second line lies
    // to its right for the settings bar and to its left for the library bar.
    const int beside = dragMode == SplitterDrag::Settings ? screenX + SplitterWidth : screenX - SplitterWidth;
    for (int x : {screenX, beside}) {
        MoveToEx(display.Get(), x, page.top, nullptr);
        LineTo(display.Get(), x, page.bottom);
    }
}
