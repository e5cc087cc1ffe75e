/*
 * Shows the document's objects as list rows and turns clicks on the header boxes and footer
 * buttons into canvas view calls. The constructor makes the control objects, OnCreate their
 * windows, and OnSize alone places them. RefreshPage brings the row count, the buttons and the
 * header in line with the canvas view, which may be null and then counts as an empty document. The
 * list holds only placeholder strings, so its count must match the object count while names and
 * states are read at drawing time.
 */
#include "LayersPage.h"

#include "CanvasView.h"
#include "CommandButton.h"
#include "DrawContext.h"
#include "LayerListClient.h"
#include "LayersPageRules.h"
#include "PageControls.h"
#include "ThemeResources.h"
#include "UIWindowCheckBox.h"
#include "UIWindowListBox.h"

namespace {

// The order is relied on twice: RefreshHeader takes index 0, 1 and 2 as select, hide and lock, and
// OnSize puts box i over column i.
constexpr int HeaderCheckIds[LayersHeader::Count] = {LayersHeader::SelectAllId, LayersHeader::HideAllId,
                                                     LayersHeader::LockAllId};

// The header band over the list's state columns, with its check boxes.
constexpr int HeaderTop = 20;
constexpr int HeaderBottom = 40;
constexpr COLORREF HeaderFill = RGB(128, 128, 128);
constexpr int CheckInset = 5;
// Under the list, which ends at a line this far above the page's bottom:
// the buttons, their tops this far above it.
constexpr int FooterHeight = 50;
constexpr int ButtonBottomMargin = 37;
// Each button is 32 wide and the left edges are 35 apart, which leaves gaps of 3 and centres the
// row: it spans -51 to 51 around the middle.
constexpr int ButtonWidth = 32;
// The buttons' left edges from the page's middle.
constexpr int ButtonOffsets[LayerButtonCount] = {-51, -16, 19};

// The placeholder string of a row: rows are drawn from their objects.
constexpr const char* RowPlaceholder = " ";

int ObjectCount()
{
    return canvasView ? canvasView->objects.GetCount() : 0;
}

void ShowHeaderCheck(UIWindowCheckBox& check, const HeaderCheck& state)
{
    check.SetChecked(state.checked ? 1 : 0);
    if (state.enabled)
        check.Enable();
    else
        check.Disable();
}

} // namespace

LayersPage::LayersPage(UIWnd* owner) : UIWindowSideBarClient(owner)
{
    auto client = std::make_unique<LayerListClient>();
    // Kept before ownership moves into the list box; the pointer is good only as long as the list
    // keeps this client.
    rows = client.get();
    list = std::make_unique<UIWindowListBox>(ListId, std::move(client), LayerListClient::Flags);
    list->drawFrame = 0;
    for (int i = 0; i < LayerButtonCount; ++i)
        buttons[i] = std::make_unique<CommandButton>(LayerButtons[i].id, 0, LayerButtons[i].icon, nullptr, -1, -1);
    for (int i = 0; i < LayersHeader::Count; ++i)
        headerChecks[i] = PageControls::MakeCheckBox(HeaderCheckIds[i], 0);
}

LayersPage::~LayersPage() = default;

// Works before OnCreate too, since the controls exist from the constructor on.
UIWnd* LayersPage::FindControl(int id) const
{
    if (id == ListId)
        return list.get();
    for (const auto& button : buttons)
        if (button->controlId == id)
            return button.get();
    for (const auto& check : headerChecks)
        if (check->controlId == id)
            return check.get();
    return nullptr;
}

// Returning -1 makes the creation of the page's window fail. The refresh comes last because it
// fills and enables controls that must have been created by then.
LRESULT LayersPage::OnCreate(WindowMessage*)
{
    if (!list->Create(this, nullptr, -1))
        return -1;
    PageControls::UseAlternateVertBar(*list);
    for (const auto& button : buttons)
        if (!button->Create(this, nullptr, -1))
            return -1;
    for (const auto& check : headerChecks)
        if (!check->Create(this, nullptr, -1))
            return -1;
    RefreshPage();
    return 0;
}

