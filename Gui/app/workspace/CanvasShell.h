#pragma once
#include "CanvasScrollHost.h"
#include "MouseCapture.h"
#include "UIWindowScrollShell.h"
#include "WindowTimer.h"
#include "WorkspaceLayout.h"

#include <memory>

class CanvasView;

// The scroll frame around the canvas view: both scroll bars, the two rulers
// while canvasRulersVisible is set, and in full-screen mode the white bands,
// the edge handles, the exit button and the info text around the canvas. In
// that mode the shell is a popup over the whole desktop and shows the edge
// panel of the screen edge where the mouse rests (Top: the edit tool bar,
// Left: the settings side bar, Right: the library side bar).
class CanvasShell : public UIWindowScrollShell
{
public:
    // The timers of full-screen mode: the rest before a panel shows, the
    // ticks that find the mouse gone from it, and the end of the intro.
    static constexpr UINT_PTR HoverTimerId = 1000;
    static constexpr UINT_PTR LeaveTimerId = 1001;
    static constexpr UINT_PTR IntroTimerId = 1002;
    static constexpr UINT HoverDelay = 150;
    static constexpr UINT LeaveTick = 250;
    static constexpr UINT IntroLinger = 500;
    // Consecutive leave ticks outside the panel that hide it.
    static constexpr int LeaveTicksToHide = 3;

    // Owns the view and serves its scroll bars.
    explicit CanvasShell(std::unique_ptr<CanvasView> view);
    ~CanvasShell() override;

    LRESULT OnClose(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;

    CanvasView* View() const { return view; }

    // The canvas's status text at the top-left of the frame in full-screen
    // mode, while canvasInfoTextVisible is set.
    void DrawInfoText(DrawContext* context);
    // The zone under the cursor now.
    EdgeZone HitZone();
    EdgeZone GetShownPanel() const { return shownPanel; }

    // Full-screen mode's parts of the shell: the edit tool bar and the side
    // bars move into the edge panels and back. Entering shows the intro
    // unless the user turned it off.
    void EnterFullScreen();
    void LeaveFullScreen();

private:
    class ViewScrollHost : public CanvasScrollHost
    {
    public:
        explicit ViewScrollHost(CanvasShell& shell) : shell_(shell) {}
        void SetBarRange(bool vertical, int32_t range, int32_t page, int32_t lineStep) override;
        int32_t GetBarPos(bool vertical) override;
        void InvalidateAll(bool updateNow) override;

    private:
        CanvasShell& shell_;
    };

    void PaintRulers(DrawContext* context, const RECT& client);
    void PaintFullScreenFrame(DrawContext* context, const RECT& client);
    void DrawHandles(DrawContext* context, const RECT& client);
    void DrawExitButton(DrawContext* context);
    void RedrawExitButton();
    // Shows the panel of the zone where the hover began when the cursor is
    // still there (a click in a zone runs it at once).
    void ShowPendingPanel();
    void OnLeaveTick();
    void HidePanels();
    void StopHoverTimers();
    void ShowIntro();

    CanvasView* view;
    ViewScrollHost scrollHost{*this};
    EdgeZone shownPanel = EdgeZone::None;
    WindowTimer hoverTimer{*this, HoverTimerId};
    WindowTimer leaveTimer{*this, LeaveTimerId};
    WindowTimer introTimer{*this, IntroTimerId};
    MouseCapture exitCapture{*this};
    int exitButtonHot = 0;
    // 4 while the exit button is held down.
    int exitButtonState = 0;
    POINT hoverPoint{-1, -1};
    EdgeZone pendingZone = EdgeZone::None;
    int outsideTicks = 0;
};
