#pragma once
#include "MouseCapture.h"
#include "UIControl.h"
#include "WindowTimer.h"

#include <functional>

class UIWindowScrollShell;

// The options of a list box and its client.
namespace ListBoxFlags {
constexpr int VertScrollBar = 0x1;
constexpr int HorzScrollBar = 0x2;
// Items flow in columns of the item width.
constexpr int Grid = 0x8;
// The list box's string operations are allowed.
constexpr int Strings = 0x20;
// While the left button is held the selection follows the mouse and the list
// scrolls by itself; the owner is told on the release.
constexpr int TrackSelect = 0x80;
// A string list keeps its strings sorted.
constexpr int Sorted = 0x200;
} // namespace ListBoxFlags

// What DrawItem draws.
enum class ListItemState : int
{
    Normal = 1,
    Hover = 2,
    Unhover = 3,
    Selected = 4,
};

// The mouse action passed to OnItemMouse.
enum class ListItemMouse : int
{
    Press = 1,
    Drop = 2,
    RightClick = 3,
    DragMove = 4,
};

// What WalkItems does.
enum class ListWalkMode : int
{
    Paint = 1,
    FindRect = 2,
    HitTest = 3,
    FirstVisible = 4,
    LastVisible = 5,
};

// The item area of a list box: lays items out in rows (or, in grid mode, in
// rows of several columns), draws them through DrawItem, tracks the item
// under the mouse and the selected one, scrolls with the wheel and by
// itself while a selection is dragged, and tells the owner of the
// selection. Derived clients hold and draw the items.
class UIWindowListBoxClient : public UIControl
{
public:
    UIWindowListBoxClient();
    explicit UIWindowListBoxClient(int flags);
    ~UIWindowListBoxClient() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnHorzScrollPos(WindowMessage* msg) override;
    LRESULT OnVertScrollPos(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    LRESULT OnRButtonUp(WindowMessage* msg) override;
    LRESULT OnMouseWheel(WindowMessage* msg) override;
    virtual void EraseBackground(DrawContext* context, const RECT* rect);
    virtual void DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state);
    // Press answering true starts dragging the item out of the list.
    virtual bool OnItemMouse(DrawContext* context, int index, int x, int y, ListItemMouse action);

    void SetFlags(int value) { flags = value; }
    int GetFlags() const { return flags; }
    void SetNotifyTarget(UIWnd* target) { notifyTarget = target; }
    void SetAlwaysNotify(int value) { alwaysNotify = value; }
    int GetAlwaysNotify() const { return alwaysNotify; }
    void SetItemSize(int width, int height);
    int GetItemWidth() const { return itemWidth; }
    int GetItemHeight() const { return itemHeight; }
    void SetItemCount(int count);
    int GetItemCount() const { return itemCount; }
    // Selects and scrolls the item's row to the middle of the view; never
    // notifies. -1 clears the selection; other indexes outside the items
    // change nothing. Before the window has a size the index waits.
    void SelectItem(int index, bool redraw);
    int GetSelection() const { return selection; }
    int GetHover() const { return hover; }
    bool GetItemRect(int index, RECT* rect);
    int GetColumnCount();
    void UpdateScrollRange();
    int WalkItems(DrawContext* context, ListWalkMode mode, int index, RECT* rect, const POINT* point);

protected:
    // Moves the indexes that name items (selection, last notified, pending)
    // through the mapping after the items changed under them; the hover is
    // forgotten.
    void RemapIndexes(const std::function<int(int)>& map);
    // The selected item's back: the theme's selection gradient, bottom up
    // (its disabled colours while the list is disabled).
    void PaintSelectedBack(DrawContext* context, const RECT* rect);

private:
    UIWindowScrollShell* Shell() const;
    void PaintRequest(int request);
    void Unhover();
    void Deselect();
    void SelectAndPaint(int index);
    void Notify();
    void NotifyOnRelease();
    void OnTrackTick();
    void OnHoverTick();
    int HitTestPoint(POINT point, RECT* rect = nullptr);

    WindowTimer mouseTimer{*this, ControlTimer::Hover};
    int pendingSelection = -1;
    int scrollPos = 0;
    int flags = 0;
    int paintRequest = 0;
    int dragMode = 0;
    int selection = -1;
    int lastNotified = -1;
    int hover = -1;
    UIWnd* notifyTarget = nullptr;
    int alwaysNotify = 0;
    int itemWidth = 0;
    int itemHeight = 0;
    int itemCount = 0;
    MouseCapture capture{*this};
};
