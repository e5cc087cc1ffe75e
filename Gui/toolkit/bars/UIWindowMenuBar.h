#pragma once
#include "MenuHandle.h"
#include "UIControl.h"
#include "WindowTimer.h"

#include <string>
#include <vector>

class UITextFont;

// One title of the menu bar: its text as the menu stores it (with the '&'
// before its mnemonic) and its place in the bar's client area.
struct MenuBarItem
{
    std::string text;
    RECT rect;
};

// The main window's self-drawn menu bar over a menu resource: the titles in
// a row on a skin image, a rounded highlight under the hovered or open
// title, and the system's popup menus below them. While a popup is open a
// fast timer watches the cursor, and moving onto another title closes the
// popup and opens that title's. The message loop hands it every message
// first (TranslateMenuKey) for Alt and the mnemonics. Chosen commands are
// posted to the parent as WM_COMMAND with MAKEWPARAM(bar id, command).
class UIWindowMenuBar : public UIControl
{
public:
    static constexpr int MaxItems = 100;

    explicit UIWindowMenuBar(int id);
    ~UIWindowMenuBar() override;

    // The menu bar constructed last (the program has one), null once it went.
    static UIWindowMenuBar* GetInstance();

    // Replaces the menu by the resource's and takes the texts of its top-level
    // items up to the first empty one (at most 100). No repaint. 0 when the
    // resource cannot be loaded.
    int LoadMenuResource(int menuId);
    // The keyboard hook: true when the bar consumed the message.
    bool TranslateMenuKey(const MSG* message);
    HMENU GetMenu() const { return menu_.get(); }
    // The theme's second text font.
    UITextFont* GetFont() const;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnMouseMove(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    LRESULT OnExitMenuLoop(WindowMessage* msg) override;

    // Called just before the title's popup opens, to bring its items up to
    // date; the answer is not used.
    virtual bool OnInitMenuPopup(HMENU popup, int itemIndex);

    int GetItemCount() const { return static_cast<int>(items_.size()); }
    const MenuBarItem& GetItem(int index) const { return items_[index]; }
    int GetOpenItem() const { return openItem_; }
    int GetHotItem() const { return hotItem_; }

    // While set (from a resize of a menu bar until its next hover tick) menu
    // bars ignore mouse moves and presses.
    static bool menuInputSuspended;

private:
    void Repaint();
    void LayoutTitles(HDC dc);
    int TitleAt(POINT point) const;
    // Opens the title's popup below it and returns when the popup closed.
    void ShowMenu(int index);
    void OnTrackTick();
    void OnHoverTick();

    WindowTimer trackTimer_;
    WindowTimer hoverTimer_;
    MenuHandle menu_;
    int openItem_ = -1;
    int hotItem_ = -1;
    bool outsidePopupLoop_ = true;
    bool switching_ = false;
    int pendingOpenItem_ = -1;
    bool showMnemonics_ = false;
    std::vector<MenuBarItem> items_;
};
