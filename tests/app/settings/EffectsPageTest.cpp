#include "SettingsPageSuite.h"

#include <functional>
#include <vector>

#include "EffectsPage.h"
#include "EffectsPageControls.h"
#include "PageInput.h"
#include "UIPaletteComboBox.h"
#include "UIWindowCheckBox.h"
#include "UIWindowScaleBarPlus.h"

namespace {

namespace Id = EffectsPageId;

using Sends = std::vector<ChannelSend>;

// The two sends of a discrete change: the undo step, then the value.
Sends Discrete(PropertyCode code)
{
    return {PropertyRequest(code, 1), PropertyRequest(code, 0)};
}

// The pixels of the picture that are nearly pure blue.
int BluePixels(Gdiplus::Bitmap& picture)
{
    int count = 0;
    for (UINT y = 0; y < picture.GetHeight(); ++y) {
        for (UINT x = 0; x < picture.GetWidth(); ++x) {
            Gdiplus::Color color;
            if (picture.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &color) == Gdiplus::Ok &&
                color.GetA() > 200 && color.GetR() < 40 && color.GetG() < 40 && color.GetB() > 200)
                ++count;
        }
    }
    return count;
}

} // namespace

// The Effects page in front in the settings side bar, over the canvas.
class EffectsPageTest : public SettingsPageSuite
{
protected:
    void SetUp() override
    {
        SettingsPageSuite::SetUp();
        settings->SideBar().SelectPage(SettingsPageId::Effects, true);
        view->sends.clear();
    }

    static EffectsPage& Page() { return PageOf<EffectsPage>(SettingsPageId::Effects); }
    static UIControl& Control(int id)
    {
        UIControl* control = Page().FindControl(id);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }
    static bool Enabled(int id) { return PageInput::IsEnabled(Control(id)); }
    static bool Shown(int id) { return PageInput::IsShown(Control(id)); }
    static UIWindowScaleBarPlus& ScaleBar(int id) { return static_cast<UIWindowScaleBarPlus&>(Control(id)); }
    static void Drag(int id, std::initializer_list<int> values)
    {
        PageInput::Drag(Page(), id, ScaleBar(id).GetValue(), values);
    }
    static void ChooseColor(int id, COLORREF color)
    {
        Notify(Page(), id, PaletteComboNotify::ColorChosen, static_cast<LPARAM>(color));
    }
    static void ClickRow(EffectsPageRow row) { PageInput::ClickRow(Page().GetModeList(), static_cast<int>(row)); }
    // A text selected as the user leaves it after inserting one.
    static TextObject* SelectedText()
    {
        TextObject* text = AddText(TextKind::Simple, true);
        Announce();
        view->sends.clear();
        return text;
    }
    static bool HasEffect(const GraphicObject& object, EffectId id) { return object.Effects().Find(id) != nullptr; }
};

TEST_F(EffectsPageTest, EnabledControlsFollowTheSelectionKind)
{
    SelectedText();
    // Something for every Reset to take back.
    Drag(Id::ShadowOpacity, {200});
    Drag(Id::BlurRadius, {8});
    Drag(Id::OutlineSize, {3});
    Notify(Page(), Id::Invert, 0, 1);
    view->sends.clear();
    // What each kind allows is the rules' own table; here the page follows it.
    for (int kind = 0; kind <= static_cast<int>(SelectionKind::MultiSelection); ++kind) {
        selectionKind = static_cast<SelectionKind>(kind);
        const EffectsPageAccess access = EffectsPageAccessFor(selectionKind);
        Page().RefreshPage();
        EXPECT_TRUE(Enabled(Id::ModeList)) << kind;
        for (const int id : {Id::ShadowColor, Id::ShadowRadius, Id::BlurRadius, Id::Mean3x3, Id::GrayScale})
            EXPECT_EQ(Enabled(id), access.controls) << kind << " control " << id;
        for (const int id : {Id::OutlineColor, Id::OutlineOpacity, Id::OutlineSize})
            EXPECT_EQ(Enabled(id), access.outline) << kind << " outline " << id;
        for (const int id : {Id::ResetShadow, Id::ResetBlur, Id::ResetFilters})
            EXPECT_EQ(Enabled(id), access.resets) << kind << " reset " << id;
        EXPECT_EQ(Enabled(Id::ResetOutline), access.outlineReset) << kind;
    }
    EXPECT_TRUE(view->sends.empty()) << "a refresh sends nothing";
}

