/*
 * Carries numbered requests to the canvas and announcements to the settings side bar as WM_COMMAND
 * messages. Both are sent, not posted, so a call returns only when the receiver has answered, and
 * details such as paths and texts travel in the globals defined here. The rest keeps neighbouring
 * state in step: the edit tool bar hears of changed command flags, two view options go to and from
 * the settings store, and text passes between ANSI and UTF-16 through static buffers.
 */
#include "CanvasChannel.h"

#include <cstring>
#include <cwchar>

#include "CanvasView.h"
#include "IniStore.h"
#include "ShellRefresh.h"
#include "SystemUtilities.h"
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

// InsertShape, code 2, gives 2 * 65536 + 6888 = 137960.
WPARAM ChannelWParam(CanvasCommand code)
{
    return (static_cast<WPARAM>(code) << 16) + CanvasChannelId;
}

const char* const OptionsSection = "Settings";
const char* const RulersKey = "CanvasRulers";
const char* const InfoTextKey = "CanvasInfoText";

wchar_t wideText[CanvasTextLength];
char narrowText[CanvasTextLength];

void ReadOption(const IniStore& settings, const char* key, int32_t& option)
{
    int value = 0;
    // A failed read leaves option as it was; a stored number other than 0 becomes 1.
    if (settings.ReadInt(OptionsSection, key, &value))
        option = value != 0 ? 1 : 0;
}

} // namespace

int32_t SendCanvasCommand(CanvasCommand code, LPARAM value)
{
    if (!canvasView || !canvasView->hwnd)
        return 0;
    return static_cast<int32_t>(SendMessageA(canvasView->hwnd, WM_COMMAND, ChannelWParam(code), value));
}

int32_t NotifySettingsBar(CanvasCommand code, LPARAM value)
{
    // Runs before the check, so the Save button is refreshed even with no side bar.
    RefreshSaveButton();
    if (!settingsBar || !settingsBar->hwnd)
        return 0;
    return static_cast<int32_t>(SendMessageA(settingsBar->hwnd, WM_COMMAND, ChannelWParam(code), value));
}

int32_t SyncCommandState()
{
    RefreshInfoText();
    RefreshSaveButton();
    // The edit tool bar repaints only when a flag changed since it last heard.
    static CommandState published = {};
    static bool publishedOnce = false;
    // The first call publishes even when the flags are all zero and so equal the zeroed copy.
    if (publishedOnce && memcmp(&published, &commandState, sizeof(published)) == 0)
        return 0;
    published = commandState;
    publishedOnce = true;
    RefreshEditToolBar();
    return 1;
}

bool IsEditCommandEnabled(CommandId command)
{
    // The flags start with the edit commands, in the order of their numbers.
    const int32_t index = static_cast<int32_t>(command) - static_cast<int32_t>(CommandId::Undo);
    // Undo to Ungroup are 21 commands: Cut gives index 2, while ZoomIn gives 93 and is refused
    // before flags is read.
    const int32_t editCount = static_cast<int32_t>(CommandId::Ungroup) - static_cast<int32_t>(CommandId::Undo) + 1;
    return index >= 0 && index < editCount && commandState.flags[index] != 0;
}

void LoadCanvasViewOptions()
{
    const IniStore settings(IniStoreKind::Settings);
    ReadOption(settings, RulersKey, canvasRulersVisible);
    ReadOption(settings, InfoTextKey, canvasInfoTextVisible);
    SaveCanvasViewOptions();
}

void SaveCanvasViewOptions()
{
    const IniStore settings(IniStoreKind::Settings);
    settings.WriteInt(OptionsSection, RulersKey, canvasRulersVisible);
    settings.WriteInt(OptionsSection, InfoTextKey, canvasInfoTextVisible);
}

const wchar_t* CanvasToWide(const char* text)
{
    wideText[0] = L'\0';
    if (!text)
        return wideText;
    // Every byte makes at most one unit.
    const int count = static_cast<int>(strnlen(text, CanvasTextLength - 1));
    // The count leaves out the terminator, so the line below adds it; an empty or failed
    // conversion gives 0 and the empty text.
    const int written = count > 0 ? MultiByteToWideChar(CP_ACP, 0, text, count, wideText, count) : 0;
    wideText[written > 0 ? written : 0] = L'\0';
    return wideText;
}

const char* CanvasToNarrow(const wchar_t* text)
{
    narrowText[0] = '\0';
    if (!text)
        return narrowText;
    const int count = static_cast<int>(wcsnlen(text, CanvasTextLength - 1));
    ConvertToNarrow(CP_ACP, text, count, narrowText, CanvasTextLength);
    return narrowText;
}
