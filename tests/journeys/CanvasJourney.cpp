/*
 * Drives the editor as a user would, by keys and clicks, and judges the result from pixels on the
 * screen. The templates panel must show first, because opening a template clicks the thumbnail
 * position found there; that in turn sets the canvas window which the later looks and clicks rely
 * on. Measurements wait until the canvas stops changing. Side-bar pages are found by walking the
 * window tree.
 */
#include "CanvasJourney.h"

#include "DialogIds.h"
#include "ScreenPixels.h"
#include "WindowSearch.h"

namespace {

constexpr int ThumbnailSide = 150;
// A thumbnail has shown once its cell holds this many colours.
constexpr int ThumbnailColors = 32;

constexpr DWORD SettlePause = 150;

// The emblem's gradient runs from light to dark gold.
bool IsGold(long color)
{
    const long red = (color >> 16) & 0xFF, green = (color >> 8) & 0xFF, blue = color & 0xFF;
    return red >= 190 && green >= 130 && blue <= 150 && red - blue >= 90;
}

// A side bar's title just below a page: the next page's.
POINT TitleBelow(HWND page)
{
    RECT area{};
    GetWindowRect(page, &area);
    return POINT{(area.left + area.right) / 2, area.bottom + 8};
}

} // namespace

POINT Middle(const RECT& area)
{
    return POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

void CanvasJourney::ShowTemplatesPanel()
{
    User().PressWith(VK_CONTROL, VK_F3);
    // The panel lays its lists out as the frame settles: where the first
    // thumbnail lies is looked up again until it shows.
    ASSERT_TRUE(WaitUntil([&] {
        // Windows are looked up afresh on each try, so a list that is replaced or moved while the
        // frame settles does no harm.
        const HWND panel = FindDescendant(editor.Frame(), L"TClient");
        // The thumbnails fill the largest of the panel's lists.
        const HWND thumbnails = panel ? LargestChild(panel) : nullptr;
        if (!thumbnails)
            return false;
        const RECT list = ScreenClientRect(thumbnails);
        firstThumbnail = RECT{list.left, list.top, list.left + ThumbnailSide, list.top + ThumbnailSide};
        return ScreenPixels(firstThumbnail).CountColors(ThumbnailColors) >= ThumbnailColors;
    })) << "no thumbnail showed";
}

void CanvasJourney::OpenFirstTemplate()
{
    // A fatal failure in a helper only leaves that helper. Without this check the click would go
    // to a place where no thumbnail showed.
    ASSERT_NO_FATAL_FAILURE(ShowTemplatesPanel());
    User().Click(Middle(firstThumbnail));
    WaitForCanvas();
}

void CanvasJourney::WaitForCanvas()
{
    ASSERT_TRUE(
        WaitUntil([&] { return (canvas = FindDescendant(editor.Frame(), L"VantorelCanvasView")) != nullptr; }));
}

void CanvasJourney::Export(const ExportChoice& choice, const std::string& folder)
{
    User().PressWith(VK_CONTROL, 'E');
    const HWND dialog = editor.WaitForDialog(L"Export");
    ASSERT_NE(nullptr, dialog) << "no Export dialog";
    User().Click(GetDlgItem(dialog, choice.format));
    // A depth of 0 means the choice names none, and the dialog's own setting stays.
    if (choice.depth)
        User().Click(GetDlgItem(dialog, choice.depth));
    User().Click(GetDlgItem(dialog, IDC_EXPORT_FILE_NAME));
    User().Retype(choice.file);
    User().Click(GetDlgItem(dialog, IDC_EXPORT_LOCATION));
    User().Retype(Widen(folder + "\\"));
    User().Click(GetDlgItem(dialog, IDOK));
    // #32770 is the window class of system dialogs; a dialog that stays open after OK fails here.
    ASSERT_TRUE(WaitUntilGone(editor.ProcessId(), L"#32770", L"Export"));
}

ScreenPixels CanvasJourney::SettledCanvas() const
{
    editor.WaitUntilIdle();
    ScreenPixels shown(ScreenClientRect(canvas));
    // Compares pictures taken 150 ms apart until two are equal. After 30 looks, about 4.5 seconds
    // of pauses, the last one is returned even if the canvas still changes.
    for (int look = 0; look < 30; ++look) {
        Sleep(SettlePause);
        ScreenPixels again(ScreenClientRect(canvas));
        if (again.CountDifferences(shown) == 0)
            break;
        shown = again;
    }
    return shown;
}

RECT CanvasJourney::EmblemBounds() const
{
    // A selection frame would cover the diamond's tips.
    User().Click(BesidePage());
    return GoldShown();
}

RECT CanvasJourney::GoldShown() const
{
    return SettledCanvas().BoundsWhere(IsGold);
}

POINT CanvasJourney::BesidePage() const
{
    const RECT area = ScreenClientRect(canvas);
    // Must lie on the canvas but off the page, so that a click there clears the selection.
    return POINT{area.right - 30, area.top + 40};
}

RECT CanvasJourney::FrameOf(POINT object) const
{
    // Takes the canvas with the object selected and again without, so only what the selection
    // draws differs. The last click selects the object again for the caller.
    User().Click(object);
    const ScreenPixels selected = SettledCanvas();
    User().Click(BesidePage());
    const ScreenPixels plain = SettledCanvas();
    User().Click(object);
    SettledCanvas();
    return selected.BoundsOfDifferences(plain);
}

HWND CanvasJourney::OpenSideBarPage(const wchar_t* holderClass) const
{
    const HWND holder = FindDescendant(editor.Frame(), holderClass);
    // The holder's first child is the bar, whose children are the pages; the visible one is open.
    // A missing window at any level gives null.
    const HWND bar = holder ? GetWindow(holder, GW_CHILD) : nullptr;
    for (HWND page = bar ? GetWindow(bar, GW_CHILD) : nullptr; page; page = GetWindow(page, GW_HWNDNEXT)) {
        if (IsWindowVisible(page))
            return page;
    }
    return nullptr;
}


HWND CanvasJourney::OpenNextSideBarPage(const wchar_t* holderClass) const
{
    const HWND open = OpenSideBarPage(holderClass);
    if (!open)
        return nullptr;
    User().Click(TitleBelow(open));
    HWND next = nullptr;
    // No page may be visible for a moment during the change, so null keeps the wait going. If it
    // runs out on the old page, the result is null, not that page.
    WaitUntil([&] { return (next = OpenSideBarPage(holderClass)) != nullptr && next != open; });
    return next != open ? next : nullptr;
}
