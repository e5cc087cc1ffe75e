/*
 * Paints a folder's files as preview cells and turns a press on a cell into a drag towards the
 * canvas. LoadFolder fills the name list; DrawItem builds a path from it and calls the drawing
 * method for previewMode, whose returned rectangle places the selection highlight. Only .bmp
 * previews are kept between paints, in bitmapCache. A press shows the drag cursor and the drop
 * hint; a drop takes both away, notifies the parent if the cursor is over the canvas, and then
 * clears the selection.
 */
#include "FileThumbnailClient.h"

#include "CanvasView.h"
#include "Cursors.h"
#include "DrawContext.h"
#include "DropHint.h"
#include "FileHandle.h"
#include "FolderListing.h"
#include "GdipPainter.h"
#include "PictureFile.h"
#include "PreviewBitmapCheck.h"
#include "ShapeFile.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "ThumbnailFit.h"
#include "AppInstance.h"
#include "BitmapFile.h"

#include <cstring>
#include <string>

namespace {

// The selection frame: a light veil, then two frames one inside the other.
constexpr BYTE VeilAlpha = 20;
constexpr COLORREF HighlightFrame = RGB(0x00, 0x9E, 0xFF);
// A shape's preview takes two thirds of its cell; its highlight leaves this
// much more than the margin.
constexpr int ShapeHighlightShrink = 8;

// Shape files are read into one object kept for the whole run: every paint
// reads each file anew.
ShapeFile& PreviewShape()
{
    static ShapeFile shape;
    return shape;
}

// Taking the array by reference fixes its length, so the size given to the conversion cannot
// differ from the buffer's.
bool ToWidePath(const char* path, wchar_t (&wide)[MAX_PATH])
{
    return MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH) > 0;
}

// The header bytes and size of a .bmp file; false when it cannot be read.
bool IsWholeBitmapFile(const char* path)
{
    FileHandle file;
    if (file.Open(path, GENERIC_READ, FILE_SHARE_READ) != FileResult::Ok)
        return false;
    const int64_t size = file.GetSize();
    uint8_t head[PreviewBitmapHeadBytes];
    const int read = file.Read(head, sizeof head);
    // A short file fills only part of head, so the number of bytes read is passed on. The tests
    // for positive values come first, so no negative result reaches the unsigned casts.
    return size > 0 && read > 0 && IsWholePreviewBitmap(head, static_cast<size_t>(read), static_cast<uint64_t>(size));
}

RECT CentredRect(const RECT& cell, int width, int height)
{
    // For a cell from 0 to 100 and a width of 61 this gives 50 - 30 = 20, and the rectangle spans
    // 20 to 81.
    const int left = (cell.left + cell.right) / 2 - width / 2;
    const int top = (cell.top + cell.bottom) / 2 - height / 2;
    return RECT{left, top, left + width, top + height};
}

} // namespace

bool IsCursorOverCanvas()
{
    POINT cursor{};
    RECT canvas{};
    if (!canvasView || !canvasView->hwnd || !GetCursorPos(&cursor) || !GetWindowRect(canvasView->hwnd, &canvas))
        return false;
    return PtInRect(&canvas, cursor) && WindowFromPoint(cursor) == canvasView->hwnd;
}

FileThumbnailClient::FileThumbnailClient() : UIWindowListBoxClient(ListBoxFlags::VertScrollBar) {}

FileThumbnailClient::~FileThumbnailClient()
{
    // A list destroyed in the middle of a drag gets no drop that would take the note off the
    // screen.
    HideDropHint();
}

