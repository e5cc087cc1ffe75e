#pragma once
#include <windows.h>

#include <memory>

// The off-screen surface of one double-buffered paint: a memory DC holding a
// bitmap compatible with the display, in the DC's initial state and clipped
// to the paint's size. Making and selecting a compatible bitmap costs more
// than a small control's whole drawing, so paints share one memory DC and
// bitmap, kept from paint to paint and grown as needed (made for the display
// as it was then: asking its depth at every paint would cost as much again).
// A paint that starts while another holds it (a window painting another
// synchronously, or another thread) gets a surface of its own. The pixels are
// what an earlier paint left: the paint covers its area first, or calls Clear.
class PaintBuffer
{
public:
    PaintBuffer(HDC compatibleWith, int width, int height);
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;

    HDC Get() const;
    explicit operator bool() const { return surface_ != nullptr; }
    // Black over the paint's area, as a new bitmap starts.
    void Clear() const;

    struct Surface;

private:
    std::unique_ptr<Surface> own_;
    Surface* surface_ = nullptr;
    int width_;
    int height_;
    int saved_ = 0;
};
