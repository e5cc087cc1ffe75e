/*
 * Works the Plug-ins page through clicks on its rows and notifications from its controls, then
 * reads the outcome from the canvas's request log, the undo stack, the document bytes and rendered
 * pixels. The suite builds its program folder and side bar once; before each test SetUp points the
 * program at that folder again and looks up the test plug-in in the shared pluginRegistry. The
 * plug-in is steered and observed through its own exported entries, so its result and dialog count
 * outlast a single test. The last test stands outside the suite and makes its own folder, host
 * window and page.
 */
#include "SettingsPageSuite.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommandButton.h"
#include "DataFolders.h"
#include "EffectRecord.h"
#include "FullScreenMode.h"
#include "ImageObject.h"
#include "ModalDialogScript.h"
#include "PageInput.h"
#include "PluginRegistry.h"
#include "PluginsPage.h"
#include "ProgramFolderCopy.h"
#include "ProgramFolderOverride.h"
#include "TestPluginFolder.h"
#include "UIWindowListBox.h"

namespace {

// The rows as the page shows them.
std::vector<std::string> Rows(const PluginsPage& page)
{
    std::vector<std::string> rows;
    for (int row = 0; row < page.GetList().GetItemCount(); ++row)
        rows.emplace_back(page.GetList().GetString(row));
    return rows;
}

// Creates or replaces the file and writes the text without its terminating zero, so "not a
// library" becomes a file of 13 bytes.
bool WriteFileBytes(const std::string& path, const char* bytes)
{
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const BOOL ok = WriteFile(file, bytes, static_cast<DWORD>(lstrlenA(bytes)), &written, nullptr);
    CloseHandle(file);
    return ok != 0;
}

// The side bar of the settings suite over a copy of the laid-out program
// folder whose plug-ins folder holds, beside the real Pixelate.dll, the test
// plug-in as "Tint.dll" and what the host must pass over: a library without
// the render entry, the test plug-in built for 32-bit Windows and a file
// that is no library at all. The Plug-ins page is in front.
class PluginsPageTest : public SettingsPageSuite
{
protected:
    static void SetUpTestSuite()
    {
        program = new ProgramFolderCopy;
        // The trailing backslash is needed because the file names are appended to this string
        // directly.
        const std::string plugins = program->PathOf("UI\\Plugins") + "\\";
        // The chain stops at the first step that fails. The outcome is kept in a static flag,
        // which SetUp asserts before each test.
        installed = program->IsReady() && InstallTestPlugin(plugins, "TestPlugin.dll", "Tint.dll") &&
                    InstallTestPlugin(plugins, "HalfPlugin.dll", "Half.dll") &&
                    InstallTestPlugin(plugins, "TestPlugin32.dll", "Tint32.dll") &&
                    WriteFileBytes(plugins + "Broken.dll", "not a library");
        // Must be in force before the base suite creates the side bar, because creating the
        // Plug-ins page loads the plug-ins folder. It ends with this function; each test makes its
        // own override in SetUp.
        const ProgramFolderOverride folder(program->Folder());
        SettingsPageSuite::SetUpTestSuite();
    }

    static void TearDownTestSuite()
    {
        // The order matters: the pages go first, then the registry lets go of the libraries, and
        // the folder copy last, since Windows does not delete the file of a DLL that is still
        // loaded.
        SettingsPageSuite::TearDownTestSuite();
        pluginRegistry.Unload();
        delete program;
        program = nullptr;
    }

    void SetUp() override
    {
        SettingsPageSuite::SetUp();
        folder = std::make_unique<ProgramFolderOverride>(program->Folder());
        // A failed assertion here skips the test body, but TearDown still runs, so whatever it
        // touches must already be valid.
        ASSERT_TRUE(installed);
        settings->SideBar().SelectPage(SettingsPageId::Plugins, true);
        // Find gives an index into the registry; it has to be checked before GetRecord uses it to
        // reach the loaded module.
        const int tint = pluginRegistry.Find("Tint.dll");
        ASSERT_GE(tint, 0);
        module = pluginRegistry.GetRecord(tint)->module;
        setResult = TestPluginEntry<TestPluginSetInt>(module, "TestPlugin_SetResult");
        watch = TestPluginEntry<TestPluginWatch>(module, "TestPlugin_Watch");
        ASSERT_NE(setResult, nullptr);
        ASSERT_NE(watch, nullptr);
        // The library stays loaded between tests and keeps its last result, so the accepting value
        // 1 is set again here; otherwise the 0 of the cancelling test would carry over.
        setResult(1);
    }

