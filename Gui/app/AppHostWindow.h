#pragma once
#include "CanvasView.h"
#include "UIWindowApp.h"

// The program's top-level window until the main frame takes its place: it
// holds the canvas view over its whole client area and opens the document
// that the command line names once the message loop runs.
class AppHostWindow : public UIWindowApp
{
public:
    // Posted to itself at start-up when the command line is not empty.
    static constexpr int OpenCommandLineFileId = 1604;

    AppHostWindow();
    ~AppHostWindow() override;

    static const char* const ApplicationTitle;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCreated(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    LRESULT OnDestroy(WindowMessage* msg) override;

    // Opens the command line's file when it exists; false otherwise.
    bool OpenCommandLineFile();

    CanvasView canvas;
};
