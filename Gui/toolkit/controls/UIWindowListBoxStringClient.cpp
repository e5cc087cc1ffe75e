/*
 * Keeps a list of strings in step with the base client's item count and indexes, and draws each
 * one as a line of text over the base's row back. Every change to the strings follows one path:
 * change the list, remap the indexes that name items, then pass the new count on through
 * CountChanged. Sorting needs a second remap, because it moves entries without changing their
 * number.
 */
#include "UIWindowListBoxStringClient.h"

#include "ControlText.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "IndexKeeping.h"
#include "ThemeResources.h"

#include <algorithm>
#include <vector>

namespace {

// Room above and below a row's text.
constexpr int RowPadding = 4;
// The text's distance from the row's left edge.
constexpr int TextInset = 5;

} // namespace

UIWindowListBoxStringClient::UIWindowListBoxStringClient(int listFlags, const char* face, int weight, int height)
    : UIWindowListBoxClient(listFlags),
      font(CreateUIFont(face ? face : "MS Sans Serif", height == -1 ? -11 : height, weight == -1 ? FW_NORMAL : weight))
{
    // Row height follows the font: a line height of 13 gives rows of 17. No window exists yet, so
    // the base only stores the sizes.
    SetItemSize(1, GetFontLineHeight(font.Get()) + RowPadding);
}

UIWindowListBoxStringClient::~UIWindowListBoxStringClient() = default;

int UIWindowListBoxStringClient::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowListBoxStringClient";
    return 1;
}

// Invalidates by itself because SetItemCount returns early when the count is unchanged.
void UIWindowListBoxStringClient::CountChanged()
{
    SetItemCount(strings.GetCount());
    Invalidate(nullptr, 0);
}

bool UIWindowListBoxStringClient::AddString(const char* text, bool select)
{
    return InsertString(text, -1, select);
}

// A negative answer from the list means nothing was inserted, and no index is touched. The select
// argument takes effect only in an unsorted list; a sorted one keeps its present selection.
bool UIWindowListBoxStringClient::InsertString(const char* text, int index, bool select)
{
    const int at = strings.InsertString(text, index);
    if (at < 0)
        return false;
    // Indexes move before the count is passed on. With selection 2, an insert at 1 makes it 3,
    // still the same string.
    RemapIndexes([at](int kept) { return IndexAfterInsert(kept, at); });
    CountChanged();
    if (GetFlags() & ListBoxFlags::Sorted) {
        // The selection stays on its string wherever the sort puts it: the
        // entries keep their data blocks, only their order changes.
        std::vector<const void*> before;
        for (int entry = 0; entry < strings.GetCount(); ++entry)
            before.push_back(strings.GetData(entry));
        strings.Sort(nullptr);
        // Each old index is turned into its data block and the block is looked up in the new
        // order: if entry 2 moves to the front, selection 2 becomes 0. Comparing blocks and not
        // text keeps equal strings apart.
        RemapIndexes([&](int kept) {
            if (kept < 0 || kept >= static_cast<int>(before.size()))
                return -1;
            for (int entry = 0; entry < strings.GetCount(); ++entry)
                if (strings.GetData(entry) == before[static_cast<size_t>(kept)])
                    return entry;
            return -1;
        });
        Invalidate(nullptr, 0);
    } else if (select) {
        SelectItem(at, true);
    }
    return true;
}

// On failure the indexes and the count stay as they were. Otherwise removing 1 turns selection 3
// into 2.
bool UIWindowListBoxStringClient::RemoveString(int index)
{
    if (!strings.Remove(index))
        return false;
    RemapIndexes([index](int kept) { return IndexAfterRemove(kept, index); });
    CountChanged();
    return true;
}

int UIWindowListBoxStringClient::FindString(const char* text, int mode) const
{
    return strings.Find(text, static_cast<BlobFindMode>(mode));
}

bool UIWindowListBoxStringClient::CopyString(int index, char* buffer, int length) const
{
    const char* text = strings.GetString(index);
    if (length <= 0 || !text || !buffer)
        return false;
    // The length includes the terminator: "abcdef" with length 4 is copied as "abc".
    lstrcpynA(buffer, text, length);
    return true;
}

const char* UIWindowListBoxStringClient::GetString(int index) const
{
    return strings.GetString(index);
}

void UIWindowListBoxStringClient::ClearStrings()
{
    strings.Clear();
    // Nothing is left to name, so the selection and a waiting index are dropped without notifying
    // the owner.
    RemapIndexes([](int) { return -1; });
    CountChanged();
}

// Stripes the whole rectangle from its top, so the space below the last item looks like rows too.
// Without a row height the loop would not advance, hence the plain background.
void UIWindowListBoxStringClient::EraseBackground(DrawContext* context, const RECT* rect)
{
    const int height = GetItemHeight();
    if (height <= 0)
        return UIWindowListBoxClient::EraseBackground(context, rect);
    bool even = true;
    for (int top = rect->top; top < rect->bottom; top += height, even = !even) {
        // The last stripe is cut at the bottom edge.
        const RECT row{rect->left, top, rect->right, std::min<LONG>(top + height, rect->bottom)};
        context->FillRect(&row, (even ? theme.lb_regular_back2 : theme.lb_regular_back1));
    }
}

// The back goes first, since it would cover the text. In a disabled list Hover and Unhover return
// before the text, leaving the row as it is.
void UIWindowListBoxStringClient::DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state)
{
    const bool enabled = IsEnabled() != 0;
    const bool selected = index == GetSelection();
    COLORREF textColor = theme.lb_regular_text;
    switch (state) {
    case ListItemState::Normal:
        UIWindowListBoxClient::DrawItem(context, rect, index, state);
        textColor = enabled ? theme.lb_regular_text : theme.lb_disabled_text;
        break;
    case ListItemState::Hover:
        if (!enabled)
            return;
        // A selected row keeps its back under the mouse; only its text is drawn again, in the
        // selected colour.
        if (!selected)
            UIWindowListBoxClient::DrawItem(context, rect, index, state);
        textColor = selected ? theme.lb_selected_text : theme.lb_mouse_on_text;
        break;
    case ListItemState::Unhover:
        if (!enabled)
            return;
        UIWindowListBoxClient::DrawItem(context, rect, index, state);
        textColor = selected ? theme.lb_selected_text : theme.lb_regular_text;
        break;
    case ListItemState::Selected:
        UIWindowListBoxClient::DrawItem(context, rect, index, state);
        textColor = enabled ? theme.lb_selected_text : theme.lb_selected_disabled_text;
        break;
    }
    RECT text = *rect;
    text.left += TextInset;
    DrawControlText(context->hdc, font.Get(), strings.GetString(index), text, DT_VCENTER | DT_SINGLELINE,
                    textColor);
}

// Refusing Press as well means a string cannot be dragged out of the list.
bool UIWindowListBoxStringClient::OnItemMouse(DrawContext*, int, int, int, ListItemMouse)
{
    return false;
}
