/*
 * Keeps a row of items and turns mouse messages into hover and pressed looks, tooltips and a
 * command posted to the parent. Painting, hit testing and tooltip placement each compute the item
 * rectangles afresh through LayoutItems, so no rectangle can go stale. Presses, releases and hover
 * changes update hotItem_ and pressedItem_, and RefreshStates then derives the item states from
 * them and repaints. A mouse move starts the hover timer, whose ticks notice that the cursor has
 * left, time the tooltip and carry out a due repaint. The mouse members hold indices, so
 * ForgetMouseItems has to run before items shift.
 */
#include "UIWindowToolBar.h"

#include "ClientDC.h"
#include "DisplayDC.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "GdipPainter.h"
#include "IconPair.h"
#include "SkinImage.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "ToolBarLayout.h"
#include "UITextFont.h"
#include "WindowPlacement.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT HoverPeriod = 200;
// Ticks of the hover timer the cursor rests before a tooltip shows.
constexpr int TooltipRestTicks = 3;
constexpr int LabelLength = 1024;
constexpr int TooltipLength = 2024;
// A button's image sits this far from its left edge when it has a label.
constexpr int LabelledImageX = 3;
// The state looks leave these strips of the item free above and below.
constexpr int StateLookTop = 3;
constexpr int StateLookBottom = 4;

// Can be null, so the code that measures or draws text checks it first.
UITextFont* NormalFont()
{
    return theme.textFonts[ThemeFont::Normal];
}

struct StateLook
{
    const ThemeRgba* fill;
    const ThemeRgba* frame;
};

// Disabled and Empty fall to the default: such items get no fill or frame.
std::optional<StateLook> LookOf(ToolBarItemState state)
{
    switch (state) {
    case ToolBarItemState::Hot:
        return StateLook{&theme.toolbarMouseOnBack, &theme.toolbarMouseOnFrame};
    case ToolBarItemState::Pressed:
        return StateLook{&theme.toolbarMouseDownBack, &theme.toolbarMouseDownFrame};
    case ToolBarItemState::PressedOutside:
        return StateLook{&theme.toolbarMouseUpBack, &theme.toolbarMouseUpFrame};
    case ToolBarItemState::Checked:
        return StateLook{&theme.toolbarSelectedBack, &theme.toolbarSelectedFrame};
    default:
        return std::nullopt;
    }
}

void FillRgba(HDC dc, const RECT& rect, const ThemeRgba& color)
{
    GdipPainter::FillRectArgb(dc, &rect, color.red, color.green, color.blue, color.alpha);
}

void FrameRgba(HDC dc, const RECT& rect, const ThemeRgba& color)
{
    GdipPainter::FrameRectArgb(dc, &rect, color.red, color.green, color.blue, color.alpha, 1);
}

// The pointer is set even when the file could not be loaded; failure shows through IsLoaded.
std::unique_ptr<SkinImage> LoadSkinPiece(const char* file)
{
    return std::make_unique<SkinImage>(file, ColorKeyMode::ThemeKey, NoColor);
}

// A piece that was never set counts as not loaded. DrawBackground dereferences all three pieces,
// so OnPaint asks here first.
bool AllLoaded(const std::unique_ptr<SkinImage> (&images)[3])
{
    return std::all_of(std::begin(images), std::end(images),
                       [](const std::unique_ptr<SkinImage>& image) { return image && image->IsLoaded(); });
}

std::string LoadText(int id, int size)
{
    std::string text(static_cast<std::size_t>(size), '\0');
    if (id == 0 || LoadResString(static_cast<UINT>(id), text.data(), size) <= 0)
        return std::string();
    // Cut at the terminator, or empty() would be false and the string would keep the full buffer
    // size.
    text.resize(std::strlen(text.c_str()));
    return text;
}

int ImageWidth(const IconPair* image)
{
    return image ? image->GetWidth() : 0;
}

int ImageHeight(const IconPair* image)
{
    return image ? image->GetHeight() : 0;
}

} // namespace

