/*
 * Keeps an ordered list of pages, paints a header for each and moves the selection between them.
 * Painting, mouse hit tests and page placement build a SideBarLayout from the same inputs, so they
 * agree on where the headers lie. The mouse handlers keep hoverHeader, pressedHeader and
 * headerState up to date, and OnPaint turns these into fills. A click on a header leads to
 * ActivateIndex. Changes to the list must leave selectedIndex on a page, or at 0 for an empty bar.
 */
#include "UIWindowSideBar.h"

#include "ControlText.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "IndexKeeping.h"
#include "SideBarLayout.h"
#include "ThemeResources.h"

#include <algorithm>

namespace {

// Milliseconds between checks that the cursor is still over the bar, needed because a window gets
// no mouse moves once the cursor has left it.
constexpr UINT HoverCheck = 200;

namespace HeaderLook {
constexpr int Normal = 1;
constexpr int Hover = 3;
constexpr int Pressed = 4;
constexpr int PressedOutside = 5;
} // namespace HeaderLook

constexpr COLORREF SelectedHeader = RGB(0, 0, 0);
constexpr COLORREF HeaderTop = RGB(100, 100, 100);
constexpr COLORREF HeaderBottom = RGB(120, 120, 120);
constexpr COLORREF HoverFill = RGB(80, 80, 80);
constexpr COLORREF PressedFill = RGB(60, 60, 60);
constexpr COLORREF EdgeLine = RGB(60, 60, 60);
constexpr COLORREF EmptyFrame = RGB(80, 80, 80);
constexpr COLORREF TitleColor = RGB(255, 255, 255);

// Taking the array by reference keeps its size for sizeof: lstrcpynA copies at most 254 characters
// and adds the terminator, so longer titles are cut. A null title is stored as empty text.
void CopyTitle(char (&target)[255], const char* title)
{
    lstrcpynA(target, title ? title : "", sizeof(target));
}

} // namespace

UIWindowSideBar::UIWindowSideBar() = default;

UIWindowSideBar::~UIWindowSideBar() = default;

int UIWindowSideBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowSideBar";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

int UIWindowSideBar::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

LRESULT UIWindowSideBar::OnCreate(WindowMessage*)
{
    for (SideBarPage& entry : pages)
        entry.page->Create(this, nullptr, -1);
    if (selectedIndex < GetPageCount())
        pages[static_cast<size_t>(selectedIndex)].page->OnPageActivate(true);
    ShowSelectedOnly();
    return 0;
}

// Returns the first match. AddPage does not compare ids, so callers must keep them unique for a
// later page to be reachable.
int UIWindowSideBar::IndexOf(int id) const
{
    for (int index = 0; index < GetPageCount(); ++index)
        if (pages[static_cast<size_t>(index)].id == id)
            return index;
    return -1;
}

int UIWindowSideBar::AddPage(int id, const char* title, std::unique_ptr<UIWindowSideBarClient> page, int beforeId)
{
    // The page came in by value, so a refused one is destroyed on return.
    if (GetPageCount() >= MaxPages || !page)
        return 0;
    SideBarPage entry{};
    CopyTitle(entry.title, title);
    entry.id = id;
    entry.page = std::move(page);
    // Both -1 and an unknown id end up as a negative index, which turns into an append.
    int at = beforeId == -1 ? -1 : IndexOf(beforeId);
    if (at < 0)
        at = GetPageCount();
    // A page put into an empty bar needs no index adjustment: selectedIndex is 0 and already names
    // it.
    pages.insert(pages.begin() + at, std::move(entry));
    // The selected page stays selected when a page goes in before it.
    if (GetPageCount() > 1)
        selectedIndex = IndexAfterInsert(selectedIndex, at);
    return 1;
}

