/*
 * Shows the cancel box and keeps messages flowing while a job prints. GDI calls AbortProc during
 * the job; it empties the message queue, a click on Cancel reaches the object through DialogProc,
 * and the FALSE result then stops the job. The callback finds its box through activeJob, which the
 * constructor sets and the destructor clears, so two boxes must not overlap.
 */
#include "PrintingDialog.h"

#include "FrameworkIds.h"

namespace {

// The abort procedure takes no context of its own.
PrintingDialog* activeJob = nullptr;

} // namespace

PrintingDialog::PrintingDialog(HINSTANCE instance, HWND owner, const std::wstring& device)
    : owner_(owner), ownerWasEnabled_(owner && IsWindowEnabled(owner))
{
    dialog_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_PRINTING), owner, DialogProc,
                                 reinterpret_cast<LPARAM>(this));
    if (dialog_) {
        SetDlgItemTextW(dialog_, IDC_PRINTING_DEVICE, device.c_str());
        ShowWindow(dialog_, SW_SHOW);
        UpdateWindow(dialog_);
    }
    // The owner is disabled even when the box could not be created; the job then runs without a
    // Cancel button.
    if (ownerWasEnabled_)
        EnableWindow(owner_, FALSE);
    activeJob = this;
}

PrintingDialog::~PrintingDialog()
{
    activeJob = nullptr;
    // The owner first, or activation would go to another program's window.
    if (ownerWasEnabled_)
        EnableWindow(owner_, TRUE);
    if (dialog_)
        DestroyWindow(dialog_);
}

void PrintingDialog::Cancel()
{
    // Only sets the flag; the window stays until the destructor, as the job is still unwinding.
    cancelled_ = true;
    if (dialog_)
        EnableWindow(GetDlgItem(dialog_, IDCANCEL), FALSE);
}

bool PrintingDialog::AttachTo(HDC printerDC)
{
    return SetAbortProc(printerDC, AbortProc) > 0;
}

INT_PTR CALLBACK PrintingDialog::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        return TRUE;
    }
    // Messages before WM_INITDIALOG, such as WM_SETFONT, find no object here.
    auto* job = reinterpret_cast<PrintingDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL && job) {
        job->Cancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CALLBACK PrintingDialog::AbortProc(HDC, int)
{
    MSG message;
    // The state is tested again each round, because a dispatched message may have cancelled the
    // job.
    while (activeJob && !activeJob->cancelled_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Not ours to take: the main loop ends when the job is done.
            PostQuitMessage(static_cast<int>(message.wParam));
            // Going on would fetch the reposted quit message again and again.
            break;
        }
        // Handles the box's keyboard, including Esc, which arrives as IDCANCEL.
        if (activeJob->dialog_ && IsDialogMessageW(activeJob->dialog_, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return activeJob && !activeJob->cancelled_;
}