UIWindowToolBar::UIWindowToolBar(int id) : hoverTimer_(*this, ControlTimer::Repeat), capture_(*this)
{
    controlId = id;
}

// Takes a tooltip off the screen even if OnDestroy has not run for this object.
UIWindowToolBar::~UIWindowToolBar()
{
    RemoveTooltip();
}

int UIWindowToolBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowToolBar";
    return 1;
}

int UIWindowToolBar::PreCreateWindow(const char*, int*, RECT*)
{
    return 1;
}

LRESULT UIWindowToolBar::OnDestroy(WindowMessage* msg)
{
    // The tooltip is drawn on the screen, not in the window: it goes with it.
    RemoveTooltip();
    hoverTimer_.Stop();
    return UIControl::OnDestroy(msg);
}

void UIWindowToolBar::SetOrientation(int orientation)
{
    orientation_ = orientation;
}

// Without a file the item gets an empty IconPair, not a null pointer. The transparency for the
// disabled look is read from the theme at this moment.
std::unique_ptr<IconPair> UIWindowToolBar::LoadItemImage(const char* file)
{
    if (!file)
        return std::make_unique<IconPair>();
    return std::make_unique<IconPair>(file, NoColor, static_cast<BYTE>(theme.disableIconTransparency));
}

void UIWindowToolBar::SetHorzImages(const char* leftFile, const char* middleFile, const char* rightFile)
{
    horzImages_[StartCap] = LoadSkinPiece(leftFile);
    horzImages_[MiddleTile] = LoadSkinPiece(middleFile);
    horzImages_[EndCap] = LoadSkinPiece(rightFile);
}

void UIWindowToolBar::SetVertImages(const char* topFile, const char* middleFile, const char* bottomFile)
{
    vertImages_[StartCap] = LoadSkinPiece(topFile);
    vertImages_[MiddleTile] = LoadSkinPiece(middleFile);
    vertImages_[EndCap] = LoadSkinPiece(bottomFile);
}

int UIWindowToolBar::AddItem(int command, ToolBarItemKind kind, const char* imageFile, int labelId, int tooltipId,
                             int insertAfter)
{
    // -1 stands for appending, both for insertAfter 0 and for a command that is not found. With 98
    // items an append is refused, while an insertion after an existing item still works until
    // there are 100.
    const int after = insertAfter ? FindCommand(insertAfter) : -1;
    const int count = GetItemCount();
    if (after < 0 ? count >= AppendLimit : count >= ItemCapacity)
        return 0;
    ToolBarItem item;
    item.kind = kind;
    item.command = command;
    item.image = LoadItemImage(imageFile);
    item.labelId = labelId;
    item.tooltipId = tooltipId;
    if (after < 0) {
        items_.push_back(std::move(item));
        return 1;
    }
    // Items behind the insertion point move up by one: with item 3 hot, inserting after item 1
    // would leave hotItem_ on the wrong item. Appending moves nothing and skips this.
    ForgetMouseItems();
    items_.insert(items_.begin() + after + 1, std::move(item));
    return 1;
}

int UIWindowToolBar::RemoveItem(int command)
{
    const auto removed = std::remove_if(items_.begin(), items_.end(),
                                        [command](const ToolBarItem& item) { return item.command == command; });
    // A miss returns before the mouse items are forgotten, so a running hover, press or tooltip is
    // not disturbed.
    if (removed == items_.end())
        return 0;
    ForgetMouseItems();
    items_.erase(removed, items_.end());
    return 1;
}

int UIWindowToolBar::ModifyItem(int command, int newCommand, ToolBarItemKind kind, const char* imageFile,
                                int labelId, int tooltipId)
{
    // The item keeps its index, so the hot and pressed items stay valid here. A tooltip already
    // showing keeps its old text until it is shown again.
    const int index = FindCommand(command);
    if (index < 0)
        return 0;
    ToolBarItem& item = items_[index];
    item.command = newCommand;
    item.kind = kind;
    item.image = LoadItemImage(imageFile);
    item.labelId = labelId;
    item.tooltipId = tooltipId;
    return 1;
}

