#pragma once
#include "GdiObject.h"
#include "UIDialog.h"

// The base of the editor's resource dialogs: the system's standard controls
// on the theme's page background, so that the dialogs sit with the pages
// they are opened from.
class ThemedDialog : public UIDialog
{
public:
    LRESULT OnCtlColorDlg(WindowMessage* msg) override;
    LRESULT OnCtlColorStatic(WindowMessage* msg) override;
    LRESULT OnCtlColorBtn(WindowMessage* msg) override;

private:
    // The background brush for the control's device context in wParam; 0
    // leaves the system's colours when the brush cannot be made.
    LRESULT BackgroundFor(WindowMessage* msg);

    GdiBrush background;
};
