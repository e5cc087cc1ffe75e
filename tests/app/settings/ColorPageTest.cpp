/*
 * Drives the Color page through the notifications of its controls and looks at what comes of them:
 * the requests logged by the canvas, the undo count, the shared selection properties, the state of
 * the controls and the rendered picture. A change is expected at the canvas twice, first with
 * snapshotOnly 1 for the undo step and then with 0 for the value. The popup menu and the file
 * dialog are replaced through PlatformHooks by scripted functions, so a test sets their answers
 * before it sends the notification that opens them.
 */
#include "ColorPageSuite.h"

#include <cstring>
#include <functional>
#include <string>

#include "ClientDC.h"
#include "FullScreenMode.h"
#include "ObjectSelection.h"
#include "PlatformHooks.h"
#include "StringIds.h"
#include "UIPaletteComboBox.h"
#include "UIWindowScaleBarPlus.h"

namespace {

namespace Id = ColorPageId;

using Sends = std::vector<PropertySend>;

// The two sends of a discrete change: the undo step, then the value.
Sends Discrete(PropertyCode code)
{
    const int32_t value = static_cast<int32_t>(code);
    // Both sends carry the same code; the flag logged on arrival is all that tells them apart.
    return {{value, 1}, {value, 0}};
}

// What the page's popup menu showed, and the item the test picks in it.
struct MenuScript
{
    std::vector<std::string> items;
    std::vector<bool> checked;
    POINT at{};
    // A menu item id, or 0 to close the menu without a choice.
    UINT pick = 0;
};
// The script appends to the lists, so a test empties this before opening a menu whose items it
// checks.
MenuScript menuScript;

// Records the menu while it is open and then answers for the user. The picked item goes to the
// owner by SendMessage, so its change is complete by the time the test's Notify returns.
BOOL ScriptedTrackPopupMenu(HMENU menu, UINT, int x, int y, HWND owner)
{
    menuScript.at = {x, y};
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
        menuScript.items.emplace_back(text);
        // GetMenuState gives a set of flags, of which just the check mark matters here.
        menuScript.checked.push_back((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0);
    }
    if (menuScript.pick)
        SendMessageA(owner, WM_COMMAND, menuScript.pick, 0);
    return TRUE;
}

// Null stands for a cancelled dialog. The text is not copied here, so the string it points into
// must outlive the notification.
const char* chosenBrushFile = nullptr;

// Within a few steps per channel: the colour matrices work in floats.
bool IsNear(COLORREF actual, COLORREF expected)
{
    // With 255 expected, 249 still passes and 248 does not.
    constexpr int Tolerance = 6;
    const auto within = [](int a, int b) { return a >= b - Tolerance && a <= b + Tolerance; };
    const bool result = within(GetRValue(actual), GetRValue(expected)) &&
                        within(GetGValue(actual), GetGValue(expected)) &&
                        within(GetBValue(actual), GetBValue(expected));
    // Reports the two colours itself, since EXPECT_TRUE around the call would just say false. The
    // hex is a COLORREF with blue first: RGB(0, 255, 255) prints as ffff00.
    if (!result)
        ADD_FAILURE() << std::hex << "pixel " << actual << ", expected " << expected;
    return result;
}

BOOL ScriptedOpenFileName(OPENFILENAMEA* request)
{
    if (!chosenBrushFile)
        return FALSE;
    // The size counts the terminating null, so a path too long for the buffer is cut and still
    // terminated.
    lstrcpynA(request->lpstrFile, chosenBrushFile, static_cast<int>(request->nMaxFile));
    return TRUE;
}

} // namespace

using ColorPageTest = ColorPageSuite;

// Each end of a number field's range shows whole in the field: a field too
// narrow cut the Cycles' 100 to "10".
TEST_F(ColorPageTest, EachNumberFieldShowsBothEndsOfItsRangeWhole)
{
    for (const ColorScaleBar& entry : ColorScaleBars()) {
        // The edit window inside the scale bar is measured, not the whole control.
        const HWND edit = static_cast<UIWindowScaleBarPlus&>(Control(entry.id)).Edit().GetEditHandle();
        RECT textArea{};
        // The formatting rectangle is where the text is drawn, which can be narrower than the
        // window.
        SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&textArea));
        ClientDC dc(edit);
        // A fresh DC has the system font, and the extent is measured in whatever font is selected.
        // Without the field's own font the widths would say nothing about the field.
        const ObjectSelection font(dc.Get(), reinterpret_cast<HGDIOBJ>(SendMessageA(edit, WM_GETFONT, 0, 0)));
        ASSERT_TRUE(font.IsSelected());
        // Both ends are measured because the minimum can be the wider text when it has a minus
        // sign.
        for (const int value : {entry.minimum, entry.maximum}) {
            const std::string text = std::to_string(value);
            SIZE extent{};
            GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
            EXPECT_LE(extent.cx, textArea.right - textArea.left) << entry.id << ": " << text;
        }
    }
}

