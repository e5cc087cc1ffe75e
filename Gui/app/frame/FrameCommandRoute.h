#pragma once

// What the main frame does with a WM_COMMAND, decided from the message's
// words, the active page and the full-screen state alone.
enum class FrameAction : int
{
    Ignore,
    // Run the command through the frame's dispatcher.
    Dispatch,
    ToggleFullScreen,
    // Post the full-screen toggle to the frame, which leaves the mode.
    PostFullScreenToggle,
    // Refused in full-screen mode: only a beep.
    Beep,
    // Switch to the Edit page first, then dispatch.
    SwitchToEditThenDispatch,
    // Post the message unchanged to the active page.
    PostToActivePage,
    // Post the browser command (the high word) to the active page.
    PostBrowserCommand,
    // A page tab was clicked: the command is the page id.
    SwitchPage,
};

struct FrameRoute
{
    FrameAction action;
    // The command the action works on.
    int command;

    bool operator==(const FrameRoute& other) const
    {
        return action == other.action && command == other.command;
    }
};

// The frame's children that notify it, and the page ids.
constexpr int MenuBarId = 2001;
constexpr int PageBarId = 2003;
constexpr int EditPageId = 2004;
constexpr int TemplatesPageId = 2005;
constexpr int OnlinePageId = 2006;
constexpr int AppToolBarId = 2011;
constexpr int TemplatesToolBarId = 2012;
constexpr int OnlineToolBarId = 2013;

// activePage is the active page's id, 0 when none is active.
FrameRoute RouteFrameCommand(int lowWord, int highWord, int activePage, bool fullScreen);
