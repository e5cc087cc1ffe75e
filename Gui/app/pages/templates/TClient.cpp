/*
 * Lets the user browse template folders and open a template from its picture. Choosing a folder
 * runs VisitFolder, which loads its thumbnails and records it in the history; Back, Forward and
 * Refresh call ShowFolder directly and record nothing. Clicking a picture turns its name into a
 * document path, which OpenTemplate hands to the canvas through the shared documentPath. The first
 * folder is loaded by a timer rather than at creation, and OnSize and OnPaint both work from
 * LayoutOf, so bands and lists stay aligned.
 */
#include "TClient.h"

#include "BoundedFormat.h"
#include "CachedThumbnailClient.h"
#include "CanvasChannel.h"
#include "DataFolders.h"
#include "DocumentKind.h"
#include "DrawContext.h"
#include "FileFunctions.h"
#include "FolderListing.h"
#include "FrameCommandRoute.h"
#include "GdiUtilities.h"
#include "MainFrameIds.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "TemplateFolderListClient.h"
#include "TemplatesLayout.h"
#include "UIVantorelApp.h"
#include "UIWindowListBox.h"
#include "UIWindowToolBar.h"
#include "WaitCursorScope.h"

#include <cstring>

namespace {

constexpr int FolderListFlags = ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | ListBoxFlags::TrackSelect;
constexpr int ThumbnailListFlags = ListBoxFlags::VertScrollBar | ListBoxFlags::Grid | ListBoxFlags::TrackSelect;
constexpr int ThumbnailSide = 150;
// The thumbnails fill their cells.
constexpr int ThumbnailMargin = 1;
constexpr UINT FirstLoadDelayMs = 300;
constexpr const char* ThumbnailPattern = "*.jpg";
constexpr const char* TemplateExtension = "vtt";
constexpr const char* LogoExtension = "vtl";

constexpr COLORREF GroundColor = RGB(229, 229, 229);
constexpr COLORREF FolderBandColor = RGB(149, 206, 68);
constexpr COLORREF FolderBandLeftColor = RGB(141, 198, 60);
constexpr COLORREF ThumbnailBandColor = RGB(204, 204, 204);
constexpr COLORREF TitleBandColor = RGB(84, 151, 246);
constexpr COLORREF TitleBandLowerColor = RGB(69, 136, 231);
constexpr COLORREF StatusBandColor = RGB(197, 62, 96);
constexpr COLORREF StatusBandLowerColor = RGB(172, 37, 71);
constexpr COLORREF BandTextColor = RGB(255, 255, 255);
constexpr int BandCorner = 9;

void FillBand(DrawContext* context, const RECT& band, COLORREF color)
{
    context->RoundRect(&band, BandCorner, BandCorner, color, NoColor, 0);
}

TemplatesLayout LayoutOf(UIWnd& window)
{
    RECT client{};
    window.GetClientRect(&client);
    return LayOutTemplates(client.right - client.left, client.bottom - client.top);
}

void Place(UIWnd& window, const ChildPlacement& place)
{
    window.Move(place.x, place.y, place.width, place.height, 1);
}

} // namespace

TClient::TClient()
    : folderList(std::make_unique<UIWindowListBox>(FolderListId, std::make_unique<TemplateFolderListClient>(), FolderListFlags))
{
    auto client = std::make_unique<CachedThumbnailClient>();
    // A borrowed pointer, taken before the move: thumbnailList owns the client from then on, and
    // thumbnails is valid only as long as that list lives.
    thumbnails = client.get();
    thumbnailList = std::make_unique<UIWindowListBox>(ThumbnailListId, std::move(client), ThumbnailListFlags);
    folderList->drawFrame = 0;
    thumbnailList->drawFrame = 0;
    thumbnailList->SetAlwaysNotify(1);
    SetDoubleBuffered(0);
}

TClient::~TClient() = default;

int TClient::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "TClient";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

int TClient::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

LRESULT TClient::OnCreate(WindowMessage*)
{
    if (!folderList->Create(this, nullptr, -1) || !thumbnailList->Create(this, nullptr, -1))
        return -1;
    thumbnailList->SetItemSize(ThumbnailSide, ThumbnailSide);
    // The folders must be in the list before row 0 is selected. Its pictures are not loaded here;
    // that waits for StartFirstLoadCommand.
    FillFolderList();
    folderList->SelectItem(0, false);
    thumbnails->margin = ThumbnailMargin;
    UpdateHistoryButtons();
    return 0;
}

void TClient::FillFolderList()
{
    WaitCursorScope wait;
    char templates[MAX_PATH];
    // Without a templates folder or a listing the folder list stays empty, and creating the window
    // still succeeds.
    if (!GetDataFolder(templates, DataFolder::Templates))
        return;
    std::unique_ptr<StringList> folders = ListFolder(templates, "*", ListFolderMode::SubFolders);
    if (!folders)
        return;
    // Sorting decides which folder becomes row 0, the one that GoHome and the first load use.
    folders->Sort(nullptr);
    for (int i = 0; i < folders->GetCount(); ++i)
        folderList->AddString(folders->GetString(i), false);
}

