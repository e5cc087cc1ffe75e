#pragma once
#include <windows.h>

#include <string>

// The modeless box with a Cancel button shown while a job prints, and the
// abort procedure that keeps it answering between the bands of a page. One
// job prints at a time.
class PrintingDialog
{
public:
    // Disables the owner until the job ends.
    PrintingDialog(HINSTANCE instance, HWND owner, const std::wstring& device);
    ~PrintingDialog();
    PrintingDialog(const PrintingDialog&) = delete;
    PrintingDialog& operator=(const PrintingDialog&) = delete;

    HWND Handle() const { return dialog_; }
    bool Cancelled() const { return cancelled_; }
    void Cancel();

    // Installs the abort procedure of this box on the printer context.
    bool AttachTo(HDC printerDC);

private:
    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static BOOL CALLBACK AbortProc(HDC printerDC, int error);

    HWND owner_;
    bool ownerWasEnabled_;
    HWND dialog_ = nullptr;
    bool cancelled_ = false;
};