int UIWindowSideBar::RemovePage(int id)
{
    const int index = IndexOf(id);
    if (index < 0)
        return 0;
    const bool wasSelected = index == selectedIndex;
    pages[static_cast<size_t>(index)].page->Destroy();
    pages.erase(pages.begin() + index);
    // The same page stays selected when one before it goes; when the
    // selected page itself goes, its neighbour (the next one, or the new
    // last one) is selected.
    if (index < selectedIndex)
        --selectedIndex;
    // With three pages and the last selected, removing it leaves index 2 against a count of 2,
    // clamped to 1. The inner max keeps the upper bound from becoming -1 on an empty bar, which
    // std::clamp does not allow.
    selectedIndex = std::clamp(selectedIndex, 0, std::max(0, GetPageCount() - 1));
    if (!hwnd || pages.empty()) {
        Invalidate(nullptr, 0);
        return 1;
    }
    if (wasSelected)
        pages[static_cast<size_t>(selectedIndex)].page->OnPageActivate(true);
    Layout();
    ShowSelectedOnly();
    return 1;
}

int UIWindowSideBar::SetPageTitle(int id, const char* title)
{
    const int index = IndexOf(id);
    if (index < 0)
        return 0;
    CopyTitle(pages[static_cast<size_t>(index)].title, title);
    return 1;
}

int UIWindowSideBar::SelectPage(int id, bool activate)
{
    const int index = IndexOf(id);
    if (index < 0)
        return 0;
    if (!activate) {
        selectedIndex = index;
        return 1;
    }
    ActivateIndex(index);
    return 1;
}

// Calls the old page while selectedIndex still names it and the new page once the index has moved,
// so GetSelectedIndex matches the page being called. Choosing the current page again sends it
// false and then true.
void UIWindowSideBar::ActivateIndex(int index)
{
    if (selectedIndex < GetPageCount())
        pages[static_cast<size_t>(selectedIndex)].page->OnPageActivate(false);
    selectedIndex = index;
    pages[static_cast<size_t>(index)].page->OnPageActivate(true);
    Layout();
    ShowSelectedOnly();
    Refresh();
}

// The bar keeps ownership. The pointer holds until RemovePage, SetPageWindow or the end of the
// bar; adding pages moves only the smart pointers.
UIWindowSideBarClient* UIWindowSideBar::FindPage(int id) const
{
    const int index = IndexOf(id);
    return index < 0 ? nullptr : pages[static_cast<size_t>(index)].page.get();
}

void UIWindowSideBar::RefreshAllPages()
{
    for (SideBarPage& entry : pages)
        entry.page->RefreshPage();
}

int UIWindowSideBar::SetPageWindow(int id, std::unique_ptr<UIWindowSideBarClient> page)
{
    const int index = IndexOf(id);
    if (index < 0 || !page)
        return 0;
    // Id, title and place in the order stay; the new page's window is neither created nor placed
    // here.
    SideBarPage& entry = pages[static_cast<size_t>(index)];
    entry.page->Destroy();
    entry.page = std::move(page);
    return 1;
}

void UIWindowSideBar::Layout()
{
    if (selectedIndex >= GetPageCount())
        return;
    RECT client{};
    GetClientRect(&client);
    const SideBarLayout layout(client, GetPageCount(), selectedIndex, theme.sideBarHeaderHeight);
    MoveWindowToRect(*pages[static_cast<size_t>(selectedIndex)].page, layout.PageArea());
    Invalidate(nullptr, 0);
}

void UIWindowSideBar::ShowSelectedOnly()
{
    for (int index = 0; index < GetPageCount(); ++index) {
        UIWindowSideBarClient& page = *pages[static_cast<size_t>(index)].page;
        if (index == selectedIndex)
            page.Show();
        else
            page.Hide();
    }
}

LRESULT UIWindowSideBar::OnSize(WindowMessage*)
{
    Layout();
    return 0;
}

