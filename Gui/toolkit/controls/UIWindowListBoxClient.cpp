/*
 * Drives a scrolling list whose items have no windows of their own: row rectangles are worked out
 * afresh from the client size, item size, item count and scrollPos each time. Painting, hit
 * testing and edge-row lookups pass through WalkItems. Mouse and timer handlers move the hover and
 * the selection and repaint just the rows concerned, while changes made by the program invalidate
 * or refresh the window. The parent scroll shell owns the bar, and scrollPos is this window's copy
 * of its position. dragMode decides how moves, ticks and the release are read, and a selection
 * reaches the owner as WM_COMMAND.
 */
#include "UIWindowListBoxClient.h"

#include "ClientDC.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "ListLayout.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UIWindowScrollShell.h"

namespace {

// Period of the check that notices the cursor has left, since a window gets no mouse move once the
// cursor is outside it.
constexpr UINT HoverCheck = 100;
// A held selection drag past an edge scrolls a line this often.
constexpr UINT AutoScrollPeriod = 50;

namespace DragMode {
constexpr int None = 0;
// The pressed item itself is being dragged: the selection stays put and the moves go to
// OnItemMouse.
constexpr int Item = 1;
constexpr int Track = 2;
} // namespace DragMode

// What a Paint walk paints.
namespace Request {
constexpr int Everything = 0;
constexpr int SelectedAsNormal = 1;
constexpr int HoverAsHover = 2;
// An item that is both hovered and selected gets its selected look back, because DrawItem chooses
// the look for Unhover.
constexpr int HoverAsUnhover = 3;
constexpr int SelectedAsSelected = 4;
} // namespace Request

} // namespace

UIWindowListBoxClient::UIWindowListBoxClient() : UIWindowListBoxClient(0) {}

UIWindowListBoxClient::UIWindowListBoxClient(int listFlags) : flags(listFlags) {}

UIWindowListBoxClient::~UIWindowListBoxClient() = default;

int UIWindowListBoxClient::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowListBoxClient";
    return 1;
}

LRESULT UIWindowListBoxClient::OnCreate(WindowMessage*)
{
    return 0;
}

LRESULT UIWindowListBoxClient::OnHorzScrollPos(WindowMessage*)
{
    return 0;
}

// The new position arrives in lParam. It must be stored before the refresh, because the layout
// reads scrollPos.
LRESULT UIWindowListBoxClient::OnVertScrollPos(WindowMessage* msg)
{
    scrollPos = static_cast<int>(msg->lParam);
    Refresh();
    return 0;
}

// Null when there is no parent or it is of another type, so callers test the result before using
// it.
UIWindowScrollShell* UIWindowListBoxClient::Shell() const
{
    return dynamic_cast<UIWindowScrollShell*>(GetParentWnd());
}

// Before the window exists only the sizes are stored; OnSize brings the scroll range up to date
// later.
void UIWindowListBoxClient::SetItemSize(int width, int height)
{
    itemWidth = width;
    itemHeight = height;
    if (hwnd)
        UpdateScrollRange();
}

// A negative or unchanged count returns early without repainting, so a caller whose items changed
// but not in number must invalidate by itself. The selection is not compared with the new count:
// callers move it with RemapIndexes.
void UIWindowListBoxClient::SetItemCount(int count)
{
    if (count == itemCount || count < 0)
        return;
    itemCount = count;
    UpdateScrollRange();
    Invalidate(nullptr, 0);
}

int UIWindowListBoxClient::GetColumnCount()
{
    RECT client{};
    GetClientRect(&client);
    return ListColumnCount((flags & ListBoxFlags::Grid) != 0, client.right - client.left, itemWidth);
}

// Must run after each change of item size, item count or client size. It does nothing while the
// items have no height or the parent is not a scroll shell.
void UIWindowListBoxClient::UpdateScrollRange()
{
    if (itemHeight == 0)
        return;
    UIWindowScrollShell* shell = Shell();
    if (!shell)
        return;
    RECT client{};
    GetClientRect(&client);
    const ListLayout layout(client, itemWidth, itemHeight, itemCount, scrollPos, (flags & ListBoxFlags::Grid) != 0);
    shell->SetBarRange(ScrollBarType::Vertical, layout.ScrollRange(), client.bottom - client.top, itemHeight, 0, 0);
    // Read back rather than assumed, so that the layout and the bar agree on whatever position the
    // shell holds under the new range.
    scrollPos = shell->GetBarPos(ScrollBarType::Vertical);
}

