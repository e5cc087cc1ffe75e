/*
 * Checks the checker's building blocks one by one, mostly as tables of inputs and expected
 * results. The version comparison and the address tests write ini files into the fixture's program
 * folder and read back what the functions make of them, with error boxes going to the fixture's
 * recorder. The web address and progress bar tests need neither folder nor server and so do
 * without the fixture.
 */
#include "CheckerFixture.h"
#include "UpdateMessages.h"
#include "UpdatePaths.h"
#include "UpdateProgress.h"
#include "VersionFiles.h"
#include "WebAddress.h"

namespace {

class VersionFilesTest : public CheckerFixture
{
};

TEST_F(VersionFilesTest, CompareVersionsTable)
{
    struct Case
    {
        const char* installed;
        const char* downloaded;
        int result;
        const char* box;
    };
    // The table keeps bare pointers into these two strings, so they must outlive it.
    const std::string installedError = UpdateMessage(TextVersionFileError);
    const std::string serverError = UpdateMessage(TextServerFileError);
    // 1 means the server's version is higher, 0 that it is equal or lower, -1 that the installed
    // file lacks a value and -2 that the downloaded one does; only the negative results show a
    // box. The installed file needs both version_s and version_e, the downloaded one only
    // version_e. An empty value counts as missing, whereas "beta" counts as 0.
    const Case cases[] = {
        {"version_s=1\r\nversion_e=4\r\n", "version_e=5\r\n", 1, nullptr},
        {"version_s=1\r\nversion_e=4\r\n", "version_e=4\r\n", 0, nullptr},
        {"version_s=1\r\nversion_e=4\r\n", "version_e=3\r\n", 0, nullptr},
        // Numbers are read as their leading digits; text without any reads as 0.
        {"version_s=1\r\nversion_e=4\r\n", "version_e=12beta\r\n", 1, nullptr},
        {"version_s=1\r\nversion_e=4\r\n", "version_e=beta\r\n", 0, nullptr},
        {"version_s=1\r\nversion_e=-2\r\n", "version_e=-1\r\n", 1, nullptr},
        {"version_e=4\r\n", "version_e=5\r\n", -1, installedError.c_str()},
        {"version_s=1\r\n", "version_e=5\r\n", -1, installedError.c_str()},
        {"version_s=1\r\nversion_e=\r\n", "version_e=5\r\n", -1, installedError.c_str()},
        {nullptr, "version_e=5\r\n", -1, installedError.c_str()},
        {"version_s=1\r\nversion_e=4\r\n", "version_s=5\r\n", -2, serverError.c_str()},
        {"version_s=1\r\nversion_e=4\r\n", nullptr, -2, serverError.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.installed ? c.installed : "(none)") + " / " + (c.downloaded ? c.downloaded : "(none)"));
        // A null entry stands for a file that doesn't exist, so leftovers from SetUp or the
        // previous row have to go first.
        DeleteFileA(ProgramFile("version.ini").c_str());
        DeleteFileA(ProgramFile("update.ini").c_str());
        if (c.installed) {
            ASSERT_TRUE(folder->WriteBytes("version.ini", std::string("[Info]\r\n") + c.installed));
        }
        if (c.downloaded) {
            ASSERT_TRUE(folder->WriteBytes("update.ini", std::string("[Info]\r\n") + c.downloaded));
        }
        // Boxes add up over all rows; only those from this index on belong to the current one.
        const size_t before = Boxes().size();

        EXPECT_EQ(CompareVersions(), c.result);

        const std::vector<std::string> texts = BoxTexts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + before, texts.end()),
                  c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
    }
}

TEST_F(VersionFilesTest, ServerAddressComesFromTheInstalledFileOrTheDefault)
{
    char url[2024];
    ASSERT_TRUE(MakeUpdateUrl(url, sizeof(url), "update.ini", "/"));
    EXPECT_EQ(std::string(url), server->Url("/update/vantorel/demo/version1/update.ini"));

    // Both trailing slashes of the address are dropped, so that a single one stands before
    // "update".
    ASSERT_TRUE(folder->WriteBytes("version.ini", "[Info]\r\nupdate_server=http://localhost:8080//\r\n"));
    ASSERT_TRUE(MakeUpdateUrl(url, sizeof(url), "update.htm", "/"));
    EXPECT_STREQ(url, "http://localhost:8080/update/vantorel/demo/version1/update.htm");

    ASSERT_TRUE(folder->WriteBytes("version.ini", "[Info]\r\nversion_e=1\r\n"));
    ASSERT_TRUE(MakeUpdateUrl(url, sizeof(url), "update.ini", "/"));
    EXPECT_EQ(std::string(url), std::string(DefaultUpdateServer) + "/update/vantorel/demo/version1/update.ini");
    // The path "/update/vantorel/demo/version1/update.ini" alone has 41 characters, too many for
    // 40 bytes. The buffer is then left empty rather than holding a cut address.
    EXPECT_FALSE(MakeUpdateUrl(url, 40, "update.ini", "/"));
    EXPECT_STREQ(url, "");

    char path[MAX_PATH];
    ASSERT_TRUE(MakeLocalPath(path, "update.ini", "/"));
    EXPECT_EQ(std::string(path), ProgramFile("update.ini"));
}

TEST(WebAddressTest, OnlyPlainWebPagesPass)
{
    // The scheme may be in either case, but something has to follow the slashes. A leading space,
    // a control character or DEL (0x7F) anywhere makes the text fail, as does null.
    const struct
    {
        const char* text;
        bool web;
    } cases[] = {
        {"http://www.vantorel.com/v2", true},
        {"https://www.vantorel.com/v2?from=update", true},
        {"HTTP://WWW.VANTOREL.COM", true},
        {"http://", false},
        {"https:", false},
        {"ftp://www.vantorel.com", false},
        {"file:///C:/Windows/notepad.exe", false},
        {"C:\\Windows\\notepad.exe", false},
        {"notepad.exe http://www.vantorel.com", false},
        {" http://www.vantorel.com", false},
        {"javascript:alert(1)", false},
        {"http://www.vantorel.com/\tv2", false},
        {"http://www.vantorel.com/\x7Fv2", false},
        {"http://www.vantorel.com/\r\nv2", false},
        {"", false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        EXPECT_EQ(IsWebAddress(c.text), c.web);
    }
}

TEST(ProgressBarTest, FilledWidthTable)
{
    // The width is received * width / total rounded down, as 1 * 100 / 3 gives 33, and never
    // exceeds the full width. A total of 0 or less and a negative count give 0. In the last row
    // the product is 600000000000, beyond 32 bits, so the multiplication needs a wider type to
    // reach 299.
    const struct
    {
        int received, total, width, filled;
    } cases[] = {
        {0, 100, 300, 0},      {50, 100, 300, 150}, {1, 3, 100, 33},   {100, 100, 300, 300},
        {150, 100, 300, 300},  {50, 0, 300, 0},     {50, -1, 300, 0},  {-5, 100, 300, 0},
        {2000000000, 2000000001, 300, 299},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.received << "/" << c.total);
        EXPECT_EQ(ProgressBarWidth(c.received, c.total, c.width), c.filled);
    }
}

} // namespace
