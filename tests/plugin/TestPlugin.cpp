// An effect plug-in for the host's tests: its dialog shows nothing and answers
// the scripted result; its render paints every pixel in the block's colour.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdlib>
#include <cstring>

#include "PluginInterface.h"
#include "TestPluginLog.h"

namespace {

// These values last as long as the library stays loaded, so a test that changes one affects later
// calls in the same load.
int32_t scriptedResult = 1;
int32_t defaultBlockSize = sizeof(TestPluginBlock);
// Owned here and merely lent to the host: it is freed when the next default block is made or when
// the library is unloaded.
void* defaultBlock = nullptr;
HWND watched = nullptr;
TestPluginLog seen = {};

void* MakeDefaultBlock()
{
    // Ends the life of the block lent before, so a host that kept the pointer instead of a copy
    // would now read freed memory.
    std::free(defaultBlock);
    // calloc starts the edits counter at 0; on failure null is returned and the dialog leaves the
    // host's pointer unset.
    defaultBlock = std::calloc(1, sizeof(TestPluginBlock));
    if (defaultBlock)
        static_cast<TestPluginBlock*>(defaultBlock)->color = TestPluginDefaultColor;
    return defaultBlock;
}

} // namespace

extern "C" {

int __cdecl VT_Dialog(HWND owner, Gdiplus::Bitmap* image, void** block, int32_t* size)
{
    ++seen.dialogCalls;
    seen.lastOwner = owner;
    // Noted before the default block replaces them, so the log shows what the host passed. Both
    // pointers must be valid.
    seen.lastBlockIn = *block;
    seen.lastSizeIn = *size;
    seen.lastImageWidth = image ? image->GetWidth() : 0;
    // Recorded during the call, because a host may enable its window again before the test can
    // look; 0 also when no window is watched.
    seen.watchedEnabled = watched && IsWindowEnabled(watched);
    if (!*block) {
        if (!MakeDefaultBlock())
            return 0;
        *block = defaultBlock;
        *size = defaultBlockSize;
    }
    // Raised whatever the scripted result is, so a test can see whether the host drops the edits
    // of a cancelled dialog.
    ++static_cast<TestPluginBlock*>(*block)->edits;
    return scriptedResult;
}

int __cdecl VT_Render(HWND, Gdiplus::Bitmap* image, void* block)
{
    ++seen.renderCalls;
    if (!block)
        return 0;
    // Clears the top byte so that it cannot disturb the alpha kept below: pixel 0x80123456 with
    // the default colour becomes 0x8000C000.
    const uint32_t color = static_cast<const TestPluginBlock*>(block)->color & 0x00FFFFFFu;
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(image->GetWidth()), static_cast<INT>(image->GetHeight()));
    Gdiplus::BitmapData data;
    // Reading is asked for as well as writing, since each pixel's old alpha goes into the new
    // value.
    if (image->LockBits(&whole, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                        PixelFormat32bppARGB, &data) != Gdiplus::Ok)
        return 1;
    for (UINT y = 0; y < data.Height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data.Scan0) + y * data.Stride);
        for (UINT x = 0; x < data.Width; ++x)
            row[x] = (row[x] & 0xFF000000u) | color;
    }
    image->UnlockBits(&data);
    return 1;
}

void __cdecl TestPlugin_SetResult(int32_t result)
{
    scriptedResult = result;
}

void __cdecl TestPlugin_SetDefaultBlockSize(int32_t size)
{
    // Changes just the size reported to the host; the allocation keeps the size of
    // TestPluginBlock.
    defaultBlockSize = size;
}

void __cdecl TestPlugin_Watch(HWND window)
{
    watched = window;
}

void __cdecl TestPlugin_GetLog(TestPluginLog* out)
{
    *out = seen;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_DETACH) {
        // After unloading, a lent block is gone along with the code, so the host must have its
        // copy by then.
        std::free(defaultBlock);
        defaultBlock = nullptr;
    }
    return TRUE;
}

} // extern "C"
