/*
 * Decodes a folder's pictures into bitmaps and paints them as cards in a list box. LoadFolder
 * lists and sorts the names, decodes enough of them for one screen on the spot, and leaves the
 * rest to timer ticks that run LoadSlice. Both paths go through LoadNext, which moves nextPending
 * on and appends to items what could be decoded. A non-null pending list means that loading is
 * still under way; dropping it ends the loops and lets the last slice report to the parent.
 */
#include "CachedThumbnailClient.h"

#include "DrawContext.h"
#include "FolderListing.h"
#include "GdipPainter.h"
#include "PictureFile.h"
#include "ThumbnailFit.h"
#include "UIWindowScrollShell.h"

#include <climits>
#include <cstring>

namespace {

constexpr COLORREF GroundColor = RGB(0xCC, 0xCC, 0xCC);
constexpr COLORREF CardColor = RGB(255, 255, 255);
// Written as a raw COLORREF, which holds blue in the high byte: red 0x00, green 0x9E, blue 0xFF.
constexpr COLORREF CardFrameColor = 0xFF9E00;
constexpr int CardFrameWidth = 2;
constexpr int CardCorner = 8;
constexpr int CardInset = 5;
constexpr BYTE SelectedVeilAlpha = 20;
// A slice of background decoding is short enough for the list to answer the
// mouse and the scroll bar between slices.
constexpr DWORD SliceMs = 15;
constexpr UINT SlicePeriodMs = 1;

// The picture at path as a bitmap of its own; false when the file cannot be
// read or is no picture.
bool LoadPictureBitmap(const char* path, BitmapFile& bitmap)
{
    wchar_t widePath[MAX_PATH];
    // The length of -1 converts the terminator as well; a path too long for the buffer gives 0 and
    // counts as a failed load.
    if (!MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, MAX_PATH))
        return false;
    PictureFile picture;
    std::string reason;
    if (!picture.Load(widePath, reason))
        return false;
    HBITMAP handle = nullptr;
    if (picture.Bitmap()->GetHBITMAP(Gdiplus::Color(255, 0, 0, 0), &handle) != Gdiplus::Ok || !handle)
        return false;
    bitmap.Attach(handle);
    return true;
}

} // namespace

CachedThumbnailClient::CachedThumbnailClient() : UIWindowListBoxClient(0) {}

CachedThumbnailClient::~CachedThumbnailClient() = default;

void CachedThumbnailClient::Clear()
{
    sliceTimer.Stop();
    pending.reset();
    nextPending = 0;
    items.clear();
}

const char* CachedThumbnailClient::GetItemName(int index) const
{
    // Must come before the cast below, which would turn a negative index into a huge one.
    if (index < 0 || index >= GetCount())
        return nullptr;
    return items[static_cast<size_t>(index)].name.c_str();
}

bool CachedThumbnailClient::LoadFolder(const char* folderPath, const char* mask, DrawContext* context,
                                       const ThumbnailProgressArea& area, bool forceProgress)
{
    progress = ThumbnailLoadProgress(area, forceProgress);
    Clear();
    pending = ListFolder(folderPath, mask, ListFolderMode::Files);
    if (!pending)
        return false;
    pending->Sort(nullptr);
    lstrcpynA(folder, folderPath, sizeof(folder));
    progressWindow = context ? context->owner : nullptr;
    const int firstScreen = FirstScreenCount();
    // Counts pictures that loaded, not names tried: with room for 12 and 3 unreadable files on the
    // way, 15 names are gone through.
    while (pending && GetCount() < firstScreen) {
        progress.Show(context, nextPending + 1, pending->GetCount(), false);
        LoadNext();
    }
    if (pending)
        sliceTimer.Start(SlicePeriodMs);
    return true;
}

