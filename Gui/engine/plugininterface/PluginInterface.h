#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>

// The contract between the editor and an effect plug-in library. A plug-in
// exports two entries by these plain names, undecorated in 32-bit builds too
// (cdecl, listed in a module definition file).
//
// The image crosses as the host's own Gdiplus::Bitmap object. Host and
// plug-ins are built with the same compiler and the same GDI+ headers, whose
// classes are thin inline wrappers over the flat GDI+ calls, so the object's
// layout and its inline members agree on both sides; the plug-in works within
// the host's GDI+ session and never starts or shuts down one of its own.
constexpr char PluginDialogEntryName[] = "VT_Dialog";
constexpr char PluginRenderEntryName[] = "VT_Render";

// The settings dialog. block is the address of the host's block pointer and
// size the address of its size: with *block set, the dialog edits that block
// in place; with *block null, the plug-in makes a default block that stays its
// own (the host copies it) and stores its address and byte size.
using PluginDialogEntry = int(__cdecl*)(HWND owner, Gdiplus::Bitmap* image, void** block, int32_t* size);
// Applies the effect with the parameters of block to image in place.
using PluginRenderEntry = int(__cdecl*)(HWND owner, Gdiplus::Bitmap* image, void* block);

// What the settings dialog answers; the host takes every other value as Cancel.
enum class PluginDialogResult : int32_t {
    NotShown = -1,
    Cancel = 0,
    Ok = 1,
    Remove = 5,
};

// The render entry learns no size: the host hands a plug-in no block shorter
// than this, so a plug-in may always read two int32 fields of it.
constexpr int32_t PluginMinimumBlockSize = 8;
