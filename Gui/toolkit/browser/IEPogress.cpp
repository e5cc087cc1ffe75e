/*
 * Paints the status bar from its public status record, which the owner fills in before asking for
 * a repaint. LayoutBrowserStatus decides what is shown and where; the painting goes from back to
 * front, so the background must come before the text and the progress area before its bar.
 */
#include "IEPogress.h"

#include "BrowserStatusLayout.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "ThemeResources.h"

namespace {

constexpr const char* StatusFontFace = "Small Fonts";
constexpr int StatusFontHeight = -9;

} // namespace

int IEPogress::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "IEPogress";
    return 1;
}

void IEPogress::OnPaint(DrawContext* context)
{
    RECT client{};
    if (!GetClientRect(&client))
        return;
    context->FillRect(&client, theme.ie_status_fill);
    RECT lowerHalf = client;
    // The gradient starts at the middle: with a height of 21 the top 10 rows keep the plain fill.
    lowerHalf.top = client.top + (client.bottom - client.top) / 2;
    FillSteppedGradient(context->hdc, &lowerHalf, theme.ie_status_gradient1, theme.ie_status_gradient2,
                        GradientDirection::TopToBottom);

    BrowserStatusLayout layout = LayoutBrowserStatus(client, status);
    context->DrawTextWithFont(StatusFontFace, StatusFontHeight, FW_NORMAL, status.url, &layout.text,
                              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX, NoColor);
    // The address is already drawn by now, so it shows with or without progress.
    if (!layout.showsProgressArea)
        return;
    context->FillRect(&layout.progressArea, theme.ie_progress_fill);
    context->FrameRect(&layout.progressArea, theme.ie_progress_frame);
    if (layout.showsBar)
        FillSteppedGradient(context->hdc, &layout.bar, theme.ie_progress_gradient1, theme.ie_progress_gradient2,
                            GradientDirection::BottomToTop);
}
