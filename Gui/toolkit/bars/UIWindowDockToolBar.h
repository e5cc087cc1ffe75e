#pragma once
#include "DockLayout.h"
#include "UIWindowToolBar.h"
#include "XorOutline.h"

#include <string>

// The notification code of the WM_COMMAND the palette posts to its parent
// after it was docked to another side; lParam holds MAKELPARAM(width, height)
// of the parent's client area.
namespace DockToolBarNotify {
constexpr int SideChanged = 5;
}

// A palette of image buttons in two columns (docked left or right) or two
// rows (docked top or bottom) that the user drags by its grip to any of the
// four edges of its parent. While the drag runs, the four targets, the drop
// outline and a square at the cursor are drawn on the screen; the side
// changes at the release. The owner moves the palette to GetDockRect when
// told that the side changed.
class UIWindowDockToolBar : public UIWindowToolBar
{
public:
    explicit UIWindowDockToolBar(int id);
    ~UIWindowDockToolBar() override;

    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;

    // The separator lines of a palette docked left or right (horizontal
    // lines), and of one docked top or bottom (vertical lines); separators
    // take the first and second alternately.
    void SetHorzSeparatorImages(const char* firstFile, const char* secondFile);
    void SetVertSeparatorImages(const char* firstFile, const char* secondFile);

    // The palette's size at the current side.
    void SetDockSize(int width, int height);
    DockSide GetDockSide() const { return dockSide_; }
    // Stores the side, turning the size and the orientation with it; neither
    // moves nor repaints the window.
    void SetDockSide(DockSide side);
    // The palette's rectangle in the parent's client area; 0 without a parent
    // toolkit window.
    int GetDockRect(RECT* rect);
    // Reloads the separator images for the side when its orientation differs
    // from the current one's, or when forced.
    void UpdateSeparatorImages(DockSide side, int force);

    // The side a release would dock to while a drag runs, None otherwise.
    DockSide GetDragSide() const { return dragSide_; }

    // The drag grip's thickness at the palette's start edge; a grip of 5
    // pixels or less starts no drag (full-screen mode sets 3).
    int gripSize = 11;

protected:
    std::vector<std::optional<RECT>> LayoutItems(HDC dc) override;

private:
    // The dock rectangles of the four sides on the screen, Left, Right, Top, Bottom.
    bool ComputeTargets(RECT (&targets)[4]);
    void BeginDrag();
    void TrackDrag();
    void EndDrag();

    DockSide dockSide_ = DockSide::Left;
    SIZE dockSize_{0, 0};
    DockSide dragSide_ = DockSide::None;
    MouseCapture dragCapture_{*this};
    XorOutline dropOutline_;
    XorOutline cursorSquare_;
    XorOutline targetOutlines_[4];
    std::string vertPaletteSeparatorImages_[2];
    std::string horzPaletteSeparatorImages_[2];
};
