#include "UIWindowCanvasInfoBar.h"

#include "CanvasView.h"
#include "DrawContext.h"
#include "ThemeResources.h"

namespace {

UIWindowCanvasInfoBar* liveInfoBar = nullptr;

constexpr int StatusTextLength = 1024;
// The bar starts this far right of the frame's left edge; its background
// image starts at the frame's edge so that it lines up with the frame's
// bottom band.
constexpr int FrameInset = 7;
constexpr COLORREF TextColor = 0xFFFFFF;

} // namespace

UIWindowCanvasInfoBar::UIWindowCanvasInfoBar()
{
    liveInfoBar = this;
}

UIWindowCanvasInfoBar::~UIWindowCanvasInfoBar()
{
    if (liveInfoBar == this)
        liveInfoBar = nullptr;
}

UIWindowCanvasInfoBar* UIWindowCanvasInfoBar::GetInstance()
{
    return liveInfoBar;
}

int UIWindowCanvasInfoBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowCanvasInfoBar";
    return 1;
}

void UIWindowCanvasInfoBar::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    RECT frameClient{};
    if (!::GetClientRect(GetParentHandle(), &frameClient))
        frameClient = client;
    const RECT band{client.left - FrameInset, client.top, client.left - FrameInset + frameClient.right - FrameInset,
                    client.top + theme.bottomBarHeight};
    if (const SkinImage* image = theme.images[ThemeImage::NcCaption])
        image->DrawInRect(context->hdc, &band);
    char text[StatusTextLength] = {};
    if (canvasView)
        canvasView->StatusText(text, sizeof(text));
    context->DrawTextWithFont("Small Fonts", -9, FW_NORMAL, text, &client, DT_SINGLELINE | DT_VCENTER, TextColor);
}