TEST_F(ColorPageTest, EnabledControlsFollowTheSelectionKind)
{
    GraphicObject* picture = InsertPicture(RGB(255, 255, 255), 40, 40);
    ASSERT_NE(picture, nullptr);
    // Adjustments, solid and gradient can be reset; there is no image brush.
    picture->Record().hue = 30.0f;
    // Written straight into the record, with no request to the canvas, so the log can be expected
    // empty at the end.
    picture->Record().brush.kind = static_cast<int32_t>(BrushKind::Solid);
    picture->Record().brush.color1 = 0xFFFF0000u;
    struct Case
    {
        SelectionKind kind;
        bool controls;
        bool modeRows;
        bool resets;
    };
    const Case cases[] = {
        {SelectionKind::Image, true, true, true},        {SelectionKind::SimpleText, true, false, true},
        {SelectionKind::WaveText, true, false, true},    {SelectionKind::Shape, true, false, true},
        {SelectionKind::Group, true, true, false},       {SelectionKind::Canvas, false, false, false},
        {SelectionKind::MultiSelection, true, false, false},
    };
    for (const Case& c : cases) {
        // The document stays the same in every round and just the announced kind changes, so any
        // difference in the controls comes from the kind.
        selectionKind = c.kind;
        page->RefreshPage();
        const int kind = static_cast<int>(c.kind);
        // The list stays usable even with nothing selected, when the controls below it are
        // disabled.
        EXPECT_TRUE(IsEnabled(Id::ModeList)) << kind;
        for (const int id : {Id::Contrast, Id::GradientCycles, Id::SolidColor, Id::Linear, Id::Browse,
                             Id::TiledImageBrush})
            EXPECT_EQ(IsEnabled(id), c.controls) << kind << " control " << id;
        // The mode buttons go by modeRows: for a shape they are disabled while its other controls
        // are enabled.
        for (const int id : {Id::GradientMode, Id::SolidMode, Id::ImageBrushMode})
            EXPECT_EQ(IsEnabled(id), c.modeRows) << kind << " mode button " << id;
        // A reset needs a kind that allows it and also something to put back, which the record set
        // up above provides for these three.
        EXPECT_EQ(IsEnabled(Id::ResetAdjustment), c.resets) << kind;
        EXPECT_EQ(IsEnabled(Id::ResetSolid), c.resets) << kind;
        EXPECT_EQ(IsEnabled(Id::ResetGradient), c.resets) << kind;
        EXPECT_FALSE(IsEnabled(Id::ResetImageBrush)) << kind << ": no image brush to reset";
    }
    EXPECT_TRUE(view->sent.empty()) << "a refresh sends nothing";
}

