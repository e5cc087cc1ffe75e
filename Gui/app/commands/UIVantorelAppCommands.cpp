// The main frame's command dispatcher, its file commands with the save prompt,
// and the print and help commands.
#include "UIVantorelApp.h"

#include "AboutDialog.h"
#include "AppInstance.h"
#include "BoundedFormat.h"
#include "CanvasChannel.h"
#include "CanvasSettingsDialog.h"
#include "CanvasView.h"
#include "DialogIds.h"
#include "CommandLinePath.h"
#include "DocumentKind.h"
#include "ExportDialog.h"
#include "FileFunctions.h"
#include "FrameCommandRoute.h"
#include "IniStore.h"
#include "MainFrameIds.h"
#include "ProgramEntry.h"
#include "ProgramStarter.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "UIWindowToolBar.h"

namespace {

const char* const HelpContentsFile = "index.htm";
// The maker's home page, unless the settings name another.
const char* const SettingsSection = "Settings";
const char* const HomePageKey = "HomePage";
const char* const DefaultHomePage = "https://www.corvell.example/";

bool IsModified()
{
    return SendCanvasCommand(CanvasCommand::QueryModified, 0) != 0;
}

// Each range is tested by its first and last id, so an id added in between is passed to the canvas
// as a CommandId by DispatchCommand.
bool IsEditCommand(int command)
{
    return (command >= ID_EDIT_UNDO && command <= ID_EDIT_UNGROUP) || (command >= ID_ZOOM_IN && command <= ID_ZOOM_FIT) ||
           (command >= ID_NUDGE_LEFT && command <= ID_NUDGE_DOWN);
}

} // namespace

int UIVantorelApp::DispatchCommand(int command)
{
    switch (command) {
    case ID_FILE_NEW: NewDocument(LogoKind); break;
    case ID_FILE_OPEN: OpenDocument(LogoKind); break;
    case ID_FILE_SAVE: SaveIfModified(); break;
    case ID_FILE_SAVE_AS: SaveDocumentAs(LogoKind); break;
    case ID_FILE_EXPORT: ShowExportDialog(); break;
    case ID_FILE_PRINT: PrintDocument(); break;
    // Posted, so this command returns before the close is handled.
    case ID_FILE_EXIT: PostMsg(WM_CLOSE, 0, 0); break;
    // The View items send the page bar's own command, with the bar's id in the low word and the
    // page's in the high word, so menu and bar share one path for changing pages.
    case ID_VIEW_EDIT: SendMsg(WM_COMMAND, MAKEWPARAM(PageBarId, EditPageId), 0); break;
    case ID_VIEW_TEMPLATES: SendMsg(WM_COMMAND, MAKEWPARAM(PageBarId, TemplatesPageId), 0); break;
    case ID_VIEW_ONLINE: SendMsg(WM_COMMAND, MAKEWPARAM(PageBarId, OnlinePageId), 0); break;
    case ID_HELP_CONTENTS: ShowHelpContents(); break;
    case ID_HELP_WEBSITE: ShowHomePage(); break;
    case ID_HELP_UPDATE: StartUpdateProgram(this); break;
    case ID_HELP_ABOUT: ShowAbout(); break;
    case ID_EDIT_CANVAS: EditCanvasSettings(); break;
    case ID_OPEN_COMMAND_LINE_FILE: OpenCommandLineFile(); break;
    default:
        if (canvasView && IsEditCommand(command))
            canvasView->ExecuteCommand(static_cast<CommandId>(command));
        break;
    }
    return 0;
}

void UIVantorelApp::SaveIfModified()
{
    if (IsModified())
        SaveDocument(LogoKind);
    else
        MessageBeep(MB_OK);
}

