#pragma once

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include "GraphicObject.h"

// The common part of the objects that show a picture (a picture file, or a
// group's picture of its children): the base bitmap is that picture at the
// object's scale, with transparent pixels given the mean colour and the fill
// applied to it.
class PictureObject : public GraphicObject {
public:
    // The resampling used to scale a picture by the smaller of its two
    // scales: the smaller the picture gets, the better the filter.
    static Gdiplus::InterpolationMode InterpolationForScale(float scale);

    // The base rebuilds when NeedsRebuild says so (or there is none yet),
    // then the object is composed.
    bool Prepare() override;

protected:
    // Replaces the base and final bitmaps by source drawn at the record's
    // scale. The fill brush is built first when buildFill is set; an existing
    // fill brush then colours the base.
    bool RenderFromPicture(Gdiplus::Bitmap& source, bool buildFill);
};
