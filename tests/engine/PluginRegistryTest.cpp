/*
 * Exercises the global plug-in registry with real test libraries copied into a temporary program
 * folder. The path runs from Load, which fills the registry from the folder, through lookup by
 * file name to the dialog and render entries of the library found. The test plug-in keeps a log of
 * its calls, which shows what reached it across the module boundary. The last tests go through an
 * object's stored effects instead of calling the registry directly.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "EffectRecord.h"
#include "PeHeader.h"
#include "PluginRegistry.h"
#include "ProbeObject.h"
#include "ProgramFolderCopy.h"
#include "ProgramFolderOverride.h"
#include "TestPluginFolder.h"
#include "UIWindowApp.h"
#include "UIWnd.h"

namespace {

constexpr uint32_t opaqueRed = 0xFFFF0000u;

// Gives each test its own program folder with an empty plug-ins folder. The registry itself is
// global and outlives the fixture, so whatever a test leaves in it has to be undone in TearDown.
class PluginRegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.IsReady());
        plugins = EmptyPluginsFolder(program);
    }
    void TearDown() override
    {
        // Comes first because Windows does not delete the file of a loaded library. The sources
        // are reset since they lead to a window that ends with its test.
        pluginRegistry.Unload();
        pluginRegistry.SetOwnerWindowSource(nullptr);
        pluginRegistry.SetSideBarSource(nullptr);
    }

    void Install(const char* builtName, const char* installedName)
    {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // file missing.
        ASSERT_TRUE(InstallTestPlugin(plugins, builtName, installedName)) << installedName;
    }
    void WriteJunk(const char* name, const std::string& bytes)
    {
        // Binary mode keeps the bytes as given. The folder path has to end in a separator, since
        // the name is simply appended.
        FILE* file = std::fopen((plugins + name).c_str(), "wb");
        ASSERT_NE(file, nullptr) << name;
        EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        std::fclose(file);
    }
    // One test plug-in, loaded, and its module.
    HMODULE LoadOne(const char* installedName = "Tint.dll")
    {
        // Load answers 1 for any library in the folder, even a refused one, so callers must still
        // check the module for null.
        Install("TestPlugin.dll", installedName);
        EXPECT_EQ(pluginRegistry.Load(), 1);
        const PluginRecord* record = pluginRegistry.GetRecord(pluginRegistry.Find(installedName));
        return record ? record->module : nullptr;
    }
    bool IsLoaded(const char* installedName) const
    {
        // Asks by full path, so a library of the same name elsewhere does not count. The call adds
        // no reference and so cannot keep the module loaded.
        return GetModuleHandleA((plugins + installedName).c_str()) != nullptr;
    }

    // Must be declared before the override, which is built from its folder. Destruction runs in
    // reverse, so the override ends while the folder copy still exists.
    ProgramFolderCopy program;
    ProgramFolderOverride folder{program.Folder()};
    std::string plugins;
};

// Every pixel of bitmap, as 0xAARRGGBB.
std::vector<uint32_t> Pixels(Gdiplus::Bitmap* bitmap)
{
    std::vector<uint32_t> pixels;
    for (UINT y = 0; y < bitmap->GetHeight(); ++y) {
        for (UINT x = 0; x < bitmap->GetWidth(); ++x)
            pixels.push_back(PixelAt(bitmap, static_cast<int>(x), static_cast<int>(y)));
    }
    return pixels;
}

// A plug-in effect record for name holding blockSize bytes of block.
EffectRecord* AddPluginEffect(GraphicObject& object, const char* name, const void* block, int32_t blockSize)
{
    // The plug-in's block follows the fixed part of the record, so the record is made larger by
    // the size of the block.
    EffectRecord* record = object.Effects().Create(EffectId::Plugin, EffectRecord::PluginParamsOffset + blockSize);
    if (record) {
        record->SetPluginFileName(name);
        std::memcpy(record->GetPluginParams(), block, static_cast<size_t>(blockSize));
    }
    return record;
}

TEST_F(PluginRegistryTest, LoadKeepsOnlyLibrariesOfThisMachineWithBothEntriesInNameOrder)
{
    // Installed out of order, so that finding ATint.dll first shows the sorting.
    Install("TestPlugin.dll", "bTint.dll");
    Install("TestPlugin.dll", "ATint.dll");
    Install("HalfPlugin.dll", "cHalf.dll");
    // Refused for its machine, so this test presumes a build for something other than 32-bit x86.
    Install("TestPlugin32.dll", "dTint32.dll");
    Install("TestPlugin.dll", "eTint.txt");
    // The two junk files fail at different points: the first has no MZ stub, the second has one
    // but a header offset of 0.
    WriteJunk("fNotes.dll", "These are notes, not a library.");
    WriteJunk("gStub.dll", std::string("MZ") + std::string(100, '\0'));

    // The answer is a yes or no, not a count: it is 1 although two plug-ins are loaded.
    EXPECT_EQ(pluginRegistry.Load(), 1);

    ASSERT_EQ(pluginRegistry.GetCount(), 2);
    EXPECT_STREQ(pluginRegistry.GetRecord(0)->fileName, "ATint.dll");
    EXPECT_STREQ(pluginRegistry.GetRecord(1)->fileName, "bTint.dll");
    EXPECT_EQ(pluginRegistry.GetRecord(0)->path, plugins + "ATint.dll");
    EXPECT_TRUE(IsLoaded("ATint.dll"));
    EXPECT_TRUE(IsLoaded("bTint.dll"));
    // Refused libraries must not stay mapped in the process after Load returns.
    EXPECT_FALSE(IsLoaded("cHalf.dll"));
    EXPECT_FALSE(IsLoaded("dTint32.dll"));
    // Two copies of one library are two plug-ins with their own state.
    EXPECT_NE(pluginRegistry.GetRecord(0)->module, pluginRegistry.GetRecord(1)->module);

    pluginRegistry.Unload();
    EXPECT_EQ(pluginRegistry.GetCount(), 0);
    EXPECT_FALSE(IsLoaded("ATint.dll"));
    EXPECT_FALSE(IsLoaded("bTint.dll"));
    EXPECT_EQ(pluginRegistry.Find("ATint.dll"), -1);
    // Unloading an empty registry must do nothing, and TearDown relies on this as well.
    pluginRegistry.Unload();
}

TEST_F(PluginRegistryTest, LoadAnswersWhetherTheFolderHeldLibraries)
{
    EXPECT_EQ(pluginRegistry.Load(), 0);
    EXPECT_EQ(pluginRegistry.GetCount(), 0);

    WriteJunk("Broken.dll", "no library");
    // A file with the right extension is enough for the answer 1, even though nothing could be
    // loaded from it.
    EXPECT_EQ(pluginRegistry.Load(), 1);
    EXPECT_EQ(pluginRegistry.GetCount(), 0);

    Install("TestPlugin.dll", "Tint.dll");
    EXPECT_EQ(pluginRegistry.Load(), 1);
    EXPECT_EQ(pluginRegistry.GetCount(), 1);
    // Loading again starts from nothing.
    EXPECT_EQ(pluginRegistry.Load(), 1);
    EXPECT_EQ(pluginRegistry.GetCount(), 1);

    // The order is forced: libraries must be unloaded before their files can be deleted, and the
    // folder must be empty before it can be removed. A missing folder then counts like an empty
    // one.
    pluginRegistry.Unload();
    ASSERT_TRUE(DeleteFileA((plugins + "Tint.dll").c_str()));
    ASSERT_TRUE(DeleteFileA((plugins + "Broken.dll").c_str()));
    ASSERT_TRUE(RemoveDirectoryA(plugins.c_str()));
    EXPECT_EQ(pluginRegistry.Load(), 0);
    EXPECT_EQ(pluginRegistry.GetCount(), 0);
}

TEST_F(PluginRegistryTest, FindIgnoresCaseAndDisplayNamesShareOneBuffer)
{
    // The extra dot checks that only the last extension is cut off, which leaves "Pixel.Art".
    Install("TestPlugin.dll", "Pixel.Art.dll");
    Install("TestPlugin.dll", "Tint.dll");
    ASSERT_EQ(pluginRegistry.Load(), 1);

    // Apart from case the whole name must match, so a missing extension or a trailing space finds
    // nothing.
    const struct {
        const char* name;
        int index;
    } finds[] = {
        {"Pixel.Art.dll", 0}, {"PIXEL.ART.DLL", 0}, {"pixel.art.Dll", 0}, {"tint.DLL", 1},
        {"Tint", -1},         {"Tint.dll ", -1},    {"", -1},             {nullptr, -1},
    };
    for (const auto& find : finds)
        EXPECT_EQ(pluginRegistry.Find(find.name), find.index) << (find.name ? find.name : "(null)");

    // The text is compared before the next call, because that call overwrites the same buffer.
    // Callers that need two names at once must copy the first.
    const char* withExtension = pluginRegistry.GetDisplayName(0, false);
    EXPECT_STREQ(withExtension, "Pixel.Art.dll");
    const char* withoutExtension = pluginRegistry.GetDisplayName(0, true);
    EXPECT_STREQ(withoutExtension, "Pixel.Art");
    EXPECT_EQ(withExtension, withoutExtension);
    EXPECT_STREQ(pluginRegistry.GetDisplayName(1, true), "Tint");
    // With two plug-ins loaded, index 2 is the first one past the end.
    EXPECT_EQ(pluginRegistry.GetDisplayName(2, true), nullptr);
    EXPECT_EQ(pluginRegistry.GetDisplayName(-1, false), nullptr);
}

TEST_F(PluginRegistryTest, RunDialogPassesTheAnswerTheOwnerAndTheBlock)
{
    const HMODULE module = LoadOne();
    ASSERT_NE(module, nullptr);
    // The test plug-in exports its own controls, and this one sets the value its dialog will
    // return.
    const auto setResult = TestPluginEntry<TestPluginSetInt>(module, "TestPlugin_SetResult");
    ASSERT_NE(setResult, nullptr);

    Gdiplus::Bitmap image(7, 3, PixelFormat32bppARGB);
    // Values other than 0 and 1 show that the answer is passed on unchanged.
    for (const int scripted : {1, 0, 5, -1, 42}) {
        setResult(scripted);
        // Reset in each round, otherwise the block lent in one round would be handed in as a
        // stored one in the next.
        void* block = nullptr;
        int32_t size = 0;
        EXPECT_EQ(pluginRegistry.RunDialog("TINT.dll", &image, &block, &size), scripted);
        // Given no block, the plug-in lends its own default one.
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(size, static_cast<int32_t>(sizeof(TestPluginBlock)));
        EXPECT_EQ(static_cast<TestPluginBlock*>(block)->color, TestPluginDefaultColor);
    }
    TestPluginLog log = ReadTestPluginLog(module);
    EXPECT_EQ(log.dialogCalls, 5);
    EXPECT_EQ(log.lastImageWidth, 7u);
    // No owner source is set here, so the application window is used.
    EXPECT_EQ(log.lastOwner, GetAppWindowHandle());

    // A stored block is edited in place.
    TestPluginBlock stored = {0x123456u, 10};
    void* block = &stored;
    int32_t size = sizeof stored;
    // The loop left 42 as the scripted answer.
    setResult(1);
    EXPECT_EQ(pluginRegistry.RunDialog("Tint.dll", &image, &block, &size), 1);
    EXPECT_EQ(block, &stored);
    // The dialog raised the count from 10 to 11 in the caller's own memory, with no copy made.
    EXPECT_EQ(stored.edits, 11);
    log = ReadTestPluginLog(module);
    EXPECT_EQ(log.lastBlockIn, &stored);
    EXPECT_EQ(log.lastSizeIn, static_cast<int32_t>(sizeof stored));

    EXPECT_EQ(pluginRegistry.RunDialog("Unknown.dll", &image, &block, &size), 0);
    // Five scripted calls and the stored one make 6, so the unknown name reached no plug-in.
    EXPECT_EQ(ReadTestPluginLog(module).dialogCalls, 6);
}

// The shell's seams: the dialog's owner and the side bar disabled around it.
HWND testOwner = nullptr;
// Kept outside the test because the lambdas given to the registry capture nothing.
UIWnd* testSideBar = nullptr;

TEST_F(PluginRegistryTest, RunDialogDisablesTheSideBarAndUsesTheOwnerGiven)
{
    const HMODULE module = LoadOne();
    ASSERT_NE(module, nullptr);
    UIWnd sideBar;
    ASSERT_TRUE(sideBar.Create(nullptr, "", WS_POPUP));
    // Tells the plug-in which window to look at, so that it can record from inside the dialog call
    // whether that window is enabled. From outside, the disabled state could not be seen, as it is
    // over when RunDialog returns.
    TestPluginEntry<TestPluginWatch>(module, "TestPlugin_Watch")(sideBar.hwnd);
    testOwner = sideBar.hwnd;
    testSideBar = &sideBar;
    pluginRegistry.SetOwnerWindowSource([] { return testOwner; });
    pluginRegistry.SetSideBarSource([] { return testSideBar; });

    Gdiplus::Bitmap image(4, 4, PixelFormat32bppARGB);
    void* block = nullptr;
    int32_t size = 0;
    EXPECT_EQ(pluginRegistry.RunDialog("Tint.dll", &image, &block, &size), 1);

    const TestPluginLog log = ReadTestPluginLog(module);
    EXPECT_EQ(log.lastOwner, sideBar.hwnd);
    EXPECT_EQ(log.watchedEnabled, 0);
    // The side bar must be usable again once the dialog has closed.
    EXPECT_TRUE(IsWindowEnabled(sideBar.hwnd));
    sideBar.Destroy();
}

TEST_F(PluginRegistryTest, RunRenderChangesThePixelsOnlyWithAPluginAndABlock)
{
    const HMODULE module = LoadOne();
    ASSERT_NE(module, nullptr);
    Gdiplus::Bitmap image(3, 2, PixelFormat32bppARGB);
    {
        // The block ends the Graphics object before the plug-in works on the same bitmap.
        Gdiplus::Graphics graphics(&image);
        ASSERT_EQ(graphics.Clear(Gdiplus::Color(0x80FF0000u)), Gdiplus::Ok);
    }
    TestPluginBlock block = {0x0000FFu, 0};

    // An unknown name, a missing block and a missing image each give 0 before the plug-in's render
    // entry is called, as the log shows.
    EXPECT_EQ(pluginRegistry.RunRender("Other.dll", &image, &block), 0);
    EXPECT_EQ(pluginRegistry.RunRender("Tint.dll", &image, nullptr), 0);
    EXPECT_EQ(pluginRegistry.RunRender("Tint.dll", nullptr, &block), 0);
    EXPECT_EQ(ReadTestPluginLog(module).renderCalls, 0);
    EXPECT_EQ(Pixels(&image), std::vector<uint32_t>(6, 0x80FF0000u));

    EXPECT_EQ(pluginRegistry.RunRender("tint.dll", &image, &block), 1);
    // The plug-in replaces the colour and keeps the alpha: 0x80FF0000 becomes 0x800000FF in all 3
    // * 2 pixels.
    EXPECT_EQ(Pixels(&image), std::vector<uint32_t>(6, 0x800000FFu));
}

TEST_F(PluginRegistryTest, StoredEffectsRenderThroughTheLoadedPlugin)
{
    const HMODULE module = LoadOne();
    ASSERT_NE(module, nullptr);
    ProbeObject object(ObjectType::Image, 6, 4);
    object.SetBase(opaqueRed);
    const TestPluginBlock green = {0x00FF00u, 0};
    // Stored under another case than the installed file, so rendering has to find the plug-in
    // without regard to case.
    ASSERT_NE(AddPluginEffect(object, "TINT.DLL", &green, sizeof green), nullptr);
    // Effects after the plug-in's still run.
    ASSERT_NE(object.Effects().CreateEffect(EffectId::Invert), nullptr);

    ASSERT_TRUE(object.Prepare());
    // Red is tinted green and then inverted to 0xFFFF00FF. Without the plug-in the inverted red
    // would be 0xFF00FFFF, so the value proves both effects and their order.
    EXPECT_EQ(Pixels(object.GetFinalBitmap()), std::vector<uint32_t>(24, 0xFFFF00FFu));
    EXPECT_EQ(ReadTestPluginLog(module).renderCalls, 1);
}

TEST_F(PluginRegistryTest, BlocksTooShortAndUnknownPluginsRenderNothing)
{
    const HMODULE module = LoadOne();
    ASSERT_NE(module, nullptr);
    const uint8_t shortBlock[7] = {0xFF, 0, 0, 0, 0, 0, 0};
    const TestPluginBlock blue = {0x0000FFu, 0};
    // The first two cases name a loaded plug-in but bring too little data, the third has a full
    // block and no plug-in.
    const struct {
        const char* name;
        const void* block;
        int32_t size;
    } cases[] = {
        {"Tint.dll", nullptr, 0},
        {"Tint.dll", shortBlock, 7},
        {"Missing.dll", &blue, sizeof blue},
    };
    for (const auto& effect : cases) {
        ProbeObject object(ObjectType::Image, 5, 5);
        object.SetBase(opaqueRed);
        ASSERT_NE(AddPluginEffect(object, effect.name, effect.block, effect.size), nullptr);
        // An effect that cannot run is no error: preparing succeeds, the picture stays red and the
        // effect remains in the object's list.
        ASSERT_TRUE(object.Prepare()) << effect.size;
        EXPECT_EQ(Pixels(object.GetFinalBitmap()), std::vector<uint32_t>(25, opaqueRed)) << effect.size;
        EXPECT_EQ(object.Effects().GetCount(), 1);
    }
    // Read after the loop, so it covers all three cases: a short block is stopped before the
    // plug-in could read past its end.
    EXPECT_EQ(ReadTestPluginLog(module).renderCalls, 0);
}

} // namespace
