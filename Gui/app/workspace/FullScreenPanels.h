#pragma once
#include "UIModelessDialog.h"
#include "WorkspaceLayout.h"
#include "resource.h"

// A panel at one screen edge of full-screen mode, which holds the window
// that normally sits elsewhere (the edit tool bar, a side bar) inside a
// 4-pixel border. It exists as a window only while the mode is on, hidden
// until the mouse rests at its edge. Every command it receives goes on,
// unchanged, to the window that normally owns its content, so the content's
// buttons keep working.
class FullScreenEdgePanel : public UIModelessDialog
{
public:
    // The empty popup template the panels open from.
    static constexpr int TemplateId = IDD_FULL_SCREEN_PANEL;
    static constexpr int Border = 4;
    static constexpr COLORREF BandColor = 0xA0A0A0;

    explicit FullScreenEdgePanel(EdgeZone zone);
    ~FullScreenEdgePanel() override;

    LRESULT OnCommand(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;

    EdgeZone Zone() const { return zone_; }
    // The window the panel holds while the mode is on, and its home: the
    // window it normally sits in, which receives the panel's commands.
    void SetContent(UIWnd* content, UIWnd* home);
    UIWnd* Content() const { return content_; }
    // Moves the content into the panel, and back into its home.
    void TakeContent();
    void ReturnContent();
    // Opens the panel's window over the owner, hidden; false when it cannot
    // be made.
    bool OpenOver(UIWnd* owner);
    // Destroys the window; the object stays for the next time.
    void Close();

private:
    EdgeZone zone_;
    UIWnd* content_ = nullptr;
    UIWnd* home_ = nullptr;
};

class FullScreenTopPanel : public FullScreenEdgePanel
{
public:
    FullScreenTopPanel() : FullScreenEdgePanel(EdgeZone::Top) {}
};

class FullScreenLeftPanel : public FullScreenEdgePanel
{
public:
    FullScreenLeftPanel() : FullScreenEdgePanel(EdgeZone::Left) {}
};

class FullScreenRightPanel : public FullScreenEdgePanel
{
public:
    FullScreenRightPanel() : FullScreenEdgePanel(EdgeZone::Right) {}
};

// The panel of a zone (Top, Left or Right; any other zone gives the top one).
FullScreenEdgePanel& GetEdgePanel(EdgeZone zone);
// Shows the zone's panel and hides the other two; None hides all three.
void ShowOnlyEdgePanel(EdgeZone zone);
