#pragma once
#include "UIDialog.h"

// A dialog that stays open beside the other windows (the splash window, the
// full-screen edge panels). The object owns its window: deleting the object
// closes the dialog.
class UIModelessDialog : public UIDialog
{
public:
    ~UIModelessDialog() override;

    // 1 when the dialog window exists, 0 when it could not be made (a
    // missing template binds nothing).
    INT_PTR OpenOnHandle(HWND parent, int templateId) override;
    INT_PTR Open(UIWnd* parent, int templateId) override;
};
