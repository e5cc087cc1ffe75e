/*
 * Builds the page for an object's transform and text from static row tables, and turns its
 * controls' commands into property changes. The constructor records each control with its row
 * group, placement and vertical position; creating, sizing, showing and enabling then walk that
 * one list. Values pass through selectionProperties: RefreshPage copies them into the controls,
 * while the handlers store a new value there and report it to PropertyChange by its code. OnCreate
 * makes the windows first and refreshes the page last. Handlers that change a value finish with
 * UpdateReset, so the kind's Reset button follows the selection.
 */
#include "ObjectPage.h"

#include <algorithm>

#include "ChoicePopup.h"
#include "CommandButton.h"
#include "FontChooser.h"
#include "FullScreenMode.h"
#include "GdiUtilities.h"
#include "PageControls.h"
#include "PageLayout.h"
#include "Popups.h"
#include "PropertyChange.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"
#include "UIEdit.h"
#include "UIStatic.h"
#include "UIWindowCheckBox.h"
#include "UIWindowComboButton.h"
#include "UIWindowScaleBar.h"
#include "UIWindowScaleBarPlus.h"
#include "UIWindowSideBar.h"
#include "WPSettings.h"
#include "WaitCursorScope.h"

// A labelled scale bar of the page and the value it changes.
struct ObjectScaleBarRow
{
    int labelId;
    int labelTextId;
    int barId;
    int minimum;
    int maximum;
    int editLength;
    // A pointer to member, so that one handler and one fill loop serve all the bars: each reads or
    // writes selectionProperties.*field.
    int32_t SelectionProperties::*field;
    PropertyCode code;
    ObjectRows rows;
    // The position before OffsetY, which PlaceControl applies.
    int y;
    // The Windows 9x family lays out no character spacing or angle.
    bool needsNtText;
};

struct ObjectCheckRow
{
    int id;
    int textId;
    int32_t SelectionProperties::*field;
    PropertyCode code;
    ObjectRows rows;
    int y;
};

