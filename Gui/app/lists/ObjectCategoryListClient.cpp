/*
 * Supplies the row backgrounds for one kind of string list, one override for each row state, and
 * leaves the text to the base class.
 */
#include "ObjectCategoryListClient.h"

#include "DrawContext.h"
#include "ListPainting.h"

namespace {

constexpr COLORREF HoverFill = RGB(0xC8, 0xC8, 0xC8);
constexpr COLORREF HoverFrame = RGB(0x8C, 0x8C, 0x8C);

} // namespace

// The null face and the -1 values leave the list its default font.
ObjectCategoryListClient::ObjectCategoryListClient()
    : PaintedStringListClient(ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | ListBoxFlags::TrackSelect,
                              nullptr, -1, -1, 0)
{
}

ObjectCategoryListClient::~ObjectCategoryListClient() = default;

void ObjectCategoryListClient::EraseBackground(DrawContext* context, const RECT* rect)
{
    FillLightBand(context->hdc, *rect);
}

// Uses the same gradient as EraseBackground, so rows run on into the empty ground below them
// without a seam when both are equally wide.
void ObjectCategoryListClient::PaintNormal(DrawContext* context, const RECT& item)
{
    FillLightBand(context->hdc, item);
}

void ObjectCategoryListClient::PaintHover(DrawContext* context, const RECT& item)
{
    context->FillRect(&item, HoverFill);
    context->FrameRect(&item, HoverFrame);
}

void ObjectCategoryListClient::PaintSelected(DrawContext* context, const RECT& item)
{
    PaintSelectedBack(context, &item);
}
