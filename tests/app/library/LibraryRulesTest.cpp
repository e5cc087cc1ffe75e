/*
 * Checks the rules of the library pages through plain functions, without a window: which command a
 * text row gives, how picture paths are built in a MAX_PATH buffer, and how the category list's
 * height is limited. The path checks reuse one buffer, so each result has to replace the one
 * before it.
 */
#include "LibraryItems.h"
#include "ObjectsTabLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LibraryRules, TextRowsInsertTheKindOfTheirPreviewAndRowsBeyondInsertNothing)
{
    const struct
    {
        int row;
        bool inserts;
        CanvasCommand command;
    } rows[] = {
        {0, true, CanvasCommand::InsertSimpleText},     {1, true, CanvasCommand::InsertCircularText},
        {2, true, CanvasCommand::InsertConcaveText},    {3, true, CanvasCommand::InsertProjectiveText},
        {4, true, CanvasCommand::InsertWaveText},       {5, false, CanvasCommand::InsertImage},
        {-1, false, CanvasCommand::InsertImage},
    };
    for (const auto& row : rows) {
        // Starts as a command that none of the text rows gives, so rows 5 and -1 show that a
        // refused row leaves the caller's value alone.
        CanvasCommand command = CanvasCommand::InsertImage;
        EXPECT_EQ(row.inserts, TextRowCommand(row.row, &command)) << row.row;
        EXPECT_EQ(row.command, command) << row.row;
    }
}

TEST(LibraryRules, PathsOfLibraryItemsAreJoinedAndThoseThatDoNotFitAreRefused)
{
    char path[MAX_PATH];
    ASSERT_TRUE(ObjectPicturePath("C:\\Objects\\", "Badges", "Seal.bmp", path));
    EXPECT_STREQ("C:\\Objects\\Badges\\Seal.png", path);
    ASSERT_TRUE(ObjectPicturePath("C:\\Objects\\", "Badges", "v1.2 seal.BMP", path));
    EXPECT_STREQ("C:\\Objects\\Badges\\v1.2 seal.png", path) << "only the last extension is replaced";
    ASSERT_TRUE(ObjectPicturePath("C:\\Objects\\", "Badges", "Seal", path));
    EXPECT_STREQ("C:\\Objects\\Badges\\Seal.png", path);

    ASSERT_TRUE(JoinFolderPath("D:\\My pictures", "a.png", path));
    EXPECT_STREQ("D:\\My pictures\\a.png", path) << "a folder without its backslash";
    ASSERT_TRUE(JoinFolderPath("D:\\My pictures\\", "a.png", path));
    EXPECT_STREQ("D:\\My pictures\\a.png", path);

    // 254 characters in all: picture.png makes it 265, too long for the 260 of MAX_PATH, while a
    // single letter gives 255 plus the terminator. A refusal must also empty the buffer, which
    // still holds the path joined before.
    const std::string longFolder = "C:\\" + std::string(250, 'f') + "\\";
    EXPECT_FALSE(ObjectPicturePath(longFolder.c_str(), "Badges", "Seal.bmp", path));
    EXPECT_STREQ("", path);
    EXPECT_FALSE(JoinFolderPath(longFolder.c_str(), "picture.png", path));
    EXPECT_STREQ("", path);
    EXPECT_TRUE(JoinFolderPath(longFolder.c_str(), "a", path));
}

TEST(LibraryRules, TheCategoryListKeepsBetweenASixthOfThePageFromTheTopAndAThirdFromTheBottom)
{
    const RECT page{0, 0, 130, 600};
    const struct
    {
        int stored;
        int fitted;
        const char* what;
    } cases[] = {
        {0, 100, "first layout: a sixth"},   {50, 100, "too high"},    {250, 250, "inside the range"},
        {450, 400, "too low"},              {-30, 100, "nonsense"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fitted, FitCategoryListHeight(c.stored, page)) << c.what;
    EXPECT_EQ(77, FitCategoryListHeight(77, RECT{0, 0, 130, 0})) << "a page without height keeps the value";

    // The splitter's feedback on a page at 200..800 of the screen.
    EXPECT_EQ(300, SplitterLineY(250, 0, 200, 800));
    // The second argument is taken off first: 504 - 4 is 500, which is 300 into the page and
    // within its 100 to 400. 790 - 4 lies 586 into it and is pulled back to 400, so 600 on the
    // screen.
    EXPECT_EQ(500, SplitterLineY(504, 4, 200, 800));
    EXPECT_EQ(600, SplitterLineY(790, 4, 200, 800));
}

} // namespace
