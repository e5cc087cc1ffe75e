#pragma once
#include "UIWindowApp.h"

// The program's top-level window until the main frame takes its place.
class AppHostWindow : public UIWindowApp
{
public:
    AppHostWindow();

    static const char* const ApplicationTitle;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
};
