/*
 * Ends the box with IDOK for both OK and Cancel, and opens license.txt from the program's folder
 * through the shell while the box stays up.
 */
#include "AboutDialog.h"

#include "BoundedFormat.h"
#include "DialogIds.h"
#include "SystemUtilities.h"
#include "UIWindowApp.h"

namespace {

const char* const AgreementFile = "license.txt";

} // namespace

AboutDialog::~AboutDialog() = default;

LRESULT AboutDialog::OnInitDialog(WindowMessage*)
{
    SetFocus(GetItem(IDOK));
    return 0;
}

LRESULT AboutDialog::OnCommand(WindowMessage* msg)
{
    switch (LOWORD(msg->wParam)) {
    case IDOK:
    case IDCANCEL: EndDialog(IDOK); return 1;
    case IDC_ABOUT_AGREEMENT: ShowAgreement(); return 1;
    default: return 0;
    }
}

void AboutDialog::ShowAgreement()
{
    char folder[MAX_PATH];
    char path[MAX_PATH];
    // The two parts are joined without a separator, so the folder has to end in a backslash.
    if (GetProgramFolder(folder) && FormatBounded(path, sizeof(path), "%s%s", folder, AgreementFile))
        ShellOpen(path, SW_SHOWNORMAL, GetAppWindow());
}
