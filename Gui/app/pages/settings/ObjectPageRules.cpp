/*
 * Holds the Object page's decisions as plain lookups without state: which row groups, Reset button
 * and title a selection kind has, and how a concave side maps to its popup item. The page asks the
 * kind functions whenever it lays out or refreshes. The side table is searched by stored value to
 * show a side and by command id to apply one.
 */
#include "ObjectPageRules.h"

#include "StringIds.h"

// The order is that of the popup, and SideChoiceFor falls back on the last entry by its index, so
// "Top and Bottom" must stay third.
const ConcaveSideChoice ConcaveSideChoices[3] = {
    {1, 1891, IDS_SIDE_TOP},
    {2, 1892, IDS_SIDE_BOTTOM},
    {0, 1893, IDS_SIDE_BOTH},
};

namespace {

// A range test: it holds only while the enum keeps the text kinds together, from SimpleText to
// WaveText.
bool IsTextKind(SelectionKind kind)
{
    return kind >= SelectionKind::SimpleText && kind <= SelectionKind::WaveText;
}

} // namespace

// Groups add up: a circular text shows Common, Text and Circular, an image only Common.
bool AreRowsShown(ObjectRows rows, SelectionKind kind)
{
    switch (rows) {
    case ObjectRows::Common: return true;
    case ObjectRows::Text: return IsTextKind(kind);
    case ObjectRows::Circular: return kind == SelectionKind::CircularText;
    case ObjectRows::Concave: return kind == SelectionKind::ConcaveText;
    case ObjectRows::Wave: return kind == SelectionKind::WaveText;
    }
    return false;
}

// The index also selects the button's position in the page's ResetY, so the two must keep the same
// order. Image and Shape take 0, as do the kinds whose button stays disabled.
int ResetIndexFor(SelectionKind kind)
{
    switch (kind) {
    case SelectionKind::SimpleText:
    case SelectionKind::ProjectiveText: return 1;
    case SelectionKind::CircularText: return 2;
    case SelectionKind::ConcaveText: return 3;
    case SelectionKind::WaveText: return 4;
    default: return 0;
    }
}

bool IsResetApplicable(SelectionKind kind)
{
    return kind != SelectionKind::Group && kind != SelectionKind::Canvas && kind != SelectionKind::MultiSelection;
}

int KindTitleId(SelectionKind kind)
{
    switch (kind) {
    case SelectionKind::Image: return IDS_KIND_IMAGE;
    case SelectionKind::SimpleText: return IDS_KIND_SIMPLE_TEXT;
    case SelectionKind::ProjectiveText: return IDS_KIND_PROJECTIVE_TEXT;
    case SelectionKind::CircularText: return IDS_KIND_CIRCULAR_TEXT;
    case SelectionKind::ConcaveText: return IDS_KIND_CONCAVE_TEXT;
    case SelectionKind::WaveText: return IDS_KIND_WAVE_TEXT;
    case SelectionKind::Shape: return IDS_KIND_SHAPE;
    case SelectionKind::Group: return IDS_KIND_GROUP;
    case SelectionKind::MultiSelection: return IDS_KIND_MULTI_SELECTION;
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case SelectionKind::Canvas: break;
    }
    return IDS_KIND_CANVAS;
}

// Always returns an entry of the static table, so callers need no null check.
const ConcaveSideChoice& SideChoiceFor(int side)
{
    for (const ConcaveSideChoice& choice : ConcaveSideChoices)
        if (choice.side == side)
            return choice;
    return ConcaveSideChoices[2];
}

const ConcaveSideChoice* SideChoiceOfCommand(int commandId)
{
    for (const ConcaveSideChoice& choice : ConcaveSideChoices)
        if (choice.commandId == commandId)
            return &choice;
    return nullptr;
}
