/*
 * Holds menu items as plain records and makes a system menu from them just for showing. Track
 * builds the menu, shows it and destroys it on return, so changes to the list appear at the next
 * call.
 */
#include "PopupMenu.h"

#include "PlatformHooks.h"
#include "UIWnd.h"

#include <memory>

int PopupMenu::AppendItem(UINT flags, UINT commandId, const char* text)
{
    PopupMenuItem item{flags, commandId, {}};
    // Text beyond the array is cut; a null text leaves it empty, which BuildMenu passes on as
    // null.
    if (text)
        lstrcpynA(item.text, text, sizeof(item.text));
    return Insert(&item, sizeof(item), GetCount());
}

int PopupMenu::AppendSeparator()
{
    return AppendItem(MF_SEPARATOR, 0, nullptr);
}

const PopupMenuItem* PopupMenu::GetItem(int index) const
{
    return GetSize(index) == static_cast<int>(sizeof(PopupMenuItem))
               ? static_cast<const PopupMenuItem*>(GetData(index))
               : nullptr;
}

HMENU PopupMenu::BuildMenu(const PopupMenu* items)
{
    if (!items || items->GetCount() == 0)
        return nullptr;
    const HMENU menu = CreatePopupMenu();
    if (!menu)
        return nullptr;
    for (int i = 0; i < items->GetCount(); ++i) {
        const PopupMenuItem* item = items->GetItem(i);
        const BOOL appended =
            item->flags & MF_SEPARATOR
                ? AppendMenuA(menu, MF_SEPARATOR, 0, nullptr)
                : AppendMenuA(menu, item->flags, item->commandId, item->text[0] ? item->text : nullptr);
        // One failed item drops the whole menu, so the caller gets it complete or not at all.
        if (!appended) {
            DestroyMenu(menu);
            return nullptr;
        }
    }
    return menu;
}

BOOL PopupMenu::Track(UIWnd* owner, int x, int y, UINT trackFlags) const
{
    struct MenuDestroyer
    {
        void operator()(HMENU menu) const { DestroyMenu(menu); }
    };
    const std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer> menu(BuildMenu(this));
    // An empty list ends here as well, with nothing shown.
    if (!menu)
        return FALSE;
    return PlatformHooks::trackPopupMenu(menu.get(), trackFlags, x, y, owner ? owner->hwnd : nullptr);
}
