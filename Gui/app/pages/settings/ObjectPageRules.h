#pragma once
#include "SelectionProperties.h"

// Which of the Object page's rows a selection kind shows, and its title.
enum class ObjectRows
{
    // Opacity, Rotate, the flips and their separator.
    Common,
    // Font, Text with Apply, Spacing, Angle and their separator.
    Text,
    Circular,
    Concave,
    Wave,
};

bool AreRowsShown(ObjectRows rows, SelectionKind kind);
// The Object page's Reset buttons, 1907 to 1911, by their index: the one
// button that a kind shows.
int ResetIndexFor(SelectionKind kind);
// Whether the shown Reset button can ever apply: a group, nothing and a
// multiple selection have no object's settings to reset.
bool IsResetApplicable(SelectionKind kind);
// The string-table name of the kind, the page's title.
int KindTitleId(SelectionKind kind);

// A side of a concave text, with the choice popup's item and its text.
struct ConcaveSideChoice
{
    int side;
    int commandId;
    int textId;
};
// Top, Bottom, Top and Bottom: the popup's items in order.
extern const ConcaveSideChoice ConcaveSideChoices[3];
// The choice that shows a side value; any value but Top's or Bottom's shows
// "Top and Bottom".
const ConcaveSideChoice& SideChoiceFor(int side);
// The choice of a popup item, or null for another command.
const ConcaveSideChoice* SideChoiceOfCommand(int commandId);
