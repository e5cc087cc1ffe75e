/*
 * Draws a row of menu titles and opens their popups, by mouse or by keyboard, through the same
 * OnLButtonDown. ShowMenu stays inside the popup's own message loop until it closes, and meanwhile
 * the track timer keeps calling OnTrackTick. When the cursor reaches another title, that tick
 * stores it in openItem_, sets switching_ and cancels the popup; OnExitMenuLoop then keeps the
 * open title, and a later tick, finding outsidePopupLoop_ true, opens its popup. The title
 * rectangles come from LayoutTitles during painting, so hit tests work with the places of the last
 * paint.
 */
#include "UIWindowMenuBar.h"

#include "AppInstance.h"
#include "DrawContext.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "MenuBarLayout.h"
#include "ObjectSelection.h"
#include "PlatformHooks.h"
#include "SkinImage.h"
#include "ThemeResources.h"

namespace {

constexpr UINT TrackPeriod = 30;
constexpr UINT HoverPeriod = 500;
constexpr UINT ResizeQuietPeriod = 200;
// What a title's text holds at most, as the menu gives it.
constexpr int TitleLength = 255;
constexpr int HighlightCorner = 6;
// The titles' font.
constexpr char TitleFace[] = "MS Sans Serif";
constexpr int TitleHeight = -11;
constexpr int TitleWeight = FW_BOLD;
constexpr UINT TitleFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

UIWindowMenuBar* instance = nullptr;

bool IsKeyDown(UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

bool IsAltHeld(const MSG* message)
{
    // The flag is defined for the high word of lParam: 0x2000 shifted by 16 gives bit 29.
    // GetKeyState is negative while the key is down, which covers plain WM_KEYDOWN messages too.
    constexpr LPARAM AltDownBit = static_cast<LPARAM>(KF_ALTDOWN) << 16;
    return (message->message == WM_SYSKEYDOWN && (message->lParam & AltDownBit)) || GetKeyState(VK_MENU) < 0;
}

void DrawHighlight(DrawContext* context, const RECT& title, COLORREF color)
{
    const RECT area = TitleHighlightRect(title);
    context->RoundRect(&area, HighlightCorner, HighlightCorner, color, NoColor, 0);
}

} // namespace

bool UIWindowMenuBar::menuInputSuspended = false;

UIWindowMenuBar::UIWindowMenuBar(int id)
    : trackTimer_(*this, ControlTimer::Repeat), hoverTimer_(*this, ControlTimer::Hover)
{
    controlId = id;
    instance = this;
}

UIWindowMenuBar::~UIWindowMenuBar()
{
    // A bar constructed later may have taken the pointer over, and then it must stay.
    if (instance == this)
        instance = nullptr;
}

UIWindowMenuBar* UIWindowMenuBar::GetInstance()
{
    return instance;
}

int UIWindowMenuBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowMenuBar";
    return 1;
}

UITextFont* UIWindowMenuBar::GetFont() const
{
    return theme.textFonts[ThemeFont::NormalBold];
}

int UIWindowMenuBar::LoadMenuResource(int menuId)
{
    // The old menu, titles and indexes go before the load, so a failed load leaves an empty bar
    // and no index into titles that are gone.
    menu_.reset();
    items_.clear();
    openItem_ = -1;
    hotItem_ = -1;
    menu_.reset(LoadMenuA(appInstance, MAKEINTRESOURCEA(menuId)));
    if (!menu_)
        return 0;
    const int count = GetMenuItemCount(menu_.get());
    // Reading stops at an item without text instead of skipping it, so an index in items_ is also
    // the item's position in the menu. ShowMenu relies on that when it passes the index to
    // GetSubMenu.
    for (int i = 0; i < count && GetItemCount() < MaxItems; ++i) {
        char text[TitleLength] = {};
        if (GetMenuStringA(menu_.get(), static_cast<UINT>(i), text, TitleLength, MF_BYPOSITION) <= 0)
            break;
        items_.push_back(MenuBarItem{text, RECT{}});
    }
    return 1;
}

