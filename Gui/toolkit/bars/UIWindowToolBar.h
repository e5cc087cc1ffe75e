#pragma once
#include "MouseCapture.h"
#include "SavedScreenArea.h"
#include "ToolBarItem.h"
#include "UIControl.h"
#include "WindowTimer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class IconPair;
class SkinImage;
class UITextFont;

// The skinned tool bar: a row of image buttons, optionally labelled, and
// separators over a three-piece background, with hover and pressed looks,
// checked items and tooltips drawn straight onto the screen. A click on an
// item (press and release over it) posts WM_COMMAND to the parent with
// MAKEWPARAM(bar id, item command). The tab bar and the dockable palette
// derive from it.
class UIWindowToolBar : public UIControl
{
public:
    // Room in the item table, and how many items may be appended to it: the
    // last places are kept for insertions.
    static constexpr int ItemCapacity = 100;
    static constexpr int AppendLimit = 98;

    explicit UIWindowToolBar(int id);
    ~UIWindowToolBar() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;

    // 0 horizontal, 1 vertical; no relayout, no repaint.
    virtual void SetOrientation(int orientation);
    virtual void DrawBackground(DrawContext* context);
    virtual void DrawItem(DrawContext* context, const IconPair* image, const UITextFont* font, const char* label,
                          const RECT& rect, ToolBarItemKind kind, ToolBarItemState state);
    virtual void DrawTooltip(DrawContext* context, const UITextFont* font, const char* text, const RECT& rect);

    // 1 with the item's rectangle when the item exists and is placed, else 0.
    int GetItemRect(DrawContext* context, int item, ItemLookup lookup, RECT* rect);

    // The three background pieces of an orientation, from the theme folder,
    // keyed on the theme's key colour.
    void SetHorzImages(const char* leftFile, const char* middleFile, const char* rightFile);
    void SetVertImages(const char* topFile, const char* middleFile, const char* bottomFile);

    // Appends (insertAfter 0, or a command no item has) or inserts after the
    // first item with insertAfter; 1 when added, 0 when the table is full.
    int AddItem(int command, ToolBarItemKind kind, const char* imageFile, int labelId, int tooltipId,
                int insertAfter);
    // Removes every item with the command; 1 when one was removed.
    int RemoveItem(int command);
    // Replaces the fields of the first item with the command and reloads its
    // image; its state and check stay. 0 when no item has the command.
    int ModifyItem(int command, int newCommand, ToolBarItemKind kind, const char* imageFile, int labelId,
                   int tooltipId);

    // The setters answer 1 when the item exists and do not repaint; the
    // getters answer 0 (Empty) for an item that does not exist.
    int SetItemState(int item, ItemLookup lookup, ToolBarItemState state);
    ToolBarItemState GetItemState(int item, ItemLookup lookup) const;
    int SetItemChecked(int item, ItemLookup lookup, int checked);
    int IsItemChecked(int item, ItemLookup lookup) const;
    void ClearChecked();
    // The index of the first item with the command, -1 for none.
    int FindCommand(int command) const;
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    ToolBarItemKind GetItemKind(int index) const { return items_[index].kind; }

    void SetUniformWidth(int uniform) { uniformWidth_ = uniform != 0; }
    void SetFocusOnHover(int focus) { focusOnHover_ = focus != 0; }
    int GetOrientation() const { return orientation_; }

    // The item whose tooltip shows (or would, had it a text), -1 for none.
    int GetTooltipItem() const { return tooltipItem_; }
    // The tooltip's rectangle on the screen; empty when none shows.
    RECT GetTooltipRect() const { return tooltipArea_.Rect(); }

protected:
    // The rectangle of every item in the client area, std::nullopt for the
    // items that are not placed; measured on the DC.
    virtual std::vector<std::optional<RECT>> LayoutItems(HDC dc);

    // Where a press or hover goes to the bar's own item handling.
    LRESULT HandleItemMouseMove(POINT point);
    LRESULT HandleItemPress(POINT point);
    LRESULT HandleItemRelease(POINT point);

    // Reloads an item's image from the theme folder.
    static std::unique_ptr<IconPair> LoadItemImage(const char* file);

    // The background pieces of each orientation: the left (top) cap, the
    // middle tile, the right (bottom) cap; null until set.
    enum BackgroundPiece
    {
        StartCap = 0,
        MiddleTile = 1,
        EndCap = 2,
    };
    std::unique_ptr<SkinImage> horzImages_[3];
    std::unique_ptr<SkinImage> vertImages_[3];

    std::vector<ToolBarItem> items_;
    // A pending repaint for the next timer tick: 0 = due, -1 = none.
    int repaintCountdown_ = 0;
    // The palette draws its tooltip again after the tick's repaint, as its
    // tooltips cover its own items.
    bool redrawTooltipAfterRepaint_ = false;
    bool focusOnHover_ = false;

private:
    int Resolve(int item, ItemLookup lookup) const;
    int HitTest(HDC dc, POINT point, bool anyItem);
    int HitTestAtPoint(POINT point, bool anyItem);
    // After the hot or pressed item changed: the mouse states, then a repaint.
    void RefreshStates();
    // Forgets the hot, pressed and tooltip items, whose indices an insertion
    // or removal moves.
    void ForgetMouseItems();
    void OnHoverTick();

    void ShowTooltip(int item);
    void DrawTooltipOnScreen();
    void RemoveTooltip();

    int orientation_ = 0;
    WindowTimer hoverTimer_;
    MouseCapture capture_;
    int hotItem_ = -1;
    int pressedItem_ = -1;
    int tooltipTicks_ = 0;
    POINT restPoint_{};
    int tooltipItem_ = -1;
    std::string tooltipText_;
    SavedScreenArea tooltipArea_;
    bool uniformWidth_ = false;
};