TEST_F(EffectsPageTest, EachChangeReachesTheCanvasAsSnapshotThenValue)
{
    SelectedText();
    struct Case
    {
        const char* what;
        std::function<void()> act;
        Sends expected;
    };
    const Case cases[] = {
        {"a drag",
         [] { Drag(Id::ShadowOpacity, {100, 200}); },
         {PropertyRequest(PropertyCode::ShadowOpacity, 1), PropertyRequest(PropertyCode::ShadowOpacity, 0),
          PropertyRequest(PropertyCode::ShadowOpacity, 0)}},
        {"a colour", [] { ChooseColor(Id::OutlineColor, RGB(255, 0, 0)); }, Discrete(PropertyCode::OutlineColor)},
        {"the drop-down opening and closing",
         [] {
             Notify(Page(), Id::ShadowColor, PaletteComboNotify::DropDownOpening, 0);
             Notify(Page(), Id::ShadowColor, PaletteComboNotify::DropDownClosed, 0);
         },
         {}},
        {"a filter ticked", [] { Notify(Page(), Id::Emboss3x3, 0, 1); }, Discrete(PropertyCode::Emboss3x3Filter)},
        {"a filter cleared", [] { Notify(Page(), Id::Emboss3x3, 0, 0); }, Discrete(PropertyCode::Emboss3x3Filter)},
        {"a row of the mode list", [] { ClickRow(EffectsPageRow::Filters); }, {}},
        {"a reset, a direct call", [] { Notify(Page(), Id::ResetShadow, 0, 0); }, {}},
    };
    for (const Case& c : cases) {
        view->sends.clear();
        c.act();
        EXPECT_EQ(view->sends, c.expected) << c.what;
        EXPECT_EQ(snapshotOnly, 0) << c.what << " leaves no snapshot pending";
    }
    EXPECT_EQ(selectionProperties.outlineColor, RGB(255, 0, 0));
    EXPECT_EQ(selectionProperties.embossFilter, 0);
    EXPECT_NE(selectionProperties.shadowOpacity, 200) << "the reset took the shadow back";
    EXPECT_FALSE(Enabled(Id::ResetShadow));
}

TEST_F(EffectsPageTest, AClickedFilterAndADraggedBlurReachTheText)
{
    TextObject* text = SelectedText();
    const int steps = view->undo.GetCount();
    ClickRow(EffectsPageRow::Filters);
    UIControl& invert = Control(Id::Invert);
    RECT box{};
    invert.GetClientRect(&box);
    const LPARAM middle = MAKELPARAM(box.right / 2, box.bottom / 2);
    invert.SendMsg(WM_LBUTTONDOWN, MK_LBUTTON, middle);
    invert.SendMsg(WM_LBUTTONUP, 0, middle);
    EXPECT_TRUE(HasEffect(*text, EffectId::Invert));
    EXPECT_TRUE(static_cast<UIWindowCheckBox&>(invert).IsChecked());
    EXPECT_TRUE(Enabled(Id::ResetFilters));
    invert.SendMsg(WM_LBUTTONDOWN, MK_LBUTTON, middle);
    invert.SendMsg(WM_LBUTTONUP, 0, middle);
    EXPECT_FALSE(HasEffect(*text, EffectId::Invert));
    EXPECT_EQ(view->undo.GetCount(), steps + 2) << "ticking and clearing are a step each";

    // The blur's thumb rests at the track's left end; drag it right.
    ClickRow(EffectsPageRow::Blur);
    UIWindowScaleBar& blur = ScaleBar(Id::BlurRadius).Bar();
    ASSERT_EQ(blur.GetValue(), 0);
    blur.SendMsg(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(6, 10));
    blur.SendMsg(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 10));
    blur.SendMsg(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 10));
    blur.SendMsg(WM_LBUTTONUP, 0, MAKELPARAM(60, 10));
    EXPECT_GT(blur.GetValue(), 0);
    EXPECT_EQ(selectionProperties.blurRadius, blur.GetValue());
    EXPECT_TRUE(HasEffect(*text, EffectId::Blur));
    EXPECT_EQ(view->undo.GetCount(), steps + 3) << "the whole drag is one step";
    EXPECT_TRUE(Enabled(Id::ResetBlur));

    // A radius of 0 takes the blur away, and there is nothing to reset.
    Drag(Id::BlurRadius, {0});
    EXPECT_FALSE(HasEffect(*text, EffectId::Blur));
    EXPECT_FALSE(Enabled(Id::ResetBlur));
}

