/*
 * Runs a plug-in effect on a selected red picture through ApplyProperty, then checks the stored
 * effect, the undo steps, the document bytes and the painted colour. The plug-in is installed and
 * loaded once for the suite, while page, picture and hooks are set for each test. A test chooses
 * the dialog's answer through RunPlugin and reads what the plug-in saw from its log. That log and
 * the plug-in's settings live in the loaded DLL, so they outlast a single test.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CanvasSuite.h"
#include "CanvasView.h"
#include "DataFolders.h"
#include "DocumentFile.h"
#include "ImageObject.h"
#include "PixelCanvas.h"
#include "PluginRegistry.h"
#include "ProgramFolderCopy.h"
#include "ProgramFolderOverride.h"
#include "TestPluginFolder.h"

namespace {

constexpr COLORREF pictureRed = RGB(255, 0, 0);
constexpr COLORREF pluginGreen = RGB(0, 0xC0, 0);

// The canvas suite's window, 300 x 200, and one loaded test plug-in,
// "Tint.dll", for the suite.
class CanvasPluginEffectTest : public CanvasSuite<> {
protected:
    // The plug-in must be in the copied folder before the registry loads it, and the program
    // folder must be overridden by then. Results are kept in installed and pictureSaved, which
    // SetUp asserts before a test uses them.
    static void SetUpTestSuite()
    {
        program = new ProgramFolderCopy;
        const ProgramFolderOverride folder(program->Folder());
        const std::string plugins = EmptyPluginsFolder(*program);
        // A failed step skips those after it; success means exactly one plug-in was loaded, so
        // record 0 is the test plug-in.
        installed = InstallTestPlugin(plugins, "TestPlugin.dll", "Tint.dll") && pluginRegistry.Load() == 1 &&
                    pluginRegistry.GetCount() == 1;
        CanvasSuite::SetUpTestSuite();
        view->Move(0, 0, 300, 200, 0);
        picturePath = program->PathOf("red.png");
        Gdiplus::Bitmap picture(20, 10, PixelFormat32bppARGB);
        // The temporary Graphics ends with this statement, so its drawing is finished before the
        // bitmap is saved.
        Gdiplus::Graphics(&picture).Clear(Gdiplus::Color(0xFFFF0000u));
        pictureSaved = SavePng(picture, std::wstring(picturePath.begin(), picturePath.end()).c_str());
    }
    // The DLL was loaded from the folder copy, so it is unloaded before the copy is deleted.
    static void TearDownTestSuite()
    {
        CanvasSuite::TearDownTestSuite();
        pluginRegistry.Unload();
        delete program;
    }

    void SetUp() override
    {
        CanvasSuite::SetUp();
        // Each test's hooks end with it: the program folder is set again.
        folder.reset(new ProgramFolderOverride(program->Folder()));
        ASSERT_TRUE(installed);
        ASSERT_TRUE(pictureSaved);
        module = pluginRegistry.GetRecord(0)->module;
        setResult = TestPluginEntry<TestPluginSetInt>(module, "TestPlugin_SetResult");
        setDefaultSize = TestPluginEntry<TestPluginSetInt>(module, "TestPlugin_SetDefaultBlockSize");
        ASSERT_NE(setResult, nullptr);
        ASSERT_NE(setDefaultSize, nullptr);
        // Restores the full block size, since an earlier test may have left a shorter or negative
        // one in the DLL.
        setDefaultSize(sizeof(TestPluginBlock));

        PageRecord& page = view->page.Record();
        page.width = 100;
        page.height = 80;
        page.backgroundColor = 0xFFFFFFFFu;
        view->page.Reset();
        view->scrollX = -10;
        view->scrollY = -10;
        auto* image = static_cast<ImageObject*>(view->objects.CreateImage());
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->LoadImage(std::wstring(picturePath.begin(), picturePath.end()).c_str()));
        image->Record().centerX = 50.0f;
        image->Record().centerY = 40.0f;
        image->Record().selected = 1;
        view->DocumentChanged();
        // Spelled unlike the installed "Tint.dll", so the lookup has to ignore case.
        pluginName = "TINT.dll";
    }
    void TearDown() override
    {
        CanvasSuite::TearDown();
        // The message is built only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(shown.empty()) << shown.front();
        folder.reset();
    }

    GraphicObject& Object() const { return *view->objects.GetAt(0); }
    // As the Plug-ins page does: the name into the shared record, then the code.
    int32_t RunPlugin(int result)
    {
        // Clearing the whole field and copying at most its size less one leaves a terminator even
        // for a long name.
        std::memset(selectionProperties.pluginFileName, 0, sizeof selectionProperties.pluginFileName);
        std::strncpy(selectionProperties.pluginFileName, pluginName, sizeof selectionProperties.pluginFileName - 1);
        // Must be set before ApplyProperty, because the dialog runs inside that call.
        setResult(result);
        return view->ApplyProperty(PropertyCode::PluginEffect);
    }
    static void Undo()
    {
        // A failure here leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(view->undo.Undo(view->objects, view->multiAngle));
        view->DocumentChanged();
    }
    // What the window shows at the object's centre.
    static COLORREF ShownAtObject()
    {
        // The odd background matches neither the picture, the plug-in's green nor the white page,
        // so an unpainted pixel cannot pass for one of them.
        PixelCanvas canvas(300, 200, RGB(1, 2, 3));
        view->PaintClient(canvas.Get());
        const Vector2 screen = view->DocumentToScreen(Vector2(50.0f, 40.0f));
        return canvas.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // Gives null when the object has no effect of that name. The pointer reaches into the effect's
    // record, so tests fetch it again after each run instead of keeping it.
    const TestPluginBlock* StoredBlock() const
    {
        const EffectRecord* record = Object().Effects().FindNamed("tint.dll");
        return record ? reinterpret_cast<const TestPluginBlock*>(record->GetPluginParams()) : nullptr;
    }

    static inline ProgramFolderCopy* program = nullptr;
    static inline std::string picturePath;
    static inline bool installed = false;
    static inline bool pictureSaved = false;
    std::unique_ptr<ProgramFolderOverride> folder;
    const char* pluginName = nullptr;
    HMODULE module = nullptr;
    TestPluginSetInt setResult = nullptr;
    TestPluginSetInt setDefaultSize = nullptr;
};

TEST_F(CanvasPluginEffectTest, OkAddsTheEffectAsOneUndoStepShownAtTheNextRender)
{
    EXPECT_EQ(ShownAtObject(), pictureRed);
    const std::vector<uint8_t> before = DocumentBytes(true);

    EXPECT_EQ(RunPlugin(1), 1);

    ASSERT_EQ(Object().Effects().GetCount(), 1);
    const EffectRecord* record = Object().Effects().GetAt(0);
    EXPECT_EQ(record->GetId(), EffectId::Plugin);
    EXPECT_EQ(record->size, EffectRecord::PluginParamsOffset + static_cast<int32_t>(sizeof(TestPluginBlock)));
    EXPECT_STREQ(record->GetPluginFileName(), "TINT.dll");
    // Every byte of the name field past the name is zero.
    const char* field = record->GetPluginFileName();
    // "TINT.dll" takes 8 characters and a terminator, so the padding starts at 9.
    EXPECT_EQ(std::vector<char>(field + 9, field + EffectRecord::PluginNameLength),
              std::vector<char>(EffectRecord::PluginNameLength - 9, '\0'));
    ASSERT_NE(StoredBlock(), nullptr);
    EXPECT_EQ(StoredBlock()->color, TestPluginDefaultColor);
    EXPECT_EQ(StoredBlock()->edits, 1);
    // The plug-in lent its own block; the record holds a copy.
    EXPECT_NE(ReadTestPluginLog(module).lastBlockIn, StoredBlock());
    EXPECT_EQ(view->undo.GetCount(), 1);
    EXPECT_EQ(ShownAtObject(), pluginGreen);

    Undo();
    EXPECT_EQ(DocumentBytes(true), before);
    EXPECT_EQ(ShownAtObject(), pictureRed);
}

TEST_F(CanvasPluginEffectTest, OkAgainEditsTheStoredBlockInPlace)
{
    ASSERT_EQ(RunPlugin(1), 1);
    const std::vector<uint8_t> once = DocumentBytes(true);

    ASSERT_EQ(RunPlugin(1), 1);

    const TestPluginLog log = ReadTestPluginLog(module);
    // A block already stored is handed to the dialog with its size, which is why edits goes from 1
    // to 2 instead of starting over.
    EXPECT_NE(log.lastBlockIn, nullptr);
    EXPECT_EQ(log.lastSizeIn, static_cast<int32_t>(sizeof(TestPluginBlock)));
    EXPECT_EQ(Object().Effects().GetCount(), 1);
    ASSERT_NE(StoredBlock(), nullptr);
    EXPECT_EQ(StoredBlock()->edits, 2);
    EXPECT_EQ(view->undo.GetCount(), 2);
    EXPECT_EQ(ShownAtObject(), pluginGreen);

    Undo();
    EXPECT_EQ(DocumentBytes(true), once);
}

TEST_F(CanvasPluginEffectTest, RemoveTakesTheEffectOutAsOneUndoStep)
{
    // Placed before the plug-in effect, so removal has to pick the right record of two. It is
    // added directly and makes no undo step; the count of 2 below is the add and the remove.
    ASSERT_NE(Object().Effects().CreateEffect(EffectId::Invert), nullptr);
    ASSERT_EQ(RunPlugin(1), 1);
    ASSERT_EQ(Object().Effects().GetCount(), 2);
    const std::vector<uint8_t> withEffect = DocumentBytes(true);

    // 5 is the answer that removes the effect.
    EXPECT_EQ(RunPlugin(5), 1);

    ASSERT_EQ(Object().Effects().GetCount(), 1);
    EXPECT_EQ(Object().Effects().GetAt(0)->GetId(), EffectId::Invert);
    EXPECT_EQ(view->undo.GetCount(), 2);
    // The invert alone: about cyan.
    const COLORREF shown = ShownAtObject();
    // Inverted red is (0, 255, 255); green and blue may fall up to 5 short.
    EXPECT_EQ(GetRValue(shown), 0);
    EXPECT_GE(GetGValue(shown), 250);
    EXPECT_GE(GetBValue(shown), 250);

    Undo();
    EXPECT_EQ(DocumentBytes(true), withEffect);
}

TEST_F(CanvasPluginEffectTest, AnswersOtherThanOkOrRemoveLeaveTheObjectAsItWas)
{
    // The first pass has no stored effect, the second has one. Both run on the same object, so
    // steps is 0 and then 1.
    for (const bool stored : {false, true}) {
        if (stored) {
            ASSERT_EQ(RunPlugin(1), 1);
        }
        const int32_t steps = view->undo.GetCount();
        for (const int result : {0, -1, 2}) {
            const std::vector<uint8_t> before = DocumentBytes(true);
            // Taken as a baseline because the counter carries on from earlier runs.
            const int32_t calls = ReadTestPluginLog(module).dialogCalls;

            EXPECT_EQ(RunPlugin(result), 1);

            // The dialog ran and edited the block it was given, which the
            // answer throws away.
            EXPECT_EQ(ReadTestPluginLog(module).dialogCalls, calls + 1);
            EXPECT_EQ(DocumentBytes(true), before) << stored << " " << result;
            EXPECT_EQ(view->undo.GetCount(), steps);
            EXPECT_EQ(ShownAtObject(), stored ? pluginGreen : pictureRed) << stored << " " << result;
        }
    }
}

TEST_F(CanvasPluginEffectTest, NoDialogOrNoStorableBlockChangesNothing)
{
    // With nothing selected or an unknown plug-in, no dialog opens. With a default size of 4, 0 or
    // -8 the dialog does run, but its block cannot be stored.
    const struct {
        const char* plugin;
        bool selected;
        int32_t defaultSize;
        int32_t dialogCalls;
    } cases[] = {
        {"Tint.dll", false, sizeof(TestPluginBlock), 0},
        {"Other.dll", true, sizeof(TestPluginBlock), 0},
        {"Tint.dll", true, 4, 1},
        {"Tint.dll", true, 0, 1},
        {"Tint.dll", true, -8, 1},
    };
    for (const auto& c : cases) {
        pluginName = c.plugin;
        Object().Record().selected = c.selected;
        setDefaultSize(c.defaultSize);
        const std::vector<uint8_t> before = DocumentBytes(true);
        const int32_t calls = ReadTestPluginLog(module).dialogCalls;

        // The return value is 1 even when nothing changes, so the checks below rely on the log and
        // the document.
        EXPECT_EQ(RunPlugin(1), 1);

        EXPECT_EQ(ReadTestPluginLog(module).dialogCalls, calls + c.dialogCalls) << c.plugin << c.defaultSize;
        EXPECT_EQ(DocumentBytes(true), before) << c.plugin << c.defaultSize;
        EXPECT_EQ(Object().Effects().GetCount(), 0);
        EXPECT_EQ(view->undo.GetCount(), 0);
    }
}

TEST_F(CanvasPluginEffectTest, AStoredBlockTooShortIsReplacedByTheDefaults)
{
    // Only 4 parameter bytes follow the name, fewer than a TestPluginBlock needs.
    EffectRecord* stub = Object().Effects().Create(EffectId::Plugin, EffectRecord::PluginParamsOffset + 4);
    ASSERT_NE(stub, nullptr);
    stub->SetPluginFileName("Tint.dll");
    std::memset(stub->GetPluginParams(), 0x7F, 4);
    // The effect was added behind the view's back, so the object must be told to render its
    // effects again.
    Object().MarkDirty(DirtyFlag::Effects);
    const int32_t renders = ReadTestPluginLog(module).renderCalls;
    EXPECT_EQ(ShownAtObject(), pictureRed);
    // An unchanged count shows that the plug-in was not asked to render from the short block.
    EXPECT_EQ(ReadTestPluginLog(module).renderCalls, renders);
    const std::vector<uint8_t> before = DocumentBytes(true);

    ASSERT_EQ(RunPlugin(1), 1);

    // The dialog received no block, so the 4 bytes of 0x7F never reached it and it started from
    // its defaults.
    EXPECT_EQ(ReadTestPluginLog(module).lastBlockIn, nullptr);
    ASSERT_EQ(Object().Effects().GetCount(), 1);
    EXPECT_EQ(Object().Effects().GetAt(0)->GetPluginParamsSize(), static_cast<int32_t>(sizeof(TestPluginBlock)));
    EXPECT_EQ(ShownAtObject(), pluginGreen);

    // Undo must bring back the short record itself, not merely take the effect away.
    Undo();
    EXPECT_EQ(DocumentBytes(true), before);
}

} // namespace
