#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

// What the browser host tells its window: WM_COMMAND sent with wParam = the
// code. Progress and navigation events carry a BrowserEventRecord in lParam;
// the direction states carry 1 (enabled) or 0.
namespace BrowserEvent {
constexpr int ProgressChange = 108;
constexpr int BeforeNavigate = 250;
constexpr int DocumentComplete = 259;
constexpr int ForwardState = 843;
constexpr int BackState = 844;
} // namespace BrowserEvent

// What the browser window posts to its parent: WM_COMMAND with wParam = its
// control id and lParam = MAKELPARAM(code, value).
namespace BrowserNotify {
// Value 1 enabled, 0 disabled; posted only when the state changed.
constexpr int ForwardState = 843;
constexpr int BackState = 844;
// Value 1 when a navigation begins, 0 when a document is complete.
constexpr int Navigation = 845;
} // namespace BrowserNotify

// One event of the browser, and the status bar's copy of the last one.
struct BrowserEventRecord
{
    int32_t code;
    // The event's address as 8-bit text, cut to fit and always terminated.
    char url[5000];
    int32_t progress;
    int32_t progressMax;
    // 1 from the start of a navigation until progress or completion is
    // reported; kept in the status bar's copy only.
    int32_t navigating;
    char reserved[8];
};

static_assert(offsetof(BrowserEventRecord, url) == 4);
static_assert(offsetof(BrowserEventRecord, progress) == 5004);
static_assert(offsetof(BrowserEventRecord, navigating) == 5012);
static_assert(sizeof(BrowserEventRecord) == 5024);
