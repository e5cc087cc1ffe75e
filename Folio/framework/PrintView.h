#pragma once
#include "FrameworkWindow.h"
#include "PrintInfo.h"

class FrameworkApp;

// A view that draws itself on the screen and on the printer through one
// drawing function, with the standard print flow: the print dialog, a cancel
// box with an abort procedure, and the job's pages.
class PrintView : public FrameworkWindow
{
public:
    explicit PrintView(FrameworkApp& app) : app_(app) {}

    // Runs one print job; false when it was not printed to the end.
    bool OnFilePrint();

protected:
    FrameworkApp& App() const { return app_; }

    // Sets up the job and shows the print dialog through DoPreparePrinting.
    virtual bool OnPreparePrinting(PrintInfo& info) = 0;
    bool DoPreparePrinting(PrintInfo& info);
    // info is none on the screen.
    virtual void OnPrepareDC(HDC dc, const PrintInfo* info);
    virtual void OnPrint(HDC dc, PrintInfo& info);
    virtual void OnDraw(HDC dc, const PrintInfo* info) = 0;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool PrintPages(PrintInfo& info);
    void OnPaint();

    FrameworkApp& app_;
};
