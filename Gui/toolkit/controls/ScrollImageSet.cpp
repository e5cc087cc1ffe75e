/*
 * Fills the table of theme image indexes for each scroll bar orientation, so that drawing code can
 * address a part by its slot number.
 */
#include "ScrollImageSet.h"

#include "ThemeImage.h"

// The initialiser is positional: moving a name changes the part it dresses, and leaving one out
// shifts the later entries and zeroes the last without a compile error.
void InitVertScrollImageSet(ScrollImageSet* set)
{
    using namespace ThemeImage;
    *set = ScrollImageSet{{SliderBottomV1, SliderMidV1, SliderTopV1, SliderBackTopV, SliderBackMidV, SliderBackBottomV,
                           SpinUpV1, SpinDownV1, SpinUpV2, SpinDownV2, SpinUpV3, SpinDownV3, SliderBottomV2, SliderMidV2,
                           SliderTopV2, SliderBottomV3, SliderMidV3, SliderTopV3, SliderLinesV}};
}

void InitHorzScrollImageSet(ScrollImageSet* set)
{
    using namespace ThemeImage;
    *set = ScrollImageSet{{SliderLeftH1, SliderMidH1, SliderRightH1, SliderBackLeftH, SliderBackMidH, SliderBackRightH,
                           SpinRightH1, SpinLeftH1, SpinRightH2, SpinLeftH2, SpinRightH3, SpinLeftH3, SliderRightH2,
                           SliderMidH2, SliderLeftH2, SliderRightH3, SliderMidH3, SliderLeftH3, SliderLinesH}};
}
