#pragma once
#include "UIWnd.h"

// The base of the modal dialogs built from dialog resources. The dialog
// window's messages reach the object through one dialog procedure, which
// binds the object on the window's first message and centres the dialog on
// the desktop; from there they take the same handlers as every toolkit
// window. A handler answering 0 leaves the message to the dialog manager.
class UIDialog : public UIWnd
{
public:
    UIDialog();

    LRESULT WindowProc(WindowMessage* msg) override;
    // 0: the dialog manager does its own default processing.
    LRESULT DefaultProc(WindowMessage* msg) override;

    // WM_INITDIALOG; 1 lets the system set the focus.
    virtual LRESULT OnInitDialog(WindowMessage* msg);
    // Runs the dialog modally on the owner; the EndDialog result, or -1 when
    // the template does not exist (nothing is bound then).
    virtual INT_PTR OpenOnHandle(HWND parent, int templateId);
    virtual INT_PTR Open(UIWnd* parent, int templateId);

    static INT_PTR CALLBACK StaticDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    // The object bound to a toolkit dialog window, or null.
    static UIDialog* FromDialog(HWND dialog);

    // The dialog's items, by their ids in the template.
    BOOL EndDialog(INT_PTR result);
    LRESULT SendItemMessage(int item, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL SetItemText(int item, const char* text);
    BOOL SetItemInt(int item, int value, int isSigned);
    int GetItemText(int item, char* buffer, int size);
    UINT GetItemInt(int item, BOOL* ok, int isSigned);
    BOOL CheckItem(int item, UINT state);
    BOOL CheckRadio(int first, int last, int checked);
    UINT IsItemChecked(int item);
    // The value with that many decimals as the item's text.
    BOOL SetItemDouble(int item, double value, int decimals);
    // The leading number of the item's text; 0 when it has none.
    double GetItemDouble(int item);
    HWND GetItem(int item);
    BOOL EnableItem(int item, int enable);
    BOOL ShowItem(int item, int showCommand);
    // The item's window rectangle in the dialog's client coordinates.
    BOOL GetItemRect(int item, RECT* rect);

protected:
    // Binds the object for the next dialog window created and clears the
    // binding however the creation ends.
    class PendingDialog
    {
    public:
        explicit PendingDialog(UIDialog* dialog);
        ~PendingDialog();
        PendingDialog(const PendingDialog&) = delete;
        PendingDialog& operator=(const PendingDialog&) = delete;
    };

private:
    void BindDialog(HWND dialog);
};

// The dialog whose window is being created: bound to the first message of a
// toolkit dialog, then cleared.
extern UIDialog* dialogBeingCreated;
