#pragma once

// What the canvas view tells the application shell after a change it
// records: the info text (also on every mouse move and wheel turn), the
// rulers after a scroll and the layers page after opening or New. The
// shell's windows install their answers while they exist; until then there
// is nothing to refresh.
void RefreshInfoText();
void RefreshCanvasShell();
void RefreshLayersPage();
// The edit tool bar's buttons from the command flags (SyncCommandState calls
// it when they changed).
void RefreshEditToolBar();
// The app tool bar's Save button from whether the document has unsaved
// changes (SyncCommandState and NotifySettingsBar call it).
void RefreshSaveButton();

enum class ShellRefreshTarget { InfoText, CanvasShell, LayersPage, EditToolBar, SaveButton };
using ShellRefresher = void (*)();
// The window that answers a refresher installs it; null removes it.
void SetShellRefresher(ShellRefreshTarget target, ShellRefresher refresher);
