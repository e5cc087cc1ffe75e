#pragma once
#include "UIWnd.h"

// The strip in the main frame's bottom band that shows the canvas's status
// text (the selection's kind, position and size, the zoom) on the Edit page.
class UIWindowCanvasInfoBar : public UIWnd
{
public:
    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void OnPaint(DrawContext* context) override;
};
