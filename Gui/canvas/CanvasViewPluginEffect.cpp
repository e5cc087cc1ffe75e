#include "CanvasView.h"

int32_t CanvasView::ApplyPluginEffect()
{
    return 1;
}