int FileThumbnailClient::LoadFolder(const char* path, const char* mask)
{
    // Emptied before the checks, so a refused path leaves no files of the previous folder behind.
    files.reset();
    folder[0] = '\0';
    bitmapCache.clear();
    if (!path || std::strlen(path) >= MAX_PATH)
        return 0;
    files = ListFolder(path, mask, ListFolderMode::Files);
    if (!files)
        return 0;
    // One character is kept for the terminator: a folder of 240 leaves 260 - 1 - 240 = 19, so a
    // name of 20 is removed. The length check above keeps this from going below zero.
    const size_t room = MAX_PATH - 1 - std::strlen(path);
    // Runs backwards so that a removal does not shift names still to be checked.
    for (int index = files->GetCount() - 1; index >= 0; --index)
        if (std::strlen(files->GetString(index)) > room)
            files->Remove(index);
    files->Sort(nullptr);
    lstrcpynA(folder, path, MAX_PATH);
    return files->GetCount();
}

bool FileThumbnailClient::GetFilePath(int index, char* out) const
{
    const char* name = files ? files->GetString(index) : nullptr;
    if (!name)
        return false;
    // LoadFolder kept only names that fit.
    lstrcpynA(out, (std::string(folder) + name).c_str(), MAX_PATH);
    return true;
}

void FileThumbnailClient::DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state)
{
    char path[MAX_PATH];
    if (!GetFilePath(index, path))
        return;
    // The cell keeps its last drawing, which also spares reading the file on every mouse move.
    if (state == ListItemState::Hover || state == ListItemState::Unhover)
        return;
    if (state == ListItemState::Normal)
        context->FillRect(rect, theme.lb_regular_back1);
    RECT preview{};
    switch (previewMode) {
    case PreviewMode::Shape: preview = DrawShape(context, *rect, path); break;
    case PreviewMode::Bitmap: preview = DrawBitmapFile(context, *rect, path); break;
    default: preview = DrawPicture(context, *rect, path); break;
    }
    // An empty rectangle means that nothing was drawn, so an unreadable file shows no highlight
    // even when selected.
    if (state == ListItemState::Selected && !IsRectEmpty(&preview))
        DrawHighlight(context, preview);
}

RECT FileThumbnailClient::DrawShape(DrawContext* context, const RECT& cell, const char* path)
{
    wchar_t wide[MAX_PATH];
    const int width = cell.right - cell.left;
    const int height = cell.bottom - cell.top;
    // The order matters: HasArea asks about the shape that DrawPreview has just read into the
    // shared object.
    if (!ToWidePath(path, wide) ||
        !PreviewShape().DrawPreview(context->hdc, wide, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2,
                                    2 * width / 3, 2 * height / 3) ||
        !PreviewShape().HasArea())
        return RECT{};
    // With a cell 150 wide and a margin of 20 the result is 122 wide, around a preview limited to
    // 100; DrawHighlight then widens it by frameInsetX on each side.
    return CentredRect(cell, width - margin - ShapeHighlightShrink, height - margin - ShapeHighlightShrink);
}

RECT FileThumbnailClient::DrawBitmapFile(DrawContext* context, const RECT& cell, const char* path)
{
    const BitmapFile* bitmap = ReadBitmapFile(path);
    if (!bitmap)
        return RECT{};
    const RECT fitted = FitThumbnail(bitmap->GetWidth(), bitmap->GetHeight(), cell, margin);
    bitmap->Draw(context->hdc, &fitted, 0);
    return fitted;
}

// The returned bitmap belongs to the cache and lasts only until its entry is replaced, erased or
// cleared, so it is to be drawn at once and not kept.
const BitmapFile* FileThumbnailClient::ReadBitmapFile(const char* path)
{
    WIN32_FILE_ATTRIBUTE_DATA found{};
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &found)) {
        bitmapCache.erase(path);
        return nullptr;
    }
    const ULONGLONG size = (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    const auto cached = bitmapCache.find(path);
    if (cached != bitmapCache.end() && cached->second.size == size &&
        CompareFileTime(&cached->second.written, &found.ftLastWriteTime) == 0)
        return cached->second.bitmap.get();
    // Every kept preview holds a GDI bitmap: a folder of very many files
    // starts over rather than use them all up.
    if (bitmapCache.size() >= MaxCachedBitmaps)
        bitmapCache.clear();
    auto bitmap = std::make_unique<BitmapFile>();
    if (!IsWholeBitmapFile(path) || !bitmap->Load(path))
        bitmap.reset();
    CachedBitmap& entry = bitmapCache[path];
    // A failed read is stored as a null bitmap, so the file is not tried again until it changes.
    // The time and size date from before the read, so a file written meanwhile looks changed at
    // the next paint.
    entry = CachedBitmap{found.ftLastWriteTime, size, std::move(bitmap)};
    return entry.bitmap.get();
}

