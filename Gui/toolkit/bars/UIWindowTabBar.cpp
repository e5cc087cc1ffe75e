/*
 * Draws a tool bar as a row of tabs: a skinned background with end caps, rounded highlights and
 * text labels. Items, layout and mouse states are left to UIWindowToolBar, and this class replaces
 * the drawing and wraps the item calls for tabs, each added together with a separator. DrawItem
 * turns a tab's state into colours with LookOf and paints from back to front: shadow, highlight,
 * upper highlight, label. Separators go back to the base class's drawing.
 */
#include "UIWindowTabBar.h"

#include "DrawContext.h"
#include "IconPair.h"
#include "SkinImage.h"
#include "ThemeResources.h"
#include "UITextFont.h"

#include <optional>

namespace {

// The highlight leaves these strips of the tab free.
constexpr int HighlightLeft = 5;
constexpr int HighlightTop = 4;
constexpr int HighlightRight = 3;
constexpr int HighlightBottom = 3;
constexpr int HighlightCorner = 6;
// The second highlight of a hovered or pressed tab covers its upper part.
constexpr double UpperHighlightDivisor = 1.5;

struct TabLook
{
    COLORREF back1;
    COLORREF back2;
    COLORREF text;
    bool twoTone;
};

// A tab pressed with the mouse now outside looks the same as a hovered one. States not listed,
// Disabled among them, have no look, and DrawItem then draws neither highlight nor label.
std::optional<TabLook> LookOf(ToolBarItemState state)
{
    switch (state) {
    case ToolBarItemState::Normal:
        return TabLook{NoColor, NoColor, theme.panelText, false};
    case ToolBarItemState::Hot:
    case ToolBarItemState::PressedOutside:
        return TabLook{theme.panelMouseOnBack1, theme.panelMouseOnBack2, theme.panelTextMouseOn, true};
    case ToolBarItemState::Pressed:
        return TabLook{theme.panelBackMouseDown1, theme.panelBackMouseDown2, theme.panelTextMouseDown, true};
    case ToolBarItemState::Checked:
        return TabLook{theme.panelSelectedBack, NoColor, theme.panelTextSelected, false};
    default:
        return std::nullopt;
    }
}

void DrawHighlight(DrawContext* context, RECT rect, COLORREF color)
{
    // A tab from (0, 0) to (100, 30) gets a highlight from (5, 4) to (97, 27).
    const RECT area{rect.left + HighlightLeft, rect.top + HighlightTop, rect.right - HighlightRight,
                    rect.bottom - HighlightBottom};
    context->RoundRect(&area, HighlightCorner, HighlightCorner, color, NoColor, 0);
}

void DrawLabel(HDC dc, const UITextFont* font, const char* label, const RECT& rect, COLORREF color, int antialias)
{
    if (font && label && *label)
        font->DrawText(dc, label, &rect, color, 1, 1, 255, antialias);
}

} // namespace

UIWindowTabBar::UIWindowTabBar(int id) : UIWindowToolBar(id)
{
    SetUniformWidth(1);
}

int UIWindowTabBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowTabBar";
    return 1;
}

int UIWindowTabBar::AddTab(int command, const char* imageFile, const char* separatorFile, int labelId,
                           int tooltipId, int insertAfter)
{
    // The separator is added only once its button is in, so a refused button leaves no stray line.
    if (!AddItem(command, ToolBarItemKind::Button, imageFile, labelId, tooltipId, insertAfter))
        return 0;
    return AddItem(0, ToolBarItemKind::Separator, separatorFile, 0, 0, 0);
}

int UIWindowTabBar::ModifyTab(int command, int newCommand, const char* imageFile, int labelId, int tooltipId)
{
    return ModifyItem(command, newCommand, ToolBarItemKind::Button, imageFile, labelId, tooltipId);
}

int UIWindowTabBar::RemoveTab(int command)
{
    return RemoveItem(command);
}

void UIWindowTabBar::DrawBackground(DrawContext* context)
{
    RECT client;
    GetClientRect(&client);
    const HDC dc = context->hdc;
    // The middle covers the full client area and must come first, or it would hide the caps at
    // both ends.
    horzImages_[MiddleTile]->DrawInRect(dc, &client);
    horzImages_[StartCap]->Draw(dc, client.left, client.top);
    horzImages_[EndCap]->Draw(dc, client.right - horzImages_[EndCap]->GetWidth(), client.top);
}

void UIWindowTabBar::DrawItem(DrawContext* context, const IconPair* image, const UITextFont* font,
                              const char* label, const RECT& rect, ToolBarItemKind kind, ToolBarItemState state)
{
    if (kind == ToolBarItemKind::Separator) {
        UIWindowToolBar::DrawItem(context, image, font, label, rect, kind, state);
        return;
    }
    const HDC dc = context->hdc;
    // The shadow is the label moved one pixel right and down, drawn first so that the label lands
    // on top. It is left out when text is antialiased or the theme has no shadow colour.
    if (!theme.antialiasText && theme.panelTextShadow != NoColor) {
        const RECT shadow{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
        DrawLabel(dc, font, label, shadow, theme.panelTextShadow, 0);
    }
    const std::optional<TabLook> look = LookOf(state);
    if (!look)
        return;
    // NoColor means no highlight, so a Normal tab shows the bar's background behind its label.
    if (look->back1 != NoColor)
        DrawHighlight(context, rect, look->back1);
    if (look->twoTone && look->back2 != look->back1) {
        RECT upper = rect;
        // The division applies to the bottom coordinate, not the height: a tab from 0 to 30 gives
        // 30 / 1.5 = 20, and after the strip DrawHighlight keeps free the second colour ends at
        // 17, over a first one that reaches 27.
        upper.bottom = static_cast<int>(upper.bottom / UpperHighlightDivisor);
        DrawHighlight(context, upper, look->back2);
    }
    // Comes after both highlights, which would otherwise paint over the text.
    DrawLabel(dc, font, label, rect, look->text, theme.antialiasText);
}
