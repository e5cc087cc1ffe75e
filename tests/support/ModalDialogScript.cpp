/*
 * Runs a test's script against a modal dialog from inside the dialog's own message loop. The
 * constructor starts a thread timer, and each tick searches the thread's windows for the caption.
 * The timer callback carries no context, so the live script is found through the static
 * activeScript.
 */
#include "ModalDialogScript.h"

#include <utility>

namespace
{
ModalDialogScript* activeScript = nullptr;
// Ten seconds of ticks for a dialog to show, even on a loaded machine.
constexpr int MostTicks = 1000;
constexpr UINT TickMilliseconds = 10;

struct DialogSearch
{
    const std::string* caption;
    HWND found;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM search)
{
    auto* wanted = reinterpret_cast<DialogSearch*>(search);
    char className[16] = "";
    char caption[256] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    // "#32770" is the system's window class for dialogs. Returning TRUE continues the enumeration,
    // FALSE ends it.
    if (std::string(className) != "#32770" || *wanted->caption != caption)
        return TRUE;
    wanted->found = window;
    return FALSE;
}
} // namespace

ModalDialogScript::ModalDialogScript(std::string caption, Script script)
    : caption_(std::move(caption)), script_(std::move(script))
{
    activeScript = this;
    timer_ = SetTimer(nullptr, 0, TickMilliseconds, Tick);
}

ModalDialogScript::~ModalDialogScript()
{
    if (timer_)
        KillTimer(nullptr, timer_);
    activeScript = nullptr;
}

void CALLBACK ModalDialogScript::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    if (activeScript)
        activeScript->OnTick();
}

void ModalDialogScript::OnTick()
{
    const HWND dialog = FindDialog();
    if (!dialog)
        return;
    // Counts only the ticks at which the dialog exists, visible or not.
    ++ticks_;
    if (ran_ || ticks_ > MostTicks) {
        EndDialog(dialog, AbandonedResult);
        return;
    }
    if (!IsWindowVisible(dialog))
        return;
    // Set before the script runs: if the script pumps messages, a nested tick must not start it
    // again.
    ran_ = true;
    script_(dialog);
}

HWND ModalDialogScript::FindDialog() const
{
    DialogSearch search = {&caption_, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void ClickDialogButton(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void PressKeyOn(HWND dialog, int id, WPARAM key)
{
    const HWND control = GetDlgItem(dialog, id);
    SendMessageA(control, WM_KEYDOWN, key, 1);
    // Repeat count 1 with bits 30 and 31 set: the key was down and is now released.
    SendMessageA(control, WM_KEYUP, key, 0xC0000001);
}