// Answers 1 to go on, 2 when the user cancels, and 0 when the save fails or its file dialog gives
// no path. Choosing No also answers 1. Callers that replace the document must go on only at 1.
int UIVantorelApp::PromptSaveChanges(int yesNoOnly, int kind)
{
    // Noted before anything else, even with nothing to save, because NewDocument and OpenDocument
    // fall back to previousDocumentPath when their own request is refused.
    lstrcpynA(previousDocumentPath, documentPath, sizeof(previousDocumentPath));
    if (!IsModified())
        return 1;
    const int answer = yesNoOnly ? AskYesNoId(this, IDS_SAVE_CHANGES) : AskYesNoCancelId(this, IDS_SAVE_CHANGES);
    if (answer == IDCANCEL)
        return 2;
    if (answer != IDYES)
        return 1;
    if (!documentPath[0])
        return SaveUnderChosenPath(kind) ? 1 : 0;
    return SaveToDocumentPath(kind) ? 1 : 0;
}

bool UIVantorelApp::SaveToDocumentPath(int kind)
{
    if (SendCanvasCommand(CanvasCommand::SaveDocument, kind))
        return true;
    char text[MAX_PATH + 64];
    char format[64];
    // The message is skipped when its text cannot be loaded or does not fit; the answer is false
    // either way.
    if (LoadStringA(appInstance, IDS_CANNOT_SAVE_FILE, format, sizeof(format)) &&
        FormatBounded(text, sizeof(text), format, documentPath))
        ShowInfo(this, text);
    return false;
}

bool UIVantorelApp::SaveUnderChosenPath(int kind)
{
    char folder[MAX_PATH] = {};
    char path[MAX_PATH] = {};
    if (!SaveFileDialog(this, KindOf(kind).filter, KindOf(kind).extension, path, GetProjectsFolder(folder), 0))
        return false;
    // The save request carries the kind but no path, so the chosen path goes into documentPath
    // first and is taken out again if the save fails.
    lstrcpynA(previousDocumentPath, documentPath, sizeof(previousDocumentPath));
    lstrcpynA(documentPath, path, sizeof(documentPath));
    if (SaveToDocumentPath(kind)) {
        // The new name is now the one to fall back to. If an unnamed document is saved as a.vtl at
        // the prompt and the following open is refused, documentPath must return to a.vtl, not to
        // empty.
        lstrcpynA(previousDocumentPath, documentPath, sizeof(previousDocumentPath));
        return true;
    }
    lstrcpynA(documentPath, previousDocumentPath, sizeof(documentPath));
    return false;
}

void UIVantorelApp::NewDocument(int kind)
{
    if (PromptSaveChanges(0, kind) == 1) {
        char path[MAX_PATH] = {};
        // The dialog edits a copy, so cancelling it leaves the current settings alone.
        CanvasSettings settings = canvasSettings;
        if (RunCanvasDialog(kind, path, &settings, 0)) {
            SwitchToPage(EditPageId);
            ReplaceExtension(path, KindOf(kind).extension);
            lstrcpynA(documentPath, path, sizeof(documentPath));
            // Path and settings are both in place before the request, as it carries neither, and
            // both have to be rolled back together if it is refused.
            const CanvasSettings previousSettings = canvasSettings;
            canvasSettings = settings;
            // Settings that make no page keep the open document, with its path.
            if (!SendCanvasCommand(CanvasCommand::NewDocument, 0)) {
                lstrcpynA(documentPath, previousDocumentPath, sizeof(documentPath));
                canvasSettings = previousSettings;
            }
        } else {
            lstrcpynA(documentPath, previousDocumentPath, sizeof(documentPath));
        }
    }
    // Runs on every branch, because the prompt may have saved the document under a new name even
    // when no new one follows.
    UpdateTitle();
}

void UIVantorelApp::OpenDocument(int kind)
{
    if (PromptSaveChanges(0, kind) == 1) {
        char folder[MAX_PATH] = {};
        char path[MAX_PATH] = {};
        if (OpenFileDialog(this, KindOf(kind).filter, path, GetProjectsFolder(folder), 0)) {
            // The page changes only after a file is chosen, so a cancelled dialog leaves the user
            // where they were.
            SwitchToPage(EditPageId);
            lstrcpynA(documentPath, path, sizeof(documentPath));
            if (!SendCanvasCommand(CanvasCommand::OpenDocument, kind))
                lstrcpynA(documentPath, previousDocumentPath, sizeof(documentPath));
        }
    }
    UpdateTitle();
}