// Turns a command or an index into a valid index or -1; the methods that take a lookup rely on it
// to keep items_ in range.
int UIWindowToolBar::Resolve(int item, ItemLookup lookup) const
{
    if (lookup == ItemLookup::ByCommand)
        return FindCommand(item);
    return item >= 0 && item < GetItemCount() ? item : -1;
}

int UIWindowToolBar::SetItemState(int item, ItemLookup lookup, ToolBarItemState state)
{
    const int index = Resolve(item, lookup);
    if (index < 0)
        return 0;
    items_[index].state = state;
    return 1;
}

ToolBarItemState UIWindowToolBar::GetItemState(int item, ItemLookup lookup) const
{
    const int index = Resolve(item, lookup);
    return index < 0 ? ToolBarItemState::Empty : items_[index].state;
}

int UIWindowToolBar::SetItemChecked(int item, ItemLookup lookup, int checked)
{
    const int index = Resolve(item, lookup);
    if (index < 0)
        return 0;
    // The check is stored apart from the mouse state, so hovering or pressing does not lose it;
    // OnPaint combines the two through DrawnState.
    items_[index].checked = checked != 0;
    return 1;
}

int UIWindowToolBar::IsItemChecked(int item, ItemLookup lookup) const
{
    const int index = Resolve(item, lookup);
    return index >= 0 && items_[index].checked;
}

void UIWindowToolBar::ClearChecked()
{
    for (ToolBarItem& item : items_)
        item.checked = false;
}

int UIWindowToolBar::FindCommand(int command) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (items_[i].command == command)
            return i;
    return -1;
}

// Gives one metric per item in item order, so entry i of the result belongs to items_[i]; callers
// index it that way. Without a font or a label text the label width is 0.
std::vector<std::optional<RECT>> UIWindowToolBar::LayoutItems(HDC dc)
{
    RECT client;
    GetClientRect(&client);
    std::vector<ToolBarItemMetrics> metrics;
    metrics.reserve(items_.size());
    for (const ToolBarItem& item : items_) {
        const std::string label = LoadText(item.labelId, LabelLength);
        const int labelWidth = label.empty() || !NormalFont() ? 0 : NormalFont()->GetTextWidth(dc, label.c_str());
        metrics.push_back(ToolBarItemMetrics{item.kind, ImageWidth(item.image.get()), labelWidth, item.labelId != 0});
    }
    return LayoutToolBarRow(client, metrics, uniformWidth_);
}

int UIWindowToolBar::GetItemRect(DrawContext* context, int item, ItemLookup lookup, RECT* rect)
{
    const int index = Resolve(item, lookup);
    if (index < 0 || !rect)
        return 0;
    ClientDC own(hwnd);
    // Text is measured on the caller's DC when there is one, otherwise on the window's own.
    const auto rects = LayoutItems(context && context->hdc ? context->hdc : own.Get());
    if (!rects[index])
        return 0;
    *rect = *rects[index];
    return 1;
}

// Presses and hovers look for enabled buttons, while tooltips ask with anyItem and so also reach
// items that cannot be pressed.
int UIWindowToolBar::HitTest(HDC dc, POINT point, bool anyItem)
{
    std::vector<ToolBarItemKind> kinds;
    std::vector<ToolBarItemState> states;
    for (const ToolBarItem& item : items_) {
        kinds.push_back(item.kind);
        states.push_back(item.state);
    }
    return HitTestToolBar(LayoutItems(dc), kinds, states, point,
                          anyItem ? HitFilter::AnyItem : HitFilter::EnabledButtons);
}

int UIWindowToolBar::HitTestAtPoint(POINT point, bool anyItem)
{
    ClientDC dc(hwnd);
    return HitTest(dc.Get(), point, anyItem);
}

void UIWindowToolBar::RefreshStates()
{
    std::vector<ToolBarItemState> states;
    for (const ToolBarItem& item : items_)
        states.push_back(item.state);
    // Works on a copy of the states, which is written back below; an index of -1 means no such
    // item.
    RefreshMouseStates(states, hotItem_, pressedItem_);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i].state = states[i];
    Refresh();
}

