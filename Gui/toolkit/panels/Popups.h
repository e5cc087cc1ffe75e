#pragma once
#include <windows.h>

class UIWnd;

// The toolkit's own popups: a popup window (the font chooser's list) or a
// combo box's drop-down, shown over the other windows while a message loop of
// its own runs. One token makes sure only one such loop runs at a time, and
// popupOpen tells other windows (the canvas, the full-screen edge panels) to
// ignore the mouse meanwhile.

// Takes the token; false when another popup holds it.
bool TryBeginPopup();
// Releases the token, which ends the running loop at its next message. A
// popup calls it when a choice was made; the application window calls it
// when a click on its caption or grip starts.
void EndPopup();
bool IsPopupActive();

// 1 while a popup window or a drop-down is open.
extern int popupOpen;

// The main caption stays painted active while a popup has the focus.
void KeepCaptionActive(int keep);

// The loop of a popup, run by whoever holds the token over the popup's
// rectangle on the screen. Every message is translated and dispatched; the
// loop ends when the token is released, on Esc, on a system key (Alt, F10),
// and on a left click outside the rectangle, the ending message still being
// dispatched. It waits while the queue is empty, and a WM_QUIT ends it and is
// posted again for the loop outside.
void RunPopupLoop(const RECT& screenRect);

// Shows the popup object (made by the caller with new, without a window yet)
// as a topmost popup window owned by the owner's window in the rectangle
// (moved onto the screen), runs it to its end and deletes it. False, with
// nothing done, while another popup window runs or when its window cannot be
// made (the object is deleted then too).
bool RunPopupWindow(UIWnd* owner, UIWnd* popup, const RECT* screenRect);
// Ends the running popup window: releases the token, destroys the window and
// deletes the object; false when none runs.
bool ClosePopupWindow();

// The wrappers the popup loops take and hand on messages with.
void TranslateAndDispatch(MSG* message);
BOOL PeekMsg(MSG* message, HWND window, UINT first, UINT last, UINT remove);