LRESULT TClient::OnCommand(WindowMessage* msg)
{
    // For both lists lParam holds the row or item index. The toolbar commands below ignore it.
    const int index = static_cast<int>(msg->lParam);
    switch (LOWORD(msg->wParam)) {
    case StartFirstLoadCommand: StartFirstLoad(); break;
    case FolderListId: VisitFolder(index); break;
    case ThumbnailListId: OnThumbnailList(HIWORD(msg->wParam), index); break;
    case ID_BROWSER_BACK: GoBack(); break;
    case ID_BROWSER_FORWARD: GoForward(); break;
    case ID_BROWSER_REFRESH: ReloadFolder(); break;
    case ID_BROWSER_HOME: GoHome(); break;
    default: break;
    }
    return 0;
}

void TClient::StartFirstLoad()
{
    firstLoadTimer.Start(FirstLoadDelayMs);
}

LRESULT TClient::OnTimer(WindowMessage* msg)
{
    if (firstLoadTimer.IsTick(msg))
        OnFirstLoadTimer();
    return 0;
}

void TClient::OnFirstLoadTimer()
{
    // Stopped at once so that the first load happens a single time for each start.
    firstLoadTimer.Stop();
    templateLoaded = true;
    firstLoadRunning = true;
    // Imitates a click on row 0, so the first folder also enters the history. It has to be sent,
    // not posted: firstLoadRunning must still be true when LoadFolder reads it.
    SendMsg(WM_COMMAND, FolderListId, 0);
    firstLoadRunning = false;
}

void TClient::VisitFolder(int row)
{
    ShowFolder(row);
    // A row without a name isn't recorded, so the history holds folder names that were in the list
    // when visited. Names are kept rather than row numbers, and ShowHistoryEntry looks them up
    // again.
    if (const char* name = folderList->GetString(row))
        history.Push(name);
    UpdateHistoryButtons();
}

void TClient::ShowFolder(int row)
{
    WaitCursorScope wait;
    LoadFolder(row);
    // Back to the top with nothing selected.
    thumbnailList->SelectItem(0, false);
    thumbnailList->SelectItem(-1, false);
    thumbnailList->InvalidateAll(1, 1);
    Invalidate(nullptr, 0);
}

void TClient::LoadFolder(int row)
{
    const char* name = folderList->GetString(row);
    char templates[MAX_PATH];
    char folder[MAX_PATH];
    // The templates path must already end in a backslash, as the format adds one only after the
    // name: "T\" and "Cards" give "T\Cards\". On failure the previous thumbnails stay.
    if (!name || !GetDataFolder(templates, DataFolder::Templates) ||
        !FormatBounded(folder, sizeof(folder), "%s%s\\", templates, name))
        return;
    // The load is given a context on this window and the layout's progress rectangle, as it runs
    // before the next paint message.
    DrawContext context(this);
    const TemplatesLayout layout = LayoutOf(*this);
    thumbnails->LoadFolder(folder, ThumbnailPattern, &context, layout.progress, firstLoadRunning);
    // The list has to learn the new count after each load, or it would go on offering the previous
    // folder's number of cells.
    thumbnailList->SetItemCount(thumbnails->GetCount());
}

void TClient::GoBack()
{
    history.Back();
    ShowHistoryEntry();
}

void TClient::GoForward()
{
    history.Forward();
    ShowHistoryEntry();
}

void TClient::ShowHistoryEntry()
{
    const char* current = history.GetCurrent();
    // The lookup ignores case. With no current entry, or a name that is no longer listed, row is
    // -1 and the display stays as it was.
    const int row = current ? folderList->FindString(current, BlobFindEqualIgnoreCase) : -1;
    if (row < 0)
        return;
    // Calls ShowFolder, not VisitFolder: pushing the entry again would change the very history
    // being walked through.
    ShowFolder(row);
    folderList->SelectItem(row, true);
    UpdateHistoryButtons();
}

void TClient::ReloadFolder()
{
    ShowFolder(folderList->GetSelection());
}

void TClient::GoHome()
{
    if (folderList->GetSelection() == 0)
        return;
    // Posted, so row 0 is already selected when VisitFolder handles it. Going home therefore
    // counts as a visit and can be undone with Back.
    PostMsg(WM_COMMAND, FolderListId, 0);
    folderList->SelectItem(0, true);
}

void TClient::OnThumbnailList(WORD notification, int index)
{
    // The band texts show the folder's count once every picture was tried.
    if (notification == CachedThumbnailClient::LoadedNotification)
        Invalidate(nullptr, 0);
    else
        OpenThumbnail(index);
}

void TClient::OpenThumbnail(int index)
{
    char path[MAX_PATH];
    if (TemplatePath(index, path))
        OpenTemplate(path);
}

const char* TClient::SelectedFolderName() const
{
    return folderList->GetString(folderList->GetSelection());
}

