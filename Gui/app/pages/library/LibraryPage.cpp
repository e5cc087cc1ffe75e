/*
 * Gives the library pages their thumbnail list, its loading, and the step from a drop to a canvas
 * request. A page creates the list in its OnCreate, then loads a folder into it; a drop comes back
 * through OnCommand to the page's OnItemDropped, which picks the item and may call InsertFile. The
 * file's path and category travel in libraryItemPath and libraryItemFolder rather than in the
 * command itself. The help band is measured and painted with the same font, inset and wrapping, so
 * a page can place controls below its text.
 */
#include "LibraryPage.h"

#include "BoundedFormat.h"
#include "ClientDC.h"
#include "DrawContext.h"
#include "FileHandle.h"
#include "FileThumbnailClient.h"
#include "GdiUtilities.h"
#include "LibraryItems.h"
#include "ListPainting.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "UIEdit.h"
#include "UIWindowListBox.h"
#include "WaitCursorScope.h"

#include <cstring>

namespace {

constexpr const char* HelpFace = "Small Fonts";
constexpr int HelpHeight = -9;
constexpr int HelpInset = 5;
constexpr UINT HelpFormat = DT_WORDBREAK | DT_LEFT | DT_TOP;

} // namespace

LibraryPage::LibraryPage(UIWnd* pageOwner, bool clipChildren, const ThumbnailStyle& thumbnailStyle)
    : UIWindowSideBarClient2(pageOwner, clipChildren), style(thumbnailStyle)
{
    auto client = std::make_unique<FileThumbnailClient>();
    // The list box takes ownership of the client below; this plain pointer stays usable only as
    // long as the list lives.
    thumbnails = client.get();
    thumbnails->margin = style.margin;
    thumbnails->frameInsetX = style.frameInsetX;
    thumbnails->frameInsetY = style.frameInsetY;
    thumbnails->previewMode = style.previewMode;
    const int flags = ListBoxFlags::VertScrollBar | (style.grid ? ListBoxFlags::Grid : 0);
    thumbnails->SetFlags(flags);
    list = std::make_unique<UIWindowListBox>(ThumbnailListId, std::move(client), flags);
    list->drawFrame = 0;
}

LibraryPage::~LibraryPage() = default;

bool LibraryPage::CreateThumbnailList()
{
    if (!list->Create(this, nullptr, -1))
        return false;
    list->SetItemSize(style.cellWidth, style.cellHeight);
    return true;
}

void LibraryPage::LoadThumbnails(const char* folder, const char* mask)
{
    list->SetItemCount(thumbnails->LoadFolder(folder, mask));
}

void LibraryPage::ReloadThumbnails(const char* folder, const char* mask)
{
    WaitCursorScope wait;
    LoadThumbnails(folder, mask);
    list->SelectItem(0, false);
    // Deselecting has to come last, since the step before leaves item 0 selected.
    list->SelectItem(-1, false);
    list->Invalidate(nullptr, 0);
    list->Update();
}

LRESULT LibraryPage::OnCommand(WindowMessage* msg)
{
    const int id = CommandNotification::ControlId(msg->wParam);
    const int code = CommandNotification::Code(msg->wParam);
    // No index is taken from the message: the list's selection stands for the dropped item.
    if (id == ThumbnailListId && code == ThumbnailDropCode)
        OnItemDropped(list->GetSelection());
    else
        OnPageCommand(id, code, msg->lParam);
    return 0;
}

void LibraryPage::OnPageCommand(int, int, LPARAM) {}

void LibraryPage::InsertFile(CanvasCommand command, const char* path, const char* category)
{
    if (FileHandle::Exists(path) != FileAnswer::Yes) {
        char message[MAX_PATH + 64];
        if (FormatBounded(message, sizeof message, GetResString(IDS_LIBRARY_CANNOT_OPEN), path))
            ShowInfo(this, message);
        return;
    }
    // Both must be filled before the command is sent, because its argument is just 0.
    lstrcpynA(libraryItemPath, path, MAX_PATH);
    lstrcpynA(libraryItemFolder, category, MAX_PATH);
    SendCanvasCommand(command, 0);
}

int LibraryPage::MeasureHelpBottom(unsigned helpTextId, int measureHeight)
{
    RECT client{};
    GetClientRect(&client);
    RECT text{client.left + HelpInset, client.bottom - measureHeight + HelpInset, client.right - HelpInset,
              client.bottom - HelpInset};
    ClientDC dc(hwnd);
    DrawContext context(dc.Get());
    // DT_CALCRECT draws nothing: it moves the rectangle's bottom to the end of the wrapped text.
    // With a client bottom of 400 and a measureHeight of 140 the text starts at 265, so 33 pixels
    // of text return 298.
    context.DrawTextWithFont(HelpFace, HelpHeight, FW_NORMAL, GetResString(helpTextId), &text,
                             HelpFormat | DT_CALCRECT, NoColor);
    return text.bottom;
}

void LibraryPage::PaintHelpBand(DrawContext* context, unsigned helpTextId, int bandHeight)
{
    RECT client{};
    GetClientRect(&client);
    const RECT band{client.left, client.bottom - bandHeight, client.right, client.bottom};
    FillLightBand(context->hdc, band);
    context->Line(band.left, band.top, band.right, band.top, RGB(0, 0, 0));
    RECT text = band;
    InflateRect(&text, -HelpInset, -HelpInset);
    context->DrawTextWithFont(HelpFace, HelpHeight, FW_NORMAL, GetResString(helpTextId), &text, HelpFormat,
                              RGB(0, 0, 0));
}

void LibraryPage::RepaintOverBand(UIEdit* edit)
{
    // Does nothing until the edit has a window.
    if (edit && edit->hwnd)
        edit->Invalidate(nullptr, 1);
}