// Answers an item index, or -1 for nothing found; Paint answers -1 too. The layout is built on
// each call, so it cannot lag behind a resize or a scroll. Only Paint uses the context, so the
// lookups pass null.
int UIWindowListBoxClient::WalkItems(DrawContext* context, ListWalkMode mode, int index, RECT* rect,
                                     const POINT* point)
{
    if (itemHeight == 0)
        return -1;
    RECT client{};
    GetClientRect(&client);
    const ListLayout layout(client, itemWidth, itemHeight, itemCount, scrollPos, (flags & ListBoxFlags::Grid) != 0);
    switch (mode) {
    case ListWalkMode::Paint:
        // Each item is tested for visibility, so the cost of a paint grows with the item count and
        // not only with the rows in view.
        for (int item = 0; item < itemCount; ++item) {
            const RECT itemRect = layout.ItemRect(item);
            if (!layout.IsVisible(itemRect))
                continue;
            const bool selected = item == selection;
            // With selection 3 and hover 5, SelectedAsNormal draws row 3 alone and HoverAsHover
            // row 5 alone; Everything draws each visible row.
            switch (paintRequest) {
            case Request::Everything:
                DrawItem(context, &itemRect, item, selected ? ListItemState::Selected : ListItemState::Normal);
                break;
            case Request::SelectedAsNormal:
                if (selected)
                    DrawItem(context, &itemRect, item, ListItemState::Normal);
                break;
            case Request::HoverAsHover:
                if (item == hover)
                    DrawItem(context, &itemRect, item, ListItemState::Hover);
                break;
            case Request::HoverAsUnhover:
                if (item == hover)
                    DrawItem(context, &itemRect, item, ListItemState::Unhover);
                break;
            case Request::SelectedAsSelected:
                if (selected)
                    DrawItem(context, &itemRect, item, ListItemState::Selected);
                break;
            }
        }
        return -1;
    case ListWalkMode::FindRect: {
        if (index < 0 || index >= itemCount)
            return -1;
        const RECT itemRect = layout.ItemRect(index);
        // An item scrolled out of view counts as not found, and the caller's rectangle is left as
        // it was.
        if (!layout.IsVisible(itemRect))
            return -1;
        if (rect)
            *rect = itemRect;
        return index;
    }
    case ListWalkMode::HitTest: return point ? layout.HitTest(*point, rect) : -1;
    case ListWalkMode::FirstVisible: return layout.FirstVisible();
    case ListWalkMode::LastVisible: return layout.LastVisible();
    }
    return -1;
}

bool UIWindowListBoxClient::GetItemRect(int index, RECT* rect)
{
    return WalkItems(nullptr, ListWalkMode::FindRect, index, rect, nullptr) >= 0;
}

int UIWindowListBoxClient::HitTestPoint(POINT point, RECT* rect)
{
    return WalkItems(nullptr, ListWalkMode::HitTest, -1, rect, &point);
}

void UIWindowListBoxClient::SelectItem(int index, bool redraw)
{
    if (!hwnd) {
        // Kept unchecked; OnSize hands it back here once the client area is not empty, and the
        // range test below is made then.
        pendingSelection = index;
        return;
    }
    if (index == -1) {
        selection = lastNotified = -1;
        if (redraw)
            Refresh();
        return;
    }
    if (index < 0 || index >= itemCount || itemHeight == 0)
        return;
    RECT client{};
    GetClientRect(&client);
    // Without a height there is no middle to scroll the row to, so the index waits as well.
    if (IsRectEmpty(&client)) {
        pendingSelection = index;
        return;
    }
    // Both move together, so that a later release on the same item does not report a choice the
    // program made itself, unless alwaysNotify is set.
    selection = lastNotified = index;
    if (UIWindowScrollShell* shell = Shell()) {
        const int position =
            CenteredScrollPos(index, GetColumnCount(), itemHeight, client.bottom - client.top,
                              shell->GetBarRange(ScrollBarType::Vertical), shell->GetBarPage(ScrollBarType::Vertical));
        shell->SetBarPos(ScrollBarType::Vertical, position);
        // Copied here so that the refresh below lays the rows out at the new position.
        scrollPos = position;
    }
    if (redraw)
        Refresh();
}

