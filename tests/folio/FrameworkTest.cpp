/*
 * Checks the recent-file list, the registry store beneath it, the page range of a print job and
 * the printer settings. The profile tests write real values under HKEY_CURRENT_USER and read them
 * back, partly past the store's own methods to plant odd data. The driver test needs the installed
 * test printer and stops at once when that is not ready; the malformed-names test builds its own
 * memory block.
 */
#include "Handles.h"
#include "PrintInfo.h"
#include "PrinterSettings.h"
#include "ProfileStore.h"
#include "RecentFileList.h"
#include "TestPrinter.h"

#include <gtest/gtest.h>
#include <winspool.h>

#include <vector>

namespace {

constexpr const wchar_t* TestCompany = L"Vantorel Folio Framework Tests";

// The tests share one registry key of their own, and the whole key is deleted after each test, so
// no test sees another's values.
class ProfileFixture : public testing::Test
{
protected:
    void SetUp() override { profile.SetLocation(TestCompany, L"Print"); }
    void TearDown() override
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + TestCompany).c_str());
    }

    ProfileStore profile;
};

TEST(RecentFileListTest, NewestFirstWithoutDuplicatesUpToItsCapacity)
{
    RecentFileList list(3);
    // A.PNG replaces a.png because case is ignored, and moves to the front. With room for three,
    // d.png then pushes out b.png, and the empty path is not added.
    for (const wchar_t* path : {L"C:\\a.png", L"C:\\b.png", L"C:\\A.PNG", L"C:\\c.png", L"C:\\d.png", L""})
        list.Add(path);
    const std::vector<std::wstring> expected{L"C:\\d.png", L"C:\\c.png", L"C:\\A.PNG"};
    EXPECT_EQ(list.Entries(), expected);
}

TEST_F(ProfileFixture, RecentFilesAndNumbersSurviveTheRegistry)
{
    RecentFileList written(4);
    written.Add(L"C:\\My Logos\\first.png");
    // Added last, so it is the newest entry and is expected as File1 below.
    written.Add(L"C:\\My Logos\\second.png");
    written.Save(profile);
    ASSERT_TRUE(profile.WriteInt(L"Settings", L"PreviewPages", 2));

    RecentFileList read(4);
    read.Load(profile);
    EXPECT_EQ(read.Entries(), written.Entries());
    EXPECT_EQ(profile.ReadString(L"Recent File List", L"File1"), L"C:\\My Logos\\second.png");
    EXPECT_EQ(profile.ReadInt(L"Settings", L"PreviewPages", -1), 2);
    EXPECT_EQ(profile.ReadInt(L"Settings", L"Missing", -1), -1);

    // A shorter list removes the entries it no longer has.
    RecentFileList shorter(4);
    shorter.Add(L"C:\\only.png");
    shorter.Save(profile);
    // This list still holds two entries, so Load must replace them, not add to them.
    read.Load(profile);
    EXPECT_EQ(read.Entries(), std::vector<std::wstring>{L"C:\\only.png"});
}

TEST_F(ProfileFixture, UnterminatedOrForeignValuesAreReadSafely)
{
    // This write also creates the section's key, without which the open below would fail.
    ASSERT_TRUE(profile.WriteString(L"Recent File List", L"File1", L"x"));
    const std::wstring key = profile.Root() + L"\\Recent File List";
    HKEY opened = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_WRITE, &opened), ERROR_SUCCESS);
    RegistryKey section(opened);
    // Six bytes and no terminator: the registry stores the data as given, so the reader has to end
    // the string itself.
    const wchar_t unterminated[3] = {L'a', L'b', L'c'};
    RegSetValueExW(section.Get(), L"File2", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated),
                   sizeof unterminated);
    const DWORD number = 7;
    RegSetValueExW(section.Get(), L"File3", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    EXPECT_EQ(profile.ReadString(L"Recent File List", L"File2"), L"abc");
    EXPECT_EQ(profile.ReadString(L"Recent File List", L"File3"), L"");
    EXPECT_EQ(profile.ReadInt(L"Recent File List", L"File1", -5), -5);
}

