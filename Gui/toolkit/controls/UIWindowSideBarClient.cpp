#include "UIWindowSideBarClient.h"

#include "ControlSkin.h"
#include "DrawContext.h"
#include "ThemeImage.h"

namespace {

constexpr int PageBackImage = ThemeImage::TBack;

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
        Invalidate(nullptr, 0);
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
    Invalidate(nullptr, 0);
    return 0;
}

void UIWindowSideBarClient::OnPageActivate(bool) {}

void UIWindowSideBarClient::RefreshPage() {}

int UIWindowSideBarClient::OffsetY(int y)
{
    return y + offsetY;
}
