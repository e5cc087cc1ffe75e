/*
 * Draws selection frames and the rubber band in XOR mode. Each drawing function sets the mix mode,
 * then selects the pen and a brush through scope objects, so early returns restore the DC too.
 * Erasing works by repeating the call, which needs the same frame, pen and flags as the first one.
 * Float corners are rounded to pixels on the way to GDI.
 */
#include "FrameDrawing.h"

#include "Geometry.h"
#include "ObjectSelection.h"

namespace {

// Puts the DC's mix mode back when the scope ends.
class XorModeScope {
public:
    explicit XorModeScope(HDC dc) : dc_(dc), previous_(SetROP2(dc, R2_XORPEN)) {}
    ~XorModeScope()
    {
        // SetROP2 returns 0 when it fails, in which case there is no earlier mode to put back.
        if (previous_)
            SetROP2(dc_, previous_);
    }
    XorModeScope(const XorModeScope&) = delete;
    XorModeScope& operator=(const XorModeScope&) = delete;

private:
    HDC dc_;
    int previous_;
};

POINT Rounded(const Vector2& p)
{
    return POINT{RoundToInt(p.x), RoundToInt(p.y)};
}

// The closed outline through four points, starting and ending at the last.
void DrawQuadrilateral(HDC dc, const Vector2 points[4])
{
    // LineTo leaves out its end point, so with a one-pixel pen each corner is drawn by just one
    // side. Drawn twice, it would cancel itself in XOR mode.
    const POINT start = Rounded(points[3]);
    MoveToEx(dc, start.x, start.y, nullptr);
    for (int i = 0; i < 4; ++i) {
        const POINT p = Rounded(points[i]);
        LineTo(dc, p.x, p.y);
    }
}

void DrawHandles(HDC dc, const IntRect rects[4])
{
    for (int i = 0; i < 4; ++i)
        Rectangle(dc, rects[i].x, rects[i].y, rects[i].x + rects[i].width, rects[i].y + rects[i].height);
}

}  // namespace

void DrawSelectionFrame(HDC dc, HPEN xorPen, const SelectionFrame& frame, bool multiStyle, bool outlineOnly)
{
    if (!dc)
        return;
    XorModeScope mode(dc);
    ObjectSelection pen(dc, xorPen);
    ObjectSelection brush(dc, GetStockObject(DKGRAY_BRUSH));
    DrawQuadrilateral(dc, frame.corners);
    if (outlineOnly)
        return;

    const POINT stalk = Rounded(frame.edgeMidpoints[0]);
    const POINT knob = Rounded(frame.rotatePoint);
    MoveToEx(dc, stalk.x, stalk.y, nullptr);
    LineTo(dc, knob.x, knob.y);
    DrawHandles(dc, frame.cornerRects);
    if (!multiStyle)
        DrawHandles(dc, frame.edgeRects);
    const IntRect& rotate = frame.rotateRect;
    RoundRect(dc, rotate.x, rotate.y, rotate.x + rotate.width, rotate.y + rotate.height, 2, 2);
    if (!multiStyle && frame.hasPerspective) {
        DrawQuadrilateral(dc, frame.perspectivePoints);
        DrawHandles(dc, frame.perspectiveRects);
    }
}

void DrawRubberBand(HDC dc, HPEN xorPen, const IntRect& band)
{
    if (!dc)
        return;
    XorModeScope mode(dc);
    ObjectSelection pen(dc, xorPen);
    // The null brush keeps the inside of the band untouched; a filling brush would be XORed over
    // the picture.
    ObjectSelection brush(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, band.x, band.y, band.x + band.width, band.y + band.height);
}

bool ReachesOutsidePage(const SelectionFrame& frame, const IntRect& page)
{
    for (const Vector2& corner : frame.corners) {
        // Rounded just as the outline is when drawn, so the answer matches the pixels on screen.
        const POINT p = Rounded(corner);
        if (!page.Contains(p.x, p.y))
            return true;
    }
    return false;
}