// The map is also given -1 when nothing is selected and must answer -1 to keep it so. Call it with
// the mapping from old to new indexes, once per change, or the selection lands on another item.
void UIWindowListBoxClient::RemapIndexes(const std::function<int(int)>& map)
{
    selection = map(selection);
    lastNotified = map(lastNotified);
    if (pendingSelection >= 0)
        pendingSelection = map(pendingSelection);
    hover = -1;
}

void UIWindowListBoxClient::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    EraseBackground(context, &client);
    paintRequest = Request::Everything;
    WalkItems(context, ListWalkMode::Paint, -1, nullptr, nullptr);
}

// The range comes first because SelectItem reads the bar's range and page to centre the row.
LRESULT UIWindowListBoxClient::OnSize(WindowMessage*)
{
    if (itemHeight != 0)
        UpdateScrollRange();
    RECT client{};
    GetClientRect(&client);
    if (!IsRectEmpty(&client) && pendingSelection != -1) {
        const int pending = pendingSelection;
        // Cleared before the call, so the index is tried once and one outside the items is simply
        // dropped.
        pendingSelection = -1;
        SelectItem(pending, true);
    }
    return 0;
}

void UIWindowListBoxClient::EraseBackground(DrawContext* context, const RECT* rect)
{
    context->FillRect(rect, RGB(255, 255, 255));
}

// Paints backs only; derived clients add the content. Hover and Unhover draw nothing in a disabled
// list, and Hover leaves the selected row alone so that its look wins. Unhover has to restore
// whichever look the row had, hence its choice between the two.
void UIWindowListBoxClient::DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state)
{
    const bool enabled = IsEnabled() != 0;
    const auto normal = [&] {
        context->FillRect(rect, (index % 2 == 0 ? theme.lb_regular_back2
                                                                  : theme.lb_regular_back1));
    };
    const auto selected = [&] { PaintSelectedBack(context, rect); };
    switch (state) {
    case ListItemState::Normal: normal(); break;
    case ListItemState::Hover:
        if (enabled && index != selection) {
            context->FillRect(rect, theme.lb_mouse_on_back);
            context->FrameRect(rect, theme.listHoverFrame);
        }
        break;
    case ListItemState::Unhover:
        if (!enabled)
            break;
        if (index == selection)
            selected();
        else
            normal();
        break;
    case ListItemState::Selected: selected(); break;
    }
}

void UIWindowListBoxClient::PaintSelectedBack(DrawContext* context, const RECT* rect)
{
    const bool enabled = IsEnabled() != 0;
    const COLORREF bottom = (enabled ? theme.lb_selected_back_gradient1 : theme.lb_selected_back_gradient1_disable);
    const COLORREF top = (enabled ? theme.lb_selected_back_gradient2 : theme.lb_selected_back_gradient2_disable);
    if (bottom == top)
        context->FillRect(rect, bottom);
    else
        FillSteppedGradient(context->hdc, rect, bottom, top, GradientDirection::BottomToTop);
}

// Answering false to Press keeps this class out of the item drag mode. The handlers here read the
// answer to Press only.
bool UIWindowListBoxClient::OnItemMouse(DrawContext*, int, int, int, ListItemMouse action)
{
    return action == ListItemMouse::Drop || action == ListItemMouse::DragMove;
}

// Paints at once, without waiting for WM_PAINT, and covers only the rows the request names by the
// current hover and selection. To erase an old look call it before changing those indexes, to show
// a new one call it after.
void UIWindowListBoxClient::PaintRequest(int request)
{
    ClientDC dc(hwnd);
    DrawContext context(dc.Get());
    paintRequest = request;
    WalkItems(&context, ListWalkMode::Paint, -1, nullptr, nullptr);
    paintRequest = Request::Everything;
}

