#include "DialogIds.h"
#include "ScreenPixels.h"
#include "CanvasJourney.h"
#include "WindowSearch.h"

#include <cstdlib>
#include <vector>

namespace {

const ExportChoice Exports[] = {
    {L"logo.jpg", IDC_EXPORT_JPEG, 0},
    {L"logo-16.bmp", IDC_EXPORT_BMP, IDC_EXPORT_DEPTH_16},
    {L"logo-24.bmp", IDC_EXPORT_BMP, IDC_EXPORT_DEPTH_24},
    {L"logo-32.bmp", IDC_EXPORT_BMP, IDC_EXPORT_DEPTH_32},
    {L"logo.png", IDC_EXPORT_PNG, 0},
    {L"logo.tif", IDC_EXPORT_TIFF, 0},
    {L"logo.gif", IDC_EXPORT_GIF, 0},
    {L"logo.pdf", IDC_EXPORT_PDF, 0},
};

// Where the exports go: the folder the test run reads them back from, when
// it names one, else the journey's own; emptied first.
std::string ExportFolder(const TempFolder& work)
{
    const char* named = std::getenv("VANTOREL_JOURNEY_EXPORTS");
    const std::string folder = named && *named ? named : work.PathOf("exports");
    CreateDirectoryA(folder.c_str(), nullptr);
    for (const std::string& name : FileNamesIn(folder))
        DeleteFileA((folder + "\\" + name).c_str());
    return folder;
}

int Width(const RECT& area)
{
    return area.right - area.left;
}

// The Layers page's row of a selected object shows its box and name filled
// in this blue.
bool IsSelectedRowFill(long color)
{
    return color == 0x76A9EE;
}

// Where the eye and the lock of a row show, from the row's left edge.
constexpr int EyeColumn = 33;
constexpr int LockColumn = 55;

TEST_F(CanvasJourney, ATemplateIsEditedWithTheMouseAndTheLayersPageAndExportedInEveryFormat)
{
    ASSERT_TRUE(editor.Start());
    ASSERT_NO_FATAL_FAILURE(OpenFirstTemplate());
    EXPECT_EQ(L"Vantorel : Untitled", editor.Title());
    RECT emblem{};
    ASSERT_TRUE(WaitUntil([&] { return Width(emblem = EmblemBounds()) > 20; })) << "the emblem does not show";

    // Moved: pressed on the emblem and dragged.
    const POINT centre = Middle(emblem);
    User().Drag(centre, POINT{centre.x + 60, centre.y + 40});
    const RECT moved = EmblemBounds();
    EXPECT_NEAR(emblem.left + 60, moved.left, 2);
    EXPECT_NEAR(emblem.top + 40, moved.top, 2);
    EXPECT_NEAR(Width(emblem), Width(moved), 2);

    // Resized by the frame's bottom-right corner handle.
    const RECT frame = FrameOf(Middle(moved));
    ASSERT_GT(Width(frame), Width(moved));
    User().Drag(POINT{frame.right - 4, frame.bottom - 4}, POINT{frame.right + 36, frame.bottom + 36});
    const RECT resized = EmblemBounds();
    EXPECT_GT(Width(resized), Width(moved) + 20);

    // Turned an eighth by the rotate handle above the frame: the diamond
    // then stands as a square, narrower than it was wide.
    const RECT turning = FrameOf(Middle(resized));
    const POINT middle = Middle(resized);
    const POINT handle{(turning.left + turning.right) / 2, turning.top + 3};
    const int reach = middle.y - handle.y;
    User().Drag(handle, POINT{middle.x + reach * 7 / 10, middle.y - reach * 7 / 10});
    const RECT turned = EmblemBounds();
    EXPECT_LT(Width(turned), Width(resized) * 85 / 100);

    // Three undos bring the emblem back where it was; a redo moves it again.
    for (int step = 0; step < 3; ++step)
        User().PressWith(VK_CONTROL, 'Z');
    const RECT undone = EmblemBounds();
    EXPECT_TRUE(EqualRect(&emblem, &undone)) << undone.left << "," << undone.top << " " << Width(undone);
    User().PressWith(VK_CONTROL, 'Y');
    const RECT redone = EmblemBounds();
    EXPECT_TRUE(EqualRect(&moved, &redone)) << redone.left << "," << redone.top << " " << Width(redone);

    // On the Layers page, the last title of the settings side bar: the
    // emblem's row is the one that shows selected once the emblem is.
    HWND layersPage = OpenSideBarPage(L"WPSettings");
    for (int title = 0; title < 4 && layersPage; ++title)
        layersPage = OpenNextSideBarPage(L"WPSettings");
    const HWND layerList = layersPage ? LargestChild(layersPage) : nullptr;
    const HWND layerRows = layerList ? LargestChild(layerList) : nullptr;
    ASSERT_NE(nullptr, layerRows) << "no Layers page";
    const RECT rows = ScreenClientRect(layerRows);
    User().Click(Middle(redone));
    RECT emblemRow{};
    ASSERT_TRUE(WaitUntil([&] {
        emblemRow = ScreenPixels(rows).BoundsWhere(IsSelectedRowFill);
        return Width(emblemRow) > 0;
    })) << "the emblem's row does not show selected";
    const int rowMiddle = (emblemRow.top + emblemRow.bottom) / 2;
    const POINT eye{rows.left + EyeColumn, rowMiddle};
    const POINT lock{rows.left + LockColumn, rowMiddle};

    // Hidden by its eye, the emblem leaves the canvas; the eye again brings it back.
    User().Click(eye);
    EXPECT_EQ(0, Width(EmblemBounds())) << "the hidden emblem still shows";
    User().Click(eye);
    const RECT unhidden = EmblemBounds();
    EXPECT_TRUE(EqualRect(&redone, &unhidden)) << "the emblem did not come back";

    // Locked, it stays where it is when dragged.
    User().Click(lock);
    User().Drag(Middle(redone), POINT{Middle(redone).x + 50, Middle(redone).y + 30});
    const RECT dragged = EmblemBounds();
    EXPECT_TRUE(EqualRect(&redone, &dragged)) << "the locked emblem moved";
    User().Click(lock);

    // Sent up the list twice with the page's up button, it lies below the
    // template's round ground, which covers it; down twice, it is on top again.
    const std::vector<HWND> layerButtons = ChildrenLeftToRight(layersPage, L"UIWindowButton");
    ASSERT_EQ(3u, layerButtons.size());
    const HWND up = layerButtons[1];
    const HWND down = layerButtons[2];
    User().Click(Middle(redone));
    User().Click(up);
    EXPECT_GT(Width(GoldShown()), 0) << "one step up, the emblem is still above the ground";
    User().Click(up);
    EXPECT_EQ(0, Width(GoldShown())) << "the emblem still shows above the ground";
    for (int step = 0; step < 2; ++step)
        User().Click(down);
    const RECT onTop = EmblemBounds();
    EXPECT_TRUE(EqualRect(&redone, &onTop)) << "the emblem did not come back on top";

    // Everything selected by the header's first box and grouped: the emblem
    // is taken with the whole logo; ungrouped, alone again, still on top.
    const RECT emblemFrame = FrameOf(Middle(redone));
    const std::vector<HWND> headerBoxes = ChildrenLeftToRight(layersPage, L"UIWindowCheckBox");
    ASSERT_EQ(3u, headerBoxes.size());
    User().Click(headerBoxes[0]);
    User().PressWith(VK_CONTROL, 'G');
    const RECT groupFrame = FrameOf(Middle(redone));
    EXPECT_GT(Width(groupFrame), Width(emblemFrame) * 2) << "no group was made";
    User().PressWith(VK_CONTROL, 'F');
    const RECT ungroupedFrame = FrameOf(Middle(redone));
    EXPECT_TRUE(EqualRect(&emblemFrame, &ungroupedFrame)) << "the group stayed";
    const RECT ungrouped = EmblemBounds();
    EXPECT_TRUE(EqualRect(&redone, &ungrouped)) << "ungrouping changed the emblem";

    const std::string folder = ExportFolder(work);
    for (const ExportChoice& choice : Exports) {
        ASSERT_NO_FATAL_FAILURE(Export(choice, folder));
        const std::string path = folder + "\\" + std::string(choice.file, choice.file + wcslen(choice.file));
        EXPECT_TRUE(WaitUntil([&] { return !ReadFileBytes(path).empty(); }, 5000)) << path;
    }

    ExpectClosedCleanly(IDNO);
}

} // namespace
