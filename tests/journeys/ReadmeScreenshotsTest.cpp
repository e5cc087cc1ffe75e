#include "ScreenPixels.h"
#include "CanvasJourney.h"
#include "WindowSearch.h"

#include <cstdlib>

namespace {

// The pictures of the README, taken on a journey through the editor: the
// build's screenshots command runs it on request; test runs leave it out.
class ReadmeScreenshots : public CanvasJourney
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
    OpenNextSideBarPage(L"WPSettings");
    Take("color-page.png");
    ExpectClosedCleanly();
}

} // namespace