TEST(PrintInfoTest, PagesOfAJob)
{
    struct Case
    {
        UINT minPage, maxPage, fromPage, toPage;
        UINT first, count;
    };
    // A maximum of 0 below the minimum still gives one page, numbered 1. Pages 0 to 9 are cut to 1
    // to 5, 65535 alone counts as one page without wrapping, and a reversed range, 4 to 2, keeps
    // its first page but counts 0.
    const Case cases[] = {
        {65535, 0, 1, 65535, 1, 1},
        {65535, 0, 65535, 65535, 1, 1},
        {1, 5, 2, 3, 2, 2},
        {1, 5, 0, 9, 1, 5},
        {65535, 65535, 65535, 65535, 65535, 1},
        {1, 5, 4, 2, 4, 0},
    };
    for (const Case& c : cases) {
        PrintInfo info;
        info.minPage = c.minPage;
        info.maxPage = c.maxPage;
        info.fromPage = c.fromPage;
        info.toPage = c.toPage;
        EXPECT_EQ(info.FirstPage(), c.first);
        EXPECT_EQ(info.PageCount(), c.count);
    }
}

TEST(PrinterSettingsTest, DriverSettingsGetTheRoomTheDriverAsks)
{
    ASSERT_EQ(TestPrinter::Failure(), "");
    PrinterSettings settings;
    ASSERT_TRUE(settings.LoadDefaults());
    EXPECT_EQ(settings.DeviceName(), TestPrinter::Name);
    ASSERT_TRUE(settings.MergeDriverSettings());

    std::wstring name = TestPrinter::Name;
    HANDLE opened = nullptr;
    ASSERT_TRUE(OpenPrinterW(name.data(), &opened, nullptr));
    PrinterHandle printer(opened);
    const LONG asked = DocumentPropertiesW(nullptr, printer.Get(), name.data(), nullptr, nullptr, 0);
    // Releasing hands both blocks to the test, which must give them back through Adopt before the
    // settings can create a device context.
    HGLOBAL devMode = settings.ReleaseDevMode();
    HGLOBAL devNames = settings.ReleaseDevNames();
    // With mode 0 the driver returns the bytes it needs, its private data included. A negative
    // error result becomes huge in the cast, so it fails here too.
    EXPECT_GE(GlobalSize(devMode), static_cast<SIZE_T>(asked));
    {
        GlobalLockScope<DEVMODEW> mode(devMode);
        ASSERT_TRUE(mode);
        EXPECT_EQ(std::wstring(mode.Get()->dmDeviceName), name);
    }
    settings.Adopt(devMode, devNames);
    const OwnedDC dc = settings.CreateDC();
    ASSERT_TRUE(dc);
    EXPECT_GT(GetDeviceCaps(dc.Get(), HORZRES), 0);
}

TEST(PrinterSettingsTest, MalformedDeviceNamesGiveNoNames)
{
    GlobalMemory block(GlobalAlloc(GHND, sizeof(DEVNAMES) + 4 * sizeof(wchar_t)));
    ASSERT_TRUE(block);
    {
        GlobalLockScope<DEVNAMES> names(block.Get());
        names.Get()->wDriverOffset = 4000;
        // Offsets count characters, not bytes: the 8-byte header puts the first text at 4. The
        // driver offset lies far past the block, and the output offset points into the header
        // itself.
        names.Get()->wDeviceOffset = sizeof(DEVNAMES) / sizeof(wchar_t);
        names.Get()->wOutputOffset = 1;
        // The device name fills the rest of the block without a terminator.
        auto* text = reinterpret_cast<wchar_t*>(names.Get() + 1);
        // GlobalAlloc may round the size up, so the fill goes by the real size; a zeroed rest
        // would end the name.
        const SIZE_T room = (GlobalSize(block.Get()) - sizeof(DEVNAMES)) / sizeof(wchar_t);
        for (SIZE_T i = 0; i < room; ++i)
            text[i] = L'x';
    }
    const DeviceNames names = ReadDeviceNames(block.Get());
    EXPECT_EQ(names.driver, L"");
    EXPECT_EQ(names.device, L"");
    EXPECT_EQ(ReadDeviceNames(nullptr).device, L"");
}

} // namespace