TEST_F(ColorPageTest, EachChangeReachesTheCanvasAsSnapshotThenValue)
{
    ASSERT_NE(InsertPicture(RGB(255, 255, 255), 40, 40), nullptr);
    struct Case
    {
        const char* what;
        std::function<void()> act;
        Sends expected;
    };
    const int32_t contrast = static_cast<int32_t>(PropertyCode::Contrast);
    // The order matters, as the cases share one document. "radial when linear" switches to radial,
    // which makes the next case a click on the box already chosen, sent with 0 and ignored;
    // "linear when radial" switches back, as the checks after the loop expect. A drag makes one
    // snapshot and then one send per value, so three values give four entries.
    const Case cases[] = {
        {"a drag",
         [] { Drag(Id::Contrast, {10, 20, 30}); },
         {{contrast, 1}, {contrast, 0}, {contrast, 0}, {contrast, 0}}},
        {"a colour", [] { Notify(Id::SolidColor, PaletteComboNotify::ColorChosen, RGB(255, 0, 0)); },
         Discrete(PropertyCode::SolidColor)},
        {"the drop-down opening and closing",
         [] {
             // Opening and closing the colour list without a choice is no change and must leave no
             // undo step.
             Notify(Id::GradientFrom, PaletteComboNotify::DropDownOpening, 0);
             Notify(Id::GradientFrom, PaletteComboNotify::DropDownClosed, 0);
         },
         {}},
        {"gamma", [] { Notify(Id::GammaCorrection, 0, 1); }, Discrete(PropertyCode::GradientGamma)},
        {"tiled", [] { Notify(Id::TiledImageBrush, 0, 1); }, Discrete(PropertyCode::ImageBrushTiled)},
        {"linear when linear", [] { Notify(Id::Linear, 0, 0); }, {}},
        {"radial when linear", [] { Notify(Id::Radial, 0, 1); }, Discrete(PropertyCode::GradientRadial)},
        {"radial when radial", [] { Notify(Id::Radial, 0, 0); }, {}},
        {"linear when radial", [] { Notify(Id::Linear, 0, 1); }, Discrete(PropertyCode::GradientRadial)},
        {"a mode item", [] { Notify(1904, 0, 0); }, Discrete(PropertyCode::SolidMode)},
        {"a row of the mode list", [] { ClickModeRow(ColorPageRow::Gradient); }, {}},
    };
    for (const Case& c : cases) {
        view->sent.clear();
        c.act();
        EXPECT_EQ(view->sent, c.expected) << c.what;
        // The flag is global: left at 1, it would turn the next value sent into a mere snapshot.
        EXPECT_EQ(snapshotOnly, 0) << c.what << " leaves no snapshot pending";
    }
    // 30 is the last value of the drag, and solidMode 1 comes from item 1904, the Modulate item of
    // the solid button.
    EXPECT_EQ(selectionProperties.contrast, 30);
    EXPECT_EQ(selectionProperties.solidColor, RGB(255, 0, 0));
    EXPECT_EQ(selectionProperties.gradientRadial, 0);
    EXPECT_EQ(selectionProperties.solidMode, 1);
    EXPECT_EQ(CaptionOf(Id::SolidMode), "Modulate");
    // The boxes must agree with gradientRadial, which is back at 0 after the round trip.
    EXPECT_FALSE(IsChecked(Id::Radial));
    EXPECT_TRUE(IsChecked(Id::Linear));
}

TEST_F(ColorPageTest, ClickingAModeRowShowsItsGroupOnlyAndRecordsNothing)
{
    ASSERT_NE(InsertPicture(RGB(255, 255, 255), 40, 40), nullptr);
    // Counted after the insertion, which may have its own undo step.
    const int undoSteps = view->undo.GetCount();
    struct Case
    {
        ColorPageRow row;
        int shown;
    };
    // One control stands for each row's group.
    const Case cases[] = {{ColorPageRow::Solid, Id::SolidOpacity},
                          {ColorPageRow::Gradient, Id::GradientAngle},
                          {ColorPageRow::ImageBrush, Id::Browse},
                          {ColorPageRow::Adjustment, Id::Hue}};
    for (const Case& c : cases) {
        ClickModeRow(c.row);
        EXPECT_EQ(page->GetRow(), c.row);
        // All four are looked at after each click, so a group left showing from the click before
        // is caught too.
        for (const Case& other : cases)
            EXPECT_EQ(IsShown(other.shown), other.row == c.row) << static_cast<int>(c.row) << " " << other.shown;
    }
    EXPECT_EQ(view->undo.GetCount(), undoSteps);
    EXPECT_TRUE(view->sent.empty());
}

TEST_F(ColorPageTest, TheRowFollowsTheSelectionsBrushUnlessNoneIsNamed)
{
    GraphicObject* picture = InsertPicture(RGB(255, 255, 255), 40, 40);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(page->GetRow(), ColorPageRow::Adjustment) << "an inserted picture shows its adjustments";
    // A row other than Adjustment, so that a kept row can be told from one chosen again for the
    // picture.
    ClickModeRow(ColorPageRow::Solid);
    colorPageMode = ColorPageMode::Keep;
    page->RefreshPage();
    EXPECT_EQ(page->GetRow(), ColorPageRow::Solid) << "kept";
    colorPageMode = ColorPageMode::AfterReset;
    page->RefreshPage();
    EXPECT_EQ(page->GetRow(), ColorPageRow::Solid) << "kept";
    colorPageMode = ColorPageMode::Keep;

    // From here the brush decides. Its kind is changed in the record, and the broadcast announces
    // the selection as the canvas does, which refreshes the page through the refresher. A radial
    // gradient must bring up the Gradient row and check Radial instead of Linear.
    picture->Record().brush.kind = static_cast<int32_t>(BrushKind::RadialGradient);
    view->BroadcastSelectionKind(CanvasCommand::SelectionChanged);
    EXPECT_EQ(page->GetRow(), ColorPageRow::Gradient);
    // The page's own row and the list's highlighted row are separate and must agree.
    EXPECT_EQ(page->GetModeList().GetSelection(), static_cast<int>(ColorPageRow::Gradient));
    EXPECT_TRUE(IsShown(Id::GradientFrom));
    EXPECT_TRUE(IsChecked(Id::Radial));
    EXPECT_FALSE(IsChecked(Id::Linear));
}

