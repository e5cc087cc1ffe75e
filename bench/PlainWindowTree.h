#pragma once

#include <windows.h>

#include <vector>

// A window procedure that paints the client with one brush and nothing else.
LRESULT CALLBACK PaintOneBrushProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A copy of a window and all its descendants as plain windows of the same
// places, clip styles, redraw class styles and visibility, each painting its
// client with one brush: what the system alone costs for that many windows.
// A state captured from the original after one of its steps is applied to the
// copy, so the copy takes the same step as a floor under the original's.
class PlainWindowTree
{
public:
    struct WindowState {
        RECT place{};
        bool visible = false;
    };
    using State = std::vector<WindowState>;

    PlainWindowTree() = default;
    ~PlainWindowTree();
    PlainWindowTree(const PlainWindowTree&) = delete;
    PlainWindowTree& operator=(const PlainWindowTree&) = delete;

    // Copies source's tree, shown where it is and painted; false when a
    // window cannot be made.
    bool Create(HWND source);
    // The places (the top window's on the screen, a child's in its parent)
    // and visibility of the source's windows, in the copy's order.
    State Capture() const;
    // Moves, sizes, shows and hides the copy's windows to state and repaints
    // whatever that left to paint.
    void Apply(const State& state);

private:
    bool CopyChildren(HWND source, HWND copy);

    std::vector<HWND> sources;
    std::vector<HWND> copies;
};
