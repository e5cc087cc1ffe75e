/*
 * Shows the pictures of one folder and sends a dropped one to the canvas as an image. The
 * read-only edit holds the current folder: creation fills it from the settings or the default data
 * folder, Browse replaces its text, and each load reads the folder back from it. So the edit must
 * be set before Load or Reload runs. Destruction stores its text for the next time.
 */
#include "MyImagesTab.h"

#include "CanvasView.h"
#include "CommandButton.h"
#include "DataFolders.h"
#include "FileThumbnailClient.h"
#include "GdiUtilities.h"
#include "IniStore.h"
#include "LibraryItems.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UIEdit.h"
#include "UIWindowListBox.h"

#include <cstring>

namespace {

constexpr const char* FolderKey = "defMyImageFolder";
constexpr const char* SettingsSection = "Settings";
constexpr const char* PictureMask = "graphics";
constexpr int FootHeight = 150;
constexpr int HelpHeight = 140;
constexpr int EditGap = 8;
constexpr int EditHeight = 20;
constexpr int Inset = 5;
constexpr int BrowseBelowEdit = 25;
constexpr int RefreshBelowBrowse = 5;
// One less than MAX_PATH, leaving room for the terminator in the MAX_PATH buffers the text is read
// into.
constexpr int MaxFolderLength = MAX_PATH - 1;

const ThumbnailStyle PictureThumbnails{90, 90, 20, 8, 8, PreviewMode::Picture, true};

} // namespace

MyImagesTab::MyImagesTab(UIWnd* pageOwner)
    : LibraryPage(pageOwner, false, PictureThumbnails),
      edit(std::make_unique<UIEdit>(FolderEditId, ES_AUTOHSCROLL | ES_READONLY, MaxFolderLength, -1, -1, nullptr,
                                    -1, -1)),
      browse(std::make_unique<CommandButton>(BrowseId, IDS_LIBRARY_BROWSE, nullptr, nullptr, -1, -1)),
      refresh(std::make_unique<CommandButton>(RefreshId, IDS_LIBRARY_REFRESH, nullptr, nullptr, -1, -1))
{
}

MyImagesTab::~MyImagesTab() = default;

LRESULT MyImagesTab::OnCreate(WindowMessage*)
{
    if (!CreateThumbnailList() || !edit->Create(this, nullptr, -1) || !browse->Create(this, nullptr, -1) ||
        !refresh->Create(this, nullptr, -1))
        return -1;
    char folder[MAX_PATH] = {};
    // A missing setting and an empty one both lead to the default folder.
    if (!IniStore(IniStoreKind::Settings).ReadString(SettingsSection, FolderKey, folder, sizeof folder) ||
        !folder[0])
        GetDataFolder(folder, DataFolder::MyImages);
    edit->SetEditText(folder);
    Load();
    return 0;
}

LRESULT MyImagesTab::OnDestroy(WindowMessage* msg)
{
    char folder[MAX_PATH] = {};
    // Read here while the edit's window still exists: a parent gets WM_DESTROY before its children
    // go. An empty edit leaves the stored folder as it was.
    if (edit->GetEditText(folder, sizeof folder) > 0 && folder[0])
        IniStore(IniStoreKind::Settings).WriteString(SettingsSection, FolderKey, folder);
    return LibraryPage::OnDestroy(msg);
}

bool MyImagesTab::ShownFolder(char* folder)
{
    char text[MAX_PATH] = {};
    edit->GetEditText(text, sizeof text);
    // Joining an empty name adds just the trailing backslash: "C:\Pics" becomes "C:\Pics\".
    return text[0] && JoinFolderPath(text, "", folder);
}

void MyImagesTab::Load()
{
    char folder[MAX_PATH];
    if (ShownFolder(folder))
        LoadThumbnails(folder, PictureMask);
}

void MyImagesTab::Reload()
{
    char folder[MAX_PATH];
    // Without a usable folder the old thumbnails stay.
    if (!ShownFolder(folder))
        return;
    ReloadThumbnails(folder, PictureMask);
    // Has the canvas do a pending repaint now instead of when the message queue runs empty.
    if (canvasView && canvasView->hwnd)
        UpdateWindow(canvasView->hwnd);
}

void MyImagesTab::OnPageCommand(int id, int, LPARAM)
{
    if (id == BrowseId)
        OnBrowse();
    else if (id == RefreshId)
        Reload();
}

void MyImagesTab::OnBrowse()
{
    char start[MAX_PATH] = {};
    edit->GetEditText(start, sizeof start);
    char chosen[MAX_PATH] = {};
    // A false return or an empty result leaves the folder and the list unchanged.
    if (!BrowseForFolder(this, chosen, GetResString(IDS_CHOOSE_SAVE_FOLDER), start) || !chosen[0])
        return;
    edit->SetEditText(chosen);
    Reload();
}

void MyImagesTab::OnItemDropped(int index)
{
    char path[MAX_PATH];
    if (Thumbnails().GetFilePath(index, path))
        InsertFile(CanvasCommand::InsertImage, path, "");
}

LRESULT MyImagesTab::OnSize(WindowMessage* msg)
{
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left;
    ThumbnailList().Move(client.left, client.top, width, client.bottom - client.top - FootHeight, 1);
    // The controls stack down from the end of the help text, so they follow its wrapping as the
    // width changes. If the text ends at 298, the edit covers 306 to 326 and Browse starts at 331.
    const int editTop = MeasureHelpBottom(IDS_LIBRARY_MY_IMAGES_HELP, HelpHeight) + EditGap;
    const int inner = width - 2 * Inset;
    edit->Move(client.left + Inset, editTop, inner, EditHeight, 1);
    browse->Move(client.left + Inset, editTop + BrowseBelowEdit, inner, theme.buttonHeight, 1);
    refresh->Move(client.left + Inset, editTop + BrowseBelowEdit + theme.buttonHeight + RefreshBelowBrowse, inner,
                  theme.buttonHeight, 1);
    Invalidate(nullptr, 0);
    return LibraryPage::OnSize(msg);
}

void MyImagesTab::OnPaint(DrawContext* context)
{
    PaintUnderChildren(context);
    RepaintOverBand(edit.get());
}

void MyImagesTab::PaintUnderChildren(DrawContext* context)
{
    PaintHelpBand(context, IDS_LIBRARY_MY_IMAGES_HELP, HelpHeight);
}