    void TearDown() override
    {
        SettingsPageSuite::TearDown();
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty container.
        EXPECT_TRUE(shown.empty()) << shown.front();
        folder.reset();
    }

    static PluginsPage& Page() { return PageOf<PluginsPage>(SettingsPageId::Plugins); }
    // Gives the first row whose text equals the name exactly, or -1 when there is none. In the
    // full list "Pixelate" is row 0 and "Tint" row 1.
    static int RowOf(const char* name)
    {
        const std::vector<std::string> rows = Rows(Page());
        for (size_t row = 0; row < rows.size(); ++row)
            if (rows[row] == name)
                return static_cast<int>(row);
        return -1;
    }
    // Looks the row up by its text at each call, then sends button down and up to the list's
    // client window. For "Tint" in row 1 the click lands one and a half row heights down.
    static void Pick(const char* name) { PageInput::ClickRow(Page().GetList(), RowOf(name)); }
    static bool ListEnabled() { return IsWindowEnabled(Page().GetList().hwnd) != 0; }
    static bool ResetEnabled() { return IsWindowEnabled(Page().GetResetButton().hwnd) != 0; }
    // A running total for as long as the library is loaded, so tests compare it with a count taken
    // beforehand and not with a fixed number.
    int32_t DialogCalls() const { return ReadTestPluginLog(module).dialogCalls; }

    // A picture of the page's PNG file, selected and announced.
    static ImageObject* AddPicture()
    {
        auto* image = static_cast<ImageObject*>(view->objects.CreateImage());
        // EXPECT with a plain return is used because the ASSERT macros only compile in functions
        // that return void.
        EXPECT_NE(image, nullptr);
        if (!image)
            return nullptr;
        const std::wstring path = Widen(program->PathOf("picture.png"));
        // The picture is written into the folder copy by the first test that needs it and reused
        // by the later ones.
        if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
            // The colour varies from pixel to pixel so that an effect such as Pixelate shows. The
            // factors keep each channel within a byte: at x 22 and y 16 they give 242, 240 and
            // 254.
            Gdiplus::Bitmap picture(23, 17, PixelFormat32bppARGB);
            for (int y = 0; y < 17; ++y)
                for (int x = 0; x < 23; ++x)
                    picture.SetPixel(x, y, Gdiplus::Color(255, static_cast<BYTE>(x * 11), static_cast<BYTE>(y * 15),
                                                          static_cast<BYTE>(x * 5 + y * 9)));
            EXPECT_TRUE(SavePng(picture, path.c_str()));
        }
        EXPECT_TRUE(image->LoadImage(path.c_str()));
        // The middle of the 400 x 300 page, which is the pixel PixelAtPicture reads.
        image->Record().centerX = 200.0f;
        image->Record().centerY = 150.0f;
        image->Record().selected = 1;
        view->DocumentChanged();
        Announce();
        // Emptied after the announcement, so the log holds only the requests a test causes itself.
        view->sends.clear();
        return image;
    }

    // The page as the canvas renders it, pixel by pixel.
    static std::vector<uint32_t> PagePixels()
    {
        // Each failure below returns an empty vector, which PixelAtPicture recognises by its size.
        const std::unique_ptr<Gdiplus::Bitmap> bitmap = view->RenderDocument(false, 100.0f);
        std::vector<uint32_t> pixels;
        if (!bitmap)
            return pixels;
        const Gdiplus::Rect whole(0, 0, static_cast<INT>(bitmap->GetWidth()), static_cast<INT>(bitmap->GetHeight()));
        Gdiplus::BitmapData data;
        if (bitmap->LockBits(&whole, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &data) != Gdiplus::Ok)
            return pixels;
        for (UINT y = 0; y < data.Height; ++y) {
            // Rows lie Stride bytes apart, so the row's start is reckoned in bytes before the
            // cast. The result is packed without padding: pixel (x, y) is at y * width + x.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(data.Scan0) + y * data.Stride);
            pixels.insert(pixels.end(), row, row + data.Width);
        }
        bitmap->UnlockBits(&data);
        return pixels;
    }

