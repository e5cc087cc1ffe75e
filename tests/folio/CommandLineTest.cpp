/*
 * Checks the two steps from a raw command line to a picture path. ArgumentsOf drops the program
 * name, and PicturePathFrom trims what is left and returns a status with the path.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ArgumentsFollowTheProgramName)
{
    struct Case
    {
        const wchar_t* commandLine;
        const wchar_t* arguments;
    };
    // Blanks and tabs after the name are skipped, but quotes around the argument stay for the next
    // step. A program name whose quote is never closed swallows the whole line.
    const Case cases[] = {
        {L"\"C:\\Program Files\\Vantorel\\Print.exe\" C:\\My Logos\\a b.png", L"C:\\My Logos\\a b.png"},
        {L"Print.exe   C:\\a.png", L"C:\\a.png"},
        {L"Print.exe\t\"C:\\a.png\"", L"\"C:\\a.png\""},
        {L"Print.exe", L""},
        {L"\"C:\\Program Files\\Print.exe\"", L""},
        {L"\"C:\\unterminated path.png", L""},
        {L"", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::wstring(ArgumentsOf(c.commandLine)), c.arguments) << std::wstring(c.commandLine).size();
}

TEST(CommandLineTest, PicturePathLosesOnePairOfQuotesAndOuterBlanks)
{
    struct Case
    {
        const wchar_t* arguments;
        PicturePathStatus status;
        const wchar_t* path;
    };
    // Quotes go only as a pair and only once, so a lone opening quote is kept as part of the path.
    // Blanks inside the quotes alone still count as empty.
    const Case cases[] = {
        {L"C:\\My Logos\\logo 1.png", PicturePathStatus::Ok, L"C:\\My Logos\\logo 1.png"},
        {L"\"C:\\My Logos\\logo.png\"", PicturePathStatus::Ok, L"C:\\My Logos\\logo.png"},
        {L"  \"C:\\a.png\"  ", PicturePathStatus::Ok, L"C:\\a.png"},
        {L"\"\"C:\\a.png\"\"", PicturePathStatus::Ok, L"\"C:\\a.png\""},
        {L"\"C:\\a.png", PicturePathStatus::Ok, L"\"C:\\a.png"},
        {L"C:\\\u00e9t\u00e9 \u4e2d.png", PicturePathStatus::Ok, L"C:\\\u00e9t\u00e9 \u4e2d.png"},
        {L"\"\"", PicturePathStatus::Empty, L""},
        {L"\" \"", PicturePathStatus::Empty, L""},
        {L"   ", PicturePathStatus::Empty, L""},
        {L"", PicturePathStatus::Empty, L""},
    };
    for (const Case& c : cases) {
        const PicturePath picture = PicturePathFrom(c.arguments);
        EXPECT_EQ(picture.status, c.status) << std::wstring(c.arguments).size();
        EXPECT_EQ(picture.path, c.path);
    }
}

TEST(CommandLineTest, PicturePathIsAtMost259Characters)
{
    // The prefix takes 3 characters, so the total is exactly the limit.
    const std::wstring longest = L"C:\\" + std::wstring(MaxPicturePathLength - 3, L'x');
    ASSERT_EQ(longest.size(), 259u);
    EXPECT_EQ(PicturePathFrom(longest).status, PicturePathStatus::Ok);
    // 261 characters with its quotes, yet accepted: the limit applies after they are removed.
    EXPECT_EQ(PicturePathFrom(L"\"" + longest + L"\"").status, PicturePathStatus::Ok);
    const PicturePath tooLong = PicturePathFrom(longest + L"y");
    EXPECT_EQ(tooLong.status, PicturePathStatus::TooLong);
    EXPECT_TRUE(tooLong.path.empty());
}

} // namespace
