#include "DialogIds.h"
#include "ScreenPixels.h"
#include "CanvasJourney.h"
#include "WindowSearch.h"

#include <cstdlib>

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

TEST_F(CanvasJourney, ATemplateIsEditedWithTheMouseAndExportedInEveryFormat)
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

    const std::string folder = ExportFolder(work);
    for (const ExportChoice& choice : Exports) {
        ASSERT_NO_FATAL_FAILURE(Export(choice, folder));
        const std::string path = folder + "\\" + std::string(choice.file, choice.file + wcslen(choice.file));
        EXPECT_TRUE(WaitUntil([&] { return !ReadFileBytes(path).empty(); }, 5000)) << path;
    }

    ExpectClosedCleanly(IDNO);
}

} // namespace