    static uint32_t PixelAtPicture()
    {
        const std::vector<uint32_t> pixels = PagePixels();
        // Index 150 * 400 + 200 = 60200 of 120000 pixels. The alpha byte is masked off, so the
        // failure value 0xFFFFFFFF cannot equal a real colour.
        return pixels.size() == 400u * 300u ? pixels[150u * 400u + 200u] & 0x00FFFFFFu : 0xFFFFFFFFu;
    }

    static inline ProgramFolderCopy* program = nullptr;
    static inline bool installed = false;
    // Holds the program folder on the copy for one test; TearDown releases it after the base
    // suite's own teardown.
    std::unique_ptr<ProgramFolderOverride> folder;
    // Borrowed from the registry's record, not owned here; valid until the registry unloads.
    HMODULE module = nullptr;
    TestPluginSetInt setResult = nullptr;
    TestPluginWatch watch = nullptr;
};

TEST_F(PluginsPageTest, ListsTheLoadablePluginsOfTheFolderByTheirNames)
{
    // Half.dll, Tint32.dll and Broken.dll must be missing. The rows show no extension, while the
    // registry's display name asked for with false keeps it.
    EXPECT_EQ(Rows(Page()), (std::vector<std::string>{"Pixelate", "Tint"}));
    ASSERT_EQ(pluginRegistry.GetCount(), 2);
    EXPECT_STREQ(pluginRegistry.GetDisplayName(0, false), "Pixelate.dll");
    EXPECT_STREQ(pluginRegistry.GetDisplayName(1, false), "Tint.dll");
}

TEST_F(PluginsPageTest, PickingAPluginRunsItsDialogAndAddsItsEffectAsOneUndoStep)
{
    ASSERT_NE(AddPicture(), nullptr);
    // Colour, bytes and dialog count are taken before the click, as the baselines for the effect
    // and for both undo steps.
    const uint32_t plain = PixelAtPicture();
    const std::vector<uint8_t> before = DocumentBytes(true);
    const int32_t calls = DialogCalls();

    Pick("Tint");

    // One request with the snapshot flag at 0: unlike a discrete property change, the page sends
    // no separate snapshot request, yet one undo step results.
    EXPECT_EQ(view->sends, (std::vector<ChannelSend>{PropertyRequest(PropertyCode::PluginEffect, 0)}));
    EXPECT_EQ(DialogCalls(), calls + 1);
    const EffectRecord* added = view->objects.GetAt(0)->Effects().FindNamed("Tint.dll");
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(added->GetPluginFileName(), "Tint.dll") << "the file name with its extension";
    EXPECT_EQ(view->undo.GetCount(), 1);
    EXPECT_EQ(PixelAtPicture(), TestPluginDefaultColor);
    EXPECT_EQ(Page().GetList().GetSelection(), -1) << "the row is not kept";
    EXPECT_TRUE(ResetEnabled());

    // The same row again edits the stored block: one more dialog and step.
    const std::vector<uint8_t> once = DocumentBytes(true);
    Pick("Tint");
    EXPECT_EQ(DialogCalls(), calls + 2);
    EXPECT_EQ(view->undo.GetCount(), 2);
    // The record is looked up again, so the check does not depend on the earlier pointer surviving
    // the second edit.
    const EffectRecord* record = view->objects.GetAt(0)->Effects().FindNamed("Tint.dll");
    ASSERT_NE(record, nullptr);
    // The count reaches 2 because the second dialog starts from the block that the first one left
    // in the record.
    EXPECT_EQ(reinterpret_cast<const TestPluginBlock*>(record->GetPluginParams())->edits, 2);

    // The steps come off one at a time: first back to the block of the first dialog, then to the
    // picture without any effect.
    view->ExecuteCommand(CommandId::Undo);
    EXPECT_EQ(DocumentBytes(true), once);
    view->ExecuteCommand(CommandId::Undo);
    EXPECT_EQ(DocumentBytes(true), before);
    EXPECT_EQ(PixelAtPicture(), plain);
}

TEST_F(PluginsPageTest, ACancelledDialogOrARowWithoutAPluginChangesNothing)
{
    ASSERT_NE(AddPicture(), nullptr);
    const std::vector<uint8_t> before = DocumentBytes(true);
    // The plug-in's dialog now reports a cancel, though it is still opened and the canvas is still
    // asked.
    setResult(0);

    Pick("Tint");
    // The list has rows 0 and 1, so -1 and 2 are the nearest values outside it. They are sent as
    // notifications because no click on a row could produce them.
    for (const LPARAM row : {LPARAM{-1}, LPARAM{2}})
        Notify(Page(), PluginsPage::ListId, 0, row);

    EXPECT_EQ(view->sends, (std::vector<ChannelSend>{PropertyRequest(PropertyCode::PluginEffect, 0)}))
        << "only the plug-in's row asks the canvas";
    EXPECT_EQ(DocumentBytes(true), before);
    EXPECT_EQ(view->undo.GetCount(), 0);
    EXPECT_FALSE(ResetEnabled());
}

