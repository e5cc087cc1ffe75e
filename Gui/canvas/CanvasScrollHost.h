#pragma once
#include <cstdint>

// The scroll bars around the canvas view, as the view uses them: the scroll
// shell that holds the view answers these. Positions and ranges are in
// document pixels.
class CanvasScrollHost
{
public:
    virtual ~CanvasScrollHost() = default;
    virtual void SetBarRange(bool vertical, int32_t range, int32_t page, int32_t lineStep) = 0;
    virtual int32_t GetBarPos(bool vertical) = 0;
    // Repaints the shell with the view; at once when updateNow.
    virtual void InvalidateAll(bool updateNow) = 0;
};
