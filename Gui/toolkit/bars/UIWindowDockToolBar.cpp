/*
 * Runs a palette whose mouse input is shared between its items and a drag by its grip. dragSide_
 * is the switch: while it is None, moves and releases go to the item handlers of the base class,
 * and otherwise a drag is running and it names the side a release would pick. BeginDrag, TrackDrag
 * and EndDrag show their feedback as outlines on the screen, and the docked side, size and
 * orientation stay untouched until EndDrag.
 */
#include "UIWindowDockToolBar.h"

#include "IconPair.h"

UIWindowDockToolBar::UIWindowDockToolBar(int id) : UIWindowToolBar(id)
{
    redrawTooltipAfterRepaint_ = true;
    focusOnHover_ = true;
}

UIWindowDockToolBar::~UIWindowDockToolBar() = default;

void UIWindowDockToolBar::SetHorzSeparatorImages(const char* firstFile, const char* secondFile)
{
    // Horizontal lines divide a vertical palette, hence the crossed names; a null file name is
    // stored as an empty string because std::string cannot be built from null.
    vertPaletteSeparatorImages_[0] = firstFile ? firstFile : "";
    vertPaletteSeparatorImages_[1] = secondFile ? secondFile : "";
}

void UIWindowDockToolBar::SetVertSeparatorImages(const char* firstFile, const char* secondFile)
{
    horzPaletteSeparatorImages_[0] = firstFile ? firstFile : "";
    horzPaletteSeparatorImages_[1] = secondFile ? secondFile : "";
}

void UIWindowDockToolBar::SetDockSize(int width, int height)
{
    dockSize_ = SIZE{width, height};
}

void UIWindowDockToolBar::SetDockSide(DockSide side)
{
    // The size is converted from the old side to the new one, so this must come before dockSide_
    // is overwritten.
    dockSize_ = DockSizeAt(dockSide_, dockSize_, side);
    dockSide_ = side;
    SetOrientation(IsVerticalSide(side) ? 1 : 0);
}

int UIWindowDockToolBar::GetDockRect(RECT* rect)
{
    UIWnd* parent = GetParentWnd();
    if (!parent || !rect)
        return 0;
    RECT client;
    parent->GetClientRect(&client);
    *rect = DockRectAt(dockSide_, client, dockSize_);
    return 1;
}

void UIWindowDockToolBar::UpdateSeparatorImages(DockSide side, int force)
{
    // Going from Left to Right keeps the loaded images, since both are vertical; going from Left
    // to Top loads the other pair.
    if (!force && IsVerticalSide(side) == IsVerticalSide(dockSide_))
        return;
    const std::string(&names)[2] = IsVerticalSide(side) ? vertPaletteSeparatorImages_ : horzPaletteSeparatorImages_;
    int separators = 0;
    for (ToolBarItem& item : items_)
        if (item.kind == ToolBarItemKind::Separator)
            item.image = LoadItemImage(names[separators++ % 2].c_str());
}

std::vector<std::optional<RECT>> UIWindowDockToolBar::LayoutItems(HDC)
{
    if (items_.empty())
        return {};
    RECT client;
    GetClientRect(&client);
    // The first item's image sets the cell size for the whole palette; without one the cell is 0
    // by 0.
    const IconPair* first = items_.front().image.get();
    const SIZE cell{first ? first->GetWidth() : 0, first ? first->GetHeight() : 0};
    std::vector<ToolBarItemKind> kinds;
    for (const ToolBarItem& item : items_)
        kinds.push_back(item.kind);
    return LayoutDockItems(client, GetOrientation() == 1, gripSize, cell, kinds);
}

bool UIWindowDockToolBar::ComputeTargets(RECT (&targets)[4])
{
    UIWnd* parent = GetParentWnd();
    if (!parent)
        return false;
    RECT client;
    parent->GetClientRect(&client);
    for (int i = 0; i < 4; ++i) {
        // The targets follow the order of AllDockSides, and TrackDrag picks from them with
        // DockSideIndex, so the two orders have to agree.
        const DockSide side = AllDockSides[i];
        targets[i] = DockRectAt(side, client, DockSizeAt(dockSide_, dockSize_, side));
        // Screen coordinates are needed because the targets are compared with the cursor's screen
        // position and outlined on the screen.
        parent->ClientToScreen(&targets[i]);
    }
    return true;
}

LRESULT UIWindowDockToolBar::OnLButtonDown(WindowMessage* msg)
{
    RECT client;
    GetClientRect(&client);
    const POINT point = MessagePoint(msg);
    // A press that arrives while a drag is running goes to the items, so it cannot start the drag
    // a second time.
    if (dragSide_ != DockSide::None || !IsOnDockGrip(client, GetOrientation() == 1, gripSize, point))
        return HandleItemPress(point);
    BeginDrag();
    return 0;
}

LRESULT UIWindowDockToolBar::OnMouseMove(WindowMessage* msg)
{
    if (dragSide_ == DockSide::None)
        return HandleItemMouseMove(MessagePoint(msg));
    TrackDrag();
    return 0;
}

LRESULT UIWindowDockToolBar::OnLButtonUp(WindowMessage* msg)
{
    if (dragSide_ == DockSide::None)
        return HandleItemRelease(MessagePoint(msg));
    EndDrag();
    return 0;
}

void UIWindowDockToolBar::BeginDrag()
{
    // Without a parent nothing is drawn and dragSide_ stays None, so the following moves and the
    // release still reach the items.
    RECT targets[4];
    if (!ComputeTargets(targets))
        return;
    cursorSquare_.Show(CursorSquare(CursorOnScreen()));
    for (int i = 0; i < 4; ++i)
        targetOutlines_[i].Show(TargetOutline(targets[i]));
    repaintCountdown_ = -1;
    dragCapture_.Take();
    // Starting from the current side marks the drag as running and makes a release without any
    // move leave the palette where it is.
    dragSide_ = dockSide_;
}

void UIWindowDockToolBar::TrackDrag()
{
    const POINT cursor = CursorOnScreen();
    cursorSquare_.Show(CursorSquare(cursor));
    RECT targets[4];
    if (!ComputeTargets(targets))
        return;
    const DockSide candidate = DockTargetAt(targets, cursor);
    // Away from the targets, or over the palette's own side, the choice falls back to the current
    // side, so a release there changes nothing.
    if (candidate == DockSide::None || candidate == dockSide_) {
        dropOutline_.Erase();
        dragSide_ = dockSide_;
        return;
    }
    dragSide_ = candidate;
    dropOutline_.Show(DropOutline(targets[DockSideIndex(candidate)]));
}

void UIWindowDockToolBar::EndDrag()
{
    dragCapture_.Release();
    for (XorOutline& outline : targetOutlines_)
        outline.Erase();
    dropOutline_.Erase();
    cursorSquare_.Erase();
    if (dragSide_ != dockSide_) {
        // The images must be updated before SetDockSide: the comparison inside is with the side
        // still stored, and afterwards both would be equal and nothing would be reloaded.
        UpdateSeparatorImages(dragSide_, 0);
        SetDockSide(dragSide_);
        RECT client{};
        if (UIWnd* parent = GetParentWnd())
            parent->GetClientRect(&client);
        PostNotifyToParent(DockToolBarNotify::SideChanged, MAKELPARAM(client.right - client.left,
                                                                       client.bottom - client.top));
    }
    // Cleared last, because the steps above still read the chosen side from it; from here on the
    // mouse belongs to the items again.
    dragSide_ = DockSide::None;
}
