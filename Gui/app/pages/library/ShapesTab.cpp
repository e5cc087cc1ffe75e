/*
 * Fills a page with the previews of the .shp files in the shapes folder and asks the canvas to
 * insert the one dropped. The folder is read once, on creation; the page has no reload.
 */
#include "ShapesTab.h"

#include "DataFolders.h"
#include "FileThumbnailClient.h"
#include "ListPainting.h"
#include "UIWindowListBox.h"
#include "WaitCursorScope.h"

namespace {

const ThumbnailStyle ShapeThumbnails{55, 55, 1, 2, 2, PreviewMode::Shape, true};

} // namespace

ShapesTab::ShapesTab(UIWnd* pageOwner) : LibraryPage(pageOwner, true, ShapeThumbnails) {}

ShapesTab::~ShapesTab() = default;

LRESULT ShapesTab::OnCreate(WindowMessage*)
{
    // The list is made before the loading below, which sets its item count.
    if (!CreateThumbnailList())
        return -1;
    char folder[MAX_PATH];
    GetDataFolder(folder, DataFolder::Shapes);
    WaitCursorScope wait;
    LoadThumbnails(folder, "*.shp");
    return 0;
}

LRESULT ShapesTab::OnSize(WindowMessage* msg)
{
    RECT client{};
    GetClientRect(&client);
    ThumbnailList().Move(client.left, client.top, client.right - client.left, client.bottom - client.top, 1);
    return LibraryPage::OnSize(msg);
}

void ShapesTab::OnPaint(DrawContext* context)
{
    FillClientWhite(this, context);
}

void ShapesTab::OnItemDropped(int index)
{
    char path[MAX_PATH];
    // When no path can be had for the index, nothing is sent.
    if (Thumbnails().GetFilePath(index, path))
        InsertFile(CanvasCommand::InsertShape, path, "");
}
