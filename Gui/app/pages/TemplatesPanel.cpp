#include "TemplatesPanel.h"

#include "GdiUtilities.h"
#include "TClient.h"
#include "TemplatesLayout.h"
#include "ThemeResources.h"

int templatesLoadRequested = 0;

namespace {

// The dialog background in the pages' own style.
constexpr int PanelBackgroundStyle = 1;

} // namespace

TemplatesPanel::TemplatesPanel() : UIWindowPanel(PanelId), client(std::make_unique<TClient>())
{
    client->controlId = ClientId;
}

TemplatesPanel::~TemplatesPanel() = default;

LRESULT TemplatesPanel::OnCreate(WindowMessage*)
{
    return client->Create(this, nullptr, -1) ? 0 : -1;
}

LRESULT TemplatesPanel::OnCommand(WindowMessage* msg)
{
    return client->SendMsg(WM_COMMAND, msg->wParam, msg->lParam);
}

void TemplatesPanel::OnPaint(DrawContext* context)
{
    PaintDialogBackground(this, context, PanelBackgroundStyle);
    FrameChildWindow(context, this, client.get(), theme.gdipWindowFrame, 1);
}

LRESULT TemplatesPanel::OnEraseBkgnd(WindowMessage*)
{
    return 0;
}

LRESULT TemplatesPanel::OnSize(WindowMessage*)
{
    // Hidden behind another page, the work area is laid out when the page is
    // shown again: the frame's every size step would lay out both lists.
    layoutPending = !(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE);
    if (!layoutPending)
        LayOutWorkArea();
    return 0;
}

void TemplatesPanel::LayOutWorkArea()
{
    RECT area{};
    GetClientRect(&area);
    const ChildPlacement place = PlaceTemplatesWorkArea(area.right - area.left, area.bottom - area.top);
    client->Move(place.x, place.y, place.width, place.height, 1);
}

bool TemplatesPanel::OnPanelActivate(bool active)
{
    if (active && layoutPending && client->hwnd) {
        layoutPending = false;
        LayOutWorkArea();
    }
    if (active && !templatesLoadRequested && client->hwnd) {
        client->PostMsg(WM_COMMAND, TClient::StartFirstLoadCommand, 0);
        templatesLoadRequested = 1;
    }
    return true;
}
