/*
 * Replaces the painting of a toggle button with a box, a mark and a label, and leaves mouse
 * handling, flipping and notification to UIWindowButton. The check mark is the icon that the
 * toggle constructors set, drawn while the checked flag is set. DrawLabel is a separate virtual
 * step, so a subclass can change the text and keep the box.
 */
#include "UIWindowCheckBox.h"

#include "ControlSkin.h"
#include "ControlText.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "ThemeImage.h"

namespace {

constexpr int BoxNormal = ThemeImage::BtCheck1;
constexpr int BoxHover = ThemeImage::BtCheck2;
constexpr int BoxPressed = ThemeImage::BtCheck3;
constexpr int BoxDisabled = ThemeImage::BtCheck4;
// The check mark's inset in the box.
constexpr int MarkInset = 3;
// Between the box and the label.
constexpr int LabelGap = 3;

int BoxFor(ButtonState look)
{
    switch (look) {
    case ButtonState::Disabled: return BoxDisabled;
    case ButtonState::Normal: return BoxNormal;
    case ButtonState::Pressed: return BoxPressed;
    // Covers both Hover and PressedOutside, matching the plain button, where these two also look
    // alike.
    default: return BoxHover;
    }
}

} // namespace

UIWindowCheckBox::UIWindowCheckBox(int id, int labelId, COLORREF enabled, COLORREF disabled, const char* face,
                                   int height, int weight)
    : UIWindowButton(id, labelId, face, height, weight), enabledTextColor(enabled), disabledTextColor(disabled)
{
}

UIWindowCheckBox::UIWindowCheckBox(int id, const char* label, COLORREF enabled, COLORREF disabled,
                                   const char* face, int height, int weight)
    : UIWindowButton(id, label, face, height, weight), enabledTextColor(enabled), disabledTextColor(disabled)
{
}

UIWindowCheckBox::~UIWindowCheckBox() = default;

int UIWindowCheckBox::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowCheckBox";
    return 1;
}

void UIWindowCheckBox::DrawButton(DrawContext* context, const RECT& rect, const char* text, ButtonState look)
{
    const HDC dc = context->hdc;
    const int box = BoxFor(look);
    const SIZE boxSize = ControlSkin::PieceSize(box);
    ControlSkin::DrawPiece(dc, box, rect.left, rect.top + (rect.bottom - rect.top - boxSize.cy) / 2);
    if (IsChecked())
        DrawIcon(dc, rect.left + MarkInset, rect.top + MarkInset, look == ButtonState::Disabled);
    // The label starts after the box and the gap: with a box 13 wide at x 0, it starts at x 16.
    RECT label = rect;
    label.left += boxSize.cx + LabelGap;
    DrawLabel(context, label, text, look);
}

void UIWindowCheckBox::DrawLabel(DrawContext* context, const RECT& rect, const char* text, ButtonState look)
{
    // The enabled colour also serves a disabled box whose disabled colour is NoColor.
    const bool useDisabled = look == ButtonState::Disabled && disabledTextColor != NoColor;
    DrawControlText(context->hdc, GetFont(), text, rect, DT_VCENTER | DT_SINGLELINE,
                    useDisabled ? disabledTextColor : enabledTextColor);
}

void UIWindowCheckBox::SetChecked(int value)
{
    // Any nonzero value is stored as 1.
    SetCheckedFlag(value);
    Invalidate(nullptr, 0);
}

// With a box of 13 and a label of 40 the result is 58: the 5 added covers the gap of 3 and leaves
// 2 to spare. An empty label gives 16. A caption from the string table is loaded in OnCreate, so
// calling this earlier measures an empty label.
int UIWindowCheckBox::GetPreferredWidth()
{
    const int box = ControlSkin::PieceSize(BoxNormal).cx;
    const char* label = GetCaption();
    if (!label[0])
        return box + LabelGap;
    return box + GetTextWidth(GetFont(), label) + 5;
}
