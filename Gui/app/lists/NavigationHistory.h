#pragma once
#include "StringList.h"

// The Back/Forward list of visited places: the entries in the order they
// were visited and the one shown now. Visiting a new place after going back
// drops the places ahead, as a browser does.
class NavigationHistory : public StringList
{
public:
    NavigationHistory() = default;
    ~NavigationHistory() override;

    // Drops every entry after the current one, appends text and makes it
    // current. 1 when appended, 0 when the copy failed (nothing dropped).
    int Push(const char* text);
    // One step back or forward; never past the first or last entry.
    void Back();
    void Forward();
    bool CanGoBack() const;
    bool CanGoForward() const;
    // The current entry, or null when the history is empty.
    const char* GetCurrent() const;
    int GetCurrentIndex() const { return current; }

private:
    int current = -1;
};
