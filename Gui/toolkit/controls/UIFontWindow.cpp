/*
 * Builds the font chooser's controls and turns their commands into changes of the shared
 * chosenFont, fontPreviewSize and showSelectedText, which the preview rows read as they draw.
 * OnCreate loads the controls from those settings; afterwards OnCommand stores a changed setting
 * and has the list repainted. The name field and the list follow each other: typing selects a
 * matching face, and a selected face is written into the field. Style changes reach chosenFont at
 * once, while the face is copied there only by OK, which also sets fontChosen before ending the
 * popup.
 */
#include "UIFontWindow.h"

#include "DrawContext.h"
#include "FontChooser.h"
#include "FontList.h"
#include "GdiUtilities.h"
#include "Popups.h"
#include "StringIds.h"
#include "ThemeResources.h"
#include "UIFontPreviewClient.h"

namespace {

// Shared by both labels, since OnCommand has no case for it.
constexpr int LabelId = -100;
constexpr int NameLength = 255;
// The longest typed text the name field looks up.
constexpr int TypedLength = 200;
constexpr COLORREF FieldBack = RGB(150, 150, 150);
constexpr COLORREF FieldText = RGB(255, 255, 255);
constexpr COLORREF LabelText = RGB(0, 0, 0);
constexpr COLORREF TopBand = RGB(190, 190, 190);
constexpr COLORREF BandBottom = RGB(150, 150, 150);
constexpr COLORREF BandTop = RGB(240, 240, 240);
constexpr int BottomBandHeight = 40;
constexpr int ItemPadding = 10;

// Row height for the current preview size, such as 40 for a size of 30. It is a function because
// the size changes while the window is open.
int ItemHeight()
{
    return fontPreviewSize + ItemPadding;
}

} // namespace

UIFontWindow::UIFontWindow()
    : fontList(std::make_unique<UIWindowListBox>(FontListId, std::make_unique<UIFontPreviewClient>(),
                                                 ListBoxFlags::VertScrollBar | ListBoxFlags::TrackSelect)),
      okButton(std::make_unique<CommandButton>(OkId, IDS_OK, nullptr, nullptr, -1, -1)),
      cancelButton(std::make_unique<CommandButton>(CancelId, IDS_CANCEL, nullptr, nullptr, -1, -1)),
      italicBox(std::make_unique<UIWindowCheckBox>(ItalicId, IDS_ITALIC, LabelText, NoColor, nullptr, -1, -1)),
      boldBox(std::make_unique<UIWindowCheckBox>(BoldId, IDS_BOLD, LabelText, NoColor, nullptr, -1, -1)),
      canvasTextBox(
          std::make_unique<UIWindowCheckBox>(CanvasTextId, IDS_SHOW_CANVAS_TEXT, LabelText, NoColor, nullptr, -1, -1)),
      nameEdit(std::make_unique<UIEdit>(NameEditId, ES_AUTOHSCROLL, NameLength, FieldBack, FieldText, nullptr, -1, -1)),
      nameLabel(std::make_unique<UIStatic>(LabelId, IDS_FONT_NAME, LabelText, NoColor, nullptr, -1, -1)),
      previewScale(std::make_unique<UIWindowScaleBar>(PreviewSizeId, MinPreviewSize, MaxPreviewSize)),
      previewLabel(std::make_unique<UIStatic>(LabelId, IDS_PREVIEW_SIZE, LabelText, NoColor, nullptr, -1, -1))
{
    SetDoubleBuffered(0);
}

UIFontWindow::~UIFontWindow() = default;

int UIFontWindow::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIFontWindow";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

LRESULT UIFontWindow::OnCreate(WindowMessage*)
{
    // Creation comes before the settings below: AppendText, for one, needs the native edit that
    // nameEdit makes in its own OnCreate.
    for (UIWnd* child : std::initializer_list<UIWnd*>{fontList.get(), okButton.get(), cancelButton.get(),
                                                      italicBox.get(), boldBox.get(), canvasTextBox.get(),
                                                      nameEdit.get(), nameLabel.get(), previewScale.get(),
                                                      previewLabel.get()})
        child->Create(this, nullptr, -1);
    previewScale->SetValue(fontPreviewSize);
    fontList->SetItemSize(0, ItemHeight());
    fontList->SetItemCount(GetFontList().GetCount());
    const int current = FindFontIndex(chosenFont.lfFaceName);
    if (current >= 0)
        fontList->SelectItem(current, true);
    boldBox->SetChecked(chosenFont.lfWeight == FW_BOLD);
    italicBox->SetChecked(chosenFont.lfItalic != 0);
    canvasTextBox->SetChecked(showSelectedText);
    // With no canvas text the rows show face names anyway, so the box is cleared and disabled,
    // matching the empty-text test in UIFontPreviewClient::DrawItem.
    if (!canvasPreviewText[0]) {
        canvasTextBox->SetChecked(0);
        canvasTextBox->Disable();
    }
    nameEdit->AppendText(chosenFont.lfFaceName);
    return 0;
}

