/*
 * Maps a command message's two words to an action without touching a window. The low word is
 * compared with the bars' ids first; for a bar, the high word holds the command. Otherwise the low
 * word is the command, and the active page selects the rules.
 */
#include "FrameCommandRoute.h"

#include "MainFrameIds.h"

namespace {

bool InRange(int command, int first, int last)
{
    return command >= first && command <= last;
}

bool IsFileCommand(int command)
{
    // The ids from first to last act as one group, so an id numbered between them joins it.
    return InRange(command, ID_FILE_NEW, ID_FILE_EXIT);
}

bool IsPageOrHelpCommand(int command)
{
    return InRange(command, ID_VIEW_EDIT, ID_HELP_CONTENTS);
}

// The commands that would replace or leave the document shown full screen.
bool IsRefusedInFullScreen(int command)
{
    return IsFileCommand(command) || IsPageOrHelpCommand(command) || command == ID_OPEN_COMMAND_LINE_FILE;
}

FrameRoute RouteOnEditPage(int command, bool fullScreen)
{
    // Both full-screen commands are tested before the refusal, so they get through even if a
    // refused range contains their ids.
    if (command == ID_VIEW_FULL_SCREEN)
        return {FrameAction::ToggleFullScreen, command};
    if (command == ID_LEAVE_FULL_SCREEN)
        return {fullScreen ? FrameAction::PostFullScreenToggle : FrameAction::Ignore, command};
    if (fullScreen && IsRefusedInFullScreen(command))
        return {FrameAction::Beep, command};
    return {FrameAction::Dispatch, command};
}

FrameRoute RouteOnOtherPage(int command)
{
    if (IsFileCommand(command))
        return {FrameAction::SwitchToEditThenDispatch, command};
    if (IsPageOrHelpCommand(command))
        return {FrameAction::Dispatch, command};
    return {FrameAction::PostToActivePage, command};
}

} // namespace

FrameRoute RouteFrameCommand(int lowWord, int highWord, int activePage, bool fullScreen)
{
    switch (lowWord) {
    case MenuBarId:
    case AppToolBarId:
        return {highWord == ID_VIEW_FULL_SCREEN ? FrameAction::ToggleFullScreen : FrameAction::Dispatch, highWord};
    case PageBarId: return {FrameAction::SwitchPage, highWord};
    case TemplatesToolBarId:
    case OnlineToolBarId:
        return {activePage ? FrameAction::PostBrowserCommand : FrameAction::Ignore, highWord};
    default: break;
    }
    // The bars were handled above, so menu commands are dispatched even with no active page.
    if (!activePage)
        return {FrameAction::Ignore, lowWord};
    return activePage == EditPageId ? RouteOnEditPage(lowWord, fullScreen) : RouteOnOtherPage(lowWord);
}