// Only paints: hover still has to name the old row here, and the caller changes it afterwards.
void UIWindowListBoxClient::Unhover()
{
    if (hover >= 0)
        PaintRequest(Request::HoverAsUnhover);
}

// Only paints: selection keeps its value until SelectAndPaint. Moving from 2 to 5 draws row 2 as
// normal, then stores 5 and draws row 5 as selected.
void UIWindowListBoxClient::Deselect()
{
    if (selection >= 0)
        PaintRequest(Request::SelectedAsNormal);
}

void UIWindowListBoxClient::SelectAndPaint(int index)
{
    selection = index;
    PaintRequest(Request::SelectedAsSelected);
}

// Carries the parent's control id, as owners know the list by its shell, and the selected index in
// lParam. A notify target replaces the shell's parent as the receiver; the two are not both told.
void UIWindowListBoxClient::Notify()
{
    const WPARAM wParam = CommandNotification::MakeWParam(GetParentWnd() ? GetParentWnd()->controlId : 0, 0);
    if (notifyTarget) {
        notifyTarget->SendMsg(WM_COMMAND, wParam, selection);
        return;
    }
    if (UIWindowScrollShell* shell = Shell())
        shell->SendToParent(WM_COMMAND, wParam, selection);
}

// With lastNotified 2, a drag released on 5 reports 5, while one that comes back to 2 reports
// nothing unless alwaysNotify is set.
void UIWindowListBoxClient::NotifyOnRelease()
{
    if (selection != lastNotified || alwaysNotify)
        Notify();
    lastNotified = selection;
}

LRESULT UIWindowListBoxClient::OnMouseMove(WindowMessage* msg)
{
    // Wheel messages normally go to the focused window, so the list takes the focus on a move,
    // except from an edit control where the user may be typing.
    if (!IsEditFocused())
        ::SetFocus(hwnd);
    const POINT point = MessagePoint(msg);
    if (dragMode == DragMode::None) {
        mouseTimer.StartIfIdle(HoverCheck);
        const int item = HitTestPoint(point);
        if (item < 0) {
            Unhover();
            hover = -1;
        } else if (item != hover) {
            // The old row is restored while hover still names it, and only then does hover move
            // on.
            Unhover();
            hover = item;
            PaintRequest(Request::HoverAsHover);
        }
    } else if (dragMode == DragMode::Item) {
        ClientDC dc(hwnd);
        DrawContext context(dc.Get());
        // Here x and y are client coordinates, while Press, Drop and RightClick pass screen
        // coordinates.
        OnItemMouse(&context, selection, point.x, point.y, ListItemMouse::DragMove);
    } else if (IsPointInClient(point)) {
        const int item = HitTestPoint(point);
        if (item >= 0 && item != selection) {
            Deselect();
            SelectAndPaint(item);
        }
    }
    return 0;
}

LRESULT UIWindowListBoxClient::OnLButtonDown(WindowMessage* msg)
{
    ::SetFocus(hwnd);
    const POINT point = MessagePoint(msg);
    // A press during a drag is treated as a miss, so it cannot restart or redirect the drag.
    const int item = dragMode == DragMode::None ? HitTestPoint(point) : -1;
    if (item < 0)
        return 0;
    const POINT screen = CursorOnScreen();
    {
        ClientDC dc(hwnd);
        DrawContext context(dc.Get());
        if (OnItemMouse(&context, item, screen.x, screen.y, ListItemMouse::Press)) {
            dragMode = DragMode::Item;
            capture.Take();
        } else if (flags & ListBoxFlags::TrackSelect) {
            capture.Take();
            dragMode = DragMode::Track;
            // The same timer serves hovering and scrolling; this changes its period, and OnTimer
            // tells the two uses apart by dragMode.
            mouseTimer.Start(AutoScrollPeriod);
        }
    }
    // Whichever branch is taken, selection ends as the pressed item, which the later DragMove and
    // Drop calls rely on to name what is dragged.
    if (item != selection || alwaysNotify) {
        Deselect();
        SelectAndPaint(item);
        if (!(flags & ListBoxFlags::TrackSelect))
            Notify();
    }
    return 0;
}

