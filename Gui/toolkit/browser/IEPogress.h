#pragma once
#include "UIWnd.h"

#include "BrowserEvent.h"

// The thin bar along the browser's bottom edge: the address of the last
// navigation event and the progress of the page being loaded.
class IEPogress : public UIWnd
{
public:
    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void OnPaint(DrawContext* context) override;

    BrowserEventRecord status{};
};
