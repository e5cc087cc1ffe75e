#include "SettingsPageSuite.h"

#include <string>
#include <vector>

#include "DrawContext.h"
#include "GeneratedTheme.h"
#include "LayerListClient.h"
#include "LayersPage.h"
#include "LayersPageRules.h"
#include "PixelCanvas.h"
#include "ThemeResources.h"
#include "UIWindowListBox.h"

namespace {

constexpr COLORREF SelectedFill = RGB(118, 169, 238);

// The flags of every object, bottom first: S(elected), H(idden), L(ocked)
// or '.', three letters an object, separated by spaces.
std::string LayerFlags(const ObjectList& objects)
{
    std::string flags;
    for (int i = 0; i < objects.GetCount(); ++i) {
        const ObjectRecord& record = objects.GetAt(i)->Record();
        if (i > 0)
            flags += ' ';
        flags += record.selected ? 'S' : '.';
        flags += record.hidden ? 'H' : '.';
        flags += record.locked ? 'L' : '.';
    }
    return flags;
}

} // namespace

TEST(LayersPageRules, APressInEachColumnAsksForItsAction)
{
    const struct
    {
        int x;
        PropertyCode code;
    } cases[] = {
        {0, PropertyCode::ToggleSelected}, {21, PropertyCode::ToggleSelected}, {22, PropertyCode::ToggleHidden},
        {43, PropertyCode::ToggleHidden},  {44, PropertyCode::ToggleLocked},   {65, PropertyCode::ToggleLocked},
        {66, PropertyCode::SelectOnly},    {400, PropertyCode::SelectOnly},    {-1, PropertyCode::SelectOnly},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayerCodeAt(c.x), c.code) << c.x;
}

TEST(LayersPageRules, HeaderBoxesAskForTheirCodeWithTheCanvasFlag)
{
    const struct
    {
        int id;
        bool checked;
        PropertyCode code;
        int32_t value;
    } cases[] = {
        {1920, true, PropertyCode::SelectAll, 1}, {1920, false, PropertyCode::SelectAll, 0},
        {1921, true, PropertyCode::ShowAll, 0},   {1921, false, PropertyCode::ShowAll, 1},
        {1922, true, PropertyCode::LockAll, 1},   {1922, false, PropertyCode::LockAll, 0},
    };
    for (const auto& c : cases) {
        LayerRequest request{};
        ASSERT_TRUE(HeaderRequestOf(c.id, c.checked, &request)) << c.id;
        EXPECT_EQ(request.code, c.code) << c.id << " " << c.checked;
        EXPECT_EQ(request.value, c.value) << c.id << " " << c.checked;
    }
    LayerRequest request{};
    EXPECT_FALSE(HeaderRequestOf(1917, true, &request));
    EXPECT_FALSE(HeaderRequestOf(LayersPage::ListId, true, &request));
}

TEST(LayersPageRules, HeaderShowsTheDocumentAndOffersNoLockWhileAllAreHidden)
{
    const struct
    {
        int count;
        bool selected, hidden, locked;
        HeaderStates expected;
    } cases[] = {
        {0, true, true, true, {{false, false}, {false, false}, {false, false}}},
        {3, false, false, false, {{true, false}, {true, false}, {true, false}}},
        {3, true, false, true, {{true, true}, {true, false}, {true, true}}},
        {3, false, true, true, {{true, false}, {true, true}, {false, true}}},
    };
    for (const auto& c : cases) {
        const HeaderStates states = HeaderStatesFor(c.count, c.selected, c.hidden, c.locked);
        const HeaderCheck* got[] = {&states.selectAll, &states.hideAll, &states.lockAll};
        const HeaderCheck* want[] = {&c.expected.selectAll, &c.expected.hideAll, &c.expected.lockAll};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(got[i]->enabled, want[i]->enabled) << c.count << c.hidden << " box " << i;
            EXPECT_EQ(got[i]->checked, want[i]->checked) << c.count << c.hidden << " box " << i;
        }
    }
}

// The Layers page in front, over three texts, none selected.
class LayersPageTest : public SettingsPageSuite
{
protected:
    void SetUp() override
    {
        SettingsPageSuite::SetUp();
        settings->SideBar().SelectPage(SettingsPageId::Layers, true);
        PumpPendingMessages();
        AddLayers();
    }

    static void AddLayers()
    {
        for (const wchar_t* text : {L"One", L"Two", L"Three"})
            AddText(TextKind::Simple, false, text);
        Announce();
    }

    static LayersPage& Page() { return PageOf<LayersPage>(SettingsPageId::Layers); }
    static UIWnd& Control(int id)
    {
        UIWnd* control = Page().FindControl(id);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }
    static std::string Flags() { return LayerFlags(view->objects); }
    static bool Enabled(int id) { return IsWindowEnabled(Control(id).hwnd) != 0; }
    static bool Checked(int id) { return static_cast<UIWindowButton&>(Control(id)).IsChecked() != 0; }

