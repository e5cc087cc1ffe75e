/*
 * Draws either a line of text or a two-line separator, and whether a font exists decides which.
 * The text constructors create the font and the separator constructor leaves it empty, so OnPaint
 * needs no separate mode flag. Enabling or disabling swaps the text colour and therefore repaints
 * at once.
 */
#include "UIStatic.h"

#include "ControlText.h"
#include "DrawContext.h"
#include "GdiUtilities.h"

namespace {

// Of the text buffer only this much is used.
constexpr int MaxLabelLength = 1020;

COLORREF OrBlack(COLORREF color)
{
    return color == NoColor ? RGB(0, 0, 0) : color;
}

} // namespace

UIStatic::UIStatic(int id, COLORREF upper, COLORREF lower) : upperLineColour(upper), lowerLineColour(lower)
{
    controlId = id;
    SetTransparent(1);
}

UIStatic::UIStatic(int id, const char* label, COLORREF enabled, COLORREF disabled, const char* face, int height,
                   int weight)
    : font(CreateUIFont(face ? face : "MS Sans Serif", height == -1 ? -11 : height,
                        weight == -1 ? FW_BOLD : weight)),
      enabledColour(OrBlack(enabled)), disabledColour(OrBlack(disabled))
{
    controlId = id;
    // The count given to lstrcpynA includes the terminating null, hence the extra 1. A null label
    // leaves the text empty.
    if (label)
        lstrcpynA(text, label, MaxLabelLength + 1);
    SetTransparent(1);
}

// Builds an empty label first, then fills its buffer from the string table, so the text is there
// before the window exists.
UIStatic::UIStatic(int id, int textId, COLORREF enabled, COLORREF disabled, const char* face, int height,
                   int weight)
    : UIStatic(id, static_cast<const char*>(nullptr), enabled, disabled, face, height, weight)
{
    LoadResString(static_cast<UINT>(textId), text, MaxLabelLength + 1);
}

UIStatic::~UIStatic() = default;

int UIStatic::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIStatic";
    return 1;
}

void UIStatic::OnPaint(DrawContext* context)
{
    RECT client;
    GetClientRect(&client);
    if (!font) {
        // In a control 10 pixels high the lines lie at y 5 and y 6.
        const int y = client.bottom / 2;
        context->Line(client.left, y, client.right, y, upperLineColour);
        context->Line(client.left, y + 1, client.right, y + 1, lowerLineColour);
        return;
    }
    DrawControlText(context->hdc, font.Get(), text, client, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
                    IsEnabled() ? enabledColour : disabledColour);
}

BOOL UIStatic::Enable()
{
    const BOOL result = UIControl::Enable();
    // The repaint follows the base call because OnPaint picks the colour from IsEnabled.
    RepaintOverSnapshot();
    return result;
}

BOOL UIStatic::Disable()
{
    const BOOL result = UIControl::Disable();
    RepaintOverSnapshot();
    return result;
}