void UIWindowToolBar::ForgetMouseItems()
{
    RemoveTooltip();
    capture_.Release();
    hotItem_ = -1;
    // With no pressed item a later button release is ignored, so it cannot post the command of an
    // item that moved into the old index.
    pressedItem_ = -1;
}

LRESULT UIWindowToolBar::OnMouseMove(WindowMessage* msg)
{
    return HandleItemMouseMove(MessagePoint(msg));
}

LRESULT UIWindowToolBar::OnLButtonDown(WindowMessage* msg)
{
    return HandleItemPress(MessagePoint(msg));
}

LRESULT UIWindowToolBar::OnLButtonUp(WindowMessage* msg)
{
    return HandleItemRelease(MessagePoint(msg));
}

LRESULT UIWindowToolBar::HandleItemMouseMove(POINT point)
{
    // While a button is held, hovering is suspended and just the pressed item changes its look, as
    // the cursor leaves it and comes back. Comparing the states first avoids a repaint on every
    // move.
    if (pressedItem_ >= 0) {
        ToolBarItem& pressed = items_[pressedItem_];
        const bool over = HitTestAtPoint(point, false) == pressedItem_;
        const ToolBarItemState state = over ? ToolBarItemState::Pressed : ToolBarItemState::PressedOutside;
        if (pressed.state != state) {
            pressed.state = state;
            Refresh();
        }
        return 0;
    }
    // Hovering must not take the focus from an edit field in which the user may be typing.
    if (focusOnHover_ && !IsEditFocused())
        SetFocus(hwnd);
    hoverTimer_.StartIfIdle(HoverPeriod);
    const int hot = HitTestAtPoint(point, false);
    if (hot != hotItem_) {
        hotItem_ = hot;
        RefreshStates();
        // Makes the next timer tick repaint the whole bar once more.
        repaintCountdown_ = 0;
    }
    // Once a tooltip is up, moving to another item switches it at once, without a new rest period;
    // moving off the items removes it.
    if (tooltipItem_ >= 0) {
        const int under = HitTestAtPoint(point, true);
        if (under < 0)
            RemoveTooltip();
        else if (under != tooltipItem_)
            ShowTooltip(under);
    }
    return 0;
}

LRESULT UIWindowToolBar::HandleItemPress(POINT point)
{
    // Clicking the bar takes the focus even when no button is hit.
    SetFocus(hwnd);
    if (pressedItem_ >= 0)
        return 0;
    const int hit = HitTestAtPoint(point, false);
    if (hit < 0)
        return 0;
    // Done before the repaint, so that the restored screen pixels cannot cover the new pressed
    // look.
    RemoveTooltip();
    pressedItem_ = hit;
    // With the capture the bar also gets the button release when it happens outside the window.
    capture_.Take();
    RefreshStates();
    return 0;
}

LRESULT UIWindowToolBar::HandleItemRelease(POINT point)
{
    if (pressedItem_ < 0)
        return 0;
    capture_.Release();
    // Kept aside because pressedItem_ must be cleared before RefreshStates works out the new
    // looks.
    const int pressed = pressedItem_;
    pressedItem_ = -1;
    hotItem_ = HitTestAtPoint(point, false);
    RefreshStates();
    // Pressing item 2 and releasing over item 3 makes 3 hot and posts nothing.
    if (hotItem_ != pressed)
        return 0;
    // Posted rather than sent, so the parent acts after this handler has finished with the items.
    PostNotifyToParent(items_[pressed].command, 0);
    RemoveTooltip();
    // After a click the bar drops its hover look and stays idle until the next mouse move starts
    // the timer again.
    hoverTimer_.Stop();
    hotItem_ = -1;
    RefreshStates();
    return 0;
}

LRESULT UIWindowToolBar::OnTimer(WindowMessage* msg)
{
    // Ticks are ignored during a press: no tooltip may appear, and leaving the window must not
    // clear the hot item then.
    if (hoverTimer_.IsTick(msg) && pressedItem_ < 0)
        OnHoverTick();
    return 0;
}

