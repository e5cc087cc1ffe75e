/*
 * Keeps one callback for each shell target and calls it when the canvas reports a change.
 * SetShellRefresher fills or empties a slot, and the Refresh functions run what it holds at once,
 * on the caller's thread.
 */
#include "ShellRefresh.h"

namespace {

ShellRefresher infoTextRefresher = nullptr;
ShellRefresher canvasShellRefresher = nullptr;
ShellRefresher layersPageRefresher = nullptr;
ShellRefresher editToolBarRefresher = nullptr;
ShellRefresher saveButtonRefresher = nullptr;

// Returns a reference so that SetShellRefresher can assign through it; SaveButton shares the final
// return with any value outside the enum.
ShellRefresher& Slot(ShellRefreshTarget target)
{
    switch (target) {
    case ShellRefreshTarget::InfoText: return infoTextRefresher;
    case ShellRefreshTarget::CanvasShell: return canvasShellRefresher;
    case ShellRefreshTarget::LayersPage: return layersPageRefresher;
    case ShellRefreshTarget::EditToolBar: return editToolBarRefresher;
    case ShellRefreshTarget::SaveButton: break;
    }
    return saveButtonRefresher;
}

void Run(ShellRefresher refresher)
{
    if (refresher)
        refresher();
}

} // namespace

void SetShellRefresher(ShellRefreshTarget target, ShellRefresher refresher)
{
    Slot(target) = refresher;
}

void RefreshInfoText()
{
    Run(infoTextRefresher);
}

void RefreshCanvasShell()
{
    Run(canvasShellRefresher);
}

void RefreshLayersPage()
{
    Run(layersPageRefresher);
}

void RefreshEditToolBar()
{
    Run(editToolBarRefresher);
}

void RefreshSaveButton()
{
    Run(saveButtonRefresher);
}
