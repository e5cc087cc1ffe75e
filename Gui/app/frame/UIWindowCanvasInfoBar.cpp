#include "UIWindowCanvasInfoBar.h"

#include "CanvasView.h"
#include "DrawContext.h"
#include "SkinImage.h"
#include "ThemeResources.h"

namespace {

constexpr int StatusTextLength = 1024;
constexpr char TextFace[] = "Small Fonts";
constexpr int TextHeight = -9;
constexpr int TextWeight = FW_NORMAL;
constexpr COLORREF TextColor = RGB(255, 255, 255);
// The bar starts this far right of the frame's left edge; its background
// starts at the edge so that it lines up with the frame's bottom band.
constexpr int FrameEdgeOffset = 7;

} // namespace

int UIWindowCanvasInfoBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowCanvasInfoBar";
    return 1;
}

void UIWindowCanvasInfoBar::OnPaint(DrawContext* context)
{
    RECT client{};
    RECT frameClient{};
    GetClientRect(&client);
    ::GetClientRect(GetParentHandle(), &frameClient);
    if (const SkinImage* band = theme.images[ThemeImage::NcCaption])
        band->Draw(context->hdc, client.left - FrameEdgeOffset, client.top,
                   frameClient.right - frameClient.left - FrameEdgeOffset, theme.bottomBarHeight);
    char text[StatusTextLength] = {};
    if (canvasView)
        canvasView->StatusText(text, sizeof(text));
    context->SetBkMode(TRANSPARENT);
    context->DrawTextWithFont(TextFace, TextHeight, TextWeight, text, &client, DT_SINGLELINE | DT_VCENTER,
                              TextColor);
}
