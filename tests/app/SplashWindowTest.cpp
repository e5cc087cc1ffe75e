/*
 * Checks where the splash window appears, its shape and how long it stays. The clock is replaced
 * by a counter that the tests set and advance themselves, so the minimum time is checked in exact
 * milliseconds.
 */
#include "ProgramFolderOverride.h"
#include "ScopedPlatformHooks.h"
#include "SplashWindow.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>

namespace {

// A clock that moves one millisecond each time it is read, from where the
// test puts it: the splash's wait passes without real time passing.
DWORD now = 0;
DWORD ReadClock()
{
    return now++;
}

std::string LaidOutProgramFolder()
{
    const char* folder = std::getenv("VANTOREL_PROGRAM_DIR");
    // A std::string cannot be made from a null pointer, so an unset variable gives an empty one.
    return folder ? folder : "";
}

class SplashWindowTest : public testing::Test
{
protected:
    SplashWindowTest() { PlatformHooks::tickCount = ReadClock; }
    // Closes the splash even after a failed assertion. Members outlive this body, so the hooks and
    // the folder are still in place while it runs.
    ~SplashWindowTest() override { CloseSplash(); }

    ScopedPlatformHooks hooks;
    // The picture comes from the theme the build drew.
    ProgramFolderOverride programFolder{LaidOutProgramFolder()};
};

TEST_F(SplashWindowTest, ShowsThePictureCentredWithRoundCorners)
{
    now = 1000;
    ShowSplash(4000);
    SplashWindow* splash = GetSplash();
    ASSERT_NE(nullptr, splash);
    ASSERT_TRUE(IsWindowVisible(splash->hwnd));
    const int width = splash->GetImageWidth();
    const int height = splash->GetImageHeight();
    EXPECT_EQ(480, width);
    EXPECT_EQ(300, height);

    RECT window{};
    GetWindowRect(splash->hwnd, &window);
    EXPECT_EQ(width, window.right - window.left);
    EXPECT_EQ(height, window.bottom - window.top);
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    // On a desktop 1024 wide starting at 0, the left edge is (1024 - 480) / 2 = 272.
    EXPECT_EQ(desktop.left + (desktop.right - desktop.left - width) / 2, window.left);
    EXPECT_EQ(desktop.top + (desktop.bottom - desktop.top - height) / 2, window.top);

    // GetWindowRgn copies into a region that must already exist; the test owns the copy and
    // deletes it.
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(ERROR, GetWindowRgn(splash->hwnd, region));
    EXPECT_FALSE(PtInRegion(region, 0, 0)) << "a round corner";
    EXPECT_FALSE(PtInRegion(region, width - 1, height - 1)) << "a round corner";
    EXPECT_TRUE(PtInRegion(region, 10, 10));
    EXPECT_TRUE(PtInRegion(region, width / 2, 0));
    EXPECT_TRUE(PtInRegion(region, 0, height / 2));
    DeleteObject(region);
}

TEST_F(SplashWindowTest, StaysAtLeastItsMinimumTime)
{
    // Closed at 1500 or 3999, the splash holds on until 4000; at 5000 the minimum has passed and
    // it closes without waiting. Each clock reading adds one, so up to ten more are allowed: 4000
    // to 4010 for the first case.
    const struct
    {
        DWORD startUp;
        DWORD closedAfter;
    } starts[] = {{1500, 4000}, {3999, 4000}, {5000, 5000}};
    for (const auto& start : starts) {
        now = 70000;
        ShowSplash(4000);
        ASSERT_NE(nullptr, GetSplash());
        now += start.startUp;
        CloseSplash();
        EXPECT_EQ(nullptr, GetSplash());
        // A few readings of the clock on the way.
        EXPECT_LE(start.closedAfter, now - 70000) << start.startUp;
        EXPECT_GE(start.closedAfter + 10, now - 70000) << start.startUp;
    }
}

} // namespace
