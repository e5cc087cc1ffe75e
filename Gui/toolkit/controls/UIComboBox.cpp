/*
 * Runs a combo box whose list is a separate popup window. Mouse messages move the face through
 * normal, hover and pressed, and a release inside the face calls DropDown, which places the list,
 * runs the popup loop and hides the list again. A pick arrives in OnCommand, which stores it in
 * chosenIndex and ends the popup; NotifyChoice passes it to the parent once DropDown has returned.
 * Painting takes the shown item from the list's selection, or from currentIndex when there is
 * none.
 */
#include "UIComboBox.h"

#include "ComboGeometry.h"
#include "ControlSkin.h"
#include "ControlText.h"
#include "DrawContext.h"
#include "Popups.h"
#include "ThemeResources.h"
#include "WindowPlacement.h"

namespace {

constexpr UINT HoverCheck = 100;

ControlSkin::ComboFacePieces PiecesFor(ComboFaceState state, bool enabled)
{
    // Disabled wins over the hover or pressed state.
    if (!enabled)
        return {ThemeImage::ComboLeft4, ThemeImage::ComboMid4, ThemeImage::ComboRight4};
    switch (state) {
    case ComboFaceState::Pressed: return {ThemeImage::ComboLeft2, ThemeImage::ComboMid2, ThemeImage::ComboRight2};
    case ComboFaceState::Hover: return {ThemeImage::ComboLeft3, ThemeImage::ComboMid3, ThemeImage::ComboRight3};
    default: return {ThemeImage::ComboLeft1, ThemeImage::ComboMid1, ThemeImage::ComboRight1};
    }
}

} // namespace

UIComboBox::UIComboBox(int id, std::unique_ptr<UIWindowListBox> listBox, int comboFlags, int height, int width)
    : list(std::move(listBox)), dropHeight(height), dropWidth(width), flags(comboFlags)
{
    controlId = id;
    // OnCommand accepts only notifications carrying ListId, so a list passed in by the caller must
    // take that id too.
    if (list)
        list->controlId = ListId;
    SetTransparent(1);
}

UIComboBox::UIComboBox(int id, int comboFlags, int height, int width, const char* face, int weight, int fontHeight)
    : UIComboBox(id, std::make_unique<UIWindowListBox>(ListId, comboFlags, face, weight, fontHeight), comboFlags,
                 height, width)
{
}

UIComboBox::~UIComboBox() = default;

int UIComboBox::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIComboBox";
    return 1;
}

LRESULT UIComboBox::OnCreate(WindowMessage*)
{
    if (!list || !list->Create(this, nullptr, WS_POPUP))
        return 0;
    // The list's client reports picks to this combo, which is how they reach OnCommand.
    if (auto* client = dynamic_cast<UIWindowListBoxClient*>(list->GetClient()))
        client->SetNotifyTarget(this);
    return 0;
}

LRESULT UIComboBox::OnCommand(WindowMessage* msg)
{
    if (CommandNotification::ControlId(msg->wParam) != ListId)
        return 0;
    // The parent is not told here, since the popup is still open; the index waits in chosenIndex
    // for NotifyChoice.
    chosenIndex = currentIndex = static_cast<int>(msg->lParam);
    EndPopup();
    return 0;
}

void UIComboBox::SetDropSize(int height, int width)
{
    dropHeight = height;
    dropWidth = width;
}

int UIComboBox::SetSelection(int index)
{
    // currentIndex is set even without a list, so OnPaint has an index to fall back on.
    currentIndex = index;
    if (list)
        list->SelectItem(index, true);
    Invalidate(nullptr, 0);
    return 1;
}

void UIComboBox::OnPaint(DrawContext* context)
{
    RECT client;
    GetClientRect(&client);
    const int selection = list ? list->GetSelection() : -1;
    const int shown = selection >= 0 ? selection : currentIndex;
    if (!(flags & ListBoxFlags::Strings)) {
        DrawItem(context, &client, faceState, shown);
        return;
    }
    const char* text = list ? list->GetString(shown) : nullptr;
    DrawFace(context, &client, faceState, text ? text : "");
}

// Draws the bare face and ignores the item index; OnPaint comes here for lists without the Strings
// flag.
void UIComboBox::DrawItem(DrawContext* context, const RECT* rect, ComboFaceState state, int)
{
    DrawFace(context, rect, state, nullptr);
}

void UIComboBox::DrawFace(DrawContext* context, const RECT* rect, ComboFaceState state, const char* text)
{
    const bool enabled = IsEnabled() != 0;
    const HDC dc = context->hdc;
    if (!ControlSkin::DrawComboFace(dc, PiecesFor(state, enabled), *rect))
        return;
    if (!(flags & ListBoxFlags::Strings) || !text || !text[0] || !list)
        return;
    // The text uses the list's own font when its client is a string client; otherwise a null font
    // leaves the DC's current one.
    const auto* strings = dynamic_cast<const UIWindowListBoxStringClient*>(list->GetClient());
    RECT textRect = *rect;
    textRect.left += ControlSkin::ComboTextInset;
    DrawControlText(dc, strings ? strings->GetFont() : nullptr, text, textRect,
                    DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, enabled ? theme.comboText : theme.comboTextDisable);
}

