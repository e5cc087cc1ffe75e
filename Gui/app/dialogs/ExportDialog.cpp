/*
 * Asks for the name, place and format of a picture file and has the canvas view write it.
 * ShowExportDialog proposes a name, runs the dialog over one settings record and exports once the
 * user has confirmed. The dialog holds a reference to that record, not a copy: a format click
 * changes it at once, and StoreChoice fills in the rest on OK. settings.path starts as a bare file
 * name and becomes the full path there.
 */
#include "ExportDialog.h"

#include "BoundedFormat.h"
#include "CanvasChannel.h"
#include "CanvasView.h"
#include "DialogIds.h"
#include "DialogPaths.h"
#include "FileFunctions.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "UIVantorelApp.h"

#include <commctrl.h>

#include <cstring>

namespace {

constexpr int FileNameLimit = 260;
constexpr int LocationLimit = 215;
constexpr int LowestQuality = 1;
constexpr int HighestQuality = 100;
constexpr int SmallestPercent = 10;
constexpr int LargestPercent = 300;
const char* const UntitledName = "Untitled.jpg";
// Room for a message with a path in it.
constexpr int MessageSize = MAX_PATH + 256;

// The file extensions, by ExportFormat.
const char* const Extensions[] = {"jpg", "bmp", "png", "tif", "gif", "wmf", "emf", "pdf"};
constexpr int FormatCount = sizeof(Extensions) / sizeof(Extensions[0]);

constexpr int JpegControls[] = {IDC_EXPORT_QUALITY_LABEL, IDC_EXPORT_QUALITY, IDC_EXPORT_BEST_COMPRESSION,
                                IDC_EXPORT_BEST_QUALITY};
constexpr int DepthRadios[] = {IDC_EXPORT_DEPTH_16, IDC_EXPORT_DEPTH_24, IDC_EXPORT_DEPTH_32};

const char* ExtensionOf(int format)
{
    // A number outside the table gets the JPEG extension instead of reading past the end.
    return format >= 0 && format < FormatCount ? Extensions[format] : Extensions[0];
}

// The name offered first: the open document's with the JPEG extension, or
// "Untitled.jpg".
void ProposeFileName(char* out)
{
    char name[MAX_PATH] = {};
    // No document, no usable name in its path, or a name that cannot take the extension: each
    // leads to the fixed name.
    if (!documentPath[0] || !GetFileName(documentPath, name) || !name[0])
        lstrcpynA(name, UntitledName, sizeof(name));
    if (!ReplaceExtension(name, ExtensionOf(static_cast<int>(ExportFormat::Jpeg))))
        lstrcpynA(name, UntitledName, sizeof(name));
    lstrcpynA(out, name, ExportPathLength);
}

// Asks before an existing file is replaced; true to go on.
bool MayReplace(UIWnd* owner, const char* path)
{
    if (FileExists(path) != FileAnswer::Yes)
        return true;
    char text[MessageSize];
    // If the question cannot be put together, the answer is no, so a file known to exist is not
    // replaced unasked.
    return FormatPathMessage(IDS_REPLACE_EXPORT_FILE, path, text, sizeof(text)) && AskYesNo(owner, text) == IDYES;
}

void ReportFailedExport(UIWnd* owner, const char* path)
{
    char text[MessageSize];
    if (FormatPathMessage(IDS_CANNOT_SAVE_FILE, path, text, sizeof(text)))
        ShowInfo(owner, text);
}

} // namespace

ExportDialog::ExportDialog(ExportSettings& settings) : settings(settings) {}

ExportDialog::~ExportDialog() = default;

