/*
 * Draws a font list's rows: the base paints the row, then the listed face is rescaled to the
 * preview size, given the chosen style and used for the text.
 */
#include "UIFontPreviewClient.h"

#include "DrawContext.h"
#include "FontChooser.h"
#include "FontList.h"

namespace {

constexpr int TextInset = 10;
constexpr COLORREF SelectedText = RGB(255, 255, 255);
constexpr COLORREF NormalText = RGB(0, 0, 0);

} // namespace

UIFontPreviewClient::UIFontPreviewClient() : UIWindowListBoxClient(0) {}

UIFontPreviewClient::~UIFontPreviewClient() = default;

int UIFontPreviewClient::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIFontPreviewClient";
    return 1;
}

void UIFontPreviewClient::DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state)
{
    UIWindowListBoxClient::DrawItem(context, rect, index, state);
    const bool selected = index == GetSelection();
    const bool light = state == ListItemState::Selected || (selected && state != ListItemState::Normal);
    const LOGFONTA* listed = GetListedFont(index);
    // No entry for the row, or a zero height that the width scaling below would divide by, leaves
    // just the base's drawing.
    if (!listed || listed->lfHeight == 0)
        return;
    LOGFONTA font = *listed;
    font.lfHeight = fontPreviewSize;
    // Keeps the face's proportions, multiplying first to save precision: at preview size 40, a
    // listed height of 32 and width of 12 give 40 * 12 / 32 = 15.
    font.lfWidth = fontPreviewSize * listed->lfWidth / listed->lfHeight;
    font.lfItalic = chosenFont.lfItalic;
    font.lfWeight = chosenFont.lfWeight;
    font.lfUnderline = chosenFont.lfUnderline;
    font.lfStrikeOut = chosenFont.lfStrikeOut;
    RECT textRect = *rect;
    textRect.left += TextInset;
    const char* text = showSelectedText && canvasPreviewText[0] ? canvasPreviewText : listed->lfFaceName;
    context->DrawTextWithLogFont(&font, text, &textRect, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX,
                                 light ? SelectedText : NormalText);
}
