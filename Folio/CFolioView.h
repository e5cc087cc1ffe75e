#pragma once
#include "Handles.h"
#include "PageFit.h"
#include "PrintView.h"

#include <windows.h>
#include <gdiplus.h>

class CFolioApp;

// The preview of the printer's page with the picture where it will print,
// the Print and Page Setup buttons and the two fit check boxes.
class CFolioView : public PrintView
{
public:
    explicit CFolioView(CFolioApp& app);

    bool Create(HWND parent);

    // Prints the picture on one page; false when nothing was printed.
    bool PrintPicture();

    HWND Control(int id) const;
    const FitChoice& Choice() const { return choice_; }

protected:
    bool OnPreparePrinting(PrintInfo& info) override;
    void OnPrepareDC(HDC dc, const PrintInfo* info) override;
    void OnPrint(HDC dc, PrintInfo& info) override;
    void OnDraw(HDC dc, const PrintInfo* info) override;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnCreate();
    LRESULT OnSize();
    LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawFailed();

    void DrawPreview(HDC dc);
    void DrawPicture(HDC dc, const PrinterPage& page, const RECT& sheet, const PrintInfo* info);
    void ShowFitChoice();
    void Toggle(int id);

    CFolioApp& app_;
    FitChoice choice_;
    OwnedGdiObject whiteBrush_;
    OwnedGdiObject blackBrush_;
    PrintInfo* m_pPrintInfo = nullptr;
    // A printer that cannot draw is reported once, not on every paint.
    bool drawFailureReported_ = false;
};
