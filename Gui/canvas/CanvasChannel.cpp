#include "CanvasChannel.h"

#include <cstring>

#include "CanvasView.h"
#include "UIWnd.h"

char libraryItemPath[MAX_PATH] = {};
char libraryItemFolder[MAX_PATH] = {};
char newObjectText[256] = {};
char documentPath[MAX_PATH] = {};
CanvasSettings canvasSettings = {};
UIWnd* settingsBar = nullptr;
int32_t canvasRulersVisible = 1;
int32_t canvasInfoTextVisible = 1;

namespace {

WPARAM ChannelWParam(CanvasCommand code)
{
    return (static_cast<WPARAM>(code) << 16) + CanvasChannelId;
}

// The flags as SyncCommandState last saw them.
CommandState publishedState = {};
bool publishedStateTaken = false;

} // namespace

int32_t SendCanvasCommand(CanvasCommand code, LPARAM value)
{
    if (!canvasView || !canvasView->hwnd)
        return 0;
    return static_cast<int32_t>(SendMessageA(canvasView->hwnd, WM_COMMAND, ChannelWParam(code), value));
}

int32_t NotifySettingsBar(CanvasCommand code, LPARAM value)
{
    if (!settingsBar || !settingsBar->hwnd)
        return 0;
    return static_cast<int32_t>(SendMessageA(settingsBar->hwnd, WM_COMMAND, ChannelWParam(code), value));
}

int32_t SyncCommandState()
{
    if (!publishedStateTaken) {
        publishedState = commandState;
        publishedStateTaken = true;
    }
    // The Save button and the edit tool bar belong to the main frame.
    return 0;
}
