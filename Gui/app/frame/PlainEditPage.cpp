/*
 * Fills the page with one canvas, which OnCreate publishes through the global canvasView before
 * sending InitCanvas, and which the destructor withdraws only if that pointer still refers to it.
 */
#include "PlainEditPage.h"

#include "FrameCommandRoute.h"

PlainEditPage::PlainEditPage() : UIWindowPanel(EditPageId) {}

PlainEditPage::~PlainEditPage()
{
    if (canvasView == &canvas)
        canvasView = nullptr;
}

LRESULT PlainEditPage::OnCreate(WindowMessage*)
{
    if (!canvas.Create(this, "", WS_CHILD | WS_VISIBLE))
        return -1;
    canvasView = &canvas;
    canvasSettings = CanvasSettings::Defaults();
    SendCanvasCommand(CanvasCommand::InitCanvas, 0);
    return 0;
}

LRESULT PlainEditPage::OnCreated(WindowMessage*)
{
    canvas.FitPage();
    return 0;
}

LRESULT PlainEditPage::OnSize(WindowMessage* msg)
{
    canvas.Move(0, 0, LOWORD(msg->lParam), HIWORD(msg->lParam), 1);
    return 0;
}
