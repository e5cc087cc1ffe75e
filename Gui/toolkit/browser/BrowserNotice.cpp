/*
 * Paints the whole area first and the text over it, in that order because the fill would otherwise
 * cover the text.
 */
#include "BrowserNotice.h"

#include "DrawContext.h"
#include "GdiUtilities.h"

namespace {

constexpr const char* NoticeFontFace = "MS Sans Serif";
constexpr int NoticeFontHeight = -11;
constexpr COLORREF NoticeFill = RGB(255, 255, 255);

} // namespace

void DrawBrowserNotice(DrawContext* context, const RECT& area, UINT textId)
{
    // A copy, as the caller's rectangle is const.
    RECT text = area;
    context->FillRect(&area, NoticeFill);
    context->DrawTextWithFont(NoticeFontFace, NoticeFontHeight, FW_NORMAL, GetResString(textId), &text,
                              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, NoColor);
}
