#pragma once
#include "CanvasView.h"
#include "UIWindowPanel.h"

// The Edit page until its side bars and canvas workspace join it: the
// canvas view over the whole page, started from the default canvas settings.
class PlainEditPage : public UIWindowPanel
{
public:
    PlainEditPage();
    ~PlainEditPage() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    // The canvas has its size by now: the new page opens whole in view.
    LRESULT OnCreated(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;

    CanvasView canvas;
};