LRESULT LayersPage::OnCommand(WindowMessage* msg)
{
    if (!canvasView)
        return 0;
    const int id = CommandNotification::ControlId(msg->wParam);
    LayerRequest request{};
    // Button and header ids do not overlap (1917 to 1919 and 1920 to 1922), so the order of the
    // tests is free. For a header box lParam holds its new state: 1921 with a nonzero lParam
    // becomes ShowAll with value 0.
    if (const LayerButton* button = LayerButtonOf(id))
        canvasView->ExecuteCommand(button->command);
    else if (HeaderRequestOf(id, msg->lParam != 0, &request))
        canvasView->LayerCommand(request.code, request.value);
    return 0;
}

void LayersPage::OnPaint(DrawContext* context)
{
    SetFullRepaint(1);
    PaintUnderChildren(context);
    // After the page's background, which would cover it otherwise.
    list->InvalidateAll(1, 1);
}

void LayersPage::PaintUnderChildren(DrawContext* context)
{
    UIWindowSideBarClient::PaintUnderChildren(context);
    RECT client{};
    GetClientRect(&client);
    const int width = client.right;
    const RECT header{0, HeaderTop, width, HeaderBottom};
    context->FillRect(&header, HeaderFill);
    LayerListClient::DrawColumnLines(context, header);
    // The second line is at 39, the band's last pixel row, because the list starts at 40. The
    // third marks the list's end: in a page 400 high it is at 350, and the list covers 40 up to
    // there.
    for (const int y : {HeaderTop, HeaderBottom - 1, static_cast<int>(client.bottom) - FooterHeight})
        context->Line(0, y, width, y, LayerColumns::LineColor);
}

LRESULT LayersPage::OnSize(WindowMessage* msg)
{
    RECT client{};
    GetClientRect(&client);
    const int width = client.right;
    const int height = client.bottom;
    // The page places its controls where they are: it never scrolls.
    list->Move(0, HeaderBottom, width, height - HeaderBottom - FooterHeight, 1);
    // The boxes land at x = 5, 27 and 49, each 5 pixels into its 22-pixel column.
    for (int i = 0; i < LayersHeader::Count; ++i)
        headerChecks[i]->Move(CheckInset + i * LayerColumns::Width, HeaderTop, theme.checkBoxHeight,
                              theme.checkBoxHeight, 1);
    for (int i = 0; i < LayerButtonCount; ++i)
        buttons[i]->Move(width / 2 + ButtonOffsets[i], height - ButtonBottomMargin, ButtonWidth, theme.buttonHeight,
                         1);
    // The footer and its buttons follow the height too.
    UIWindowSideBarClient::OnSize(msg);
    RepaintWithControls();
    return 0;
}

void LayersPage::OnPageActivate(bool) {}

void LayersPage::RefreshPage()
{
    // Without a window there is nothing to update yet; OnCreate refreshes once the controls are
    // there.
    if (!hwnd)
        return;
    const int count = ObjectCount();
    // The strings are rebuilt only when the count differs. A rename, a move or a changed state
    // keeps the count, and the repaint below is enough because rows are drawn from the live
    // objects.
    if (list->GetItemCount() != count) {
        list->SelectItem(-1, false);
        list->ClearStrings();
        for (int i = 0; i < count; ++i)
            list->AddString(RowPlaceholder, false);
    }
    list->InvalidateAll(1, 1);
    for (int i = 0; i < LayerButtonCount; ++i) {
        if (IsEditCommandEnabled(LayerButtons[i].command))
            buttons[i]->Enable();
        else
            buttons[i]->Disable();
    }
    RefreshHeader();
}

void LayersPage::RefreshHeader()
{
    const int count = ObjectCount();
    const ObjectList* objects = canvasView ? &canvasView->objects : nullptr;
    // A null view gives a count of 0 and false flags, which turns all three boxes off and clears
    // them.
    const HeaderStates states = HeaderStatesFor(count, objects && objects->AllSelected(),
                                                objects && objects->AllHidden(), objects && objects->AllLocked());
    ShowHeaderCheck(*headerChecks[0], states.selectAll);
    ShowHeaderCheck(*headerChecks[1], states.hideAll);
    ShowHeaderCheck(*headerChecks[2], states.lockAll);
}

// Leaves the list with 0 rows, so the next refresh of a document with objects sees a different
// count and adds the rows again.
void LayersPage::ClearList()
{
    if (!list->hwnd)
        return;
    list->SelectItem(-1, false);
    list->ClearStrings();
}
