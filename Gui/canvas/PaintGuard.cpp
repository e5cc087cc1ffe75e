/*
 * Sets the view's paintSuppressed flag when constructed and clears it when destroyed.
 */
#include "PaintGuard.h"

#include "CanvasView.h"

PaintGuard::PaintGuard(CanvasView& view) : view_(view)
{
    view_.paintSuppressed = 1;
}

PaintGuard::~PaintGuard()
{
    view_.paintSuppressed = 0;
}