LRESULT ExportDialog::OnInitDialog(WindowMessage*)
{
    SendItemMessage(IDC_EXPORT_FILE_NAME, EM_LIMITTEXT, FileNameLimit, 0);
    SendItemMessage(IDC_EXPORT_LOCATION, EM_LIMITTEXT, LocationLimit, 0);
    // The radio ids have to be consecutive in ExportFormat order: here, in CheckedFormat and in
    // OnFormatRadio, an id is the JPEG radio's plus the format number.
    CheckRadio(IDC_EXPORT_JPEG, IDC_EXPORT_PDF, IDC_EXPORT_JPEG + settings.format);
    SendItemMessage(IDC_EXPORT_QUALITY, TBM_SETRANGEMIN, TRUE, LowestQuality);
    SendItemMessage(IDC_EXPORT_QUALITY, TBM_SETRANGEMAX, TRUE, HighestQuality);
    SendItemMessage(IDC_EXPORT_QUALITY, TBM_SETPOS, TRUE, settings.quality);
    CheckItem(IDC_EXPORT_DEPTH_24, BST_CHECKED);
    for (int percent = SmallestPercent; percent <= LargestPercent; ++percent) {
        char text[16];
        if (FormatBounded(text, sizeof(text), "%d%c", percent, '%'))
            SendItemMessage(IDC_EXPORT_SIZE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    // Searches the whole list for an entry that begins with the text; from 10% to 300%, only 100%
    // begins with 100.
    SendItemMessage(IDC_EXPORT_SIZE, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("100"));
    SetItemText(IDC_EXPORT_FILE_NAME, settings.path);
    char projects[MAX_PATH];
    SetItemText(IDC_EXPORT_LOCATION, GetProjectsFolder(projects) ? projects : "");
    // The name has to be in its edit by now, because this call ends by fixing that name's
    // extension.
    UpdateFormatControls();
    // Hidden only: both formats keep their numbers, so that PDF after them stays at 7.
    ShowItem(IDC_EXPORT_WMF, SW_HIDE);
    ShowItem(IDC_EXPORT_EMF, SW_HIDE);
    return 1;
}

LRESULT ExportDialog::OnCommand(WindowMessage* msg)
{
    const int item = LOWORD(msg->wParam);
    switch (item) {
    case IDOK: OnOK(); break;
    case IDCANCEL: EndDialog(0); break;
    case IDC_EXPORT_JPEG:
    case IDC_EXPORT_BMP:
    case IDC_EXPORT_PNG:
    case IDC_EXPORT_TIFF:
    case IDC_EXPORT_GIF:
    case IDC_EXPORT_WMF:
    case IDC_EXPORT_EMF:
    case IDC_EXPORT_PDF: OnFormatRadio(item); break;
    case IDC_EXPORT_DEPTH_16:
    case IDC_EXPORT_DEPTH_24:
    case IDC_EXPORT_DEPTH_32: OnDepthRadio(item); break;
    case IDC_EXPORT_BROWSE_LOCATION: BrowseLocationInto(*this, IDC_EXPORT_LOCATION); break;
    default: break;
    }
    return 1;
}

int ExportDialog::CheckedFormat()
{
    for (int format = 0; format < FormatCount; ++format)
        if (IsItemChecked(IDC_EXPORT_JPEG + format) == BST_CHECKED)
            return format;
    return -1;
}

void ExportDialog::OnFormatRadio(int item)
{
    // A notification from a radio that is not checked must not change the format.
    if (IsItemChecked(item) != BST_CHECKED)
        return;
    settings.format = item - IDC_EXPORT_JPEG;
    UpdateFormatControls();
}

void ExportDialog::OnDepthRadio(int item)
{
    for (int radio : DepthRadios)
        CheckItem(radio, radio == item ? BST_CHECKED : BST_UNCHECKED);
}

void ExportDialog::UpdateFormatControls()
{
    const bool jpeg = settings.format == static_cast<int32_t>(ExportFormat::Jpeg);
    const bool bmp = settings.format == static_cast<int32_t>(ExportFormat::Bmp);
    for (int item : JpegControls)
        ShowItem(item, jpeg ? SW_SHOW : SW_HIDE);
    for (int item : DepthRadios)
        ShowItem(item, bmp ? SW_SHOW : SW_HIDE);
    FixFileExtension();
}

void ExportDialog::FixFileExtension()
{
    char name[MAX_PATH] = {};
    GetItemText(IDC_EXPORT_FILE_NAME, name, sizeof(name));
    // A name too long for a path keeps its text, and OK says so.
    if (name[0] && ReplaceExtension(name, ExtensionOf(settings.format)))
        SetItemText(IDC_EXPORT_FILE_NAME, name);
}

void ExportDialog::OnOK()
{
    if (StoreChoice())
        EndDialog(IDOK);
}

bool ExportDialog::StoreChoice()
{
    const int format = CheckedFormat();
    if (format < 0) {
        MessageBeep(MB_OK);
        return false;
    }
    settings.format = format;
    // Comes before the path is read, so that MayReplace asks about the very file that will be
    // written. A refusal at any step returns false, and OnOK then keeps the dialog open.
    FixFileExtension();
    char path[MAX_PATH];
    if (!ReadTargetPath(*this, IDC_EXPORT_FILE_NAME, IDC_EXPORT_LOCATION, nullptr, path) || !MayReplace(this, path))
        return false;
    lstrcpynA(settings.path, path, sizeof(settings.path));
    settings.quality = static_cast<int32_t>(SendItemMessage(IDC_EXPORT_QUALITY, TBM_GETPOS, 0, 0));
    // Stands when neither of the other depths is checked. The depth is read for every format, even
    // while its radios are hidden.
    settings.bitDepth = 24;
    if (IsItemChecked(IDC_EXPORT_DEPTH_16) == BST_CHECKED)
        settings.bitDepth = 16;
    else if (IsItemChecked(IDC_EXPORT_DEPTH_32) == BST_CHECKED)
        settings.bitDepth = 32;
    // The list starts at 10% and rises by 1, so position 90 gives 100. This holds only while the
    // list is unsorted.
    settings.sizePercent = static_cast<int32_t>(SendItemMessage(IDC_EXPORT_SIZE, CB_GETCURSEL, 0, 0)) + SmallestPercent;
    settings.openAfterExport = IsItemChecked(IDC_EXPORT_OPEN_AFTER) == BST_CHECKED;
    return true;
}

int ShowExportDialog()
{
    // The quality slider is a common control.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    // Has to run before the dialog opens, because a dialog normally fails to open when the class
    // of one of its controls is not registered.
    InitCommonControlsEx(&controls);
    ExportSettings settings;
    ProposeFileName(settings.path);
    ExportDialog dialog(settings);
    UIVantorelApp* frame = GetMainFrame();
    if (dialog.Open(frame, IDD_EXPORT) != IDOK)
        return 0;
    // A failed export is reported here and still answers 1, which means that the user confirmed; 0
    // is for a dialog that did not end with OK.
    if (!canvasView || !canvasView->Export(settings)) {
        ReportFailedExport(frame, settings.path);
        return 1;
    }
    if (settings.openAfterExport)
        ShellOpen(settings.path, SW_SHOWNORMAL, frame);
    return 1;
}
