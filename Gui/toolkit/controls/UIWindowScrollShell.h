#pragma once
#include "UIControl.h"
#include "UIWindowScrollBar.h"

#include <memory>

// The scroll-bar choice of a shell (the same bits as a list box's flags).
namespace ScrollShellFlags {
constexpr int VertScrollBar = 0x1;
constexpr int HorzScrollBar = 0x2;
} // namespace ScrollShellFlags

// A container that gives a content window scroll bars: the vertical bar
// along the right edge, the horizontal bar along the bottom and the client
// in the rest. Every new bar position reaches the client as
// ToolkitMessage::HorzScrollPos or VertScrollPos; the client sets the bars'
// ranges through the shell.
class UIWindowScrollShell : public UIControl
{
public:
    static constexpr int HorzBarId = 1000;
    static constexpr int VertBarId = 1001;

    // Owns the client and creates the bars that the flags name.
    UIWindowScrollShell(std::unique_ptr<UIWnd> client, int flags);
    // Adopts ready-made bars; either may be null.
    UIWindowScrollShell(std::unique_ptr<UIWnd> client, std::unique_ptr<UIWindowScrollBar> vertBar,
                        std::unique_ptr<UIWindowScrollBar> horzBar);
    ~UIWindowScrollShell() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    // What the shell's holder hears; 0 (nothing sent) when the parent is
    // not a toolkit window.
    virtual LRESULT SendToParent(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT PostToParent(UINT message, WPARAM wParam, LPARAM lParam);

    // Each bar operation does nothing and answers 0 for a bar the shell lacks.
    int SetBarRange(ScrollBarType type, int range, int page, int lineStep, int pageStep, int redraw);
    int SetBarPos(ScrollBarType type, int position);
    int GetBarPos(ScrollBarType type);
    int GetBarRange(ScrollBarType type);
    int GetBarPage(ScrollBarType type);
    // Steps the bar as a click on its arrow would; 1 when it moved.
    int StepForward(ScrollBarType type);
    int StepBack(ScrollBarType type);
    int ShowBar(ScrollBarType type, int show);
    int EnableBar(ScrollBarType type, int enable, int force);
    int SetPartsEnabled(int enable, int force);
    int IsBarEnabled(ScrollBarType type);
    UIWnd* GetClient() const { return client.get(); }
    void SetVertBarImages(const ScrollImageSet* images);
    void SetHorzBarImages(const ScrollImageSet* images);
    void InvalidateAll(int erase, int update);

protected:
    // Lays the bars and the client out over the layout rectangle.
    void Layout();
    // The named bar, null when the shell has none.
    UIWindowScrollBar* Bar(ScrollBarType type) const;

    // While its left is -1 the shell lays out over its whole client area.
    RECT layoutRect{-1, -1, -1, -1};

private:
    int StepBar(ScrollBarType type, int arrowId);

    std::unique_ptr<UIWindowScrollBar> vertBar;
    std::unique_ptr<UIWindowScrollBar> horzBar;
    std::unique_ptr<UIWnd> client;
    int horzShown = 0;
    int vertShown = 0;
};
