#pragma once
#include <windows.h>

#include <optional>

// A one-pixel outline drawn straight onto the display (over every window)
// with R2_NOTMERGEPEN and a black pen, so that drawing it again removes it.
// It is taken off the screen when it moves, when it is erased and at the
// latest when the object goes, so no outline is ever left behind.
class XorOutline
{
public:
    XorOutline() = default;
    ~XorOutline() { Erase(); }
    XorOutline(const XorOutline&) = delete;
    XorOutline& operator=(const XorOutline&) = delete;

    // Shows the outline of the screen rectangle, erasing the one shown before.
    void Show(const RECT& screenRect);
    void Erase();
    bool IsShown() const { return shown_.has_value(); }
    const std::optional<RECT>& Shown() const { return shown_; }

private:
    static void Draw(const RECT& screenRect);

    std::optional<RECT> shown_;
};
