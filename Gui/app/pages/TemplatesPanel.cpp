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
    RECT area{};
    GetClientRect(&area);
    const ChildPlacement place = PlaceTemplatesWorkArea(area.right - area.left, area.bottom - area.top);
    client->Move(place.x, place.y, place.width, place.height, 1);
    return 0;
}

bool TemplatesPanel::OnPanelActivate(bool active)
{
    if (active && !templatesLoadRequested && client->hwnd) {
        client->PostMsg(WM_COMMAND, TClient::StartFirstLoadCommand, 0);
        templatesLoadRequested = 1;
    }
    return true;
}
