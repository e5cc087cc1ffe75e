/*
 * Holds the values that the side bar and the canvas share, and puts them back to their starting
 * state.
 */
#include "SelectionProperties.h"

#include <cstring>

SelectionProperties selectionProperties = {};
int32_t snapshotOnly = 0;
SelectionKind selectionKind = SelectionKind::Canvas;
int32_t colorPageMode = ColorPageMode::Keep;
int32_t pendingColorPageMode = ColorPageMode::Keep;
CommandState commandState = {};

// selectionKind and pendingColorPageMode keep their values through a reset.
void ResetSelectionProperties()
{
    // Clearing first leaves the text and both paths empty, and the font fields not set below at
    // zero.
    std::memset(&selectionProperties, 0, sizeof(selectionProperties));
    LOGFONTA& font = selectionProperties.font;
    font.lfHeight = 30;
    font.lfWeight = FW_NORMAL;
    font.lfOutPrecision = OUT_STRING_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynA(font.lfFaceName, "Arial", LF_FACESIZE);
    snapshotOnly = 0;
    colorPageMode = ColorPageMode::Keep;
    for (int32_t& flag : commandState.flags)
        flag = 1;
}