bool UIWindowMenuBar::TranslateMenuKey(const MSG* message)
{
    if (!message || !hwnd)
        return false;
    if (IsKeyDown(message->message) && message->wParam == VK_MENU) {
        // The underlines show until the next repaint.
        showMnemonics_ = true;
        // The flag is up only during this call, so OnPaint has to run inside it for the underlines
        // to appear.
        Repaint();
        showMnemonics_ = false;
        return true;
    }
    if (IsKeyDown(message->message) && IsAltHeld(message)) {
        std::vector<std::string> texts;
        for (const MenuBarItem& item : items_)
            texts.push_back(item.text);
        // Without a matching title the key is not consumed, and the caller can handle it as usual.
        const int item = FindMnemonicTitle(texts, static_cast<UINT>(message->wParam));
        if (item < 0)
            return false;
        // The title travels in pendingOpenItem_, so the zero coordinates of the posted press do
        // not matter. Posting lets this hook return before the popup's loop begins.
        pendingOpenItem_ = item;
        PostMsg(WM_LBUTTONDOWN, 0, 0);
        return true;
    }
    if (message->message == WM_SYSKEYUP && message->wParam == VK_MENU) {
        // With showMnemonics_ false again, this repaint takes the underlines away once Alt is
        // released.
        Repaint();
        return true;
    }
    return false;
}

LRESULT UIWindowMenuBar::OnCommand(WindowMessage* msg)
{
    PostNotifyToParent(LOWORD(msg->wParam), msg->lParam);
    return 0;
}

bool UIWindowMenuBar::OnInitMenuPopup(HMENU, int)
{
    return true;
}

void UIWindowMenuBar::Repaint()
{
    RepaintOverSnapshot();
}

void UIWindowMenuBar::LayoutTitles(HDC dc)
{
    // The font matches the one drawTitle draws with; different values here would give widths that
    // do not fit the drawn text.
    GdiFont font(CreateUIFont(TitleFace, TitleHeight, TitleWeight));
    ObjectSelection selection(dc, font.Get());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    std::vector<int> widths;
    for (const MenuBarItem& item : items_)
        widths.push_back(GetTextWidthDC(dc, item.text.c_str(), static_cast<int>(item.text.size())));
    RECT client;
    GetClientRect(&client);
    const std::vector<RECT> titles =
        LayoutMenuTitles(widths, client.bottom - client.top, metrics.tmHeight + metrics.tmExternalLeading);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i].rect = titles[i];
}

int UIWindowMenuBar::TitleAt(POINT point) const
{
    std::vector<RECT> titles;
    for (const MenuBarItem& item : items_)
        titles.push_back(item.rect);
    return MenuTitleAt(titles, point);
}

void UIWindowMenuBar::OnPaint(DrawContext* context)
{
    LayoutTitles(context->hdc);
    RECT client;
    GetClientRect(&client);
    if (const SkinImage* back = theme.images[ThemeImage::MenuBack])
        back->DrawInRect(context->hdc, &client);
    auto drawTitle = [&](const MenuBarItem& item, COLORREF color) {
        const std::string text = showMnemonics_ ? item.text : WithoutMnemonicMarkers(item.text.c_str());
        RECT rect = item.rect;
        context->DrawTextWithFont(TitleFace, TitleHeight, TitleWeight, text.c_str(), &rect, TitleFormat, color);
    };
    for (const MenuBarItem& item : items_)
        drawTitle(item, theme.menuTitleText);

    // An open title takes precedence, so that only one title is highlighted at a time.
    const int highlighted = openItem_ >= 0 ? openItem_ : hotItem_;
    if (highlighted < 0 || highlighted >= GetItemCount())
        return;
    const RECT& title = items_[highlighted].rect;
    DrawHighlight(context, title, theme.higlightMenuTitle1);
    // The second colour goes over the upper part: for a title from 0 to 20 its rectangle ends at
    // 10. An open title with two equal colours skips it, a hovered one does not.
    if (openItem_ < 0 || theme.higlightMenuTitle2 != theme.higlightMenuTitle1)
        DrawHighlight(context, RECT{title.left, title.top, title.right, title.bottom / 2}, theme.higlightMenuTitle2);
    // The highlight has covered the text drawn in the first pass, so this title is drawn once more
    // on top.
    drawTitle(items_[highlighted], theme.higlightMenuTitleText);
}

