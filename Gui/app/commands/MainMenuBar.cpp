/*
 * Refreshes a popup's items just before it shows. OnInitMenuPopup gathers the state into a
 * MainMenuContext, lets MainMenuUpdates decide, and applies the answers.
 */
#include "MainMenuBar.h"

#include "CanvasChannel.h"
#include "CanvasView.h"
#include "MainMenuState.h"
#include "SelectionProperties.h"
#include "UIVantorelApp.h"

MainMenuBar::~MainMenuBar() = default;

bool MainMenuBar::OnInitMenuPopup(HMENU popup, int topLevelIndex)
{
    const UIVantorelApp* frame = GetMainFrame();
    MainMenuContext context{};
    context.modified = SendCanvasCommand(CanvasCommand::QueryModified, 0) != 0;
    context.page = frame ? frame->GetCurrentPage() : UIVantorelApp::PageCount;
    // Without a canvas the flags are null, which MainMenuUpdates reads as all off.
    context.commandFlags = canvasView ? commandState.flags : nullptr;
    context.editPositions = GetMenuItemCount(popup);
    // The order must be kept: a later update can override an earlier one for the same item.
    for (const MenuItemUpdate& update : MainMenuUpdates(topLevelIndex, context)) {
        const UINT how = update.byPosition ? MF_BYPOSITION : MF_BYCOMMAND;
        EnableMenuItem(popup, update.item, how | (update.enabled ? MF_ENABLED : MF_GRAYED));
        if (update.checked >= 0)
            CheckMenuItem(popup, update.item, how | (update.checked ? MF_CHECKED : MF_UNCHECKED));
    }
    return true;
}