void UIVantorelApp::SaveDocument(int kind)
{
    if (documentPath[0])
        SaveToDocumentPath(kind);
    else
        SaveUnderChosenPath(kind);
    UpdateTitle();
}

void UIVantorelApp::SaveDocumentAs(int kind)
{
    // Asks for a path even when the document has one. A cancelled or failed save leaves the old
    // path, so the title stays right.
    SaveUnderChosenPath(kind);
    UpdateTitle();
}

void UIVantorelApp::OpenCommandLineFile()
{
    char path[MAX_PATH];
    // Empty text, a path too long for the buffer or a file not found leaves documentPath as it
    // was.
    if (TakeCommandLinePath(GetCommandLineText(), path, sizeof(path)) && FileExists(path) == FileAnswer::Yes) {
        // PromptSaveChanges is not called on this route, so the fallback path has to be noted
        // here.
        lstrcpynA(previousDocumentPath, documentPath, sizeof(previousDocumentPath));
        lstrcpynA(documentPath, path, sizeof(documentPath));
        if (!SendCanvasCommand(CanvasCommand::OpenDocument, LogoKind))
            lstrcpynA(documentPath, previousDocumentPath, sizeof(documentPath));
    }
    UpdateTitle();
}

void UIVantorelApp::EditCanvasSettings()
{
    CanvasSettings settings = canvasSettings;
    // The dialog call needs a path buffer, but what it holds afterwards is not used: editing
    // settings does not rename the document.
    char path[MAX_PATH] = {};
    if (!RunCanvasDialog(LogoKind, path, &settings, 1))
        return;
    SwitchToPage(EditPageId);
    canvasSettings = settings;
    SendCanvasCommand(CanvasCommand::ApplyCanvasSettings, 0);
}

void UIVantorelApp::ShowAbout()
{
    AboutDialog about;
    about.Open(this, IDD_ABOUT);
}

void UIVantorelApp::PrintDocument()
{
    // Without a print image there is nothing to print; the renderer has no
    // message of its own.
    char image[MAX_PATH] = {};
    // The order matters: the print program starts only after an image was rendered, and the flag
    // is set only once that program has been started with it.
    if (canvasView && canvasView->RenderPrintImage(image) && StartPrintProgram(this, image))
        printImageHandedOver = true;
}

void UIVantorelApp::UpdateSaveButton()
{
    UIWindowToolBar* bar = GetAppToolBar();
    // Without a tool bar or its window there is no button to update.
    if (!bar || !bar->hwnd)
        return;
    // Hot and pressed looks are enabled looks too: only the enabled/greyed
    // change is written, so a hovered button keeps its look.
    const bool modified = IsModified();
    const bool greyed = bar->GetItemState(ID_FILE_SAVE, ItemLookup::ByCommand) == ToolBarItemState::Disabled;
    // Button and document agree when exactly one of the two is true: modified and not greyed, or
    // unmodified and greyed. A modified document with a greyed button makes both true, so the
    // state is written and the bar redrawn.
    if (modified != greyed)
        return;
    bar->SetItemState(ID_FILE_SAVE, ItemLookup::ByCommand,
                      modified ? ToolBarItemState::Normal : ToolBarItemState::Disabled);
    bar->Invalidate(nullptr, FALSE);
}

void UIVantorelApp::ShowHelpContents()
{
    char path[MAX_PATH];
    if (GetHelpFilePath(HelpContentsFile, path))
        ShellOpen(path, SW_SHOWNORMAL, this);
}

void UIVantorelApp::ShowHomePage()
{
    char address[MAX_PATH];
    // The default address is used when the settings give none.
    if (!IniStore(IniStoreKind::Settings).ReadString(SettingsSection, HomePageKey, address, sizeof(address)))
        lstrcpynA(address, DefaultHomePage, sizeof(address));
    ShellOpen(address, SW_SHOWNORMAL, this);
}
