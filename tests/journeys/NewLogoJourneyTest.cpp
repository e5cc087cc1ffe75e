#include "CanvasJourney.h"
#include "ScreenPixels.h"
#include "DialogIds.h"
#include "WindowSearch.h"

namespace {

constexpr int TextCellSide = 80;
constexpr int CircularTextRow = 1;

class NewLogoJourney : public CanvasJourney
{
protected:
    // Ctrl+N, a name, a folder, the A5 paper preset at 72 dots an inch, Ok.
    void MakeNewA5Logo(const wchar_t* name)
    {
        User().PressWith(VK_CONTROL, 'N');
        const HWND dialog = editor.WaitForDialog(L"New logo");
        ASSERT_NE(nullptr, dialog);
        User().Click(GetDlgItem(dialog, IDC_NEW_FILE_NAME));
        User().Retype(name);
        User().Click(GetDlgItem(dialog, IDC_NEW_LOCATION));
        User().Retype(Widen(work.Path() + "\\"));
        // The preset list drops down; A5 is its third entry.
        User().Click(GetDlgItem(dialog, IDC_CANVAS_PRESET));
        for (const WORD key : {VK_HOME, VK_DOWN, VK_DOWN, VK_RETURN})
            User().Press(key);
        EXPECT_EQ(L"148.00", TextOf(GetDlgItem(dialog, IDC_CANVAS_WIDTH)));
        EXPECT_EQ(L"210.00", TextOf(GetDlgItem(dialog, IDC_CANVAS_HEIGHT)));
        User().Click(GetDlgItem(dialog, IDC_CANVAS_RESOLUTION));
        User().Retype(L"72");
        User().Click(GetDlgItem(dialog, IDOK));
        ASSERT_TRUE(WaitUntilGone(editor.ProcessId(), L"#32770", L"New logo"));
        WaitForCanvas();
    }

    // The Text page of the library side bar, and its row of a kind of text.
    POINT TextKind(int row)
    {
        const HWND textPage = OpenNextSideBarPage(L"WPLibrary");
        const HWND list = textPage ? LargestChild(textPage) : nullptr;
        if (!list)
            return POINT{};
        const RECT cells = ScreenClientRect(list);
        return POINT{cells.left + TextCellSide / 2, cells.top + row * TextCellSide + TextCellSide / 2};
    }
};

TEST_F(NewLogoJourney, ANewLogoWithAColouredCircularTextIsSavedAndReopenedAsItShowed)
{
    ASSERT_TRUE(editor.Start());
    ASSERT_NO_FATAL_FAILURE(MakeNewA5Logo(L"poster"));
    EXPECT_TRUE(WaitUntil([&] { return editor.Title() == L"Vantorel : poster"; }));
    const ScreenPixels empty = SettledCanvas();

    // A circular text dragged from the library onto the page.
    const POINT circular = TextKind(CircularTextRow);
    ASSERT_NE(0, circular.x);
    const POINT onPage = Middle(ScreenClientRect(canvas));
    User().Drag(circular, onPage);
    User().Click(BesidePage());
    const ScreenPixels inserted = SettledCanvas();
    ASSERT_GT(inserted.CountDifferences(empty), 1000) << "no text came onto the page";

    // Its colour chosen on the Color page from the palette's swatches.
    User().PressWith(VK_CONTROL, 'A');
    const HWND colorPage = OpenNextSideBarPage(L"WPSettings");
    ASSERT_NE(nullptr, colorPage);
    // Its mode list names the brushes above their controls.
    const HWND modes = FindDescendant(colorPage, L"UIWindowListBoxStringClient");
    ASSERT_NE(nullptr, modes);
    const auto dark = [](long rgb) {
        return ((rgb >> 16) & 0xFF) < 60 && ((rgb >> 8) & 0xFF) < 60 && (rgb & 0xFF) < 60;
    };
    RECT names{};
    EXPECT_TRUE(WaitUntil([&] {
        names = ScreenPixels(ScreenClientRect(modes)).BoundsWhere(dark);
        return names.bottom - names.top > 30;
    })) << "the mode list shows no names";
    const HWND fromColor = FindDescendant(colorPage, L"UIComboBox");
    ASSERT_NE(nullptr, fromColor);
    User().Click(fromColor);
    const HWND swatches = WaitForControl(editor.ProcessId(), L"UIPaletteSwatchClient");
    ASSERT_NE(nullptr, swatches) << "the palette did not drop down";
    const RECT grid = ScreenClientRect(swatches);
    User().Click(POINT{grid.left + (grid.right - grid.left) / 3, grid.top + (grid.bottom - grid.top) / 3});
    User().Click(BesidePage());
    const ScreenPixels recoloured = SettledCanvas();
    EXPECT_GT(recoloured.CountDifferences(inserted), 500) << "the text kept its colour";

    // Then selected with Ctrl+A on the canvas and moved, taken by its
    // middle; two undos take back the move and the colour, a redo brings the
    // colour again.
    User().PressWith(VK_CONTROL, 'A');
    User().Drag(onPage, POINT{onPage.x + 40, onPage.y});
    User().Click(BesidePage());
    EXPECT_GT(SettledCanvas().CountDifferences(recoloured), 1000) << "the text did not move";
    for (const wchar_t item : {L'U', L'U', L'R'})
        editor.PickFromMenu(L'E', item);
    User().Click(BesidePage());
    const ScreenPixels beforeClosing = SettledCanvas();
    EXPECT_EQ(0, beforeClosing.CountDifferences(recoloured));

    User().PressWith(VK_CONTROL, 'S');
    const std::string saved = work.PathOf("poster.vtl");
    EXPECT_TRUE(WaitUntil([&] { return !ReadFileBytes(saved).empty(); }));
    // Saved, the logo closes without a question.
    ExpectClosedCleanly();

    ASSERT_TRUE(editor.Start(Quoted(saved)));
    EXPECT_TRUE(WaitUntil([&] { return editor.Title() == L"Vantorel : poster"; }));
    WaitForCanvas();
    EXPECT_EQ(0, SettledCanvas().CountDifferences(beforeClosing)) << "the logo reopened otherwise";
    ExpectClosedCleanly();
}

} // namespace
