#pragma once
#include "UIWnd.h"

#include <memory>

class CanvasShell;
class UIWindowDockToolBar;

// The middle column of the Edit page: the dockable edit tool bar at one of
// its four edges and the canvas shell around the canvas view in the rest.
// It gives the canvas the default canvas settings, passes the tool bar's
// commands to the canvas view and sets the buttons from the canvas's
// command flags. The tool bar's side is kept in the settings file.
class CanvasWorkspace : public UIWnd
{
public:
    static constexpr int DockToolBarId = 2007;

    CanvasWorkspace();
    ~CanvasWorkspace() override;

    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    // The canvas has its size by now: the new page opens whole in view.
    LRESULT OnCreated(WindowMessage* msg) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    // Called by the system with a message, or directly with none: then the
    // tool bar is repainted at once.
    LRESULT OnSize(WindowMessage* msg) override;

    // The workspace while one exists (the Edit page holds the only one).
    static CanvasWorkspace* GetInstance();

    // Each edit and zoom button Normal or Disabled by its commandState flag.
    void UpdateToolbarState();

    std::unique_ptr<UIWindowDockToolBar> dockToolBar;
    std::unique_ptr<CanvasShell> canvasShell;
};

// Lays the canvas shell out again and repaints it, after the rulers may have
// been switched on or off.
void RelayoutCanvasShell();
