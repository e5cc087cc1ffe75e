#pragma once
#include "UIWnd.h"

// The strip under the Edit page that shows the canvas's status text (zoom,
// canvas size, mouse position). A child of the main frame, shown only on the
// Edit page while the info text option is on.
class UIWindowCanvasInfoBar : public UIWnd
{
public:
    UIWindowCanvasInfoBar();
    ~UIWindowCanvasInfoBar() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void OnPaint(DrawContext* context) override;

    // The info bar while one exists.
    static UIWindowCanvasInfoBar* GetInstance();
};
