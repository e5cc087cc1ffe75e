#include "CanvasView.h"

int32_t CanvasView::ExecuteCommand(CommandId)
{
    return 0;
}

LRESULT CanvasView::OnRButtonUp(WindowMessage*)
{
    ShowContextMenu();
    return 0;
}

void CanvasView::ShowContextMenu() {}