bool TClient::TemplatePath(int index, char* path)
{
    const char* folder = SelectedFolderName();
    const char* name = thumbnails->GetItemName(index);
    // Builds the thumbnail's path, then swaps its extension: "card.jpg" in the selected folder
    // becomes "card.vtt". path must have room for MAX_PATH characters, and it is usable only when
    // this returns true.
    if (!folder || !name || !GetLibraryFilePath(folder, name, path, DataFolder::Templates) ||
        !ReplaceExtension(path, TemplateExtension)) {
        ShowInfoId(this, IDS_CANNOT_OPEN_TEMPLATE);
        return false;
    }
    return true;
}

void TClient::OpenTemplate(char* path)
{
    // Tries the template extension first, then the logo one, changing path in place. If "card.vtt"
    // is missing, path becomes "card.vtl", and the message appears only when that is missing too.
    if (FileExists(path) != FileAnswer::Yes &&
        (!ReplaceExtension(path, LogoExtension) || FileExists(path) != FileAnswer::Yes)) {
        ShowInfoId(this, IDS_CANNOT_OPEN_FILE);
        return;
    }
    UIVantorelApp* frame = GetMainFrame();
    if (!frame)
        return;
    // The Edit page comes forward before the question about unsaved changes. If the answer is
    // anything but 1, the user stays on that page with the current document.
    frame->SendMsg(WM_COMMAND, MAKEWPARAM(PageBarId, EditPageId), 0);
    if (frame->PromptSaveChanges(0, LogoKind) != 1)
        return;
    // The open command carries only the document kind, so the path has to be in documentPath
    // before it is sent. If opening fails, the frame's previous path is put back.
    lstrcpynA(documentPath, path, MAX_PATH);
    // Opened from its template, the logo has no file of its own yet.
    if (SendCanvasCommand(CanvasCommand::OpenDocument, TemplateKind))
        documentPath[0] = '\0';
    else
        lstrcpynA(documentPath, frame->previousDocumentPath, MAX_PATH);
    frame->UpdateTitle();
}

void TClient::UpdateHistoryButtons()
{
    UIVantorelApp* frame = GetMainFrame();
    // OnCreate calls this too, so a missing frame is accepted. When there is a frame, its
    // Templates toolbar must already exist, since bar is used unchecked.
    if (!frame)
        return;
    UIWindowToolBar* bar = frame->toolBars[UIVantorelApp::TemplatesTab].get();
    const auto stateOf = [](bool enabled) { return enabled ? ToolBarItemState::Normal : ToolBarItemState::Disabled; };
    bar->SetItemState(ID_BROWSER_FORWARD, ItemLookup::ByCommand, stateOf(history.CanGoForward()));
    bar->SetItemState(ID_BROWSER_BACK, ItemLookup::ByCommand, stateOf(history.CanGoBack()));
    bar->Invalidate(nullptr, 0);
}

LRESULT TClient::OnSize(WindowMessage*)
{
    const TemplatesLayout layout = LayoutOf(*this);
    Place(*folderList, layout.folderList);
    // Passes the scroll bar's own enabled state back after the move, so resizing shows the bar
    // only if it is in use.
    folderList->ShowBar(ScrollBarType::Vertical, folderList->IsBarEnabled(ScrollBarType::Vertical));
    Place(*thumbnailList, layout.thumbnailList);
    return 0;
}

LRESULT TClient::OnEraseBkgnd(WindowMessage*)
{
    // Reports the background as erased, because OnPaint fills the whole client area itself.
    return 1;
}

void TClient::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    const TemplatesLayout layout = LayoutOf(*this);
    context->FillRect(&client, GroundColor);
    // Each two-tone band is a full band with a half band over it, so the full one must be painted
    // first.
    FillBand(context, layout.folderBand, FolderBandColor);
    FillBand(context, LeftHalf(layout.folderBand), FolderBandLeftColor);
    FillBand(context, layout.thumbnailBand, ThumbnailBandColor);
    FillBand(context, layout.titleBand, TitleBandColor);
    FillBand(context, LowerHalf(layout.titleBand), TitleBandLowerColor);
    FillBand(context, layout.statusBand, StatusBandColor);
    FillBand(context, LowerHalf(layout.statusBand), StatusBandLowerColor);
    const char* folder = SelectedFolderName();
    if (!folder)
        return;
    // The title waits until the first load has begun, while the status text below appears as soon
    // as a folder is selected.
    if (templateLoaded) {
        RECT title = layout.titleText;
        context->DrawTextWithFont("Arial", -32, FW_BOLD, folder, &title, DT_VCENTER, BandTextColor);
    }
    // The extra 64 characters hold the fixed words and the count beside a folder name of up to
    // MAX_PATH.
    char status[MAX_PATH + 64];
    if (FormatBounded(status, sizeof(status), "Folder %s, %ld templates.", folder,
                      static_cast<long>(thumbnails->GetCount()))) {
        RECT text = layout.statusText;
        context->DrawTextWithFont("Small Fonts", -9, FW_NORMAL, status, &text, DT_VCENTER, BandTextColor);
    }
}
