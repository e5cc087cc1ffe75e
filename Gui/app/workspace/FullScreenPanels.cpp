/*
 * Borrows the tool bar and the side bars for panels at the screen edges. The three panel objects
 * last as long as the program, while their windows come and go with OpenOver and Close. SetContent
 * names the borrowed window and its home, TakeContent and ReturnContent change its parent, and
 * OnCommand passes commands to the home. OnSize and OnPaint share the Border width and must agree
 * on which sides have a band.
 */
#include "FullScreenPanels.h"

#include "DrawContext.h"

namespace {

FullScreenTopPanel topPanel;
FullScreenLeftPanel leftPanel;
FullScreenRightPanel rightPanel;

constexpr COLORREF FrameColor = 0x000000;
// The top panel's frame starts this far above its client area, so that its
// top line lies off the screen's edge.
constexpr int TopFrameLift = 5;

} // namespace

FullScreenEdgePanel::FullScreenEdgePanel(EdgeZone zone) : zone_(zone) {}

FullScreenEdgePanel::~FullScreenEdgePanel() = default;

void FullScreenEdgePanel::SetContent(UIWnd* content, UIWnd* home)
{
    // Only stores the pointers; the panel owns neither window, and no parent changes until
    // TakeContent.
    content_ = content;
    home_ = home;
}

void FullScreenEdgePanel::TakeContent()
{
    // Needs the panel's own window, so it has an effect only after the panel has been opened.
    if (hwnd && content_ && content_->hwnd)
        SetParent(content_->hwnd, hwnd);
}

void FullScreenEdgePanel::ReturnContent()
{
    // Must run before the panel's window is destroyed, because Windows destroys child windows
    // along with their parent.
    if (content_ && content_->hwnd && home_ && home_->hwnd)
        SetParent(content_->hwnd, home_->hwnd);
}

bool FullScreenEdgePanel::OpenOver(UIWnd* owner)
{
    return Open(owner, TemplateId) != 0;
}

void FullScreenEdgePanel::Close()
{
    if (hwnd)
        Destroy();
}

LRESULT FullScreenEdgePanel::OnCommand(WindowMessage* msg)
{
    if (home_ && home_->hwnd)
        SendRecordTo(home_, msg);
    return 0;
}

LRESULT FullScreenEdgePanel::OnSize(WindowMessage*)
{
    if (!hwnd || !content_ || !content_->hwnd)
        return 0;
    RECT client{};
    GetClientRect(&client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    switch (zone_) {
    case EdgeZone::Top:
        // The side at the screen edge gets no border. A client area of 428 x 66 puts the content
        // at (4, 0) with 420 x 62.
        content_->Move(client.left + Border, client.top, width - 2 * Border, height - Border, 1);
        break;
    case EdgeZone::Left:
        content_->Move(client.left, client.top + Border, width - Border, height - 2 * Border, 1);
        break;
    case EdgeZone::Right:
    case EdgeZone::None:
        content_->Move(client.left + Border, client.top + Border, width - Border, height - 2 * Border, 1);
        break;
    }
    return 0;
}

void FullScreenEdgePanel::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    const RECT leftBand{client.left, client.top, client.left + Border, client.bottom};
    const RECT rightBand{client.right - Border, client.top, client.right, client.bottom};
    const RECT topBand{client.left, client.top, client.right, client.top + Border};
    const RECT bottomBand{client.left, client.bottom - Border, client.right, client.bottom};
    RECT frame = client;
    switch (zone_) {
    case EdgeZone::Top:
        // The bands overlap at the corners, which does not show because they have one colour.
        for (const RECT* band : {&leftBand, &rightBand, &bottomBand})
            context->FillRect(band, BandColor);
        frame.top -= TopFrameLift;
        break;
    case EdgeZone::Left:
        for (const RECT* band : {&topBand, &rightBand, &bottomBand})
            context->FillRect(band, BandColor);
        break;
    case EdgeZone::Right:
    case EdgeZone::None:
        for (const RECT* band : {&leftBand, &topBand, &bottomBand})
            context->FillRect(band, BandColor);
        break;
    }
    // Drawn last, so the line lies over the outer pixels of the bands.
    context->FrameRect(&frame, FrameColor);
}

FullScreenEdgePanel& GetEdgePanel(EdgeZone zone)
{
    switch (zone) {
    case EdgeZone::Left: return leftPanel;
    case EdgeZone::Right: return rightPanel;
    case EdgeZone::Top:
    case EdgeZone::None: break;
    }
    return topPanel;
}

void ShowOnlyEdgePanel(EdgeZone zone)
{
    for (EdgeZone each : {EdgeZone::Top, EdgeZone::Left, EdgeZone::Right}) {
        FullScreenEdgePanel& panel = GetEdgePanel(each);
        if (!panel.hwnd)
            continue;
        // SW_SHOWNOACTIVATE leaves the activation where it was when a panel appears. None equals
        // no zone in the list, so every open panel is hidden.
        if (each == zone)
            ShowWindow(panel.hwnd, SW_SHOWNOACTIVATE);
        else
            panel.Hide();
    }
}
