#include "UIWindowSideBarClient.h"

#include "ChildWindowMoves.h"
#include "ControlSkin.h"
#include "DrawContext.h"
#include "GdiObject.h"
#include "ThemeImage.h"

namespace {

constexpr int PageBackImage = ThemeImage::TBack;

// The page's client area apart from its visible controls: a paint of it
// covers the page without reaching a control that is still valid (the page
// does not clip its children). A control already invalid keeps its own
// invalid area, and the page's beneath it.
void InvalidateAroundControls(HWND page)
{
    RECT client{};
    if (!GetClientRect(page, &client))
        return;
    GdiRegion area(CreateRectRgnIndirect(&client));
    if (!area)
        return;
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        if (!IsWindowVisible(child) || !GetChildPlace(child, &place))
            continue;
        GdiRegion covered(CreateRectRgnIndirect(&place));
        if (covered)
            CombineRgn(area.Get(), area.Get(), covered.Get(), RGN_DIFF);
    }
    RedrawWindow(page, nullptr, area.Get(), RDW_INVALIDATE | RDW_NOCHILDREN);
}

} // namespace

UIWindowSideBarClient::UIWindowSideBarClient(UIWnd* pageOwner) : owner(pageOwner)
{
    SetDoubleBuffered(0);
}

UIWindowSideBarClient::~UIWindowSideBarClient() = default;

int UIWindowSideBarClient::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowSideBarClient";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

int UIWindowSideBarClient::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE;
    return 1;
}

LRESULT UIWindowSideBarClient::OnCommand(WindowMessage* msg)
{
    return UIControl::OnCommand(msg);
}

int UIWindowSideBarClient::CanPaint()
{
    if (fullRepaint)
        InvalidateAroundControls(hwnd);
    return 1;
}

void UIWindowSideBarClient::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    ControlSkin::StretchBandsDown(context->hdc, PageBackImage, client);
}

void UIWindowSideBarClient::PaintUnderChildren(DrawContext* context)
{
    UIWindowSideBarClient::OnPaint(context);
}

LRESULT UIWindowSideBarClient::OnEraseBkgnd(WindowMessage*)
{
    return 1;
}

LRESULT UIWindowSideBarClient::OnSize(WindowMessage*)
{
    // The background's bands run across the width: a new width changes all
    // of it, under the controls too. A new height only shows or hides rows at
    // the bottom, which the system repaints with the controls on them.
    RECT client{};
    GetClientRect(&client);
    if (client.right != laidOutWidth)
        RepaintWithControls();
    laidOutWidth = client.right;
    return 0;
}

void UIWindowSideBarClient::RepaintWithControls()
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void UIWindowSideBarClient::OnPageActivate(bool) {}

void UIWindowSideBarClient::RefreshPage() {}

int UIWindowSideBarClient::OffsetY(int y)
{
    return y + offsetY;
}