TEST_F(PluginsPageTest, ResetTakesEveryPluginEffectOffAndKeepsTheOthers)
{
    ImageObject* picture = AddPicture();
    ASSERT_NE(picture, nullptr);
    // Put on the object directly, past the canvas's commands, so it adds no undo step of its own.
    ASSERT_NE(picture->Effects().CreateEffect(EffectId::Invert), nullptr);
    Pick("Tint");
    ASSERT_TRUE(ResetEnabled());
    const std::vector<uint8_t> withTint = DocumentBytes(true);

    Notify(Page(), PluginsPage::ResetId, 0, 0);

    const GraphicObject& reset = *view->objects.GetAt(0);
    EXPECT_EQ(reset.Effects().FindNamed("Tint.dll"), nullptr);
    ASSERT_EQ(reset.Effects().GetCount(), 1);
    EXPECT_EQ(reset.Effects().GetAt(0)->GetId(), EffectId::Invert);
    EXPECT_FALSE(ResetEnabled()) << "nothing left to remove";
    // One step for adding Tint and one for Reset. A single undo therefore brings the Tint effect
    // back beside Invert.
    EXPECT_EQ(view->undo.GetCount(), 2);

    view->ExecuteCommand(CommandId::Undo);
    EXPECT_EQ(DocumentBytes(true), withTint);
}

TEST_F(PluginsPageTest, TheListAndResetFollowTheSelectionKind)
{
    using K = SelectionKind;
    // The ten known kinds, then 10 and -1 just outside them, which must leave the controls as they
    // are. Their place at the end matters to the second loop: they follow MultiSelection and so
    // inherit a disabled list.
    const struct
    {
        K kind;
        PluginsPage::Access access;
    } table[] = {
        {K::Image, PluginsPage::Access::Enabled},         {K::SimpleText, PluginsPage::Access::Enabled},
        {K::ProjectiveText, PluginsPage::Access::Enabled}, {K::CircularText, PluginsPage::Access::Enabled},
        {K::ConcaveText, PluginsPage::Access::Enabled},    {K::WaveText, PluginsPage::Access::Enabled},
        {K::Shape, PluginsPage::Access::Enabled},          {K::Group, PluginsPage::Access::Disabled},
        {K::Canvas, PluginsPage::Access::Disabled},        {K::MultiSelection, PluginsPage::Access::Disabled},
        {static_cast<K>(10), PluginsPage::Access::Unchanged}, {static_cast<K>(-1), PluginsPage::Access::Unchanged},
    };
    for (const auto& row : table)
        EXPECT_EQ(PluginsPage::AccessFor(row.kind), row.access) << static_cast<int>(row.kind);

    // One selected object that carries a plug-in effect, whatever the kind
    // says: Reset is enabled exactly where the list is.
    ImageObject* picture = AddPicture();
    ASSERT_NE(picture, nullptr);
    // The size covers the record up to its parameters plus 8 bytes of parameters. The effect is
    // made by hand, so no dialog runs and nothing is sent.
    EffectRecord* effect = picture->Effects().Create(EffectId::Plugin, EffectRecord::PluginParamsOffset + 8);
    ASSERT_NE(effect, nullptr);
    effect->SetPluginFileName("Tint.dll");
    for (const auto& row : table) {
        // Read before the refresh, since for an Unchanged kind the expected state is whatever the
        // previous row of the table left.
        const bool enabledBefore = ListEnabled();
        // Only the kept kind is changed, without an announcement; the selected picture and its
        // effect stay the same in each round.
        selectionKind = row.kind;
        Page().RefreshPage();
        const bool enabled = row.access == PluginsPage::Access::Unchanged ? enabledBefore
                                                                          : row.access == PluginsPage::Access::Enabled;
        EXPECT_EQ(ListEnabled(), enabled) << static_cast<int>(row.kind);
        EXPECT_EQ(ResetEnabled(), enabled) << static_cast<int>(row.kind);
    }
    // Without one to remove, Reset stays disabled.
    picture->Effects().Remove(effect);
    // Back to a kind that enables the list, so a disabled Reset can only come from the missing
    // effect.
    selectionKind = K::Image;
    Page().RefreshPage();
    EXPECT_TRUE(ListEnabled());
    EXPECT_FALSE(ResetEnabled());
    EXPECT_TRUE(view->sends.empty()) << "a refresh sends nothing";
}

