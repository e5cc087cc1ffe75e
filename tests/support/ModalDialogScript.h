#pragma once
#include <windows.h>

#include <functional>
#include <string>

// Plays a person's part in a modal dialog that the test's own thread shows.
// A thread timer, which the dialog's own message loop runs, waits until the
// dialog with the caption is visible and hands it to the script once; the
// script sends the messages that a person's keys and clicks would send and
// ends the dialog. A dialog still open after its script, or one that does not
// show in time, is ended with AbandonedResult, so that no test ever waits on
// a dialog. One script at a time.
class ModalDialogScript
{
public:
    static constexpr INT_PTR AbandonedResult = 0x5A5A;
    using Script = std::function<void(HWND dialog)>;

    ModalDialogScript(std::string caption, Script script);
    ~ModalDialogScript();
    ModalDialogScript(const ModalDialogScript&) = delete;
    ModalDialogScript& operator=(const ModalDialogScript&) = delete;

    bool Ran() const { return ran_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void OnTick();
    HWND FindDialog() const;

    std::string caption_;
    Script script_;
    UINT_PTR timer_ = 0;
    int ticks_ = 0;
    bool ran_ = false;
};

// A click on the dialog's button id, as the button reports it.
void ClickDialogButton(HWND dialog, int id);
// A key pressed and released on the dialog's control id.
void PressKeyOn(HWND dialog, int id, WPARAM key);