TEST_F(ColorPageTest, UndoAndRedoGiveBackTheDocumentByteForByte)
{
    ASSERT_NE(InsertPicture(RGB(200, 120, 40), 40, 40), nullptr);
    const std::vector<uint8_t> before = DocumentBytes();
    // Four changes follow: a colour, a drag of two values, Radial, and a mode picked in the popup.
    // The click on the row adds no step.
    const int undoSteps = view->undo.GetCount();
    ClickModeRow(ColorPageRow::Gradient);
    Notify(Id::GradientTo, PaletteComboNotify::ColorChosen, RGB(0, 0, 255));
    Drag(Id::GradientAngle, {45, 90});
    Notify(Id::Radial, 0, 1);
    menuScript = {};
    menuScript.pick = 1902;
    // Installed before the button is pressed, as a real popup menu would wait for the user.
    PlatformHooks::trackPopupMenu = &ScriptedTrackPopupMenu;
    Notify(Id::GradientMode, 0, 0);
    EXPECT_EQ(view->undo.GetCount(), undoSteps + 4) << "one step per change, one for the whole drag";
    const std::vector<uint8_t> after = DocumentBytes();
    // Without this the undo checks could pass on changes that never reached the document.
    EXPECT_NE(after, before);

    // Four undos must reach the exact starting bytes and four redos the exact changed ones, so a
    // step that restores too little or too much shows up.
    for (int i = 0; i < 4; ++i)
        view->ExecuteCommand(CommandId::Undo);
    EXPECT_EQ(DocumentBytes(), before);
    for (int i = 0; i < 4; ++i)
        view->ExecuteCommand(CommandId::Redo);
    EXPECT_EQ(DocumentBytes(), after);
}

TEST_F(ColorPageTest, AChannelDraggedToZeroTakesItOutOfThePicture)
{
    GraphicObject* picture = InsertPicture(RGB(255, 255, 255), 40, 40);
    ASSERT_NE(picture, nullptr);
    // The picture's centre, well inside its edges, where smoothing cannot mix in the background.
    const int x = static_cast<int>(picture->Record().centerX);
    const int y = static_cast<int>(picture->Record().centerY);
    EXPECT_TRUE(IsNear(RenderedPixel(x, y), RGB(255, 255, 255)));
    // 255 means the channel is untouched.
    EXPECT_EQ(ValueOf(Id::RedChannel), 255);
    Drag(Id::RedChannel, {128, 0});
    // White without its red is RGB(0, 255, 255); green and blue must stay as they were.
    EXPECT_TRUE(IsNear(RenderedPixel(x, y), RGB(0, 255, 255)));
}

TEST_F(ColorPageTest, AResetPutsTheAdjustmentsBackAndDisablesItself)
{
    ASSERT_NE(InsertPicture(RGB(255, 255, 255), 40, 40), nullptr);
    // A new picture has its default adjustments, so there is nothing to reset yet.
    EXPECT_FALSE(IsEnabled(Id::ResetAdjustment));
    Drag(Id::Brightness, {40});
    EXPECT_TRUE(IsEnabled(Id::ResetAdjustment)) << "enabled after the change";
    // Leaves the Adjustment row, so the last check can tell that the reset itself brought it back.
    // The log is then emptied of the drag's sends.
    ClickModeRow(ColorPageRow::Solid);
    const int undoSteps = view->undo.GetCount();
    view->sent.clear();

    Notify(Id::ResetAdjustment, 0, 0);
    EXPECT_TRUE(view->sent.empty()) << "a reset is a direct call";
    // Though it sends no property request, the reset must be undoable as one step.
    EXPECT_EQ(view->undo.GetCount(), undoSteps + 1);
    EXPECT_FALSE(IsEnabled(Id::ResetAdjustment));
    EXPECT_EQ(ValueOf(Id::Brightness), 0);
    EXPECT_EQ(page->GetRow(), ColorPageRow::Adjustment) << "the page shows what was reset";
}