TEST_F(PluginsPageTest, InFullScreenModeTheSideBarIsDisabledWhileTheDialogRuns)
{
    ASSERT_NE(AddPicture(), nullptr);
    // The plug-in notes whether this window is enabled while its dialog runs; after Pick returns,
    // that moment could no longer be observed.
    watch(settings->hwnd);
    pluginRegistry.SetSideBarSource(FullScreenPluginSideBar);
    for (const int fullScreen : {0, 1}) {
        fullScreenActive = fullScreen;
        Pick("Tint");
        // Expected 1 in the first round, windowed, and 0 in the second, in full screen. The next
        // line checks that the side bar is enabled again once the dialog has closed.
        EXPECT_EQ(ReadTestPluginLog(module).watchedEnabled, fullScreen ? 0 : 1) << fullScreen;
        EXPECT_TRUE(IsWindowEnabled(settings->hwnd)) << fullScreen;
    }
    // The mode, the side bar source and the watched window outlive the test, so they are put back
    // for the others.
    fullScreenActive = 0;
    pluginRegistry.SetSideBarSource(nullptr);
    watch(nullptr);
}

TEST_F(PluginsPageTest, PixelateChosenOnThePageIsSavedReopenedAndRendered)
{
    ASSERT_NE(AddPicture(), nullptr);
    const std::vector<uint32_t> plain = PagePixels();
    // Must exist before the click: the modal dialog holds Pick until it is closed, so OK has to be
    // pressed from within it.
    ModalDialogScript user("Pixelate", [](HWND dialog) { ClickDialogButton(dialog, IDOK); });

    Pick("Pixelate");

    ASSERT_TRUE(user.Ran());
    ASSERT_NE(view->objects.GetAt(0)->Effects().FindNamed("Pixelate.dll"), nullptr);
    const std::vector<uint32_t> pixelated = PagePixels();
    EXPECT_NE(pixelated, plain);

    const std::wstring path = Widen(program->PathOf("pixelated.vtl"));
    ASSERT_TRUE(view->SaveDocument(path.c_str(), true));
    // Emptying the page first makes sure that what is found and rendered below comes from the
    // file.
    view->objects.DeleteAll();
    ASSERT_TRUE(view->LoadDocument(path.c_str())) << view->GetFileError();
    ASSERT_EQ(view->objects.GetCount(), 1);
    EXPECT_NE(view->objects.GetAt(0)->Effects().FindNamed("Pixelate.dll"), nullptr);
    // Comparing the whole page, and not just the effect's name, shows that the plug-in's
    // parameters came through the file as well.
    EXPECT_EQ(PagePixels(), pixelated);
}

// A page made alone loads the folder anew.
TEST(PluginsPageFolderTest, AMissingOrEmptyPluginsFolderGivesAnEmptyList)
{
    // The first round has no UI folder at all, the second an empty UI\Plugins. CreateDirectoryA
    // makes one level at a time, hence the two calls.
    for (const bool withFolder : {false, true}) {
        TempFolder program;
        ASSERT_TRUE(program.IsReady());
        if (withFolder) {
            ASSERT_TRUE(CreateDirectoryA(program.PathOf("UI").c_str(), nullptr));
            ASSERT_TRUE(CreateDirectoryA(program.PathOf("UI\\Plugins").c_str(), nullptr));
        }
        const ProgramFolderOverride folder(program.Path() + "\\");
        SideBarHost host;
        ASSERT_TRUE(host.Create(nullptr, "", -1));
        PluginsPage page(&host);
        ASSERT_TRUE(page.Create(&host, nullptr, -1)) << withFolder;
        EXPECT_EQ(page.GetList().GetItemCount(), 0) << withFolder;
        // The registry is shared by the whole program, so a count of 0 also shows that this page's
        // load left no entries from an earlier one.
        EXPECT_EQ(pluginRegistry.GetCount(), 0) << withFolder;
        // The page goes before the host that is its parent, and pending messages are drained while
        // both objects still exist.
        page.Destroy();
        host.Destroy();
        PumpPendingMessages();
    }
}

} // namespace
