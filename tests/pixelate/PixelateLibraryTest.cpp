#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "ModalDialogScript.h"
#include "PixelateLibrary.h"
#include "PixelateParams.h"
#include "PixelateResources.h"

namespace {

// Every pixel different in all four bytes, so that a pixel copied from the
// wrong place, or only in part, shows.
uint32_t Distinct(int x, int y)
{
    return static_cast<uint32_t>(0x40 + y) << 24 | static_cast<uint32_t>(x) << 16 | static_cast<uint32_t>(y) << 8 |
           static_cast<uint32_t>((x * 7 + y * 3) & 0xFF);
}

class PixelateLibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(library.Module(), nullptr);
        dialog = library.Dialog();
        render = library.Render();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(render, nullptr);
    }

    // Runs the dialog as the host does, pressing Cancel as soon as it shows.
    int DialogCancelled(HWND owner, Gdiplus::Bitmap* image, void** block, int32_t* size)
    {
        ModalDialogScript cancel("Pixelate", [](HWND shown) { ClickDialogButton(shown, IDCANCEL); });
        return dialog(owner, image, block, size);
    }

    PixelateLibrary library;
    PluginDialogEntry dialog = nullptr;
    PluginRenderEntry render = nullptr;
};

TEST_F(PixelateLibraryTest, RenderGivesEveryPixelOfACellTheFirstPixelOfTheNextCell)
{
    struct Sample {
        int x, y, sourceX, sourceY;
    };
    const struct {
        int width;
        int height;
        int32_t cell;
        int32_t grid;
        std::vector<Sample> samples;
    } cases[] = {
        // Grid lines repeat column and row 0; the rest reach into the next cell.
        {10, 10, 4, 1, {{0, 0, 0, 0}, {1, 1, 4, 4}, {3, 3, 4, 4}, {2, 1, 4, 4}, {0, 2, 0, 4}, {2, 0, 4, 0},
                        {4, 4, 0, 0}, {4, 1, 0, 4}, {5, 6, 8, 8}, {8, 8, 0, 0}, {9, 9, 9, 9}, {9, 5, 9, 8}}},
        {10, 10, 4, 0, {{0, 0, 4, 4}, {3, 3, 4, 4}, {4, 4, 8, 8}, {8, 0, 9, 4}, {9, 9, 9, 9}}},
        // A cell wider than the picture: every column copies the last one,
        // but for the grid's column 0.
        {20, 6, 32, 1, {{0, 0, 0, 0}, {7, 0, 19, 0}, {5, 3, 19, 5}, {0, 3, 0, 5}, {19, 5, 19, 5}}},
        {20, 6, 32, 0, {{0, 0, 19, 5}, {7, 2, 19, 5}}},
        {10, 10, INT32_MAX, 0, {{0, 0, 9, 9}, {9, 0, 9, 9}}},
        // Cells of one pixel: the picture moves one up and left, or becomes
        // all grid line.
        {5, 4, 1, 0, {{0, 0, 1, 1}, {3, 2, 4, 3}, {4, 3, 4, 3}}},
        {5, 4, 1, 1, {{0, 0, 0, 0}, {3, 2, 0, 0}, {4, 3, 0, 0}}},
    };
    for (const auto& c : cases) {
        const auto picture = MakePicture(c.width, c.height, Distinct);
        ASSERT_NE(picture, nullptr);
        PixelateParams params = {c.cell, c.grid};

        EXPECT_EQ(render(nullptr, picture.get(), &params), 1);

        const std::vector<uint32_t> pixels = PixelsOf(picture.get());
        ASSERT_EQ(pixels.size(), static_cast<size_t>(c.width * c.height));
        for (const Sample& s : c.samples)
            EXPECT_EQ(pixels[static_cast<size_t>(s.y * c.width + s.x)], Distinct(s.sourceX, s.sourceY))
                << c.width << "x" << c.height << " cell " << c.cell << " grid " << c.grid << " at " << s.x << ","
                << s.y;
    }
}