void UIWindowSideBar::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    const SideBarLayout layout(client, GetPageCount(), selectedIndex, theme.sideBarHeaderHeight);
    for (int index = 0; index < GetPageCount(); ++index) {
        RECT header = layout.HeaderRect(index);
        if (index == selectedIndex) {
            context->FillRect(&header, SelectedHeader);
        } else {
            const RECT inner{header.left + 1, header.top, header.right - 1, header.bottom};
            FillSteppedGradient(context->hdc, &inner, HeaderTop, HeaderBottom, GradientDirection::BottomToTop);
        }
        if (index == hoverHeader) {
            if (headerState == HeaderLook::Hover || headerState == HeaderLook::PressedOutside)
                context->FillRect(&header, HoverFill);
            else if (headerState == HeaderLook::Pressed)
                context->FillRect(&header, PressedFill);
        }
        context->Line(header.left, header.top, header.right, header.top, EdgeLine);
        context->DrawTextWithFont("MS Sans Serif", -11, FW_NORMAL, pages[static_cast<size_t>(index)].title, &header,
                                  DT_CENTER | DT_VCENTER | DT_SINGLELINE, TitleColor);
    }
    // Drawn last, since the header fills reach the side edges and would cover it.
    context->FrameRect(&client, pages.empty() ? EmptyFrame : EdgeLine);
}

LRESULT UIWindowSideBar::OnMouseMove(WindowMessage* msg)
{
    RECT client{};
    GetClientRect(&client);
    const int header = SideBarLayout(client, GetPageCount(), selectedIndex, theme.sideBarHeaderHeight)
                           .HeaderAt(MessagePoint(msg));
    if (pressedHeader < 0) {
        if (header != hoverHeader) {
            hoverHeader = header;
            headerState = header < 0 ? HeaderLook::Normal : HeaderLook::Hover;
            Refresh();
        }
        hoverTimer.StartIfIdle(HoverCheck);
        return 0;
    }
    // hoverHeader stays on the pressed header during a press: after pressing 2, moving over 3
    // gives header 2 the PressedOutside look, and going back restores Pressed.
    const int look = header == pressedHeader ? HeaderLook::Pressed : HeaderLook::PressedOutside;
    if (look != headerState) {
        headerState = look;
        Refresh();
    }
    return 0;
}

LRESULT UIWindowSideBar::OnLButtonDown(WindowMessage* msg)
{
    if (pressedHeader >= 0)
        return 0;
    RECT client{};
    GetClientRect(&client);
    const int header = SideBarLayout(client, GetPageCount(), selectedIndex, theme.sideBarHeaderHeight)
                           .HeaderAt(MessagePoint(msg));
    if (header < 0)
        return 0;
    // Capture brings the button release here even when it happens outside the window.
    capture.Take();
    pressedHeader = header;
    hoverHeader = header;
    headerState = HeaderLook::Pressed;
    Refresh();
    return 0;
}

LRESULT UIWindowSideBar::OnLButtonUp(WindowMessage* msg)
{
    if (pressedHeader < 0)
        return 0;
    capture.Release();
    RECT client{};
    GetClientRect(&client);
    const int header = SideBarLayout(client, GetPageCount(), selectedIndex, theme.sideBarHeaderHeight)
                           .HeaderAt(MessagePoint(msg));
    // A click counts only if released on the header it began on; the selected header has nothing
    // to switch.
    if (header == pressedHeader && header != selectedIndex)
        ActivateIndex(header);
    headerState = HeaderLook::Normal;
    Refresh();
    // Cleared before OnHoverTick, which returns at once while a header is pressed.
    pressedHeader = -1;
    OnHoverTick();
    // Forgetting the header lets the next move over it count as a change and light it again;
    // headerState is already Normal.
    hoverHeader = -1;
    return 0;
}

LRESULT UIWindowSideBar::OnTimer(WindowMessage* msg)
{
    if (hoverTimer.IsTick(msg))
        OnHoverTick();
    return 0;
}

void UIWindowSideBar::OnHoverTick()
{
    if (pressedHeader >= 0)
        return;
    POINT cursor = CursorOnScreen();
    // WindowFromPoint names the topmost window there, so a cursor over a page or over another
    // window covering the bar also ends the hover.
    if (IsCursorInWindow() && WindowFromPoint(cursor) == hwnd)
        return;
    hoverHeader = -1;
    headerState = HeaderLook::Normal;
    Invalidate(nullptr, 0);
    hoverTimer.Stop();
}
