#include "CanvasJourney.h"
#include "ScreenPixels.h"
#include "DialogIds.h"
#include "WindowSearch.h"

#include <vector>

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

TEST_F(NewLogoJourney, ANewLogoWithACircularTextRestyledOnEveryPageIsSavedAndReopenedAsItShowed)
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

    // Its font chosen in the font chooser under the Object page's font
    // button: a face further down the list, and OK.
    User().PressWith(VK_CONTROL, 'A');
    const HWND fontButton = FindDescendant(OpenSideBarPage(L"WPSettings"), L"UIWindowComboButton");
    ASSERT_NE(nullptr, fontButton);
    User().Click(fontButton);
    const HWND faces = WaitForControl(editor.ProcessId(), L"UIFontPreviewClient");
    ASSERT_NE(nullptr, faces) << "the font chooser did not open";
    const HWND chooser = HolderOf(faces, L"UIFontWindow");
    ASSERT_NE(nullptr, chooser);
    const RECT faceList = ScreenClientRect(faces);
    User().Click(POINT{Middle(faceList).x, faceList.top + (faceList.bottom - faceList.top) * 2 / 5});
    const std::vector<HWND> chooserButtons = ChildrenLeftToRight(chooser, L"UIWindowButton");
    ASSERT_FALSE(chooserButtons.empty());
    User().Click(chooserButtons.back());
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(chooser); })) << "the font chooser stayed open";
    User().Click(BesidePage());
    const ScreenPixels refaced = SettledCanvas();
    EXPECT_GT(refaced.CountDifferences(inserted), 500) << "the text kept its font";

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
    EXPECT_GT(recoloured.CountDifferences(refaced), 500) << "the text kept its colour";
    const RECT text = recoloured.BoundsOfDifferences(empty);

    // A shadow from the Effects page: its first row, Shadow, shows; an
    // opacity typed into the number beside its scale bar takes effect a
    // moment after the last key. The keys from here on would go to the
    // page's field that has the focus: the person takes the Edit menu.
    editor.PickFromMenu(L'E', L'A');
    const HWND effectsPage = OpenNextSideBarPage(L"WPSettings");
    ASSERT_NE(nullptr, effectsPage);
    const HWND opacity = FindDescendant(effectsPage, L"UIWindowScaleBarPlus");
    const HWND opacityField = opacity ? FindDescendant(opacity, L"Edit") : nullptr;
    ASSERT_NE(nullptr, opacityField);
    const ScreenPixels unshadowed = SettledCanvas();
    User().Click(opacityField);
    User().Retype(L"200");
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixels(ScreenClientRect(canvas)).CountDifferences(unshadowed) > 200; },
                          5000))
        << "no shadow came";
    User().Click(BesidePage());
    const ScreenPixels shadowed = SettledCanvas();
    // The shadow falls below the letters (to their right it may leave the page).
    const RECT shadow = shadowed.BoundsOfDifferences(recoloured);
    EXPECT_GT(shadow.bottom, text.bottom + 5);

    // The pixelate plug-in, the Plug-ins page's one row, with its dialog's
    // settings as they come.
    editor.PickFromMenu(L'E', L'A');
    const HWND pluginsPage = OpenNextSideBarPage(L"WPSettings");
    const HWND pluginList = pluginsPage ? LargestChild(pluginsPage) : nullptr;
    const HWND pluginRowsWindow = pluginList ? LargestChild(pluginList) : nullptr;
    ASSERT_NE(nullptr, pluginRowsWindow) << "no Plug-ins page";
    const RECT pluginRows = ScreenClientRect(pluginRowsWindow);
    User().Click(POINT{Middle(pluginRows).x, pluginRows.top + 8});
    const HWND pixelate = editor.WaitForDialog(L"Pixelate");
    ASSERT_NE(nullptr, pixelate) << "the plug-in's dialog did not open";
    User().Click(GetDlgItem(pixelate, IDOK));
    ASSERT_TRUE(WaitUntilGone(editor.ProcessId(), L"#32770", L"Pixelate"));
    User().Click(BesidePage());
    const ScreenPixels pixelated = SettledCanvas();
    EXPECT_GT(pixelated.CountDifferences(shadowed), 500) << "the text was not pixelated";
    // Only the text and its shadow change.
    RECT shaded{};
    UnionRect(&shaded, &text, &shadow);
    const RECT changed = pixelated.BoundsOfDifferences(shadowed);
    InflateRect(&shaded, 8, 8);
    RECT outside{};
    UnionRect(&outside, &shaded, &changed);
    EXPECT_TRUE(EqualRect(&outside, &shaded)) << "pixels changed away from the text";

    // Then moved, taken by its middle while selected; two undos take back
    // the move and the plug-in, a redo brings the plug-in again.
    editor.PickFromMenu(L'E', L'A');
    User().Drag(onPage, POINT{onPage.x + 40, onPage.y});
    User().Click(BesidePage());
    EXPECT_GT(SettledCanvas().CountDifferences(pixelated), 1000) << "the text did not move";
    for (const wchar_t item : {L'U', L'U'})
        editor.PickFromMenu(L'E', item);
    User().Click(BesidePage());
    EXPECT_EQ(0, SettledCanvas().CountDifferences(shadowed)) << "the undos did not take back move and plug-in";
    editor.PickFromMenu(L'E', L'R');
    User().Click(BesidePage());
    const ScreenPixels beforeClosing = SettledCanvas();
    EXPECT_EQ(0, beforeClosing.CountDifferences(pixelated));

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
