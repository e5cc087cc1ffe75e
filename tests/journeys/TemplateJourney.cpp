/*
 * Drives the editor with keys and clicks from the Templates panel to an open canvas, and through
 * its Export dialog. ShowTemplatesPanel records where the first thumbnail lies, OpenFirstTemplate
 * clicks there and keeps the canvas window for later steps. Each step waits for its visible effect
 * before the next one acts, and a wait that runs out fails the test.
 */
#include "TemplateJourney.h"

#include "DialogIds.h"
#include "ScreenPixels.h"
#include "WindowSearch.h"

namespace {

constexpr int ThumbnailSide = 150;
// A thumbnail has shown once its cell holds this many colours.
constexpr int ThumbnailColors = 32;

// The thumbnails fill the largest of the panel's lists.
HWND LargestChild(HWND parent)
{
    HWND largest = nullptr;
    long largestArea = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT area{};
        GetWindowRect(child, &area);
        const long size = (area.right - area.left) * (area.bottom - area.top);
        if (IsWindowVisible(child) && size > largestArea) {
            largest = child;
            largestArea = size;
        }
    }
    return largest;
}

} // namespace

POINT Middle(const RECT& area)
{
    // Whole-number division: {40, 100, 190, 250} gives (115, 175).
    return POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

void TemplateJourney::ShowTemplatesPanel()
{
    User().PressWith(VK_CONTROL, VK_F3);
    HWND panel = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (panel = FindDescendant(editor.Frame(), L"TClient")) != nullptr; }));
    const HWND thumbnails = LargestChild(panel);
    ASSERT_NE(nullptr, thumbnails);
    const RECT list = ScreenClientRect(thumbnails);
    // The first cell is taken to start at the list's top left corner: a list at (40, 100) gives
    // {40, 100, 190, 250}.
    firstThumbnail = RECT{list.left, list.top, list.left + ThumbnailSide, list.top + ThumbnailSide};
    // The screen is captured afresh on every poll. CountColors stops at the limit, so the
    // comparison holds exactly when the 32nd colour is met; a blank cell has too few.
    ASSERT_TRUE(
        WaitUntil([&] { return ScreenPixels(firstThumbnail).CountColors(ThumbnailColors) >= ThumbnailColors; }))
        << "no thumbnail showed";
}

void TemplateJourney::OpenFirstTemplate()
{
    // An ASSERT in a helper leaves just that helper, so its failure is checked here; otherwise the
    // click would go to a rectangle that was never set.
    ASSERT_NO_FATAL_FAILURE(ShowTemplatesPanel());
    User().Click(Middle(firstThumbnail));
    ASSERT_TRUE(
        WaitUntil([&] { return (canvas = FindDescendant(editor.Frame(), L"VantorelCanvasView")) != nullptr; }));
}

void TemplateJourney::Export(const ExportChoice& choice, const std::string& folder)
{
    User().PressWith(VK_CONTROL, 'E');
    const HWND dialog = editor.WaitForDialog(L"Export");
    ASSERT_NE(nullptr, dialog) << "no Export dialog";
    User().Click(GetDlgItem(dialog, choice.format));
    // Depth 0 means the format has no depth button to click.
    if (choice.depth)
        User().Click(GetDlgItem(dialog, choice.depth));
    User().Click(GetDlgItem(dialog, IDC_EXPORT_FILE_NAME));
    User().Retype(choice.file);
    User().Click(GetDlgItem(dialog, IDC_EXPORT_LOCATION));
    User().Retype(Widen(folder + "\\"));
    User().Click(GetDlgItem(dialog, IDOK));
    // Waiting for the dialog to go keeps the next export from finding this one under the same
    // caption. It says nothing about the file, which a caller must wait for separately.
    ASSERT_TRUE(WaitUntilGone(editor.ProcessId(), L"#32770", L"Export"));
}
