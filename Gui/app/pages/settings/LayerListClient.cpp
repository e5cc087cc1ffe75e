#include "LayerListClient.h"

#include "CanvasView.h"
#include "ControlSkin.h"
#include "ControlText.h"
#include "DrawContext.h"
#include "GraphicObject.h"
#include "LayersPageRules.h"
#include "ThemeResources.h"

namespace {

constexpr const char* Face = "Arial";
constexpr int FontWeight = 400;
constexpr int FontHeight = -11;
// Layers are this much taller than plain string rows.
constexpr int ExtraRowHeight = 4;

constexpr COLORREF SelectedFill = RGB(118, 169, 238);
constexpr COLORREF SelectedNameFrame = RGB(22, 81, 160);
constexpr COLORREF BoxFrame = RGB(0, 0, 0);
constexpr COLORREF NameText = RGB(0, 0, 0);

// The selection box: a square centred in its column, 10 pixels wide.
constexpr int BoxLeft = 6;
constexpr int BoxSize = 10;
// The icons' centres from the row's left edge; the lock sits a pixel low.
constexpr int EyeCentre = 33;
constexpr int LockCentre = 55;
constexpr int LockDrop = 1;
// The name's box inside its column, and its text inside the box.
constexpr int NameInset = 3;
constexpr int NameDrop = 1;
constexpr int NameTextInset = 3;

constexpr int PageBackImage = ThemeImage::TBack;

// Draws a theme image centred on (x, y), placed by the size of another
// image so that its two looks line up.
void DrawCentred(HDC dc, int image, int sizeImage, int x, int y)
{
    const SIZE size = ControlSkin::PieceSize(sizeImage);
    ControlSkin::DrawPiece(dc, image, x - size.cx / 2, y - size.cy / 2);
}

} // namespace

LayerListClient::LayerListClient()
    : UIWindowListBoxStringClient(Flags, Face, FontWeight, FontHeight)
{
    SetItemSize(GetItemWidth(), GetItemHeight() + ExtraRowHeight);
}

LayerListClient::~LayerListClient() = default;

void LayerListClient::EraseBackground(DrawContext* context, const RECT* rect)
{
    // The page's background goes on under the scroll bar, which is drawn over it.
    RECT wide = *rect;
    wide.right += theme.vertScrollBarWidth;
    ControlSkin::StretchBandsDown(context->hdc, PageBackImage, wide);
    DrawColumnLines(context, *rect);
}

void LayerListClient::DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state)
{
    // Hovering does not change a row's look.
    if (state != ListItemState::Normal && state != ListItemState::Selected)
        return;
    LayerInfo info{};
    if (!GetLayerInfo(index, &info))
        return;
    DrawRow(context, *rect, info.name, info.selected, info.locked, info.hidden);
}

bool LayerListClient::OnItemMouse(DrawContext* context, int index, int x, int y, ListItemMouse action)
{
    if (action != ListItemMouse::Press)
        return UIWindowListBoxStringClient::OnItemMouse(context, index, x, y, action);
    POINT point{x, y};
    RECT row{};
    if (!::ScreenToClient(hwnd, &point) || !GetItemRect(index, &row))
        return false;
    if (canvasView)
        canvasView->LayerCommand(LayerCodeAt(point.x - row.left), index);
    return false;
}

void LayerListClient::DrawColumnLines(DrawContext* context, const RECT& rect)
{
    for (const int column : {LayerColumns::Hidden, LayerColumns::Locked, LayerColumns::Name})
        context->Line(rect.left + column, rect.top, rect.left + column, rect.bottom, LayerColumns::LineColor);
}

bool LayerListClient::GetLayerInfo(int index, LayerInfo* info) const
{
    if (!canvasView || index < 0 || index >= canvasView->objects.GetCount())
        return false;
    const ObjectRecord& record = canvasView->objects.GetAt(index)->Record();
    info->selected = record.selected != 0;
    info->locked = record.locked != 0;
    info->hidden = record.hidden != 0;
    lstrcpynA(info->name, record.name, sizeof(info->name));
    return true;
}

void LayerListClient::DrawRow(DrawContext* context, const RECT& rect, const char* name, bool selected, bool locked,
                              bool hidden)
{
    const HDC dc = context->hdc;
    const int middle = (rect.top + rect.bottom) / 2;

    const RECT box{rect.left + BoxLeft, middle - BoxSize / 2, rect.left + BoxLeft + BoxSize, middle + BoxSize / 2};
    if (selected)
        context->FillRect(&box, SelectedFill);
    context->FrameRect(&box, BoxFrame);

    DrawCentred(dc, hidden ? ThemeImage::TbHide : ThemeImage::TbUnhideAll, ThemeImage::TbUnhideAll,
                rect.left + EyeCentre, middle);
    // A hidden object is locked by being hidden: its lock is not offered.
    if (!hidden)
        DrawCentred(dc, locked ? ThemeImage::TbLook : ThemeImage::TbUnlookAll, ThemeImage::TbLook,
                    rect.left + LockCentre, middle + LockDrop);

    DrawColumnLines(context, rect);

    RECT nameBox{rect.left + LayerColumns::Name, rect.top, rect.right, rect.bottom};
    InflateRect(&nameBox, -NameInset, -NameInset);
    OffsetRect(&nameBox, 0, NameDrop);
    if (selected) {
        context->FillRect(&nameBox, SelectedFill);
        context->FrameRect(&nameBox, SelectedNameFrame);
    }
    RECT text = nameBox;
    text.left += NameTextInset;
    // A name is shown as it is: an ampersand in it is no mnemonic.
    DrawControlText(dc, GetFont(), name, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, NameText);
}
