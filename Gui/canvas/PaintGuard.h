#pragma once

class CanvasView;

// Holds the canvas view's paints back for one scope: while it lives, a paint
// only validates the window and the screen keeps what it showed.
class PaintGuard
{
public:
    explicit PaintGuard(CanvasView& view);
    ~PaintGuard();
    PaintGuard(const PaintGuard&) = delete;
    PaintGuard& operator=(const PaintGuard&) = delete;

private:
    CanvasView& view_;
};
