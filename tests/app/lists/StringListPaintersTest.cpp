/*
 * Paints single rows of three string list clients into small canvases and compares chosen pixels
 * with the expected colours. The rows are drawn by calling the client directly, but it belongs to
 * a real list box under a hidden parent, because the painters look up the selection and the
 * enabled state there. MakeList has to run before a painter is used, and it leaves row 1 selected.
 * The parent is shared by all tests, while each test makes and destroys its own list.
 */
#include "MessagePump.h"
#include "ModeListClient.h"
#include "ObjectCategoryListClient.h"
#include "PixelCanvas.h"
#include "TemplateFolderListClient.h"
#include "ThemeResources.h"
#include "UIWindowListBox.h"

#include "DrawContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// An unlikely colour, so a pixel that still has it was not painted.
constexpr COLORREF Blank = RGB(1, 2, 3);
constexpr int RowWidth = 160;

// A hidden parent for the lists: the painters read the list's state (its
// selection, whether it is enabled) from a real window.
class HiddenHost : public UIWnd
{
};

// Paints one item of the client into a blank row of its height.
std::unique_ptr<PixelCanvas> PaintItem(UIWindowListBoxClient& client, int index, ListItemState state)
{
    auto canvas = std::make_unique<PixelCanvas>(RowWidth, client.GetItemHeight(), Blank);
    DrawContext context(canvas->Get());
    const RECT row{0, 0, RowWidth, client.GetItemHeight()};
    client.DrawItem(&context, &row, index, state);
    return canvas;
}

class StringListPaintersTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        host = new HiddenHost;
        // Without WS_VISIBLE the popup stays hidden, so the lists under it never show on the
        // screen.
        ASSERT_EQ(1, host->Create(nullptr, nullptr, WS_POPUP));
    }
    static void TearDownTestSuite()
    {
        host->Destroy();
        delete host;
        host = nullptr;
    }
    void TearDown() override
    {
        if (list)
            list->Destroy();
        // Messages posted by the list are handled here, after its window is gone and before the
        // next test makes one.
        PumpPendingMessages();
    }

    // A list of three strings with row 1 selected, around the client.
    template <typename Client>
    Client& MakeList(std::unique_ptr<Client> made)
    {
        // Taken before the pointer is moved into the list. The object itself stays where it is, so
        // the reference is good for GetFlags in the same call and for the tests as long as the
        // list lives.
        Client& client = *made;
        list = std::make_unique<UIWindowListBox>(2001, std::move(made), client.GetFlags());
        EXPECT_EQ(1, list->Create(host, nullptr, WS_CHILD | WS_VISIBLE));
        list->Move(0, 0, RowWidth + 20, 200, 0);
        for (const char* text : {"Badges", "Frames", "Arrows"})
            list->AddString(text, false);
        list->SelectItem(1, false);
        return client;
    }

    static HiddenHost* host;
    std::unique_ptr<UIWindowListBox> list;
};

HiddenHost* StringListPaintersTest::host = nullptr;

// A pixel the painter must leave at a place of the row (x from the right
// edge when negative, y in the middle row unless given).
struct PixelCase
{
    const char* what;
    int index;
    ListItemState state;
    int x;
    COLORREF expected;
    int y = -1;
};

void ExpectPixels(UIWindowListBoxClient& client, std::initializer_list<PixelCase> cases)
{
    for (const PixelCase& check : cases) {
        // Each case gets a fresh row, so the pixels of one state cannot pass for those of another.
        const auto canvas = PaintItem(client, check.index, check.state);
        // In a row of 160, -2 means x = 158 and -17 means x = 143.
        const int x = check.x < 0 ? RowWidth + check.x : check.x;
        const int y = check.y < 0 ? client.GetItemHeight() / 2 : check.y;
        EXPECT_EQ(check.expected, canvas->At(x, y)) << check.what;
    }
}

TEST_F(StringListPaintersTest, TheCategoryListPaintsLightRowsAGreyHoverBoxAndTheSelectionGradient)
{
    auto& client = MakeList(std::make_unique<ObjectCategoryListClient>());
    EXPECT_EQ(ListBoxFlags::VertScrollBar | ListBoxFlags::Strings | ListBoxFlags::TrackSelect, client.GetFlags());
    // The gradient is checked in the last row of pixels, where it has reached the first gradient
    // colour. The Unhover cases pass no selection themselves: the painter must find out from the
    // list that row 1 is selected and row 2 is not.
    const int bottom = client.GetItemHeight() - 1;
    ExpectPixels(client, {
        {"normal row starts light grey", 0, ListItemState::Normal, 0, RGB(0xD2, 0xD2, 0xD2)},
        {"hover box inside", 0, ListItemState::Hover, 2, RGB(0xC8, 0xC8, 0xC8), 1},
        {"hover frame", 0, ListItemState::Hover, 0, RGB(0x8C, 0x8C, 0x8C), 1},
        {"hovering the selected row keeps its back", 1, ListItemState::Hover, 0, Blank, 0},
        {"selected row ends in the first gradient colour", 1, ListItemState::Selected, 2,
         theme.lb_selected_back_gradient1, bottom},
        {"leaving a selected row repaints it selected", 1, ListItemState::Unhover, 2,
         theme.lb_selected_back_gradient1, bottom},
        {"leaving another row repaints it normal", 2, ListItemState::Unhover, 0, RGB(0xD2, 0xD2, 0xD2), 0},
    });
}

