#include "CanvasView.h"

LRESULT CanvasView::OnCommand(WindowMessage*)
{
    return 1;
}
