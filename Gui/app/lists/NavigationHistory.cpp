/*
 * Moves a current index over the inherited string list; the index is -1 until the first Push.
 */
#include "NavigationHistory.h"

NavigationHistory::~NavigationHistory() = default;

int NavigationHistory::Push(const char* text)
{
    // Appending first keeps the forward entries when the copy fails.
    const int appended = InsertString(text, -1);
    if (appended < 0)
        return 0;
    // Runs backwards so the remaining indices hold: with current at 1 and the new entry at 5, it
    // removes 4, 3 and 2, and the new entry ends at 2.
    for (int i = appended - 1; i > current; --i)
        Remove(i);
    current = GetCount() - 1;
    return 1;
}

void NavigationHistory::Back()
{
    if (current > 0)
        --current;
}

void NavigationHistory::Forward()
{
    if (current < GetCount() - 1)
        ++current;
}

bool NavigationHistory::CanGoBack() const
{
    return current > 0;
}

bool NavigationHistory::CanGoForward() const
{
    return current != -1 && current < GetCount() - 1;
}

const char* NavigationHistory::GetCurrent() const
{
    return current >= 0 ? GetString(current) : nullptr;
}