namespace {

using SP = SelectionProperties;

// FillControls pairs these rows with scaleBars by index, so the constructor must add the bars in
// this order. Rows of different layouts may share a position, since no kind shows two of them:
// Radius and Concave both sit at 304.
const ObjectScaleBarRow ScaleBarRows[] = {
    {1853, IDS_OPACITY, 1857, 1, 255, 4, &SP::opacity, PropertyCode::Opacity, ObjectRows::Common, 10, false},
    {1852, IDS_ROTATE, 1856, 0, 359, 4, &SP::rotation, PropertyCode::Rotation, ObjectRows::Common, 36, false},
    {1867, IDS_SPACING, 1869, 0, 800, 5, &SP::charSpacing, PropertyCode::CharSpacing, ObjectRows::Text, 228, true},
    {1868, IDS_ANGLE, 1870, 0, 359, 4, &SP::charAngle, PropertyCode::CharAngle, ObjectRows::Text, 254, true},
    {1872, IDS_RADIUS, 1875, 1, 600, 6, &SP::circleRadius, PropertyCode::CircleRadius, ObjectRows::Circular, 304,
     false},
    {1873, IDS_CONCAVE, 1876, -90, 200, 6, &SP::concaveAmount, PropertyCode::ConcaveAmount, ObjectRows::Concave, 304,
     false},
    {1879, IDS_FREQUENCY, 1882, 0, 200, 4, &SP::waveFrequency, PropertyCode::WaveFrequency, ObjectRows::Wave, 302,
     false},
    {1880, IDS_PHASE, 1883, 0, 359, 4, &SP::wavePhase, PropertyCode::WavePhase, ObjectRows::Wave, 328, false},
    {1881, IDS_AMPLITUDE, 1884, -100, 100, 5, &SP::waveAmplitude, PropertyCode::WaveAmplitude, ObjectRows::Wave, 354,
     false},
};

// Paired by index with checkBoxes, as the scale bar rows are with scaleBars.
const ObjectCheckRow CheckRows[] = {
    {1860, IDS_VERTICAL_FLIP, &SP::flipVertical, PropertyCode::FlipVertical, ObjectRows::Common, 66},
    {1859, IDS_HORIZONTAL_FLIP, &SP::flipHorizontal, PropertyCode::FlipHorizontal, ObjectRows::Common, 90},
    {1885, IDS_VERTICAL_WAVE, &SP::waveVertical, PropertyCode::WaveVertical, ObjectRows::Wave, 380},
};

struct SeparatorRow
{
    int id;
    ObjectRows rows;
    int y;
};

// Each line closes its group, and the Reset button of the kinds that end with that group lies 24
// to 27 pixels lower: Common has 109 and 136, Concave 361 and 385.
const SeparatorRow SeparatorRows[] = {
    {1861, ObjectRows::Common, 109}, {1871, ObjectRows::Text, 278},   {1878, ObjectRows::Circular, 330},
    {1886, ObjectRows::Concave, 361}, {1887, ObjectRows::Wave, 401},
};

// The Reset buttons' rows, by their index.
constexpr int ResetY[ObjectPage::ResetCount] = {136, 305, 355, 385, 428};

// The label column and the controls beside it.
constexpr int LabelWidth = 43;
// The total width a row leaves free, not the gap at its right: RowColumns halves it and shifts the
// row two pixels left. On a page 200 wide a row runs from 13 to 183, leaving 13 and 17 pixels.
constexpr int RightMargin = 30;
// Check boxes start one pixel left of the other controls, and are this much
// wider than they need.
constexpr int CheckBoxInset = 1;
constexpr int CheckBoxSlack = 5;
// The font chooser opens at least this big.
constexpr int FontPopupWidth = 500;
constexpr int FontPopupHeight = 425;
// What a user may type into the text field; the canvas holds longer texts,
// which the field shows and applies whole.
constexpr int TextEditLimit = 255;

// Matches the bar's id and not its label's. Null tells OnCommand to try the next kind of control;
// a found row lives in the static table, so the pointer stays valid.
const ObjectScaleBarRow* FindScaleBarRow(int id)
{
    for (const ObjectScaleBarRow& row : ScaleBarRows)
        if (row.barId == id)
            return &row;
    return nullptr;
}

const ObjectCheckRow* FindCheckRow(int id)
{
    for (const ObjectCheckRow& row : CheckRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// Tests the label's id as well as the bar's, so that both halves of a Spacing or Angle row are
// disabled together.
bool NeedsNtText(int id)
{
    for (const ObjectScaleBarRow& row : ScaleBarRows)
        if (row.needsNtText && (row.labelId == id || row.barId == id))
            return true;
    return false;
}

} // namespace

// Only builds the control objects; their windows come in OnCreate. Ids, texts and positions come
// from the tables where a row has a regular shape, and the remaining controls are added one by
// one.
ObjectPage::ObjectPage(UIWindowSideBar& sideBar) : UIWindowSideBarClient(&sideBar), bar(sideBar)
{
    selectionKind = SelectionKind::Image;
    for (const ObjectScaleBarRow& row : ScaleBarRows) {
        Add(PageControls::MakeLabel(row.labelId, row.labelTextId), row.rows, Place::Label, row.y);
        scaleBars.push_back(Add(PageControls::MakeScaleBar(row.barId, row.minimum, row.maximum, row.editLength),
                                row.rows, Place::Field, row.y));
    }
    for (const ObjectCheckRow& row : CheckRows)
        checkBoxes.push_back(Add(PageControls::MakeCheckBox(row.id, row.textId), row.rows, Place::CheckBox, row.y));
    for (const SeparatorRow& row : SeparatorRows)
        Add(PageControls::MakeSeparator(row.id), row.rows, Place::Separator, row.y);

    Add(PageControls::MakeLabel(1862, IDS_FONT), ObjectRows::Text, Place::Label, 135);
    // Made without a caption, because the face name is known only from the selection and is filled
    // in later.
    fontButton = Add(PageControls::MakeChoiceButton(FontButtonId, 0), ObjectRows::Text, Place::TallField, 135);
    Add(PageControls::MakeLabel(1863, IDS_TEXT), ObjectRows::Text, Place::Label, 164);
    textEdit = Add(std::make_unique<UIEdit>(TextEditId, ES_AUTOHSCROLL, TextEditLimit, NoColor, NoColor, nullptr, 0, 0),
                   ObjectRows::Text, Place::TallField, 164);
    Add(std::make_unique<CommandButton>(ApplyId, IDS_APPLY, nullptr, nullptr, -1, -1), ObjectRows::Text, Place::Apply,
        191);
    Add(PageControls::MakeLabel(1894, IDS_SIDE), ObjectRows::Concave, Place::Label, 335);
    sideButton = Add(PageControls::MakeChoiceButton(SideButtonId, IDS_SIDE_BOTH), ObjectRows::Concave, Place::Field,
                     335);
    // The Reset buttons show by kind, not by rows: LayoutForKind picks one.
    for (int index = 0; index < ResetCount; ++index)
        resets[index] = Add(PageControls::MakeResetButton(FirstResetId + index), ObjectRows::Common, Place::Reset,
                            ResetY[index]);
}

ObjectPage::~ObjectPage() = default;

// Hands the control to owned, which keeps it alive as long as the page, and lists a plain pointer
// to it in placed. The typed pointer it returns lets the constructor keep the controls that
// handlers need without a cast.
template <typename Control>
Control* ObjectPage::Add(std::unique_ptr<Control> control, ObjectRows rows, Place place, int y)
{
    // Taken before the move below, which leaves control empty.
    Control* raw = control.get();
    placed.push_back(Placed{raw, rows, place, y});
    owned.push_back(std::move(control));
    return raw;
}

UIWnd* ObjectPage::FindControl(int id) const
{
    for (const Placed& entry : placed)
        if (entry.control->controlId == id)
            return entry.control;
    return nullptr;
}

// Stops at the first control that fails; the -1 makes the creation of the page's own window fail
// too.
LRESULT ObjectPage::OnCreate(WindowMessage*)
{
    for (const Placed& entry : placed)
        if (!entry.control->Create(this, nullptr, -1))
            return -1;
    fontButton->SetText(selectionProperties.font.lfFaceName);
    RefreshPage();
    return 0;
}

// Finds the handler by id, the table rows first. The text field's own id matches no branch, so
// typing changes nothing in the selection until Apply is pressed.
LRESULT ObjectPage::OnCommand(WindowMessage* msg)
{
    snapshotOnly = 0;
    const int id = CommandNotification::ControlId(msg->wParam);
    if (const ObjectScaleBarRow* row = FindScaleBarRow(id))
        OnScaleBar(*row, CommandNotification::Code(msg->wParam), msg->lParam);
    else if (const ObjectCheckRow* row = FindCheckRow(id))
        OnCheckBox(*row, msg->lParam);
    else if (const ConcaveSideChoice* choice = SideChoiceOfCommand(id))
        OnSideChosen(*choice);
    else if (id >= FirstResetId && id < FirstResetId + ResetCount)
        OnReset();
    else if (id == FontButtonId)
        OnFontButton();
    else if (id == ApplyId)
        OnApply();
    else if (id == SideButtonId)
        OnSideButton();
    return 0;
}

void ObjectPage::OnPaint(DrawContext* context)
{
    // Sets again the flag that LayoutForKind and the two popup handlers clear.
    SetFullRepaint(1);
    // The native edit windows keep their own pixels: a repainted page would
    // cover them otherwise.
    textEdit->Invalidate(nullptr, 0);
    for (UIWindowScaleBarPlus* scaleBar : scaleBars)
        scaleBar->Edit().Invalidate(nullptr, 0);
    UIWindowSideBarClient::OnPaint(context);
}

LRESULT ObjectPage::OnTimer(WindowMessage*)
{
    return 0;
}

// Places hidden controls too, so LayoutForKind can later show another kind's rows without moving
// anything.
LRESULT ObjectPage::OnSize(WindowMessage* msg)
{
    RECT client{};
    GetClientRect(&client);
    for (const Placed& entry : placed)
        PlaceControl(entry, client.right - client.left);
    return UIWindowSideBarClient::OnSize(msg);
}

// Works out the columns from the page width. With width 200 the label starts at 13, and the field
// starts at 56 and is 127 wide, ending at 183.
void ObjectPage::PlaceControl(const Placed& entry, int width)
{
    const PageLayout::Columns columns = PageLayout::RowColumns(width, LabelWidth, RightMargin);
    const int y = OffsetY(entry.y);
    UIWnd& control = *entry.control;
    switch (entry.place) {
    case Place::Label: control.Move(columns.labelX, y, columns.labelWidth, theme.labelHeight, 1); break;
    case Place::Field: control.Move(columns.controlX, y, columns.controlWidth, theme.labelHeight, 1); break;
    case Place::TallField: control.Move(columns.controlX, y, columns.controlWidth, theme.editHeight, 1); break;
    case Place::CheckBox: {
        // The box is as wide as its own text needs instead of filling the column. The cast holds
        // because the constructor gives Place::CheckBox to check boxes only.
        const int boxWidth = static_cast<UIWindowCheckBox&>(control).GetPreferredWidth() + CheckBoxSlack;
        control.Move(columns.controlX - CheckBoxInset, y, boxWidth, theme.checkBoxHeight, 1);
        break;
    }
    case Place::Separator:
        // Starts in the label column and ends where the fields end: with width 200, 13 + 170 and
        // 56 + 127 both give 183.
        control.Move(columns.labelX, y, width - RightMargin, theme.labelHeight, 1);
        break;
    case Place::Reset:
        control.Move(PageLayout::ResetButtonX(width), y, PageControls::ResetWidth, theme.buttonHeight, 1);
        break;
    case Place::Apply:
        control.Move(columns.controlX, y, PageControls::ResetWidth, theme.buttonHeight, 1);
        break;
    }
}

void ObjectPage::OnPageActivate(bool) {}

// Brings the whole page in line with selectionKind and selectionProperties. Call it after either
// has changed from outside the page; the handlers here update just the control they concern.
void ObjectPage::RefreshPage()
{
    EnableControls(selectionKind != SelectionKind::Canvas);
    char title[255] = {};
    LoadResString(static_cast<UINT>(KindTitleId(selectionKind)), title, sizeof(title));
    bar.SetPageTitle(SettingsPageId::Object, title);
    FillControls();
    LayoutForKind();
    bar.Invalidate(nullptr, 0);
}

// Relies on scaleBars and checkBoxes having the order of their tables: a control added out of turn
// would show another row's field. Fills the hidden rows as well.
void ObjectPage::FillControls()
{
    for (size_t i = 0; i < scaleBars.size(); ++i)
        scaleBars[i]->SetValue(selectionProperties.*ScaleBarRows[i].field);
    for (size_t i = 0; i < checkBoxes.size(); ++i)
        checkBoxes[i]->SetChecked(selectionProperties.*CheckRows[i].field);
    fontButton->SetText(selectionProperties.font.lfFaceName);
    textEdit->SetEditText(selectionProperties.text);
    sideButton->SetTextFromResource(SideChoiceFor(selectionProperties.concaveSide).textId);
}

bool ObjectPage::IsShownForKind(const Placed& entry) const
{
    // The Reset buttons are all listed under Common, so the row test alone would show all five at
    // once. Comparing pointers leaves the one for this kind.
    if (entry.place == Place::Reset)
        return entry.control == resets[ResetIndexFor(selectionKind)];
    return AreRowsShown(entry.rows, selectionKind);
}

void ObjectPage::LayoutForKind()
{
    SetFullRepaint(0);
    for (const Placed& entry : placed) {
        if (IsShownForKind(entry))
            entry.control->Show();
        else
            entry.control->Hide();
    }
}

// On the Windows 9x family the Spacing and Angle rows stay disabled even when the page is enabled.
void ObjectPage::EnableControls(bool enable)
{
    const bool ntTextOnly = IsWin9xFamily();
    for (const Placed& entry : placed) {
        if (enable && !(ntTextOnly && NeedsNtText(entry.control->controlId)))
            entry.control->Enable();
        else
            entry.control->Disable();
    }
    // The loop has just enabled every Reset button, so the shown one needs its real state back.
    // When disabling, this is skipped, since it could enable the button again.
    if (enable)
        UpdateReset();
}

// Touches only the button of the current kind. Kinds without an object to reset get button 0,
// disabled here without asking PropertyChange.
void ObjectPage::UpdateReset()
{
    CommandButton& reset = *resets[ResetIndexFor(selectionKind)];
    if (IsResetApplicable(selectionKind))
        PropertyChange::UpdateResetButton(reset, PropertyCode::ResetObject);
    else
        reset.Disable();
}

void ObjectPage::OnScaleBar(const ObjectScaleBarRow& row, int notification, LPARAM value)
{
    // The bar's notification code goes along with its value, and the Reset button is updated only
    // when SendScaleBar returns true.
    if (PropertyChange::SendScaleBar(notification, value, selectionProperties.*row.field, row.code))
        UpdateReset();
}

void ObjectPage::OnCheckBox(const ObjectCheckRow& row, LPARAM checked)
{
    // Any nonzero value is stored as 1. The field must be set before SendDiscrete, which receives
    // only the property's code.
    selectionProperties.*row.field = checked ? 1 : 0;
    PropertyChange::SendDiscrete(row.code);
    UpdateReset();
}

// Drops from the button's left edge and overlaps its last pixel row. A button at left 100, right
// 250, bottom 300 gives 100, 299, 600, 724; a button wider than 500 pixels makes the popup as wide
// as itself.
RECT ObjectPage::FontPopupRect() const
{
    RECT button{};
    fontButton->GetWindowRect(&button);
    return RECT{button.left, button.bottom - 1, std::max(button.left + FontPopupWidth, button.right),
                button.bottom - 1 + FontPopupHeight};
}

void ObjectPage::OnFontButton()
{
    if (IsPopupActive())
        return;
    const RECT popup = FontPopupRect();
    SetFullRepaint(0);
    char canvasText[sizeof(selectionProperties.text)] = {};
    // The chooser gets the text as it stands in the field, even if not yet applied, or null when
    // the field is empty.
    textEdit->GetEditText(canvasText, sizeof(canvasText));
    if (const LOGFONTA* font = ChooseFontPopup(this, &popup, &selectionProperties.font,
                                               canvasText[0] ? canvasText : nullptr)) {
        // Runs only when a font was chosen; a null result leaves the selection and the button's
        // caption as they were.
        selectionProperties.font = *font;
        fontButton->SetText(font->lfFaceName);
        if (fullScreenActive)
            Update();
        {
            const WaitCursorScope wait;
            PropertyChange::SendDiscrete(PropertyCode::Font);
        }
        UpdateReset();
    }
    // Reached with or without a choice, so the button does not stay pressed after the popup.
    ReleaseFontButton();
}

void ObjectPage::ReleaseFontButton()
{
    // Does nothing unless the button still holds the mouse capture.
    if (GetCapture() != fontButton->hwnd)
        return;
    fontButton->CancelPress();
    fontButton->Invalidate(nullptr, 0);
}

void ObjectPage::OnApply()
{
    // Read whole: the canvas holds longer texts than the field lets one type.
    char text[sizeof(selectionProperties.text)] = {};
    textEdit->GetEditText(text, sizeof(text));
    // An empty field is refused with a beep, and the selection keeps its old text.
    if (!text[0]) {
        MessageBeep(MB_OK);
        return;
    }
    {
        const WaitCursorScope wait;
        lstrcpynA(selectionProperties.text, text, sizeof(selectionProperties.text));
        PropertyChange::SendDiscrete(PropertyCode::Text);
    }
    UpdateReset();
}

// Offers the three sides in table order, with the current one given by its command id. Those ids
// are the ones OnCommand hands on to OnSideChosen.
void ObjectPage::OnSideButton()
{
    ButtonChoice choices[3] = {};
    for (int i = 0; i < 3; ++i)
        choices[i] = ButtonChoice{static_cast<UINT>(ConcaveSideChoices[i].commandId), ConcaveSideChoices[i].textId};
    SetFullRepaint(0);
    ShowChoicePopup(*this, *sideButton, choices, 3,
                    static_cast<UINT>(SideChoiceFor(selectionProperties.concaveSide).commandId));
}

void ObjectPage::OnSideChosen(const ConcaveSideChoice& choice)
{
    // Choosing the current side again sends no change. The stored value is compared, not the
    // caption: an unlisted value such as 5 shows as "Top and Bottom", and choosing that item still
    // stores 0.
    if (choice.side == selectionProperties.concaveSide)
        return;
    selectionProperties.concaveSide = choice.side;
    sideButton->SetTextFromResource(choice.textId);
    PropertyChange::SendDiscrete(PropertyCode::ConcaveSide);
    UpdateReset();
}

// Serves all the Reset buttons: the code sent is the same whichever was pressed.
void ObjectPage::OnReset()
{
    PropertyChange::Reset(PropertyCode::ResetObject);
    UpdateReset();
}