TEST_F(ColorPageTest, TheModePopupOffersBothModesWithTheCurrentOneChecked)
{
    ASSERT_NE(InsertPicture(RGB(255, 255, 255), 40, 40), nullptr);
    PlatformHooks::trackPopupMenu = &ScriptedTrackPopupMenu;
    // pick is 0, so the first opening just shows the menu and changes nothing.
    menuScript = {};
    ClickModeRow(ColorPageRow::ImageBrush);
    Notify(Id::ImageBrushMode, 0, 0);
    EXPECT_EQ(menuScript.items, (std::vector<std::string>{"Colorize", "Modulate"}));
    // Worked out from the current property, so the test does not depend on which mode is the
    // default; exactly one item is checked either way.
    EXPECT_EQ(menuScript.checked, (std::vector<bool>{selectionProperties.imageBrushMode == 0,
                                                     selectionProperties.imageBrushMode != 0}));
    RECT button{};
    Control(Id::ImageBrushMode).GetWindowRect(&button);
    // The menu hangs from the button's lower left corner.
    EXPECT_EQ(menuScript.at.x, button.left);
    EXPECT_EQ(menuScript.at.y, button.bottom);
    EXPECT_TRUE(view->sent.empty()) << "opening the popup sends nothing";

    menuScript = {};
    // 1905 is the Colorize item of the image brush button, so a choice makes both sends and the
    // button's caption follows.
    menuScript.pick = 1905;
    Notify(Id::ImageBrushMode, 0, 0);
    EXPECT_EQ(view->sent, Discrete(PropertyCode::ImageBrushMode));
    EXPECT_EQ(CaptionOf(Id::ImageBrushMode), "Colorize");
}

TEST_F(ColorPageTest, BrowseSendsTheChosenFileAndACancelNothing)
{
    ASSERT_NE(InsertPicture(RGB(255, 255, 255), 40, 40), nullptr);
    // The document was empty, so the picture just inserted was written as picture0.bmp; the same
    // file serves as the brush.
    const std::string brush = pictures.PathOf("picture0.bmp");
    PlatformHooks::getOpenFileName = &ScriptedOpenFileName;
    // The cancelled dialog comes first, while the path is still empty and a stray write would
    // show.
    chosenBrushFile = nullptr;
    Notify(Id::Browse, 0, 0);
    EXPECT_TRUE(view->sent.empty());
    EXPECT_STREQ(selectionProperties.imageBrushPath, "");

    chosenBrushFile = brush.c_str();
    Notify(Id::Browse, 0, 0);
    EXPECT_EQ(view->sent, Discrete(PropertyCode::ImageBrushFile));
    EXPECT_EQ(selectionProperties.imageBrushPath, brush);
    // Choosing a file is enough to make the brush an image brush, and there is then something for
    // its reset to put back.
    EXPECT_EQ(view->objects.GetAt(0)->Record().brush.GetKind(), BrushKind::Image);
    EXPECT_TRUE(IsEnabled(Id::ResetImageBrush));
}

TEST_F(ColorPageTest, InFullScreenAColourDropDownHoldsTheSideBarAndCanvas)
{
    // Outside full screen both windows must stay enabled while the list is open; in full screen
    // both are disabled until it closes. The refresher's window takes the place of the side bar.
    for (const int fullScreen : {0, 1}) {
        fullScreenActive = fullScreen;
        Notify(Id::SolidColor, PaletteComboNotify::DropDownOpening, 0);
        EXPECT_EQ(IsWindowEnabled(refresher->hwnd) == FALSE, fullScreen == 1);
        EXPECT_EQ(IsWindowEnabled(view->hwnd) == FALSE, fullScreen == 1);
        Notify(Id::SolidColor, PaletteComboNotify::DropDownClosed, 0);
        // Checked in both rounds: a window left disabled would no longer take input.
        EXPECT_TRUE(IsWindowEnabled(refresher->hwnd));
        EXPECT_TRUE(IsWindowEnabled(view->hwnd));
    }
    // The flag is global, so it is put back for the tests that follow.
    fullScreenActive = 0;
}
