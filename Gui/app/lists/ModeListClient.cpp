#include "ModeListClient.h"

#include "ControlSkin.h"
#include "ControlText.h"
#include "DrawContext.h"
#include "ThemeResources.h"

namespace {

constexpr int BackImage = ThemeImage::TBack;
constexpr COLORREF HoverFill = RGB(0x96, 0x96, 0x96);
constexpr COLORREF HoverFrame = RGB(0, 0, 0);
constexpr COLORREF DisabledText = RGB(0x78, 0x78, 0x78);
// Modes are this much taller than plain string rows.
constexpr int ExtraRowHeight = 3;
// The box under a hovered or selected mode leaves these margins of the row.
constexpr int BoxInsetLeft = 12;
constexpr int BoxInsetRight = 16;
// Text that is not centred over the row sits just inside the box.
constexpr int TextInsetLeft = 17;
constexpr int TextInsetRight = 16;
// Centred text is moved this far left, to sit in the middle of the box.
constexpr int CentredShift = 2;

RECT ModeBox(const RECT& item)
{
    return RECT{item.left + BoxInsetLeft, item.top, item.right - BoxInsetRight, item.bottom};
}

} // namespace

ModeListClient::ModeListClient(const char* face, int weight, int height)
    : PaintedStringListClient(ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | ListBoxFlags::TrackSelect, face,
                              weight, height, ExtraRowHeight)
{
}

ModeListClient::~ModeListClient() = default;

RECT ModeListClient::UnderBar(const RECT& rect) const
{
    RECT wide = rect;
    if (backgroundUnderBar == 1)
        wide.right += theme.vertScrollBarWidth;
    return wide;
}

void ModeListClient::EraseBackground(DrawContext* context, const RECT* rect)
{
    ControlSkin::StretchBandsDown(context->hdc, BackImage, UnderBar(*rect));
}

void ModeListClient::PaintNormal(DrawContext* context, const RECT& item)
{
    ControlSkin::StretchPiece(context->hdc, BackImage, UnderBar(item));
}

void ModeListClient::PaintHover(DrawContext* context, const RECT& item)
{
    const RECT box = ModeBox(item);
    context->FillRect(&box, HoverFill);
    context->FrameRect(&box, HoverFrame);
}

void ModeListClient::PaintSelected(DrawContext* context, const RECT& item)
{
    PaintNormal(context, item);
    const RECT box = ModeBox(item);
    PaintSelectedBack(context, &box);
}

void ModeListClient::PaintText(DrawContext* context, const RECT& item, const char* text, COLORREF color)
{
    RECT place = item;
    if (centreOverItem)
        OffsetRect(&place, -CentredShift, 0);
    else
        place = RECT{item.left + TextInsetLeft, item.top, item.right - TextInsetRight, item.bottom};
    DrawControlText(context->hdc, GetFont(), text, place, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                    IsEnabled() ? color : DisabledText);
}