void UIWindowToolBar::OnHoverTick()
{
    // A hidden bar counts as left: its tooltip must not stay on the screen.
    if (!IsCursorInWindow() || !IsWindowVisible(hwnd)) {
        // The next mouse move starts it again.
        hoverTimer_.Stop();
        if (hotItem_ >= 0) {
            hotItem_ = -1;
            RefreshStates();
        }
        RemoveTooltip();
        return;
    }
    // The first tick notes the cursor and the third compares it, two periods of 200 apart. If it
    // moved, the count restarts and the following tick notes a new point.
    if (tooltipItem_ < 0) {
        ++tooltipTicks_;
        if (tooltipTicks_ == 1)
            restPoint_ = CursorOnScreen();
        if (tooltipTicks_ >= TooltipRestTicks) {
            tooltipTicks_ = 0;
            const POINT cursor = CursorOnScreen();
            const int under = HitTestAtPoint(CursorPoint(), true);
            if (under >= 0 && cursor.x == restPoint_.x && cursor.y == restPoint_.y)
                ShowTooltip(under);
            else if (under < 0)
                RemoveTooltip();
        }
    } else {
        // Counting begins from zero once this tooltip is gone.
        tooltipTicks_ = 0;
    }
    // Runs once for each time the countdown was set to 0; -1 keeps later ticks from repainting.
    if (repaintCountdown_ == 0) {
        repaintCountdown_ = -1;
        Invalidate(nullptr, 0);
        if (tooltipArea_.IsSaved() && redrawTooltipAfterRepaint_) {
            // The paint has to finish first, or it would come later and cover the redrawn tooltip.
            Update();
            tooltipArea_.PutBack();
            DrawTooltipOnScreen();
        }
    }
}

void UIWindowToolBar::ShowTooltip(int item)
{
    // The old tooltip must be off the screen before the new area is saved, or its pixels would be
    // saved as background.
    RemoveTooltip();
    // Set before the text is checked, so an item without a tooltip text also counts as served and
    // the timer does not try it again on each tick.
    tooltipItem_ = item;
    tooltipText_ = LoadText(items_[item].tooltipId, TooltipLength);
    UITextFont* font = NormalFont();
    if (tooltipText_.empty() || !font)
        return;
    ClientDC dc(hwnd);
    int width = 0;
    int height = 0;
    if (!font->MeasureText(dc.Get(), tooltipText_.c_str(), &width, &height))
        return;
    RECT itemRect;
    DrawContext context(dc.Get());
    if (!GetItemRect(&context, item, ItemLookup::ByIndex, &itemRect))
        return;
    // From here on the rectangles are in screen coordinates, because the tooltip may reach beyond
    // the window.
    ClientToScreen(&itemRect);
    RECT rect = PlaceTooltip(itemRect, SIZE{width, height});
    KeepRectOnScreen(&rect);
    // If the pixels beneath cannot be saved, nothing is drawn, since it could not be removed
    // again.
    if (tooltipArea_.Save(rect))
        DrawTooltipOnScreen();
}

void UIWindowToolBar::DrawTooltipOnScreen()
{
    DisplayDC display;
    if (!display)
        return;
    RECT inner = tooltipArea_.Rect();
    // The tooltip is drawn one pixel inside the saved area: saved columns 100 to 200 give 101 to
    // 199.
    InflateRect(&inner, -1, -1);
    DrawContext context(display.Get());
    DrawTooltip(&context, NormalFont(), tooltipText_.c_str(), inner);
}

// Also resets the rest count, so the next tooltip needs its full waiting time. Callers use it
// without checking whether one is showing.
void UIWindowToolBar::RemoveTooltip()
{
    tooltipArea_.Restore();
    tooltipItem_ = -1;
    tooltipText_.clear();
    restPoint_ = POINT{};
    tooltipTicks_ = 0;
}