LRESULT UIWindowListBoxClient::OnLButtonUp(WindowMessage*)
{
    if (dragMode == DragMode::Item) {
        const POINT screen = CursorOnScreen();
        {
            ClientDC dc(hwnd);
            DrawContext context(dc.Get());
            OnItemMouse(&context, selection, screen.x, screen.y, ListItemMouse::Drop);
        }
        capture.Release();
        dragMode = DragMode::None;
        // Comes after the capture and the drag mode are cleared, so an owner that acts on the list
        // in reply finds it idle.
        NotifyOnRelease();
    } else if (dragMode == DragMode::Track) {
        capture.Release();
        dragMode = DragMode::None;
        NotifyOnRelease();
    }
    // The next move starts the timer again with the hover period.
    mouseTimer.Stop();
    return 0;
}

LRESULT UIWindowListBoxClient::OnRButtonUp(WindowMessage* msg)
{
    const int item = HitTestPoint(MessagePoint(msg));
    if (item >= 0) {
        // A right click selects without notifying, and moving lastNotified along keeps a later
        // release from reporting it.
        selection = lastNotified = item;
        Refresh();
        const POINT screen = CursorOnScreen();
        ClientDC dc(hwnd);
        DrawContext context(dc.Get());
        OnItemMouse(&context, item, screen.x, screen.y, ListItemMouse::RightClick);
    }
    return DefaultProc(msg);
}

LRESULT UIWindowListBoxClient::OnMouseWheel(WindowMessage* msg)
{
    UIWindowScrollShell* shell = Shell();
    if (dragMode != DragMode::None || !shell)
        return 0;
    RECT list{};
    shell->GetWindowRect(&list);
    // A wheel message carries the cursor's screen position.
    const POINT cursor = MessagePoint(msg);
    // The focused window can get the wheel while the cursor is elsewhere, so a cursor outside the
    // shell scrolls nothing.
    if (!PtInRect(&list, cursor))
        return 0;
    const int delta = GET_WHEEL_DELTA_WPARAM(msg->wParam);
    // Only the sign of the delta counts: 120 and 240 both scroll one step back, and -120 one step
    // forward.
    const int moved = delta > 0 ? shell->StepBack(ScrollBarType::Vertical) : shell->StepForward(ScrollBarType::Vertical);
    if (!moved)
        return 0;
    POINT point = cursor;
    ::ScreenToClient(hwnd, &point);
    // The rows moved under a resting cursor, so the hovered item is looked up again.
    const int item = HitTestPoint(point);
    if (item >= 0) {
        hover = item;
        // Pending painting has to finish first: OnPaint draws rows as normal or selected and would
        // cover the hover look.
        Update();
        PaintRequest(Request::HoverAsHover);
    }
    return 0;
}

// During an item drag a tick does nothing.
LRESULT UIWindowListBoxClient::OnTimer(WindowMessage* msg)
{
    if (!mouseTimer.IsTick(msg))
        return 0;
    if (dragMode == DragMode::Track)
        OnTrackTick();
    else if (dragMode == DragMode::None)
        OnHoverTick();
    return 0;
}

// Runs while the selection is dragged. Above or below the window it scrolls one step and selects
// the first or last visible row, so holding the mouse still outside keeps the list moving. The row
// is looked up after the step because scrolling changes which one is at the edge.
void UIWindowListBoxClient::OnTrackTick()
{
    UIWindowScrollShell* shell = Shell();
    RECT window{};
    GetWindowRect(&window);
    const int direction = AutoScrollDirection(CursorOnScreen().y, window);
    if (direction == 0 || !shell)
        return;
    if (direction < 0)
        shell->StepBack(ScrollBarType::Vertical);
    else
        shell->StepForward(ScrollBarType::Vertical);
    const int item = WalkItems(nullptr, direction < 0 ? ListWalkMode::FirstVisible : ListWalkMode::LastVisible, -1,
                               nullptr, nullptr);
    if (item >= 0 && item != selection) {
        Deselect();
        SelectAndPaint(item);
    }
}

// Stops itself once the cursor is outside; the next mouse move starts it again.
void UIWindowListBoxClient::OnHoverTick()
{
    if (IsCursorInWindow())
        return;
    mouseTimer.Stop();
    Unhover();
    hover = -1;
}
