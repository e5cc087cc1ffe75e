/*
 * Answers the dialog, static and button colour messages with one brush, made on first use and kept
 * as a member because Windows paints with it after the handler returns.
 */
#include "ThemedDialog.h"

#include "ThemeResources.h"

LRESULT ThemedDialog::OnCtlColorDlg(WindowMessage* msg) { return BackgroundFor(msg); }
LRESULT ThemedDialog::OnCtlColorStatic(WindowMessage* msg) { return BackgroundFor(msg); }
LRESULT ThemedDialog::OnCtlColorBtn(WindowMessage* msg) { return BackgroundFor(msg); }

LRESULT ThemedDialog::BackgroundFor(WindowMessage* msg)
{
    if (!background)
        background.Reset(CreateSolidBrush(theme.drawParentBack));
    if (!background)
        return 0;
    const HDC dc = reinterpret_cast<HDC>(msg->wParam);
    // Text cells are filled with this colour, so it must match the brush.
    SetBkColor(dc, theme.drawParentBack);
    return reinterpret_cast<LRESULT>(background.Get());
}
