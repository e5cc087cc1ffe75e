#include "ScreenPixels.h"
#include "TemplateJourney.h"
#include "WindowSearch.h"

#include <cstdlib>

namespace {

// The pictures of the README, taken on a journey through the editor: the
// build's screenshots command runs it on request; test runs leave it out.
class ReadmeScreenshots : public TemplateJourney
{
protected:
    void Take(const char* name)
    {
        // Let the last repaint settle before the picture is taken.
        Sleep(500);
        RECT window{};
        GetWindowRect(editor.Frame(), &window);
        const ScreenPixels shown(window);
        EXPECT_TRUE(shown.SavePng(Widen(std::string(folder) + "\\" + name))) << name;
    }

    // The settings side bar's title below its open page: Color, while the
    // first page is open.
    POINT TitleBelowOpenPage() const
    {
        const HWND bar = GetWindow(FindDescendant(editor.Frame(), L"WPSettings"), GW_CHILD);
        for (HWND page = bar ? GetWindow(bar, GW_CHILD) : nullptr; page; page = GetWindow(page, GW_HWNDNEXT)) {
            if (!IsWindowVisible(page))
                continue;
            RECT area{};
            GetWindowRect(page, &area);
            return POINT{(area.left + area.right) / 2, area.bottom + 8};
        }
        return POINT{};
    }

    const char* folder = std::getenv("VANTOREL_SCREENSHOTS");
};

TEST_F(ReadmeScreenshots, DISABLED_EditPageColorPageAndTemplatesPanel)
{
    ASSERT_NE(nullptr, folder) << "VANTOREL_SCREENSHOTS names no folder";
    ASSERT_TRUE(editor.Start());
    ASSERT_NO_FATAL_FAILURE(ShowTemplatesPanel());
    Take("templates-panel.png");
    ASSERT_NO_FATAL_FAILURE(OpenFirstTemplate());
    Take("edit-page.png");
    // The emblem selected, its colours on the Color page.
    User().Click(Middle(EmblemBounds()));
    User().Click(TitleBelowOpenPage());
    Take("color-page.png");
    ExpectClosedCleanly();
}

} // namespace
