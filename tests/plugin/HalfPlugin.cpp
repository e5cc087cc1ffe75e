// A library with the dialog entry of an effect plug-in but no render entry:
// the host must not keep it.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "PluginInterface.h"

extern "C" int __cdecl VT_Dialog(HWND, Gdiplus::Bitmap*, void**, int32_t*)
{
    return static_cast<int>(PluginDialogResult::Cancel);
}
