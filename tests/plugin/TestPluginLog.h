#pragma once

#include <windows.h>

#include <cstdint>

// What the test plug-in saw at its calls, read back by the tests.
struct TestPluginLog {
    int32_t dialogCalls;
    int32_t renderCalls;
    HWND lastOwner;
    // *block and *size as the host passed them to the last dialog.
    void* lastBlockIn;
    int32_t lastSizeIn;
    uint32_t lastImageWidth;
    // Whether the watched window was enabled while the last dialog ran.
    int32_t watchedEnabled;
};

// The test plug-in's block: the colour its render gives every pixel (0xRRGGBB,
// alpha kept) and a counter that every dialog raises in place, as a live
// dialog changes its block while the user works.
struct TestPluginBlock {
    uint32_t color;
    int32_t edits;
};

constexpr uint32_t TestPluginDefaultColor = 0x00C000u;

// The test-only entries, besides the two effect entries.
using TestPluginSetInt = void(__cdecl*)(int32_t value);
using TestPluginWatch = void(__cdecl*)(HWND window);
using TestPluginGetLog = void(__cdecl*)(TestPluginLog* log);
