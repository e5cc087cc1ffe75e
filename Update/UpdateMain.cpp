/*
 * Shows the checker's window, starts the worker from a timer and pumps messages until the window
 * is destroyed. The worker reports through the shared state and by posting IDCANCEL, which arrives
 * at the same OnCommand as a button press; a status other than 0 makes it close without a
 * question. Closing leads through WM_CLOSE and WM_DESTROY to WM_QUIT, and then the worker is
 * waited for before the quit code is returned.
 */
#include "UpdateMain.h"

#include "AppInstance.h"
#include "UpdateMessages.h"
#include "UpdateProgress.h"
#include "UpdateState.h"
#include "UpdateWorker.h"
#include "resource.h"

#include <process.h>

namespace {

constexpr const char* WindowClassName = "Update";
constexpr const char* WindowTitle = "Vantorel Update";
constexpr UINT_PTR StartTimerId = 1000;
constexpr UINT StartDelayMs = 500;
// Once the window is gone a stopped worker still removes its part file; it
// notices the stop within one read, which its read timeout bounds.
constexpr DWORD WorkerExitWaitMs = DefaultConnectTimeoutMs + DefaultReadTimeoutMs;

// Only the window thread touches it.
HANDLE workerThread = nullptr;

LRESULT OnCreate(HWND window)
{
    updateWindow = window;
    SetTimer(window, StartTimerId, StartDelayMs, nullptr);
    SetWindowTextA(window, WindowTitle);
    return 0;
}

void OnTimer(HWND window)
{
    KillTimer(window, StartTimerId);
    if (workerThread)
        return;
    // Looked up here and not in WM_CREATE, which a dialog window receives before its controls
    // exist; the worker uses both handles, so they are set before it starts.
    updateLog = GetDlgItem(window, IDC_UPDATE_LOG);
    updateButton = GetDlgItem(window, IDCANCEL);
    workerThread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, UpdateWorker, nullptr, 0, nullptr));
    if (!workerThread)
        MessageBeep(MB_OK);
}

void OnPaint(HWND window)
{
    PAINTSTRUCT paint;
    if (const HDC dc = BeginPaint(window, &paint)) {
        DrawProgressBar(dc);
        EndPaint(window, &paint);
    }
}

// The button, whatever its label. While the check runs a person confirms the stop first.
void OnCommand(HWND window, WPARAM wParam)
{
    if (LOWORD(wParam) != IDCANCEL)
        return;
    if (updateStatus == 0) {
        if (AskUpdateQuestion(UpdateMessage(TextConfirmStop)) != IDYES)
            return;
        // Set before WM_CLOSE is posted, so that the worker can stop while the window goes away.
        updateRequest.cancel = 1;
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
}

void OnDestroy(HWND window)
{
    KillTimer(window, StartTimerId);
    PostQuitMessage(0);
}

bool RegisterWindowClass(HINSTANCE instance)
{
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = UpdateWndProc;
    // A window class used by a dialog template needs these extra bytes, where the dialog manager
    // keeps its data.
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_UPDATE));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = WindowClassName;
    return RegisterClassA(&windowClass) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Waits for the worker, answering what it still sends to this thread.
void WaitForWorker()
{
    if (!workerThread)
        return;
    const DWORD start = GetTickCount();
    for (;;) {
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
        // gives 32.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= WorkerExitWaitMs)
            break;
        const DWORD woken =
            MsgWaitForMultipleObjects(1, &workerThread, FALSE, WorkerExitWaitMs - elapsed, QS_SENDMESSAGE);
        // WAIT_OBJECT_0 + 1 means a sent message is waiting; the thread's end, a timeout or an
        // error leaves the loop.
        if (woken != WAIT_OBJECT_0 + 1)
            break;
        MSG message;
        // PeekMessageA delivers pending sent messages even though it removes nothing; without it a
        // worker blocked in SendMessageA would wait on this thread while this thread waits on it.
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    CloseHandle(workerThread);
    workerThread = nullptr;
}

} // namespace

LRESULT CALLBACK UpdateWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(window);
    case WM_TIMER:
        OnTimer(window);
        return 0;
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_COMMAND:
        OnCommand(window, wParam);
        return 0;
    case WM_DESTROY:
        OnDestroy(window);
        return 0;
    default:
        // WM_CLOSE included: the window is destroyed and the loop ends.
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

int UpdateMain(HINSTANCE instance)
{
    appInstance = instance;
    // Must precede the window's creation, since WM_CREATE stores updateWindow and this clears it.
    ResetUpdateState();
    if (!RegisterWindowClass(instance))
        return 1;
    const HWND window = CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_UPDATE), nullptr, nullptr, 0);
    if (!window)
        return 1;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    WaitForWorker();
    return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 1;
}
