#pragma once
#include <windows.h>

// Where the picture goes on the printed page and on its preview sheet. All
// sizes are single floats, as the preview and the printout must agree.

// The printable area of a printer as its device context reports it.
struct PrinterPage
{
    int horzRes = 0;
    int vertRes = 0;
    int logPixelsX = 0;
    int logPixelsY = 0;

    // False for a device that reports an empty area or no resolution.
    bool IsUsable() const { return horzRes != 0 && vertRes != 0 && logPixelsX > 0 && logPixelsY > 0; }
    // The printable width and height in 0.01 inch.
    float WidthHundredths() const;
    float HeightHundredths() const;
};

// The picture's size in pixels and its resolution in dots per inch.
struct PictureSize
{
    unsigned width = 0;
    unsigned height = 0;
    float dpiX = 0.0f;
    float dpiY = 0.0f;
};

// The state of the two check boxes, kept between paints.
struct FitChoice
{
    bool shrinkEnabled = false;
    bool shrinkChecked = false;
    bool stretchEnabled = false;
    bool stretchChecked = false;
    // On until Shrink to fit has been checked once on its own.
    bool autoShrink = true;
};

// The picture's printed size relative to the printable page (1 fills it).
struct PageScale
{
    float fx = 0.0f;
    float fy = 0.0f;
};

struct FloatRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Resolutions below this are taken as this: a picture without one would
// otherwise be printed miles wide.
constexpr float MinimumPictureDpi = 10.0f;

// The size the picture would have at its own resolution, relative to the page.
// False for an empty picture or an unusable page.
bool NaturalScale(const PictureSize& picture, const PrinterPage& page, PageScale& scale);

// Applies the check boxes to the natural scale: decides which of them are
// enabled (unchecking a disabled one, checking Shrink to fit the first time it
// becomes possible) and answers the scale to draw with.
PageScale ApplyFitChoice(PageScale natural, FitChoice& choice);

// The preview's desk (the client area less a margin and the button row) and
// the sheet inside it before it takes the page's proportions.
RECT PreviewDesk(const RECT& client);
RECT PreviewSheet(const RECT& desk);

// Narrows the sheet to the proportions of the page; an empty sheet or page
// leaves it as it is.
RECT FitSheetToPage(const RECT& sheet, float pageWidth, float pageHeight);

// The screen preview: the picture is clipped to the sheet less a 1% margin and
// centred on the sheet.
FloatRect PreviewClip(const RECT& sheet);
FloatRect PreviewDestination(const RECT& sheet, PageScale scale);

// The printed picture in the units of the mapped printer context: centred on
// the printable area, fx times its width by fy times its height.
FloatRect PrintDestination(const PrinterPage& page, PageScale scale);
