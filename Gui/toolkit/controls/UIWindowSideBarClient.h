#pragma once
#include "UIControl.h"

// A page of a side bar: a window with the theme's tiled page background and
// the hooks its bar calls.
class UIWindowSideBarClient : public UIControl
{
public:
    explicit UIWindowSideBarClient(UIWnd* owner);
    ~UIWindowSideBarClient() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    int CanPaint() override;
    void OnPaint(DrawContext* context) override;
    // The page's background alone: the pages' paints also invalidate controls.
    void PaintUnderChildren(DrawContext* context) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    // Derived pages lay out their controls and then call this.
    LRESULT OnSize(WindowMessage* msg) override;
    // The page was selected (true) or deselected (false) in its bar.
    virtual void OnPageActivate(bool active);
    // Re-reads what the page shows.
    virtual void RefreshPage();
    // y moved by the page's vertical scroll offset.
    virtual int OffsetY(int y);

    UIWnd* GetOwner() const { return owner; }
    // While set, every paint repaints the whole page; a page clears it before
    // it covers itself (a drop-down, a popup, a dialog) or shows and hides
    // controls, so that the next paint redraws only what was uncovered.
    void SetFullRepaint(int value) { fullRepaint = value; }
    int IsFullRepaint() const { return fullRepaint; }

protected:
    // Invalidates the whole page with every control on it.
    void RepaintWithControls();

    UIWnd* owner;
    int offsetY = 0;
    int fullRepaint = 1;

private:
    // The width the page was last laid out for.
    LONG laidOutWidth = -1;
};