void UIWindowMenuBar::ShowMenu(int index)
{
    if (index < 0 || index >= GetItemCount())
        return;
    HMENU popup = GetSubMenu(menu_.get(), index);
    if (!popup)
        return;
    OnInitMenuPopup(popup, index);
    POINT origin = MenuPopupOrigin(items_[index].rect);
    ::ClientToScreen(hwnd, &origin);
    // OnTrackTick reads this flag to tell a tick inside the popup's loop, where it watches the
    // cursor, from one outside it, where it opens the popup of openItem_. It must be false before
    // the loop starts and true as soon as it returns.
    outsidePopupLoop_ = false;
    PlatformHooks::trackPopupMenu(popup, TPM_RIGHTBUTTON, origin.x, origin.y, hwnd);
    outsidePopupLoop_ = true;
}

LRESULT UIWindowMenuBar::OnMouseMove(WindowMessage* msg)
{
    if (menuInputSuspended)
        return 0;
    const int hot = TitleAt(MessagePoint(msg));
    if (hot != hotItem_) {
        hotItem_ = hot;
        Repaint();
    }
    if (openItem_ < 0)
        hoverTimer_.StartIfIdle(HoverPeriod);
    return 0;
}

LRESULT UIWindowMenuBar::OnLButtonDown(WindowMessage* msg)
{
    // The quiet time after a resize keeps a resting mouse from opening a
    // title that slid under it; a title chosen by the keyboard still opens.
    if (menuInputSuspended && pendingOpenItem_ < 0)
        return 0;
    // A title chosen by the keyboard wins over the one a resting mouse points at.
    openItem_ = pendingOpenItem_ >= 0 ? pendingOpenItem_ : TitleAt(MessagePoint(msg));
    // Used up at once, so that the next mouse press goes by its own point again.
    pendingOpenItem_ = -1;
    if (openItem_ < 0)
        return 0;
    // The timer has to run before ShowMenu, which does not return until the popup closes; started
    // afterwards, it could not follow the cursor to another title.
    trackTimer_.Start(TrackPeriod);
    hoverTimer_.Stop();
    Repaint();
    ShowMenu(openItem_);
    return 0;
}

LRESULT UIWindowMenuBar::OnTimer(WindowMessage* msg)
{
    if (trackTimer_.IsTick(msg))
        OnTrackTick();
    else
        OnHoverTick();
    return 0;
}

void UIWindowMenuBar::OnTrackTick()
{
    if (openItem_ < 0)
        return;
    // This call enters a new popup loop from within the timer message, and further ticks arrive
    // inside it, so one popup after another can be switched.
    if (outsidePopupLoop_) {
        // The popup was closed for a switch: open the new title's.
        ShowMenu(openItem_);
        return;
    }
    const int under = TitleAt(CursorPoint());
    if (under < 0 || under == openItem_)
        return;
    // Both values must be set before the cancel is sent, since OnExitMenuLoop looks at switching_
    // to decide whether openItem_ survives.
    openItem_ = under;
    switching_ = true;
    SendMsg(WM_CANCELMODE, 0, 0);
}

void UIWindowMenuBar::OnHoverTick()
{
    if (openItem_ < 0 && hotItem_ >= 0 && TitleAt(CursorPoint()) < 0) {
        hotItem_ = -1;
        Repaint();
    }
    // Each start gives one tick; the next mouse move or resize starts the timer again. The same
    // tick also ends the quiet time set by OnSize.
    hoverTimer_.Stop();
    menuInputSuspended = false;
}

LRESULT UIWindowMenuBar::OnExitMenuLoop(WindowMessage*)
{
    // A popup closed by a choice or a dismissal ends the tracking, while one closed for a switch
    // keeps the new title and the running timer.
    if (!switching_) {
        openItem_ = -1;
        trackTimer_.Stop();
        hotItem_ = -1;
    }
    switching_ = false;
    Repaint();
    return 0;
}

LRESULT UIWindowMenuBar::OnSize(WindowMessage* msg)
{
    // A timer already running for a hover is left as it is, and its tick then ends the quiet time.
    hoverTimer_.StartIfIdle(ResizeQuietPeriod);
    menuInputSuspended = true;
    return UIControl::OnSize(msg);
}
