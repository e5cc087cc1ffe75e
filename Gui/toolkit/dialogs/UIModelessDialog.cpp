/*
 * Creates the dialog and returns at once, so the application's message loop must serve it, and
 * closes it through Destroy when the object goes.
 */
#include "UIModelessDialog.h"

#include "AppInstance.h"

UIModelessDialog::~UIModelessDialog()
{
    Destroy();
}

INT_PTR UIModelessDialog::OpenOnHandle(HWND parent, int templateId)
{
    PendingDialog pending(this);
    HWND dialog = CreateDialogParamA(appInstance, MAKEINTRESOURCEA(templateId), parent, StaticDlgProc, 0);
    if (!dialog)
        return 0;
    hwnd = dialog;
    return 1;
}

INT_PTR UIModelessDialog::Open(UIWnd* parent, int templateId)
{
    return OpenOnHandle(parent ? parent->hwnd : nullptr, templateId);
}