void UIWindowToolBar::OnPaint(DrawContext* context)
{
    // The background is left out unless all three pieces of the current orientation are loaded.
    if (AllLoaded(orientation_ ? vertImages_ : horzImages_))
        DrawBackground(context);
    const auto rects = LayoutItems(context->hdc);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!rects[i])
            continue;
        const ToolBarItem& item = items_[i];
        const std::string label = LoadText(item.labelId, LabelLength);
        DrawItem(context, item.image.get(), NormalFont(), label.c_str(), *rects[i], item.kind,
                 DrawnState(item.state, item.checked));
    }
}

void UIWindowToolBar::DrawBackground(DrawContext* context)
{
    RECT client;
    GetClientRect(&client);
    const HDC dc = context->hdc;
    if (orientation_ == 0) {
        const SkinImage& tile = *horzImages_[MiddleTile];
        // The tile covers the full width first and the caps go over its ends; the other order
        // would hide them. In a client 300 wide, an end cap of 12 starts at 288.
        tile.DrawTiled(dc, RECT{client.left, client.top, client.right, client.top + tile.GetHeight()});
        horzImages_[StartCap]->Draw(dc, client.left, client.top);
        horzImages_[EndCap]->Draw(dc, client.right - horzImages_[EndCap]->GetWidth(), client.top);
        return;
    }
    const SkinImage& tile = *vertImages_[MiddleTile];
    tile.DrawTiled(dc, RECT{client.left, client.top, client.left + tile.GetWidth(), client.bottom});
    vertImages_[StartCap]->Draw(dc, client.left, client.top);
    vertImages_[EndCap]->Draw(dc, client.left, client.bottom - vertImages_[EndCap]->GetHeight());
}

void UIWindowToolBar::DrawItem(DrawContext* context, const IconPair* image, const UITextFont* font,
                               const char* label, const RECT& rect, ToolBarItemKind kind, ToolBarItemState state)
{
    const HDC dc = context->hdc;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int imageWidth = ImageWidth(image);
    const int imageHeight = ImageHeight(image);
    // A separator is its centred image alone, with no state look or label.
    if (kind == ToolBarItemKind::Separator) {
        if (image)
            image->Draw(dc, 1, rect.left + width / 2 - imageWidth / 2, rect.top + height / 2 - imageHeight / 2);
        return;
    }
    if (const std::optional<StateLook> look = LookOf(state)) {
        // An item from 0 to 30 gets its look from 3 to 26.
        const RECT area{rect.left, rect.top + StateLookTop, rect.right, rect.bottom - StateLookBottom};
        FillRgba(dc, area, *look->fill);
        FrameRgba(dc, area, *look->frame);
    }
    const bool labelled = label && *label;
    // An unlabelled image is centred and moved one pixel right: in an item from 10 to 40, an image
    // 16 wide starts at 10 + 15 - 8 + 1 = 18.
    const int x = labelled ? rect.left + LabelledImageX : rect.left + width / 2 - imageWidth / 2 + 1;
    const bool enabled = state != ToolBarItemState::Disabled;
    if (image)
        image->Draw(dc, enabled, x, rect.top + height / 2 - imageHeight / 2);
    if (!labelled || !font)
        return;
    const RECT labelRect{x + imageWidth, rect.top, rect.right, rect.bottom};
    // A disabled label fades by the same theme value as disabled images.
    const BYTE alpha = enabled ? 255 : static_cast<BYTE>(theme.disableIconTransparency);
    font->DrawText(dc, label, &labelRect, theme.toolbarText, 0, 1, alpha, theme.antialiasText);
}

void UIWindowToolBar::DrawTooltip(DrawContext* context, const UITextFont* font, const char* text, const RECT& rect)
{
    const HDC dc = context->hdc;
    // The fill comes first, as it would otherwise cover the frame and text.
    FillRgba(dc, rect, theme.toolTipBack);
    FrameRgba(dc, rect, theme.toolTipFrame);
    if (font)
        font->DrawText(dc, text, &rect, theme.toolTipText, 1, 1, 255, theme.antialiasText);
}
