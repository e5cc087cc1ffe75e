#pragma once
#include <windows.h>

#include "ChildPlacement.h"
#include "ThumbnailLoadProgress.h"

// Where the Templates panel's pieces lie in its work area of width x height:
// the folder list in a green band at the left, the thumbnails in a grey band
// at the right, a blue title band above them (which the progress of a slow
// load covers) and a red status band below.
struct TemplatesLayout
{
    ChildPlacement folderList;
    ChildPlacement thumbnailList;
    // The bands as painted, each grown around its content.
    RECT folderBand;
    RECT thumbnailBand;
    RECT titleBand;
    RECT statusBand;
    // The texts' rectangles within the title and status bands.
    RECT titleText;
    RECT statusText;
    ThumbnailProgressArea progress;
};

TemplatesLayout LayOutTemplates(int width, int height);

// The work area's place in the panel of width x height.
ChildPlacement PlaceTemplatesWorkArea(int width, int height);

// The lower half of a band, from its vertical middle down.
RECT LowerHalf(const RECT& band);
// The left half of a band.
RECT LeftHalf(const RECT& band);
