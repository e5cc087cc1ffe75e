/*
 * Runs one popup window at a time as a modal step inside its caller. RunPopupWindow claims
 * currentPopupWindow, creates and shows the window, then stays in RunPopupLoop until popupActive
 * drops to 0 or a message ends the loop. Whichever side finishes first, all teardown goes through
 * ClosePopupWindow, which deletes the object at most once.
 */
#include "Popups.h"

#include "GdiUtilities.h"
#include "PlatformHooks.h"
#include "SystemUtilities.h"
#include "UIWindowApp.h"
#include "UIWnd.h"

#include <windowsx.h>

int popupOpen = 0;

namespace {

int popupActive = 0;
UIWnd* currentPopupWindow = nullptr;

// Whether a message taken in the loop ends it: Esc, a system key, or a left
// click whose point lies outside the popup.
bool EndsPopupLoop(const MSG& message, const RECT& screenRect)
{
    switch (message.message) {
    case WM_KEYDOWN: return message.wParam == VK_ESCAPE;
    case WM_SYSKEYDOWN: return true;
    case WM_LBUTTONDOWN: {
        POINT point{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        // A click carries client coordinates of the window it hit, while the rectangle is in
        // screen coordinates, so the point is converted before the test.
        ClientToScreen(message.hwnd, &point);
        return !PtInRect(&screenRect, point);
    }
    default: return false;
    }
}

} // namespace

void KeepCaptionActive(int keep)
{
    if (UIWindowApp* app = GetAppWindow())
        app->keepCaptionActive = keep;
}

bool TryBeginPopup()
{
    if (popupActive)
        return false;
    popupActive = 1;
    return true;
}

void EndPopup()
{
    popupActive = 0;
}

bool IsPopupActive()
{
    return popupActive != 0;
}

void TranslateAndDispatch(MSG* message)
{
    TranslateMessage(message);
    DispatchMessageA(message);
}

BOOL PeekMsg(MSG* message, HWND window, UINT first, UINT last, UINT remove)
{
    return PeekMessageA(message, window, first, last, remove);
}

void RunPopupLoop(const RECT& screenRect)
{
    MSG message;
    while (IsPopupActive()) {
        if (!PeekMsg(&message, nullptr, 0, 0, PM_REMOVE)) {
            PlatformHooks::waitMessage();
            continue;
        }
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // Judged before dispatching, because the handler may destroy the window whose handle the
        // coordinate conversion needs.
        const bool ends = EndsPopupLoop(message, screenRect);
        TranslateAndDispatch(&message);
        if (ends)
            return;
    }
}

bool RunPopupWindow(UIWnd* owner, UIWnd* popup, const RECT* screenRect)
{
    if (currentPopupWindow || !popup || !screenRect)
        return false;
    // Claimed before Create, so that the failure path can delete the object through
    // ClosePopupWindow.
    currentPopupWindow = popup;
    RECT rect = *screenRect;
    KeepRectOnScreen(&rect);
    if (!popup->Create(owner, nullptr, WS_POPUP)) {
        ClosePopupWindow();
        return false;
    }
    popupOpen = 1;
    SetWindowPos(popup->hwnd, HWND_TOPMOST, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOREDRAW);
    RollDownAnimation(rect.left, rect.top, rect.right - 1, rect.bottom - 1, 0);
    KeepCaptionActive(1);
    popup->Show();
    if (TryBeginPopup()) {
        RunPopupLoop(rect);
        EndPopup();
    }
    popupOpen = 0;
    RollUpAnimation(rect.left, rect.top, rect.right - 1, rect.bottom - 1, 0);
    // Does nothing if a handler already closed the popup during the loop; popup may dangle by now
    // and is not touched here.
    ClosePopupWindow();
    KeepCaptionActive(0);
    return true;
}

bool ClosePopupWindow()
{
    if (!currentPopupWindow)
        return false;
    UIWnd* popup = currentPopupWindow;
    // Cleared before Destroy, so a nested call made while the window goes down finds nothing and
    // cannot delete the object twice.
    currentPopupWindow = nullptr;
    EndPopup();
    popup->Destroy();
    delete popup;
    return true;
}
