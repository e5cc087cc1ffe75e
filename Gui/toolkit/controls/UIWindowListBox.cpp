/*
 * Wraps a scrolling client that holds the items, and passes list calls on to it. The client is
 * looked up by type on each call, so a client of another kind is tolerated: setters then do
 * nothing and getters return a fixed default. String calls also need the Strings flag. The list
 * box itself handles the frame, the room left for it in the layout, and the enabling of its parts.
 */
#include "UIWindowListBox.h"

#include "DrawContext.h"
#include "ThemeResources.h"

UIWindowListBox::UIWindowListBox(int id, std::unique_ptr<UIWindowListBoxClient> client, int listFlags)
    : UIWindowScrollShell(std::move(client), listFlags), flags(listFlags)
{
    controlId = id;
    // The client has been moved into the base class by now, so it is reached through ListClient
    // and not through the parameter.
    if (UIWindowListBoxClient* list = ListClient())
        list->SetFlags(listFlags);
}

// Creates the string client itself. The string calls work only if listFlags also contains
// ListBoxFlags::Strings, since StringClient checks the flag before the type.
UIWindowListBox::UIWindowListBox(int id, int listFlags, const char* face, int weight, int height)
    : UIWindowListBox(id, std::make_unique<UIWindowListBoxStringClient>(listFlags, face, weight, height), listFlags)
{
}

UIWindowListBox::~UIWindowListBox() = default;

int UIWindowListBox::PreRegisterClass(WNDCLASSA* windowClass)
{
    // The base fills in the class first; the name is set afterwards so that this one stands.
    UIWindowScrollShell::PreRegisterClass(windowClass);
    windowClass->lpszClassName = "UIWindowListBox";
    return 1;
}

void UIWindowListBox::OnPaint(DrawContext* context)
{
    if (!drawFrame)
        return;
    RECT client{};
    GetClientRect(&client);
    context->FrameRect(&client, theme.formFrame);
}

// Keeps the layout one pixel inside the client area so that its contents do not cover the frame:
// 200 by 100 gives 1, 1 to 199, 99. The rectangle is set before the base handler runs. Without a
// frame layoutRect is left alone.
LRESULT UIWindowListBox::OnSize(WindowMessage* msg)
{
    if (drawFrame) {
        GetClientRect(&layoutRect);
        InflateRect(&layoutRect, -1, -1);
    }
    return UIWindowScrollShell::OnSize(msg);
}

// Enables everything, then disables the arrows and slider of each bar that cannot scroll. The
// order matters: the other way round, SetPartsEnabled would switch those parts on again.
void UIWindowListBox::EnableAll(int force)
{
    SetPartsEnabled(1, force);
    Enable();
    // A bar with nothing to scroll stays disabled.
    for (ScrollBarType type : {ScrollBarType::Vertical, ScrollBarType::Horizontal}) {
        UIWindowScrollBar* scrollBar = Bar(type);
        // Bar gives null for a direction that has no scroll bar.
        if (!scrollBar || scrollBar->CanScroll())
            continue;
        scrollBar->ForwardArrow().Disable();
        scrollBar->BackArrow().Disable();
        scrollBar->Slider().Disable();
        scrollBar->Invalidate(nullptr, 0);
    }
}

void UIWindowListBox::DisableAll(int force)
{
    SetPartsEnabled(0, force);
    Disable();
}

UIWindowListBoxClient* UIWindowListBox::ListClient() const
{
    return dynamic_cast<UIWindowListBoxClient*>(GetClient());
}

// Checks the flag before the type, so a list without the Strings flag is treated as having no
// strings even if its client could hold them.
UIWindowListBoxStringClient* UIWindowListBox::StringClient() const
{
    if (!(flags & ListBoxFlags::Strings))
        return nullptr;
    return dynamic_cast<UIWindowListBoxStringClient*>(GetClient());
}

void UIWindowListBox::SetItemSize(int width, int height)
{
    if (UIWindowListBoxClient* list = ListClient())
        list->SetItemSize(width, height);
}

int UIWindowListBox::GetItemHeight() const
{
    const UIWindowListBoxClient* list = ListClient();
    // The default size is 1 and not 0, here and in GetItemWidth.
    return list ? list->GetItemHeight() : 1;
}

int UIWindowListBox::GetItemWidth() const
{
    const UIWindowListBoxClient* list = ListClient();
    return list ? list->GetItemWidth() : 1;
}

void UIWindowListBox::SetItemCount(int count)
{
    if (UIWindowListBoxClient* list = ListClient())
        list->SetItemCount(count);
}

int UIWindowListBox::GetItemCount() const
{
    const UIWindowListBoxClient* list = ListClient();
    return list ? list->GetItemCount() : 0;
}

void UIWindowListBox::SelectItem(int index, bool redraw)
{
    if (UIWindowListBoxClient* list = ListClient())
        list->SelectItem(index, redraw);
}

void UIWindowListBox::SetAlwaysNotify(int value)
{
    if (UIWindowListBoxClient* list = ListClient())
        list->SetAlwaysNotify(value);
}

int UIWindowListBox::GetAlwaysNotify() const
{
    const UIWindowListBoxClient* list = ListClient();
    return list ? list->GetAlwaysNotify() : 0;
}

int UIWindowListBox::GetSelection() const
{
    const UIWindowListBoxClient* list = ListClient();
    // Without a list client the answer is -1, the same index that callers pass to SelectItem to
    // select nothing.
    return list ? list->GetSelection() : -1;
}

int UIWindowListBox::AddString(const char* text, bool select)
{
    UIWindowListBoxStringClient* list = StringClient();
    // Returns 0 when there is no string client and nothing was added; InsertString, RemoveString
    // and CopyString do the same.
    return list ? list->AddString(text, select) : 0;
}

int UIWindowListBox::InsertString(const char* text, int index, bool select)
{
    UIWindowListBoxStringClient* list = StringClient();
    return list ? list->InsertString(text, index, select) : 0;
}

int UIWindowListBox::RemoveString(int index)
{
    UIWindowListBoxStringClient* list = StringClient();
    return list ? list->RemoveString(index) : 0;
}

int UIWindowListBox::FindString(const char* text, int mode) const
{
    const UIWindowListBoxStringClient* list = StringClient();
    // Here the default is -1, because 0 would be a valid index.
    return list ? list->FindString(text, mode) : -1;
}

int UIWindowListBox::CopyString(int index, char* buffer, int length) const
{
    const UIWindowListBoxStringClient* list = StringClient();
    return list ? list->CopyString(index, buffer, length) : 0;
}

const char* UIWindowListBox::GetString(int index) const
{
    const UIWindowListBoxStringClient* list = StringClient();
    return list ? list->GetString(index) : nullptr;
}

// Returns 1 when a string client was there to be cleared, even if it held no strings, and 0
// otherwise.
int UIWindowListBox::ClearStrings()
{
    UIWindowListBoxStringClient* list = StringClient();
    if (!list)
        return 0;
    list->ClearStrings();
    return 1;
}