    static void PressAndRelease(HWND window, POINT point)
    {
        POINT screen = point;
        ClientToScreen(window, &screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    // A click x pixels into the row, half-way down.
    static void ClickRow(int index, int x)
    {
        RECT row{};
        ASSERT_TRUE(Page().Rows().GetItemRect(index, &row)) << index;
        PressAndRelease(Page().Rows().hwnd, POINT{row.left + x, (row.top + row.bottom) / 2});
    }

    static void ClickControl(int id)
    {
        RECT client{};
        Control(id).GetClientRect(&client);
        PressAndRelease(Control(id).hwnd, POINT{client.right / 2, client.bottom / 2});
    }

    static void Select(int index)
    {
        view->objects.SetAllSelected(false);
        view->objects.GetAt(index)->Record().selected = 1;
        Announce();
    }
};

TEST_F(LayersPageTest, ControlsSitAboveAndBelowTheListWhateverThePageSize)
{
    RECT client{};
    Page().GetClientRect(&client);
    const int w = client.right;
    const int h = client.bottom;
    ASSERT_GT(h, 120);
    const struct
    {
        int id;
        RECT place;
    } cases[] = {
        {LayersPage::ListId, {0, 40, w, h - 50}},
        {1920, {5, 20, 25, 40}},
        {1921, {27, 20, 47, 40}},
        {1922, {49, 20, 69, 40}},
        {1917, {w / 2 - 51, h - 37, w / 2 - 19, h - 10}},
        {1918, {w / 2 - 16, h - 37, w / 2 + 16, h - 10}},
        {1919, {w / 2 + 19, h - 37, w / 2 + 51, h - 10}},
    };
    for (const auto& c : cases) {
        RECT place{};
        Control(c.id).GetWindowRect(&place);
        MapWindowPoints(nullptr, Page().hwnd, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_TRUE(EqualRect(&place, &c.place) != 0)
            << c.id << ": " << place.left << "," << place.top << "," << place.right << "," << place.bottom;
    }
}

TEST_F(LayersPageTest, AnEmptyDocumentListsNothingAndOffersNothing)
{
    ResetDocument();
    Announce();
    EXPECT_EQ(Page().List().GetItemCount(), 0);
    for (int id : {1920, 1921, 1922}) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_FALSE(Checked(id)) << id;
    }
    for (int id : {1917, 1918, 1919})
        EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(LayersPageTest, TheListHasARowPerObjectAndTheButtonsFollowTheSelection)
{
    EXPECT_EQ(Page().List().GetItemCount(), 3);
    EXPECT_FALSE(Enabled(1917)) << "nothing is selected";
    Select(0);
    EXPECT_TRUE(Enabled(1917));
    EXPECT_FALSE(Enabled(1918)) << "the bottom object goes no further back";
    EXPECT_TRUE(Enabled(1919));
    Select(2);
    EXPECT_TRUE(Enabled(1918));
    EXPECT_FALSE(Enabled(1919));
    AddSwatch(10.0f, 100.0f, false);
    Announce();
    EXPECT_EQ(Page().List().GetItemCount(), 4);
}

// Each click starts from three shown, unlocked texts with the middle one
// selected.
TEST_F(LayersPageTest, AClickInARowsColumnChangesThatObject)
{
    const struct
    {
        int row;
        int x;
        const char* flags;
    } cases[] = {
        {0, 10, "S.. S.. ..."}, // the box adds to the selection
        {1, 10, "... ... ..."}, // and takes away from it
        {2, 30, "... S.. .HL"}, // the eye hides (a hidden object is locked)
        {0, 50, "..L S.. ..."}, // the lock locks and deselects
        {2, 100, "... ... S.."}, // the name selects that object alone
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            ObjectRecord& record = view->objects.GetAt(i)->Record();
            record.hidden = record.locked = 0;
        }
        Select(1);
        ClickRow(c.row, c.x);
        EXPECT_EQ(Flags(), c.flags) << c.row << " at " << c.x;
    }
}

TEST_F(LayersPageTest, AHiddenObjectsLockColumnDoesNothing)
{
    ClickRow(2, 30);
    ASSERT_EQ(Flags(), "... ... .HL");
    ClickRow(2, 50);
    EXPECT_EQ(Flags(), "... ... .HL");
    ClickRow(2, 30);
    EXPECT_EQ(Flags(), "... ... S..") << "shown again, selected and unlocked";
}

TEST_F(LayersPageTest, TheHeaderBoxesSelectHideAndLockEveryObject)
{
    ClickControl(1920);
    EXPECT_EQ(Flags(), "S.. S.. S..");
    EXPECT_TRUE(Checked(1920));
    ClickControl(1920);
    EXPECT_EQ(Flags(), "... ... ...");
    EXPECT_FALSE(Checked(1920));

    ClickControl(1922);
    EXPECT_EQ(Flags(), "..L ..L ..L");
    EXPECT_TRUE(Checked(1922));
    ClickControl(1922);
    EXPECT_EQ(Flags(), "... ... ...");

    ClickControl(1921);
    EXPECT_EQ(Flags(), ".HL .HL .HL");
    EXPECT_TRUE(Checked(1921));
    EXPECT_FALSE(Enabled(1922)) << "hidden objects cannot be unlocked";
    ClickControl(1921);
    EXPECT_EQ(Flags().find('H'), std::string::npos);
    EXPECT_FALSE(Checked(1921));
    EXPECT_TRUE(Enabled(1922));
}

TEST_F(LayersPageTest, TheButtonsMoveTheSelectionUpAndDownTheListAndDeleteIt)
{
    GraphicObject* middle = view->objects.GetAt(1);
    Select(1);
    ClickControl(1918);
    EXPECT_EQ(view->objects.GetAt(0), middle) << "up the list is backward";
    ClickControl(1919);
    ClickControl(1919);
    EXPECT_EQ(view->objects.GetAt(2), middle);
    ClickControl(1917);
    EXPECT_EQ(view->objects.GetCount(), 2);
    EXPECT_EQ(Page().List().GetItemCount(), 2);
}

// What a change from the page does to the saved document is taken back
// whole by one undo.
TEST_F(LayersPageTest, EachChangeFromThePageUndoesByteForByte)
{
    const struct
    {
        const char* name;
        void (*act)();
    } cases[] = {
        {"hide a row", [] { ClickRow(1, 30); }},
        {"lock a row", [] { ClickRow(0, 50); }},
        {"hide all", [] { ClickControl(1921); }},
        {"lock all", [] { ClickControl(1922); }},
        {"move up", [] { Select(2); ClickControl(1918); }},
        {"delete", [] { Select(0); ClickControl(1917); }},
    };
    for (const auto& c : cases) {
        ResetDocument();
        AddLayers();
        const std::vector<uint8_t> before = DocumentBytes();
        const int steps = view->undo.GetCount();
        c.act();
        EXPECT_EQ(view->undo.GetCount(), steps + 1) << c.name;
        EXPECT_NE(DocumentBytes(), before) << c.name;
        ASSERT_EQ(view->ExecuteCommand(CommandId::Undo), 1) << c.name;
        EXPECT_EQ(DocumentBytes(), before) << c.name;
    }
}

TEST_F(LayersPageTest, AClearedListIsBuiltAgainAtTheNextRefresh)
{
    settings->RefreshLayersPage();
    EXPECT_EQ(Page().List().GetItemCount(), 0);
    Announce();
    EXPECT_EQ(Page().List().GetItemCount(), 3);
}

// A row drawn on plain grey: the selected one fills its box and its name,
// a hidden one shows no lock, and hovering draws nothing.
TEST_F(LayersPageTest, ARowShowsItsObjectsStateAndHoverLeavesItAlone)
{
    constexpr COLORREF Back = RGB(200, 200, 200);
    constexpr int Width = 180;
    constexpr int Height = 20;
    const GeneratedTheme icons;
    const RECT row{0, 0, Width, Height};
    const RECT lockColumn{LayerColumns::Locked + 1, 0, LayerColumns::Name, Height};
    PixelCanvas canvas(Width, Height, Back);
    DrawContext context(canvas.Get());
    const auto lockPixels = [&] {
        int drawn = 0;
        for (int y = lockColumn.top; y < lockColumn.bottom; ++y)
            for (int x = lockColumn.left; x < lockColumn.right; ++x)
                drawn += canvas.At(x, y) != Back;
        return drawn;
    };

    Page().Rows().DrawRow(&context, row, "Star", true, false, false);
    EXPECT_EQ(canvas.At(11, Height / 2), SelectedFill) << "the selection box";
    EXPECT_EQ(canvas.At(Width - 10, Height / 2), SelectedFill) << "the name's box";
    EXPECT_GT(lockPixels(), 0);

    canvas.Fill(Back);
    Page().Rows().DrawRow(&context, row, "Star", false, true, true);
    EXPECT_EQ(canvas.At(11, Height / 2), Back);
    EXPECT_EQ(canvas.At(Width - 10, Height / 2), Back);
    EXPECT_EQ(lockPixels(), 0) << "a hidden object offers no lock";

    // Two ampersands stay two: a name is no menu text.
    const auto nameInkRight = [&](const char* name) {
        canvas.Fill(Back);
        Page().Rows().DrawRow(&context, row, name, false, false, false);
        return canvas.BoundsOfAllBut(Back).right;
    };
    EXPECT_GT(nameInkRight("&&"), nameInkRight("&"));

    canvas.Fill(Back);
    Select(0);
    for (ListItemState state : {ListItemState::Hover, ListItemState::Unhover})
        Page().Rows().DrawItem(&context, &row, 0, state);
    EXPECT_EQ(canvas.CountAllBut(Back), 0);
    Page().Rows().DrawItem(&context, &row, 3, ListItemState::Normal);
    EXPECT_EQ(canvas.CountAllBut(Back), 0) << "no object, no row";
    Page().Rows().DrawItem(&context, &row, 0, ListItemState::Normal);
    EXPECT_EQ(canvas.At(11, Height / 2), SelectedFill);
}