LRESULT UIFontWindow::OnSize(WindowMessage*)
{
    RECT client{};
    GetClientRect(&client);
    const int l = client.left;
    const int t = client.top;
    const int r = client.right;
    const int b = client.bottom;
    const int E = theme.editHeight;
    const int L = theme.labelHeight;
    const int C = theme.checkBoxHeight;
    const int BH = theme.buttonHeight;
    previewLabel->Move(l + 10, 12, 80, L, 1);
    previewScale->Move(l + 95, 12, 200, L, 1);
    nameLabel->Move(l + 10, t + 38, 80, L, 1);
    nameEdit->Move(l + 95, t + 38, 200, E, 1);
    canvasTextBox->Move(l + 330, t + 38, canvasTextBox->GetPreferredWidth(), L, 1);
    // Fills the space between the bands OnPaint draws: the 85 is the 45 above plus
    // BottomBandHeight. With a client 400 high and an edit height of 20, the list runs from 65 to
    // 360, where the bottom band begins.
    fontList->Move(l, t + E + 45, r - l, b - t - E - 85, 1);
    const int italicWidth = italicBox->GetPreferredWidth();
    italicBox->Move(l + 10, b - L / 2 - 20, italicWidth, C, 1);
    boldBox->Move(l + italicWidth + 20, b - L / 2 - 20, boldBox->GetPreferredWidth(), C, 1);
    cancelButton->Move(r - 180, b - BH - 5, 80, BH, 1);
    okButton->Move(r - 90, b - BH - 5, 80, BH, 1);
    return 0;
}

void UIFontWindow::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    const RECT bottom{client.left, client.bottom - BottomBandHeight, client.right, client.bottom};
    FillSteppedGradient(context->hdc, &bottom, BandBottom, BandTop, GradientDirection::BottomToTop);
    const RECT top{client.left, client.top, client.right, client.top + theme.editHeight + 45};
    context->FillRect(&top, TopBand);
    context->FrameRect(&client, theme.formFrame);
}

LRESULT UIFontWindow::OnCommand(WindowMessage* msg)
{
    const int code = CommandNotification::Code(msg->wParam);
    switch (CommandNotification::ControlId(msg->wParam)) {
    case OkId: AcceptFont(); break;
    case CancelId: EndPopup(); break;
    case ItalicId:
        chosenFont.lfItalic = msg->lParam ? 1 : 0;
        RepaintPreviews(false);
        break;
    case BoldId:
        chosenFont.lfWeight = msg->lParam ? FW_BOLD : FW_NORMAL;
        RepaintPreviews(false);
        break;
    case CanvasTextId:
        showSelectedText = msg->lParam ? 1 : 0;
        RepaintPreviews(true);
        break;
    case NameEditId:
        if (code == EN_CHANGE)
            FindTypedFace();
        break;
    case PreviewSizeId:
        // TrackBegin is ignored; the bar's other codes are taken to bring the new size in lParam.
        if (code != ScaleBarNotify::TrackBegin)
            SetPreviewSize(static_cast<int>(msg->lParam));
        break;
    case FontListId: ShowSelectedFace(); break;
    default: break;
    }
    return 0;
}

void UIFontWindow::AcceptFont()
{
    const LOGFONTA* selected = GetListedFont(fontList->GetSelection());
    if (!selected) {
        MessageBeep(MB_OK);
        return;
    }
    // The listed record overwrites chosenFont whole, so the italic and weight set through the
    // boxes are kept aside and put back after the copy.
    const BYTE italic = chosenFont.lfItalic;
    const LONG weight = chosenFont.lfWeight;
    chosenFont = *selected;
    chosenFont.lfItalic = italic;
    chosenFont.lfWeight = weight;
    fontChosen = 1;
    EndPopup();
}

// The rows belong to the list's client window, so that is what gets invalidated; without now, the
// paint waits for the message loop.
void UIFontWindow::RepaintPreviews(bool now)
{
    UIWnd* previews = fontList->GetClient();
    previews->Invalidate(nullptr, 1);
    if (now)
        previews->Update();
}

void UIFontWindow::FindTypedFace()
{
    char typed[TypedLength + 1] = {};
    nameEdit->GetEditText(typed, sizeof(typed));
    if (!typed[0])
        return;
    const int found = FindFontIndex(typed);
    // Stops the field and the list echoing: ShowSelectedFace sets the text, the edit posts
    // EN_CHANGE, and the lookup then finds the row already selected. Text that matches no face
    // leaves the selection alone.
    if (found >= 0 && found != fontList->GetSelection())
        fontList->SelectItem(found, true);
}

void UIFontWindow::ShowSelectedFace()
{
    if (const LOGFONTA* selected = GetListedFont(fontList->GetSelection()))
        nameEdit->SetEditText(selected->lfFaceName);
}

void UIFontWindow::SetPreviewSize(int size)
{
    // The size is stored first because ItemHeight and the row drawing both read it.
    fontPreviewSize = size;
    fontList->SetItemSize(0, ItemHeight());
    RepaintPreviews(true);
}
