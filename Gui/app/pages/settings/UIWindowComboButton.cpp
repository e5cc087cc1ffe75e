/*
 * Draws a button with a combo box's face. The base class supplies the caption, icon and font, and
 * DrawButton picks the face images for the button's state, paints them, then adds the content on
 * top. Without a caption the icon stands in the middle; with one, icon and text are set out from
 * the left.
 */
#include "UIWindowComboButton.h"

#include "ControlSkin.h"
#include "ControlText.h"
#include "DrawContext.h"
#include "ThemeImage.h"
#include "ThemeResources.h"

namespace {

ControlSkin::ComboFacePieces PiecesFor(ButtonState look)
{
    switch (look) {
    case ButtonState::Normal:
        return {ThemeImage::ComboLeft1, ThemeImage::ComboMid1, ThemeImage::ComboButtonRight1};
    case ButtonState::Pressed:
        return {ThemeImage::ComboLeft2, ThemeImage::ComboMid2, ThemeImage::ComboButtonRight2};
    case ButtonState::Hover:
    case ButtonState::PressedOutside:
        return {ThemeImage::ComboLeft3, ThemeImage::ComboMid3, ThemeImage::ComboButtonRight3};
    case ButtonState::Disabled: break;
    }
    // Disabled ends up here, as would a value outside the enumeration, so there is always a full
    // set of three pieces.
    return {ThemeImage::ComboLeft4, ThemeImage::ComboMid4, ThemeImage::ComboButtonRight4};
}

} // namespace

UIWindowComboButton::UIWindowComboButton(int id, const char* caption, const char* iconFile, const char* face,
                                         int height, int weight)
    : UIWindowButton(id, caption, iconFile, face, height, weight)
{
}

UIWindowComboButton::UIWindowComboButton(int id, int captionId, const char* iconFile, const char* face, int height,
                                         int weight)
    : UIWindowButton(id, captionId, iconFile, face, height, weight)
{
}

UIWindowComboButton::~UIWindowComboButton() = default;

int UIWindowComboButton::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowComboButton";
    return 1;
}

void UIWindowComboButton::DrawButton(DrawContext* context, const RECT& rect, const char*, ButtonState look)
{
    const HDC dc = context->hdc;
    ControlSkin::DrawComboFace(dc, PiecesFor(look), rect);
    const SIZE icon = IconSize();
    const char* text = GetCaption();
    // An empty caption makes this an icon button: an icon 16 wide in a face 100 wide starts 42
    // from the left. Returning here skips the text.
    if (!text[0]) {
        DrawIcon(dc, rect.left + (rect.right - rect.left - icon.cx) / 2, rect.top + (rect.bottom - rect.top - icon.cy) / 2,
                 false);
        return;
    }
    const bool disabled = look == ButtonState::Disabled;
    DrawIcon(dc, rect.left + ControlSkin::ComboTextInset, rect.top + (rect.bottom - rect.top - icon.cy) / 2, disabled);
    // The right edge stops short of the arrow, so DT_END_ELLIPSIS shortens a long caption before
    // it runs into the arrow.
    const RECT textRect{rect.left + ControlSkin::ComboTextInset, rect.top, rect.right - ControlSkin::ComboArrowWidth,
                        rect.bottom};
    DrawControlText(dc, GetFont(), text, textRect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS,
                    disabled ? theme.comboTextDisable : theme.comboText);
}
