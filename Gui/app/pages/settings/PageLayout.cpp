#include "PageLayout.h"

#include "PageControls.h"

namespace PageLayout {

Columns RowColumns(int width, int labelWidth, int margin)
{
    // The labels sit where a row margin-narrower than the page starts when
    // centred, two pixels further left.
    const int labelX = width / 2 - (width - margin) / 2 - 2;
    return Columns{labelX, labelWidth, labelX + labelWidth, width - labelWidth - margin};
}

int ResetButtonX(int width)
{
    return width / 2 - PageControls::ResetWidth / 2;
}

} // namespace PageLayout
