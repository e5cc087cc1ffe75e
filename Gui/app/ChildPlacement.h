#pragma once

// A child window's place in its parent's client area, as UIWnd::Move takes it.
struct ChildPlacement
{
    int x;
    int y;
    int width;
    int height;

    bool operator==(const ChildPlacement& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};
