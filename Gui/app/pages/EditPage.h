#pragma once
#include "UIWindowPanel.h"
#include "WorkspaceLayout.h"

#include <memory>

class CanvasWorkspace;

// The first page of the main frame: the settings side bar at the left, the
// canvas workspace in the middle and the library side bar at the right, with
// a splitter between each pair that the user drags to set a side bar's
// width. The widths are kept in the settings file.
class EditPage : public UIWindowPanel
{
public:
    static constexpr int PanelId = 2004;

    // Makes both side bars and the workspace; the settings side bar becomes
    // the receiver of the canvas's announcements.
    EditPage();
    ~EditPage() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    bool OnPanelActivate(bool active) override;

    // The Edit page while one exists.
    static EditPage* GetInstance();

    int GetSettingsWidth() const { return settingsWidth; }
    int GetLibraryWidth() const { return libraryWidth; }
    // The splitters in client coordinates, from the side bars' windows.
    RECT LeftSplitterRect() const;
    RECT RightSplitterRect() const;

    std::unique_ptr<UIWnd> librarySideBar;
    std::unique_ptr<UIWnd> settingsSideBar;
    std::unique_ptr<CanvasWorkspace> workspace;

private:
    // The feedback pair at the splitter edge for the mouse x, replacing the
    // pair drawn before.
    void MoveFeedback(int mouseX);
    void DrawFeedbackPair(int screenX);
    void EraseFeedback();
    int FeedbackEdgeX(int mouseX) const;
    void ShowSizingCursor();

    SplitterDrag dragMode = SplitterDrag::None;
    int dragOffset = 0;
    int lastLineX = -1;
    int dragStartX = 0;
    int settingsWidth = 0;
    int libraryWidth = 0;
    int laidOutSettingsWidth = -1;
    int laidOutLibraryWidth = -1;
};

// Whether a width read from the settings file can be used: positive and
// not wider than the screen.
bool IsSavedWidthUsable(int width, int screenWidth);