TEST_F(EffectsPageTest, UndoAndRedoGiveBackTheDocumentByteForByte)
{
    SelectedText();
    const std::vector<uint8_t> before = DocumentBytes();
    const int steps = view->undo.GetCount();
    ChooseColor(Id::ShadowColor, RGB(0, 0, 255));
    Drag(Id::ShadowOpacity, {120, 255});
    Drag(Id::ShadowOffsetX, {10});
    Drag(Id::BlurRadius, {6});
    Drag(Id::OutlineSize, {2});
    Notify(Page(), Id::Sharp3x3, 0, 1);
    constexpr int Changes = 6;
    EXPECT_EQ(view->undo.GetCount(), steps + Changes) << "one step per change, one for a whole drag";
    const std::vector<uint8_t> after = DocumentBytes();
    EXPECT_NE(after, before);

    for (int i = 0; i < Changes; ++i)
        view->ExecuteCommand(CommandId::Undo);
    EXPECT_EQ(DocumentBytes(), before);
    for (int i = 0; i < Changes; ++i)
        view->ExecuteCommand(CommandId::Redo);
    EXPECT_EQ(DocumentBytes(), after);
}

TEST_F(EffectsPageTest, TheShadowShowsInTheRenderedPicture)
{
    SelectedText();
    std::unique_ptr<Gdiplus::Bitmap> plain = view->RenderDocument(false, 100.0f);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(BluePixels(*plain), 0);

    ChooseColor(Id::ShadowColor, RGB(0, 0, 255));
    Drag(Id::ShadowOpacity, {255});
    Drag(Id::ShadowOffsetX, {8});
    Drag(Id::ShadowOffsetY, {8});
    std::unique_ptr<Gdiplus::Bitmap> shadowed = view->RenderDocument(false, 100.0f);
    ASSERT_NE(shadowed, nullptr);
    EXPECT_GT(BluePixels(*shadowed), 20);
    EXPECT_TRUE(Enabled(Id::ResetShadow));
}

TEST_F(EffectsPageTest, ARowShowsItsGroupOnlyAndLeavesTheSelectionAlone)
{
    TextObject* text = SelectedText();
    const std::vector<uint8_t> before = DocumentBytes();
    const int steps = view->undo.GetCount();
    struct Case
    {
        EffectsPageRow row;
        int shown;
    };
    const Case cases[] = {{EffectsPageRow::Blur, Id::BlurRadius},
                          {EffectsPageRow::Outline, Id::OutlineSize},
                          {EffectsPageRow::Filters, Id::GrayScale},
                          {EffectsPageRow::Shadow, Id::ShadowRadius}};
    for (const Case& c : cases) {
        ClickRow(c.row);
        EXPECT_EQ(Page().GetRow(), c.row);
        for (const Case& other : cases)
            EXPECT_EQ(Shown(other.shown), other.row == c.row) << static_cast<int>(c.row) << " " << other.shown;
    }
    ClickRow(EffectsPageRow::Outline);
    Announce();
    EXPECT_EQ(Page().GetRow(), EffectsPageRow::Outline) << "a refresh keeps the row";
    EXPECT_TRUE(view->sends.empty());
    EXPECT_EQ(view->undo.GetCount(), steps);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_TRUE(text->Record().selected);
}
