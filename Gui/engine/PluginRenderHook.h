#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>

// Where a plug-in effect record is rendered while composing an object. The
// plug-in host installs its renderer here; until one is installed a plug-in
// record renders nothing and stays in the object's list unchanged.
struct PluginRenderHook {
    // fileName: the plug-in library's file name; params: the record's stored
    // parameter block of paramsSize bytes, which the plug-in may edit.
    using RenderFn = bool (*)(const char* fileName, Gdiplus::Bitmap* bitmap, uint8_t* params,
                              int32_t paramsSize);

    static RenderFn render;
};
