#pragma once
#include <windows.h>

#include "GdiObject.h"

// The display's pixels under something the program draws straight onto the
// screen (a tooltip), kept so that taking it away puts the screen back as it
// was when it appeared. The pixels go back at the latest when the object goes.
class SavedScreenArea
{
public:
    SavedScreenArea() = default;
    ~SavedScreenArea() { Restore(); }
    SavedScreenArea(const SavedScreenArea&) = delete;
    SavedScreenArea& operator=(const SavedScreenArea&) = delete;

    // Restores any area saved before, then saves the pixels of the rectangle.
    // False when nothing could be saved (an empty or off-screen rectangle).
    bool Save(const RECT& screenRect);
    // Puts the saved pixels back and keeps them, for drawing over them again.
    void PutBack() const;
    // Puts them back and forgets them.
    void Restore();
    bool IsSaved() const { return pixels_.Get() != nullptr; }
    const RECT& Rect() const { return rect_; }

private:
    RECT rect_{};
    // Where the saved pixels go: the rectangle's corner within the screen.
    POINT origin_{};
    GdiBitmap pixels_;
};