TEST_F(StringListPaintersTest, TheTemplateFolderListPaintsTwoGreensAndRoundedBoxesDownToTheLastRow)
{
    auto& client = MakeList(std::make_unique<TemplateFolderListClient>());
    // The lowest pixel row shows whether a box covers the full item height, and the top corners
    // stay Blank because the rounding leaves them out.
    const int bottom = client.GetItemHeight() - 1;
    ExpectPixels(client, {
        {"left half", 0, ListItemState::Normal, 1, RGB(0x8D, 0xC6, 0x3C), 0},
        {"right half", 0, ListItemState::Normal, -2, RGB(0x95, 0xCE, 0x44), 0},
        {"hover box", 0, ListItemState::Hover, 3, RGB(0x81, 0xBA, 0x30), bottom},
        {"hover box has rounded corners", 0, ListItemState::Hover, 0, Blank, 0},
        {"selected box reaches the last row", 1, ListItemState::Selected, 3, RGB(0x63, 0x9C, 0x12), bottom},
        {"selected box has rounded corners", 1, ListItemState::Selected, -1, Blank, 0},
    });
}

TEST_F(StringListPaintersTest, TheModeListBoxesTheHoveredAndSelectedModeInsideItsMargins)
{
    // The box runs from x = 12 to x = 143 in a row of 160. The cases probe both edges and the
    // pixel beyond each, so a box shifted or widened by one pixel fails.
    auto& client = MakeList(std::make_unique<ModeListClient>("Small Fonts", FW_BOLD, -9));
    ExpectPixels(client, {
        {"hover frame on the left", 0, ListItemState::Hover, 12, RGB(0, 0, 0), 0},
        {"left of the hover box", 0, ListItemState::Hover, 11, Blank, 0},
        {"hover fill", 0, ListItemState::Hover, 13, RGB(0x96, 0x96, 0x96), 1},
        {"hover frame on the right", 0, ListItemState::Hover, -17, RGB(0, 0, 0), 0},
        {"right of the hover box", 0, ListItemState::Hover, -16, Blank, 0},
        {"selected box", 1, ListItemState::Selected, 13, theme.lb_selected_back_gradient1,
         client.GetItemHeight() - 1},
    });
}

TEST_F(StringListPaintersTest, PaintedRowsAreTallerThanPlainStringRowsByTheirOwnAmounts)
{
    // Plain clients with the same font give the base height, so the checks hold whatever that font
    // measures on the machine.
    const UIWindowListBoxStringClient plain(0, "Small Fonts", FW_BOLD, -9);
    EXPECT_EQ(plain.GetItemHeight() + 3, ModeListClient("Small Fonts", FW_BOLD, -9).GetItemHeight());
    const UIWindowListBoxStringClient folders(0, "MS Sans Serif", FW_BOLD, -11);
    EXPECT_EQ(folders.GetItemHeight() + 1, TemplateFolderListClient().GetItemHeight());
    const ModeListClient modes("Small Fonts", FW_BOLD, -9);
    EXPECT_EQ(1, modes.GetCentreOverItem());
    EXPECT_EQ(0, modes.GetBackgroundUnderBar());
}

// A name too long for the row: centred over the row it runs out to the
// edges, placed in the box it is cut at the box's text margins. Hovered rows
// write in black, and in grey while the list is disabled.
TEST_F(StringListPaintersTest, TheModeNameIsCentredOverTheRowOrCutInsideTheBoxAndGreyWhenDisabled)
{
    auto& client = MakeList(std::make_unique<ModeListClient>("Arial", FW_BOLD, -12));
    list->AddString("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", false);
    const auto blackBounds = [&] {
        // Index 3 is the long name added after the three usual strings; row 1 stays selected, so
        // this row is painted as hovered only.
        const auto canvas = PaintItem(client, 3, ListItemState::Hover);
        // The box's frame is black too: look inside it.
        RECT inside{RowWidth, 0, 0, 0};
        // The frame stands at x = 12 and x = 143, so the search covers 13 to 142 and leaves out
        // the top and bottom pixel rows. The bounds start inside out, and the first black pixel
        // sets both sides.
        for (int x = 13; x < RowWidth - 17; ++x)
            for (int y = 1; y < client.GetItemHeight() - 1; ++y)
                if (canvas->At(x, y) == RGB(0, 0, 0)) {
                    inside.left = std::min<LONG>(inside.left, x);
                    inside.right = std::max<LONG>(inside.right, x + 1);
                }
        return inside;
    };
    const RECT centred = blackBounds();
    // Gaps between letters may fall on the box's edges.
    EXPECT_LE(centred.left, 15);
    // The last column searched is 142, so the right bound is at most 143 and 141 allows a gap of
    // two pixels.
    EXPECT_GE(centred.right, RowWidth - 19);
    // The same client is painted again, so the setting has to take effect at the next drawing
    // without a new list.
    client.SetCentreOverItem(0);
    const RECT boxed = blackBounds();
    // Text kept inside the box starts at least 5 pixels after its left edge at 12.
    EXPECT_GE(boxed.left, 17);
    EXPECT_LE(boxed.right, RowWidth - 16);

    list->DisableAll(1);
    // The state passed in is still Hover; only the list's own disabled state can turn the text
    // grey. The list is enabled again before anything is checked.
    const auto disabled = PaintItem(client, 3, ListItemState::Hover);
    list->EnableAll(1);
    int grey = 0;
    // The text grey differs from the hover fill of 0x96, so the fill is not counted, and one pixel
    // of it is enough.
    for (int x = 17; x < RowWidth - 17; ++x)
        for (int y = 1; y < client.GetItemHeight() - 1; ++y)
            grey += disabled->At(x, y) == RGB(0x78, 0x78, 0x78);
    EXPECT_GT(grey, 0);
}

} // namespace
