/*
 * Drives the plug-in's dialog entry as a host would and checks the controls, the answered result,
 * the parameter block and the pixels of the preview. The dialog call does not return until the
 * dialog closes, so a test hands its checks to a ModalDialogScript before the call, and each
 * script here ends by closing the dialog. The opening test calls the entry itself because it also
 * passes no block; the others go through Run, which lends a block the test can watch while the
 * dialog is up. PreviewRow then turns picture columns into window pixels, so that the painted
 * preview can be compared with the source picture.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <commctrl.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ModalDialogScript.h"
#include "PixelateDialog.h"
#include "PixelateLibrary.h"
#include "PixelateParams.h"
#include "PixelateResources.h"

namespace {

constexpr char Caption[] = "Pixelate";

// Reads the control itself, so a test can tell a wrong thumb position from a wrong cell size in
// the block.
int TrackbarPosition(HWND dialog)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_CELL_SIZE, TBM_GETPOS, 0, 0));
}

// A drag of the trackbar's thumb to position, as the trackbar reports it.
void DragThumbTo(HWND dialog, int position)
{
    const HWND trackbar = GetDlgItem(dialog, IDC_CELL_SIZE);
    // TBM_SETPOS moves the thumb without notifying the parent, so the scroll messages of a real
    // drag have to be sent by hand below.
    SendMessageA(trackbar, TBM_SETPOS, TRUE, position);
    for (const int code : {TB_THUMBTRACK, TB_THUMBPOSITION})
        SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(trackbar));
    // The end of a drag carries no position. A dialog that took the 0 here for a size would lose
    // the value just dragged to.
    SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(trackbar));
}

class PixelateDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        dialog = library.Dialog();
        // A library that failed to load also ends up here as a null entry, and the failed
        // assertion keeps the test body from calling it.
        ASSERT_NE(dialog, nullptr);
        // Green is 8 times the column, so neighbouring columns differ by 8 and column 31 gives
        // 248, which still fits its byte. All rows are alike, so it does not matter which row of
        // the preview is read back.
        picture = MakePicture(32, 8, [](int x, int) { return x == 0 ? 0xFFFF0000u : 0xFF0000FFu | x * 8u << 8; });
        ASSERT_NE(picture, nullptr);
    }

    // Runs the dialog on a block of its own, with script in the user's place.
    int Run(PixelateParams& params, ModalDialogScript::Script script, HWND owner = nullptr)
    {
        // The dialog gets the address of this pointer but the block is the caller's params, so
        // edits show there while the dialog is still open.
        void* block = &params;
        int32_t size = sizeof params;
        ModalDialogScript user(Caption, std::move(script));
        const int result = dialog(owner, picture.get(), &block, &size);
        EXPECT_TRUE(user.Ran());
        return result;
    }

    // Members are destroyed in reverse order: the picture goes first and the library is unloaded
    // last. The dialog entry points into the library and is valid only as long as it is loaded.
    PixelateLibrary library;
    PluginDialogEntry dialog = nullptr;
    std::unique_ptr<Gdiplus::Bitmap> picture;
};

TEST_F(PixelateDialogTest, OpensCentredOnTheValuesOfTheBlockWithRemoveOnlyForAStoredOne)
{
    // A real top-level window is needed here, since the test checks that the dialog is owned by
    // it, disables it while open and enables it again afterwards.
    const HWND owner = CreateWindowExA(0, "STATIC", "Owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                       nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    const struct {
        bool stored;
        PixelateParams params;
        int position;
    } cases[] = {
        {false, {}, 4},
        {true, {8, 0}, 8},
        // A stored size outside the dialog's range is shown at the end of it
        // and kept unless the user moves the trackbar.
        {true, {100, 1}, 32},
    };
    for (const auto& c : cases) {
        PixelateParams stored = c.params;
        // Without a stored block the dialog has to supply one of its own through this pointer,
        // with the defaults of 4 and a grid.
        void* block = c.stored ? &stored : nullptr;
        int32_t size = c.stored ? static_cast<int32_t>(sizeof stored) : 0;
        ModalDialogScript user(Caption, [&](HWND shown) {
            EXPECT_EQ(GetWindow(shown, GW_OWNER), owner);
            EXPECT_FALSE(IsWindowEnabled(owner));
            RECT bounds;
            RECT desktop;
            GetWindowRect(shown, &bounds);
            GetWindowRect(GetDesktopWindow(), &desktop);
            // The sums of opposite edges are twice the centre, which avoids halves. A dialog 301
            // wide on a desktop 1920 wide can sit at 809 to 1110: 1919 against 1920, the one unit
            // of rounding allowed.
            EXPECT_LE(std::abs((bounds.left + bounds.right) - (desktop.left + desktop.right)), 1);
            EXPECT_LE(std::abs((bounds.top + bounds.bottom) - (desktop.top + desktop.bottom)), 1);
            EXPECT_EQ(SendDlgItemMessageA(shown, IDC_CELL_SIZE, TBM_GETRANGEMIN, 0, 0), 2);
            EXPECT_EQ(SendDlgItemMessageA(shown, IDC_CELL_SIZE, TBM_GETRANGEMAX, 0, 0), 32);
            EXPECT_EQ(TrackbarPosition(shown), c.position);
            // The grid box follows the stored value, but starts checked when nothing is stored,
            // although the case's own params then hold 0.
            EXPECT_EQ(IsDlgButtonChecked(shown, IDC_GRID), c.params.grid || !c.stored ? BST_CHECKED : BST_UNCHECKED);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(shown, IDC_REMOVE)) != FALSE, c.stored);
            // The preview control stays hidden and only marks a place; the dialog paints the
            // picture there itself, which is why PreviewRow reads the dialog's pixels and not the
            // control's.
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(shown, IDC_PREVIEW)));
            ClickDialogButton(shown, IDOK);
        });

        EXPECT_EQ(dialog(owner, picture.get(), &block, &size), 1) << c.position;

        ASSERT_NE(block, nullptr);
        const PixelateParams& kept = *static_cast<PixelateParams*>(block);
        // For the stored size of 100 this expects 100 back, not the 32 that the trackbar shows: OK
        // alone must not write the control's position into the block.
        EXPECT_EQ(kept.cellSize, c.stored ? c.params.cellSize : 4);
        EXPECT_EQ(kept.grid, c.stored ? c.params.grid : 1);
        EXPECT_TRUE(IsWindowEnabled(owner));
    }
    DestroyWindow(owner);
}

TEST_F(PixelateDialogTest, TheTrackbarStepsTheCellSizeWithinItsRange)
{
    PixelateParams params = {8, 1};
    // The steps run in one dialog, each starting from the size the last one left: 8 goes to 7, 8,
    // 9 and 8, then Home gives 2 and Left stays there. A page key moves by one, just like an
    // arrow, so a new step must fit its place in the sequence.
    const struct {
        WPARAM key;  // 0: drag the thumb to 17
        int32_t cell;
    } steps[] = {
        {VK_LEFT, 7}, {VK_RIGHT, 8}, {VK_NEXT, 9}, {VK_PRIOR, 8}, {VK_HOME, 2}, {VK_LEFT, 2},
        {VK_END, 32}, {VK_RIGHT, 32}, {VK_DOWN, 32}, {0, 17},
    };
    const int result = Run(params, [&](HWND shown) {
        for (const auto& step : steps) {
            if (step.key)
                PressKeyOn(shown, IDC_CELL_SIZE, step.key);
            else
                DragThumbTo(shown, 17);
            // Both are checked after every step, because the block has to follow at once and not
            // just when the dialog closes.
            EXPECT_EQ(params.cellSize, step.cell) << "key " << step.key;
            EXPECT_EQ(TrackbarPosition(shown), step.cell) << "key " << step.key;
        }
        ClickDialogButton(shown, IDCANCEL);
    });

    // Cancel keeps nothing for the host, but the block it lent was edited.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(params.cellSize, 17);
    EXPECT_EQ(params.grid, 1);
}

TEST_F(PixelateDialogTest, EachWayOutAnswersItsResult)
{
    const struct {
        const char* way;
        void (*leave)(HWND);
        int result;
    } ways[] = {
        {"OK", [](HWND shown) { ClickDialogButton(shown, IDOK); }, 1},
        {"Cancel", [](HWND shown) { ClickDialogButton(shown, IDCANCEL); }, 0},
        {"Remove", [](HWND shown) { ClickDialogButton(shown, IDC_REMOVE); }, 5},
        {"close box", [](HWND shown) { SendMessageA(shown, WM_SYSCOMMAND, SC_CLOSE, 0); }, 0},
    };
    for (const auto& way : ways) {
        // A fresh block for each way out, so that nothing one dialog does to it can reach the
        // next.
        PixelateParams params = {6, 0};
        EXPECT_EQ(Run(params, way.leave), way.result) << way.way;
    }
}

// The preview as the screen shows it: what lies along the middle row of the
// picture's place in the preview area.
class PreviewRow {
public:
    PreviewRow(HWND dialog, int pictureWidth, int pictureHeight) : dialog(dialog)
    {
        RECT area;
        // The screen rectangle is mapped to the dialog's client coordinates, since GetPixel on its
        // device context counts from there. Passing 2 points converts both corners of the
        // rectangle.
        GetWindowRect(GetDlgItem(dialog, IDC_PREVIEW), &area);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&area), 2);
        // Leaves out a one-pixel frame on each side. This and the fitting below must match how the
        // dialog lays out its preview, or the columns are read in the wrong place.
        InflateRect(&area, -1, -1);
        const float width = static_cast<float>(area.right - area.left);
        const float height = static_cast<float>(area.bottom - area.top);
        // The smaller ratio fits the whole picture without distortion. An area of 320 by 200 gives
        // a 32 by 8 picture the scale min(10, 25) = 10, and the picture fills the width.
        scale = std::min(width / static_cast<float>(pictureWidth), height / static_cast<float>(pictureHeight));
        left = static_cast<float>(area.left) + (width - scale * static_cast<float>(pictureWidth)) / 2.0f;
        right = left + scale * static_cast<float>(pictureWidth);
        y = static_cast<int>(static_cast<float>(area.top) + height / 2.0f);
        // Paints whatever is still pending before pixels are read. A change to the controls
        // therefore needs a new PreviewRow, or the old picture may be read.
        UpdateWindow(dialog);
    }

    // The colour shown at the middle of the picture's column.
    COLORREF AtColumn(int column) const { return At(static_cast<int>(left + (static_cast<float>(column) + 0.5f) * scale)); }
    COLORREF At(int x) const
    {
        const HDC dc = GetDC(dialog);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(dialog, dc);
        return colour;
    }
    // How many pixels of the row match.
    template <typename Match>
    int Count(Match match) const
    {
        int count = 0;
        // Skips the outermost pixels of the picture, where rounding of left and right could let
        // the background in.
        for (int x = static_cast<int>(left) + 1; x < static_cast<int>(right) - 1; ++x)
            count += match(At(x)) ? 1 : 0;
        return count;
    }

private:
    HWND dialog;
    float scale;
    float left;
    float right;
    int y;
};

// The picture's colour of column x: red for column 0, blues brightening in
// green to the right.
COLORREF ColumnColour(int x)
{
    // COLORREF keeps red in its lowest byte, unlike the picture's 0xAARRGGBB, so SetUp's formula
    // is repeated here in another form. The two have to change together.
    return x == 0 ? RGB(255, 0, 0) : RGB(0, x * 8, 255);
}

void ExpectNear(COLORREF shown, COLORREF expected, const char* what)
{
    // A tolerance of 4 allows for small drawing differences, yet still tells columns apart, as
    // neighbours from column 1 on differ by 8 in green.
    EXPECT_LE(std::abs(GetRValue(shown) - GetRValue(expected)), 4) << what;
    EXPECT_LE(std::abs(GetGValue(shown) - GetGValue(expected)), 4) << what;
    EXPECT_LE(std::abs(GetBValue(shown) - GetBValue(expected)), 4) << what;
}

bool IsRed(COLORREF colour)
{
    return GetRValue(colour) > 128 && GetBValue(colour) < 128;
}

bool IsBlue(COLORREF colour)
{
    // Green is left out, because it runs from 8 to 248 over the blue columns and each of them has
    // to count.
    return GetBValue(colour) > 200 && GetRValue(colour) < 60;
}

TEST_F(PixelateDialogTest, ThePreviewShowsThePicturePixelatedAndFollowsTheControls)
{
    PixelateParams params = {8, 1};
    const int result = Run(params, [](HWND shown) {
        // Until its timer, the preview only asks the user to wait. (Unless the
        // machine was so slow that the timer has already run.)
        if (KillTimer(shown, PixelateDialog::PreviewTimer)) {
            // KillTimer succeeded, so the timer had not yet been handled. The row must hold dark
            // pixels of the waiting text and nothing of the picture's blue.
            const PreviewRow waiting(shown, 32, 8);
            EXPECT_EQ(waiting.Count(IsBlue), 0);
            EXPECT_GT(waiting.Count([](COLORREF c) { return GetRValue(c) < 128 && GetBValue(c) < 128; }), 0);
        }
        // The timer's message is sent by hand, as the timer itself is gone by now; this also
        // spares the test the wait.
        SendMessageA(shown, WM_TIMER, PixelateDialog::PreviewTimer, 0);

        // Cells of 8 with grid lines: every column of a cell shows the first
        // column of the next one, the first column of every cell column 0.
        const PreviewRow grid(shown, 32, 8);
        ExpectNear(grid.AtColumn(4), ColumnColour(8), "cell 8, column 4");
        ExpectNear(grid.AtColumn(12), ColumnColour(16), "cell 8, column 12");
        // Column 28 would reach for column 32, which is past the edge, so it shows the last
        // column, 31.
        ExpectNear(grid.AtColumn(28), ColumnColour(31), "cell 8, column 28");
        // Columns 0, 8, 16 and 24 are grid lines and copy the red column 0.
        EXPECT_GT(grid.Count(IsRed), 3);

        ClickDialogButton(shown, IDC_GRID);
        const PreviewRow noGrid(shown, 32, 8);
        ExpectNear(noGrid.AtColumn(4), ColumnColour(8), "no grid, column 4");
        // Without grid lines every column copies from a later one, so the red of column 0 vanishes
        // altogether.
        EXPECT_EQ(noGrid.Count(IsRed), 0);

        DragThumbTo(shown, 16);
        const PreviewRow larger(shown, 32, 8);
        ExpectNear(larger.AtColumn(4), ColumnColour(16), "cell 16, column 4");
        // Column 20 lies in the second cell of 16 and reaches for column 32, again held at 31.
        ExpectNear(larger.AtColumn(20), ColumnColour(31), "cell 16, column 20");
        ClickDialogButton(shown, IDOK);
    });

    EXPECT_EQ(result, 1);
    EXPECT_EQ(params.cellSize, 16);
    EXPECT_EQ(params.grid, 0);
}

} // namespace
