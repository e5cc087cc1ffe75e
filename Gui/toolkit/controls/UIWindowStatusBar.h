#pragma once
#include "UIControl.h"

// A placeholder window: its class name at the top-left corner in a black frame.
class UIWindowStatusBar : public UIControl
{
public:
    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void OnPaint(DrawContext* context) override;
};