void UIComboBox::SetFaceState(ComboFaceState state)
{
    // Mouse moves call this repeatedly, so an unchanged state must not repaint.
    if (state == faceState)
        return;
    faceState = state;
    RepaintOverSnapshot();
}

LRESULT UIComboBox::OnTimer(WindowMessage* msg)
{
    if (hoverTimer.IsTick(msg))
        OnHoverTick();
    return 0;
}

void UIComboBox::OnHoverTick()
{
    // While pressed, OnMouseMove sets the face by the pointer's place, so the tick must not
    // interfere.
    if (pressed || IsCursorInWindow())
        return;
    hoverTimer.Stop();
    SetFaceState(ComboFaceState::Normal);
}

LRESULT UIComboBox::OnMouseMove(WindowMessage* msg)
{
    if (IsPopupActive())
        return 0;
    if (pressed) {
        SetFaceState(IsPointInClient(MessagePoint(msg)) ? ComboFaceState::Pressed : ComboFaceState::Normal);
        return 0;
    }
    // The running timer doubles as the hover flag: the first move starts it and shows the hover
    // face, later moves do nothing until OnHoverTick stops it.
    if (!hoverTimer.IsRunning()) {
        hoverTimer.Start(HoverCheck);
        SetFaceState(ComboFaceState::Hover);
    }
    return 0;
}

LRESULT UIComboBox::OnLButtonDown(WindowMessage*)
{
    ::SetFocus(hwnd);
    if (pressed || IsPopupActive())
        return 0;
    pressed = 1;
    // With the timer stopped, the first move after the release can start a new hover.
    hoverTimer.Stop();
    SetFaceState(ComboFaceState::Pressed);
    capture.Take();
    return 0;
}

LRESULT UIComboBox::OnLButtonUp(WindowMessage* msg)
{
    if (!pressed)
        return 0;
    pressed = 0;
    // The capture must be given back before DropDown, or this window would keep receiving the
    // mouse while the list is open.
    capture.Release();
    SetFaceState(ComboFaceState::Normal);
    // Releasing outside the face cancels the press without opening the list.
    if (!IsPointInClient(MessagePoint(msg)))
        return 0;
    DropDown();
    NotifyChoice();
    return 0;
}

void UIComboBox::NotifyChoice()
{
    if (chosenIndex == -1)
        return;
    const int chosen = chosenIndex;
    // Cleared before the parent is called, so a nested call or a later drop without a pick does
    // not report the same choice twice.
    chosenIndex = -1;
    NotifyParent(0, chosen);
}

void UIComboBox::DropDown()
{
    // Without a list window, or when TryBeginPopup refuses, nothing opens and chosenIndex stays as
    // it was.
    if (!list || !list->hwnd || !TryBeginPopup())
        return;
    popupOpen = 1;
    RECT face;
    GetWindowRect(&face);
    RECT drop = ComboDropRect(ComboDropRequest{face, dropHeight, dropWidth, flags, list->GetItemHeight(),
                                               list->GetItemCount()});
    // ComboDropRect ignores the desktop, so the rectangle is corrected before the window and both
    // animations use it.
    KeepRectOnScreen(&drop);
    SetWindowPos(list->hwnd, HWND_TOPMOST, drop.left, drop.top, drop.right - drop.left, drop.bottom - drop.top,
                 SWP_NOREDRAW | SWP_NOACTIVATE);
    // Selecting again after SetWindowPos lets the list work with its new size.
    list->SelectItem(list->GetSelection(), true);
    RollDownAnimation(drop.left, drop.top, drop.right, drop.bottom, 0);
    KeepCaptionActive(1);
    list->Show();
    RunPopupLoop(drop);
    // After a pick OnCommand has already called EndPopup; this call covers the loop ending without
    // one.
    EndPopup();
    popupOpen = 0;
    CloseUp();
    list->Hide();
    KeepCaptionActive(0);
    RollUpAnimation(drop.left, drop.top, drop.right - 1, drop.bottom - 1, 0);
}

// Empty here; DropDown calls it when popupOpen is already 0 but the list has not yet been hidden.
void UIComboBox::CloseUp() {}

BOOL UIComboBox::Enable()
{
    // The base call goes first, because DrawFace chooses pieces and text colour from IsEnabled
    // when the repaint comes.
    const BOOL result = UIControl::Enable();
    Invalidate(nullptr, 0);
    return result;
}

BOOL UIComboBox::Disable()
{
    const BOOL result = UIControl::Disable();
    Invalidate(nullptr, 0);
    return result;
}
