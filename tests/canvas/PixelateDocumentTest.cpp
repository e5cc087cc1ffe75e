/*
 * Follows a plug-in effect from its dialog to a saved and reopened document. The fixture prepares
 * a program folder, loads the plug-ins from it and puts one selected picture on a canvas. The test
 * computes the expected pixels with PixelateBitmap, then lets a script operate the plug-in's
 * dialog and compares what the canvas renders. The same comparison is repeated after saving,
 * clearing and loading, so the stored parameters must reproduce the picture.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CanvasView.h"
#include "DataFolders.h"
#include "DisplacementFilters.h"
#include "EffectRecord.h"
#include "ImageObject.h"
#include "MessagePump.h"
#include "ModalDialogScript.h"
#include "PixelateResources.h"
#include "PluginRegistry.h"
#include "ProgramFolderCopy.h"
#include "ProgramFolderOverride.h"
#include "TempFolder.h"

namespace {

// Neither side is a multiple of 6, the cell size chosen later, so the picture cannot be divided
// into whole cells.
constexpr int PictureWidth = 23;
constexpr int PictureHeight = 17;

// Every pixel of a different colour, all opaque.
uint32_t PictureColour(int x, int y)
{
    // The largest products are 22 * 11 = 242 and 16 * 15 = 240, so red and green each stay within
    // their byte and together identify the pixel's position.
    return 0xFF000000u | static_cast<uint32_t>(x * 11) << 16 | static_cast<uint32_t>(y * 15) << 8 |
           static_cast<uint32_t>((x * 5 + y * 9) & 0xFF);
}

std::unique_ptr<Gdiplus::Bitmap> Picture()
{
    auto picture = std::make_unique<Gdiplus::Bitmap>(PictureWidth, PictureHeight, PixelFormat32bppARGB);
    for (int y = 0; y < PictureHeight; ++y)
        for (int x = 0; x < PictureWidth; ++x)
            picture->SetPixel(x, y, Gdiplus::Color(PictureColour(x, y)));
    return picture;
}

// Lists the pixels row by row as ARGB values, so that two bitmaps can be compared as vectors.
std::vector<uint32_t> PixelsOf(Gdiplus::Bitmap* bitmap)
{
    std::vector<uint32_t> pixels;
    for (UINT y = 0; y < bitmap->GetHeight(); ++y) {
        for (UINT x = 0; x < bitmap->GetWidth(); ++x) {
            Gdiplus::Color colour;
            bitmap->GetPixel(static_cast<INT>(x), static_cast<INT>(y), &colour);
            pixels.push_back(colour.GetValue());
        }
    }
    return pixels;
}

// The editor as a user runs it: the laid-out program folder with its
// Pixelate.dll, the plug-ins loaded by the program's host, a canvas holding
// one picture.
class PixelateDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.IsReady());
        // The plug-ins come from the overridden program folder, so the folder must be ready first.
        // Exactly one is expected to load.
        ASSERT_EQ(pluginRegistry.Load(), 1);
        ASSERT_GE(pluginRegistry.Find("Pixelate.dll"), 0);
        ASSERT_TRUE(view.Create(nullptr, "", WS_POPUP));
        view.Move(0, 0, 300, 200, 0);
        const std::wstring picturePath = Widen(program.PathOf("picture.png"));
        const auto picture = Picture();
        ASSERT_TRUE(SavePng(*picture, picturePath.c_str()));

        auto* image = static_cast<ImageObject*>(view.objects.CreateImage());
        ASSERT_NE(image, nullptr);
        ASSERT_TRUE(image->LoadImage(picturePath.c_str()));
        image->Record().centerX = 50.0f;
        image->Record().centerY = 40.0f;
        image->Record().selected = 1;
        view.DocumentChanged();
    }
    // The window goes first and its remaining messages are handled before the plug-ins are
    // unloaded, so none of that work runs after the unload.
    void TearDown() override
    {
        view.Destroy();
        PumpPendingMessages();
        pluginRegistry.Unload();
    }

    // The object as the canvas renders it.
    Gdiplus::Bitmap* Rendered()
    {
        // The result is null when there is no object or it cannot be prepared. Preparing on demand
        // lets the same call show the picture before and after the effect.
        GraphicObject* object = view.objects.GetAt(0);
        return object && object->PrepareIfNeeded() ? object->GetFinalBitmap() : nullptr;
    }

    // The order of these members matters: folder is initialised from program, and destruction runs
    // backwards, so the view goes first and the folder copy last.
    ProgramFolderCopy program;
    ProgramFolderOverride folder{program.Folder()};
    CanvasView view;
};

TEST_F(PixelateDocumentTest, TheEffectChosenInTheDialogIsSavedReopenedAndRendered)
{
    // What the editor's own pixelate effect makes of the object with the
    // cells the user is about to choose.
    ASSERT_NE(Rendered(), nullptr);
    // PixelateBitmap changes its bitmap in place, so it works on a copy and the object's own
    // rendering stays untouched.
    const std::unique_ptr<Gdiplus::Bitmap> expectedBitmap(Rendered()->Clone(
        0, 0, static_cast<INT>(Rendered()->GetWidth()), static_cast<INT>(Rendered()->GetHeight()), PixelFormat32bppARGB));
    ASSERT_NE(expectedBitmap, nullptr);
    const std::vector<uint32_t> original = PixelsOf(expectedBitmap.get());
    ASSERT_TRUE(PixelateBitmap(expectedBitmap.get(), 6, true));
    const std::vector<uint32_t> expected = PixelsOf(expectedBitmap.get());
    // Without a visible change, the comparisons below would pass even if the effect were never
    // applied.
    ASSERT_NE(expected, original);

    std::strcpy(selectionProperties.pluginFileName, "Pixelate.dll");
    // The user moves the cell size from 4 to 6, keeps the grid and presses OK.
    ModalDialogScript user("Pixelate", [](HWND dialog) {
        PressKeyOn(dialog, IDC_CELL_SIZE, VK_RIGHT);
        PressKeyOn(dialog, IDC_CELL_SIZE, VK_RIGHT);
        ClickDialogButton(dialog, IDOK);
    });
    ASSERT_EQ(view.ApplyProperty(PropertyCode::PluginEffect), 1);
    // Proves that the dialog really appeared and the script operated it.
    ASSERT_TRUE(user.Ran());

    ASSERT_NE(Rendered(), nullptr);
    EXPECT_EQ(PixelsOf(Rendered()), expected);

    const std::wstring path = Widen(program.PathOf("pixelated.vtl"));
    ASSERT_TRUE(view.SaveDocument(path.c_str(), true));
    // Emptying the list ensures that the object examined next comes from the file.
    view.objects.DeleteAll();
    ASSERT_TRUE(view.LoadDocument(path.c_str())) << view.GetFileError();

    ASSERT_EQ(view.objects.GetCount(), 1);
    const EffectRecord* record = view.objects.GetAt(0)->Effects().FindNamed("Pixelate.dll");
    ASSERT_NE(record, nullptr);
    // The plug-in's parameters are two 32-bit integers, 8 bytes after the record's fixed part: the
    // cell size, then the grid flag.
    EXPECT_EQ(record->size, EffectRecord::PluginParamsOffset + 8);
    int32_t params[2] = {};
    std::memcpy(params, record->GetPluginParams(), sizeof params);
    EXPECT_EQ(params[0], 6);
    EXPECT_EQ(params[1], 1);
    ASSERT_NE(Rendered(), nullptr);
    // Rendering the reopened object must apply the stored effect again and give the same pixels as
    // before saving.
    EXPECT_EQ(PixelsOf(Rendered()), expected);
}

} // namespace