RECT FileThumbnailClient::DrawPicture(DrawContext* context, const RECT& cell, const char* path)
{
    wchar_t wide[MAX_PATH];
    PictureFile picture;
    std::string reason;
    if (!ToWidePath(path, wide) || !picture.Load(wide, reason))
        return RECT{};
    Gdiplus::Bitmap* bitmap = picture.Bitmap();
    const int width = static_cast<int>(bitmap->GetWidth());
    const int height = static_cast<int>(bitmap->GetHeight());
    if (width <= 0 || height <= 0)
        return RECT{};
    const RECT fitted = FitThumbnail(width, height, cell, margin);
    Gdiplus::Graphics graphics(context->hdc);
    if (graphics.GetLastStatus() != Gdiplus::Ok)
        return RECT{};
    // Quick scaling matters here, as every paint decodes and scales the picture anew.
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeLowQuality);
    // Gdiplus::Rect takes a width and height where RECT holds the right and bottom edges.
    const Gdiplus::Rect target(fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top);
    return graphics.DrawImage(bitmap, target) == Gdiplus::Ok ? fitted : RECT{};
}

void FileThumbnailClient::DrawHighlight(DrawContext* context, const RECT& preview)
{
    RECT frame = preview;
    // Positive insets grow the rectangle: a preview from 20 to 120 with an inset of 8 gets a veil
    // from 12 to 128, then frames from 13 to 127 and from 14 to 126.
    InflateRect(&frame, frameInsetX, frameInsetY);
    GdipPainter::FillRectArgb(context->hdc, &frame, 0, 0, 0, VeilAlpha);
    InflateRect(&frame, -1, -1);
    context->FrameRect(&frame, HighlightFrame);
    InflateRect(&frame, -1, -1);
    context->FrameRect(&frame, HighlightFrame);
}

bool FileThumbnailClient::OnItemMouse(DrawContext*, int, int, int, ListItemMouse action)
{
    switch (action) {
    case ListItemMouse::Press: BeginDrag(); return true;
    case ListItemMouse::Drop: EndDrag(); return true;
    // Nothing to do while moving: the place of the cursor is asked once, in EndDrag.
    case ListItemMouse::DragMove: return true;
    default: return false;
    }
}

void FileThumbnailClient::BeginDrag()
{
    if (const HCURSOR drag = LoadCursorA(appInstance, MAKEINTRESOURCEA(IDC_CURSOR_DRAG))) {
        SetCursor(drag);
        ::SetCursor(drag);
    }
    RECT canvas{};
    if (canvasView && canvasView->hwnd && ::GetWindowRect(canvasView->hwnd, &canvas))
        ShowDropHint(&canvas);
}

void FileThumbnailClient::EndDrag()
{
    SetCursor(theme.arrowCursor);
    ::SetCursor(theme.arrowCursor);
    // Goes before the notification: saved pixels put back later would cover whatever the page has
    // drawn on the canvas by then.
    HideDropHint();
    if (IsCursorOverCanvas())
        if (auto* box = dynamic_cast<UIControl*>(GetParentWnd()))
            box->NotifyParent(ThumbnailDropCode, 0);
    // Comes last because the page reads the selection itself to learn which item was dropped.
    SelectItem(-1, true);
}
