// The pixelate effect plug-in: its two entries, exported by their plain names
// through Pixelate.def with the C calling convention in both builds.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <new>

#include "PixelateDialog.h"
#include "PixelateMap.h"
#include "PixelateParams.h"
#include "PluginInterface.h"

namespace {

HINSTANCE pluginModule = nullptr;
// The block of default parameters lent to the host by the last dialog that
// was given none; it lives until the next such dialog or until the library
// is unloaded.
std::unique_ptr<PixelateParams> defaultBlock;

} // namespace

extern "C" {

int __cdecl VT_Dialog(HWND owner, Gdiplus::Bitmap* image, void** block, int32_t* size)
{
    if (!block || !size)
        return static_cast<int>(PluginDialogResult::NotShown);
    const bool editsStoredBlock = *block != nullptr;
    if (editsStoredBlock) {
        // The dialog reads and writes the whole block.
        if (*size < static_cast<int32_t>(sizeof(PixelateParams)))
            return static_cast<int>(PluginDialogResult::NotShown);
    } else {
        // Made before the previous one is freed, so that the new block never
        // takes the address of the one the host was lent last time.
        std::unique_ptr<PixelateParams> fresh(new (std::nothrow) PixelateParams(DefaultPixelateParams));
        if (!fresh)
            return static_cast<int>(PluginDialogResult::Cancel);
        defaultBlock = std::move(fresh);
        *block = defaultBlock.get();
        *size = sizeof(PixelateParams);
    }
    return ShowPixelateDialog(pluginModule, owner, image, *static_cast<PixelateParams*>(*block), editsStoredBlock);
}

int __cdecl VT_Render(HWND, Gdiplus::Bitmap* image, void* block)
{
    if (!image || !block)
        return 0;
    const auto* params = static_cast<const PixelateParams*>(block);
    // A cell size below 1 leaves the picture as it is.
    BuildPixelateMap(image, params->cellSize, params->grid != 0);
    return 1;
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        pluginModule = module;
        DisableThreadLibraryCalls(module);
        break;
    case DLL_PROCESS_DETACH:
        defaultBlock.reset();
        break;
    default:
        break;
    }
    return TRUE;
}

} // extern "C"
