/*
 * Runs a print job from the dialog to the last page, and paints the screen with the same drawing
 * function. OnFilePrint has the derived view prepare a PrintInfo, which DoPreparePrinting fills
 * with context, range and output file; PrintPages then takes it through StartDoc, the pages, and
 * EndDoc or AbortDoc. The PrintInfo owns the printer context, so the context lives exactly as long
 * as the job.
 */
#include "PrintView.h"

#include "FrameworkApp.h"
#include "PrintHooks.h"
#include "PrintingDialog.h"

#include <commdlg.h>

bool PrintView::OnFilePrint()
{
    PrintInfo info;
    if (!OnPreparePrinting(info))
        return false;
    return PrintPages(info);
}

bool PrintView::DoPreparePrinting(PrintInfo& info)
{
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = App().MainWindow();
    // Copies and collation are left to the driver through the device mode, so the page loop prints
    // each page once.
    dialog.Flags = PD_RETURNDC | PD_ALLPAGES | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
    dialog.nMinPage = static_cast<WORD>(info.minPage);
    dialog.nMaxPage = static_cast<WORD>(info.maxPage);
    dialog.nFromPage = dialog.nMinPage;
    dialog.nToPage = dialog.nMaxPage;
    dialog.nCopies = 1;
    const bool chosen = App().DoPrintDialog(dialog);
    // Taken over before the result is checked, so that the context is released on every path.
    info.dc.Reset(dialog.hDC);
    if (!chosen) {
        // An extended error of zero means that the user cancelled, which needs no message.
        if (CommDlgExtendedError() != 0)
            App().ShowMessage(App().MainWindow(), L"Can not show the print dialog.");
        return false;
    }
    if (!info.dc) {
        App().ShowMessage(App().MainWindow(), L"Can not print on this printer.");
        return false;
    }
    // Otherwise the range in info stays as it was, and PageCount limits it to maxPage.
    if (dialog.Flags & PD_PAGENUMS) {
        info.fromPage = dialog.nFromPage;
        info.toPage = dialog.nToPage;
    }
    info.deviceName = ReadDeviceNames(dialog.hDevNames).device;
    if (dialog.Flags & PD_PRINTTOFILE) {
        wchar_t path[MAX_PATH] = L"";
        OPENFILENAMEW save{};
        save.lStructSize = sizeof save;
        save.hwndOwner = App().MainWindow();
        // The literal's own terminator supplies the second null that ends the filter list.
        save.lpstrFilter = L"Printer files\0*.prn\0All files\0*.*\0";
        save.lpstrFile = path;
        save.nMaxFile = MAX_PATH;
        save.lpstrDefExt = L"prn";
        save.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
        if (!PrintHooks::printToFileDialog(&save))
            return false;
        path[MAX_PATH - 1] = L'\0';
        info.outputFile = path;
    }
    return true;
}

void PrintView::OnPrepareDC(HDC, const PrintInfo*)
{
}

void PrintView::OnPrint(HDC dc, PrintInfo& info)
{
    OnDraw(dc, &info);
}

bool PrintView::PrintPages(PrintInfo& info)
{
    const HDC dc = info.dc.Get();
    PrintingDialog cancelBox(App().Instance(), App().MainWindow(), info.deviceName);
    // The abort procedure has to be installed before StartDoc.
    cancelBox.AttachTo(dc);

    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = App().Title().c_str();
    document.lpszOutput = info.outputFile.empty() ? nullptr : info.outputFile.c_str();
    if (StartDocW(dc, &document) <= 0) {
        // The driver asks the abort procedure already while the job starts.
        if (!cancelBox.Cancelled())
            App().ShowMessage(App().MainWindow(), L"Can not start the print job.");
        return false;
    }
    bool printed = true;
    const UINT first = info.FirstPage();
    const UINT count = info.PageCount();
    // Clearing continuePrinting ends the job normally with the pages so far, while a cancel leads
    // to AbortDoc. A count of 0 starts and ends a document without pages.
    for (UINT i = 0; i < count && info.continuePrinting && !cancelBox.Cancelled(); ++i) {
        info.currentPage = first + i;
        if (StartPage(dc) <= 0) {
            printed = false;
            break;
        }
        {
            SavedDCState state(dc);
            OnPrepareDC(dc, &info);
            // Converted only after OnPrepareDC, which may change the mapping. With MM_LOENGLISH on
            // a 600 dpi printer, 4800 by 6600 pixels become a right edge of 800 and a bottom of
            // -1100.
            info.drawRect = {0, 0, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
            DPtoLP(dc, reinterpret_cast<POINT*>(&info.drawRect), 2);
            OnPrint(dc, info);
        }
        if (EndPage(dc) <= 0) {
            printed = false;
            break;
        }
    }
    if (printed && !cancelBox.Cancelled())
        return EndDoc(dc) > 0;
    // Drops the started job, both after a failed page and after a cancel; only the failure is
    // reported.
    AbortDoc(dc);
    if (!cancelBox.Cancelled())
        App().ShowMessage(App().MainWindow(), L"The print job failed.");
    return false;
}

LRESULT PrintView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: OnPaint(); return 0;
    // Claims the background as erased to avoid flicker, so OnDraw must cover the whole area
    // itself.
    case WM_ERASEBKGND: return 1;
    default: return FrameworkWindow::HandleMessage(message, wParam, lParam);
    }
}

void PrintView::OnPaint()
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Handle(), &paint);
    if (!dc)
        return;
    {
        SavedDCState state(dc);
        OnPrepareDC(dc, nullptr);
        OnDraw(dc, nullptr);
    }
    EndPaint(Handle(), &paint);
}