bool CachedThumbnailClient::LoadNext()
{
    // The position moves on before the decoding, so a file that fails is not tried again.
    const char* name = pending->GetString(nextPending++);
    // A name that does not fit a path beside the folder is skipped, not cut.
    const size_t folderLength = std::strlen(folder);
    char path[MAX_PATH];
    // Strictly less leaves room for the terminator: with MAX_PATH at 260, a folder of 250
    // characters takes a name of 9 but not one of 10.
    if (folderLength + std::strlen(name) < sizeof(path)) {
        std::memcpy(path, folder, folderLength);
        std::strcpy(path + folderLength, name);
        ThumbnailItem item;
        if (LoadPictureBitmap(path, item.bitmap)) {
            item.name = name;
            items.push_back(std::move(item));
        }
    }
    if (nextPending < pending->GetCount())
        return true;
    pending.reset();
    return false;
}

int CachedThumbnailClient::FirstScreenCount()
{
    RECT client{};
    if (!hwnd || !GetClientRect(&client) || GetItemHeight() <= 0 || client.bottom <= 0)
        return INT_MAX;
    // Rounds up so that a partly visible row counts: 500 pixels with rows of 120 give 619 / 120 =
    // 5 rows, and with 3 columns 15 thumbnails.
    const int rows = (client.bottom + GetItemHeight() - 1) / GetItemHeight();
    return rows * GetColumnCount();
}

LRESULT CachedThumbnailClient::OnTimer(WindowMessage* msg)
{
    if (!sliceTimer.IsTick(msg))
        return UIWindowListBoxClient::OnTimer(msg);
    LoadSlice();
    return 0;
}

void CachedThumbnailClient::LoadSlice()
{
    const DWORD start = GetTickCount();
    DrawContext context(progressWindow && IsWindow(progressWindow->hwnd) ? progressWindow : nullptr);
    const int count = pending ? pending->GetCount() : 0;
    bool firstInSlice = true;
    // The time is checked between pictures only, so a slow one overruns the slice. Readings of 0,
    // 6, 12 and 18 ms after the start decode three pictures. The unsigned difference stays right
    // when the tick count wraps.
    while (pending && GetTickCount() - start < SliceMs) {
        progress.Show(&context, nextPending + 1, count, firstInSlice);
        firstInSlice = false;
        LoadNext();
    }
    // Set before FinishLoading, so the parent is notified when the list already has its full
    // count.
    SetItemCount(GetCount());
    if (!pending)
        FinishLoading();
}

void CachedThumbnailClient::FinishLoading()
{
    sliceTimer.Stop();
    // The notice goes out under the scroll shell's control id to the shell's own parent; without a
    // shell around this client nobody is told.
    auto* shell = dynamic_cast<UIWindowScrollShell*>(GetParentWnd());
    if (shell)
        shell->SendToParent(WM_COMMAND, MAKEWPARAM(shell->controlId, LoadedNotification), GetCount());
}

void CachedThumbnailClient::EraseBackground(DrawContext* context, const RECT* rect)
{
    context->FillRect(rect, GroundColor);
}

void CachedThumbnailClient::DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state)
{
    // Hovering changes nothing on a card: the last drawing stays.
    if (state == ListItemState::Hover || state == ListItemState::Unhover)
        return;
    if (index < 0 || index >= GetCount())
        return;
    RECT card = *rect;
    InflateRect(&card, -CardInset, -CardInset);
    context->RoundRect(&card, CardCorner, CardCorner, CardColor, CardFrameColor, CardFrameWidth);
    const BitmapFile& bitmap = items[static_cast<size_t>(index)].bitmap;
    // Fitted to the cell, not the card, so margin is measured from the cell's edge.
    const RECT fitted = FitThumbnail(bitmap.GetWidth(), bitmap.GetHeight(), *rect, margin);
    bitmap.Draw(context->hdc, &fitted, 0);
    if (state == ListItemState::Selected) {
        RECT veil = card;
        // One pixel less on each side keeps the veil off the card's outermost line. Black at alpha
        // 20 takes white from 255 down to about 235.
        InflateRect(&veil, -1, -1);
        GdipPainter::FillRectArgb(context->hdc, &veil, 0, 0, 0, SelectedVeilAlpha);
    }
}