TEST_F(PixelateLibraryTest, RenderLeavesThePictureAsItIsWithoutABlockOrACell)
{
    const auto picture = MakePicture(6, 5, Distinct);
    ASSERT_NE(picture, nullptr);
    const std::vector<uint32_t> before = PixelsOf(picture.get());
    EXPECT_EQ(render(nullptr, picture.get(), nullptr), 0);
    PixelateParams params = DefaultPixelateParams;
    EXPECT_EQ(render(nullptr, nullptr, &params), 0);
    for (const int32_t cell : {0, -1, -32, INT32_MIN}) {
        params = {cell, 1};
        EXPECT_EQ(render(nullptr, picture.get(), &params), 1) << cell;
        EXPECT_EQ(PixelsOf(picture.get()), before) << cell;
    }
}

TEST_F(PixelateLibraryTest, ADialogWithoutABlockLendsANewDefaultBlockEachTime)
{
    const auto picture = MakePicture(8, 8, Distinct);
    void* first = nullptr;
    int32_t size = 0;
    ASSERT_EQ(DialogCancelled(nullptr, picture.get(), &first, &size), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(size, 8);
    EXPECT_EQ(static_cast<PixelateParams*>(first)->cellSize, 4);
    EXPECT_EQ(static_cast<PixelateParams*>(first)->grid, 1);

    // The host copies the lent block and never frees it; the next call
    // without a block lends another one and frees the first.
    void* second = nullptr;
    size = 0;
    ASSERT_EQ(DialogCancelled(nullptr, picture.get(), &second, &size), 0);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(size, 8);
    EXPECT_EQ(static_cast<PixelateParams*>(second)->cellSize, 4);
    EXPECT_EQ(static_cast<PixelateParams*>(second)->grid, 1);
}

TEST_F(PixelateLibraryTest, ADialogEditsAStoredBlockInPlaceAndLeavesItsSize)
{
    const auto picture = MakePicture(8, 8, Distinct);
    PixelateParams stored[2] = {{8, 0}, {-5, -5}};
    void* block = stored;
    int32_t size = 12;
    ModalDialogScript edit("Pixelate", [](HWND shown) {
        PressKeyOn(shown, IDC_CELL_SIZE, VK_RIGHT);
        ClickDialogButton(shown, IDC_GRID);
        ClickDialogButton(shown, IDOK);
    });

    EXPECT_EQ(dialog(nullptr, picture.get(), &block, &size), 1);

    EXPECT_EQ(block, stored);
    EXPECT_EQ(size, 12);
    EXPECT_EQ(stored[0].cellSize, 9);
    EXPECT_EQ(stored[0].grid, 1);
    // Nothing past the parameters is touched.
    EXPECT_EQ(stored[1].cellSize, -5);
}

TEST_F(PixelateLibraryTest, ADialogThatCannotShowAnswersMinusOneAndChangesNothing)
{
    const auto picture = MakePicture(8, 8, Distinct);
    const HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(gone, nullptr);
    ASSERT_TRUE(DestroyWindow(gone));

    PixelateParams stored = {8, 0};
    const struct {
        HWND owner;
        int32_t size;
    } cases[] = {
        // A stored block too short for the parameters.
        {nullptr, 4},
        {nullptr, 0},
        {nullptr, -8},
        // An owner window that no longer exists.
        {gone, 8},
    };
    // Should a dialog show all the same, it is ended rather than waited on.
    ModalDialogScript none("Pixelate", [](HWND) {});
    for (const auto& c : cases) {
        void* block = &stored;
        int32_t size = c.size;
        EXPECT_EQ(dialog(c.owner, picture.get(), &block, &size), -1) << c.size;
        EXPECT_EQ(block, &stored);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(stored.cellSize, 8);
        EXPECT_EQ(stored.grid, 0);
    }
    int32_t size = 0;
    void* block = nullptr;
    EXPECT_EQ(dialog(nullptr, picture.get(), nullptr, &size), -1);
    EXPECT_EQ(dialog(nullptr, picture.get(), &block, nullptr), -1);
    EXPECT_FALSE(none.Ran());
}

} // namespace
