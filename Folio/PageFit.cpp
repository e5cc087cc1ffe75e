/*
 * Works out how much of the printable page the picture covers and where that puts it. NaturalScale
 * gives fractions of the page, ApplyFitChoice adjusts them to the check boxes, and the preview and
 * the printout each turn the same fractions into a rectangle of their own. The only state is the
 * FitChoice that the caller keeps between calls.
 */
#include "PageFit.h"

#include <algorithm>
#include <cmath>

// Divides by the resolution, so the page must have passed IsUsable. 4800 pixels at 600 per inch
// give 800.
float PrinterPage::WidthHundredths() const
{
    return static_cast<float>(std::abs(horzRes)) * 100.0f / static_cast<float>(logPixelsX);
}

float PrinterPage::HeightHundredths() const
{
    return static_cast<float>(std::abs(vertRes)) * 100.0f / static_cast<float>(logPixelsY);
}

bool NaturalScale(const PictureSize& picture, const PrinterPage& page, PageScale& scale)
{
    if (picture.width == 0 || picture.height == 0 || !page.IsUsable())
        return false;
    const float dpiX = std::max(picture.dpiX, MinimumPictureDpi);
    const float dpiY = std::max(picture.dpiY, MinimumPictureDpi);
    // 1500 pixels at 300 dpi are 500 hundredths of an inch, which on a page 800 wide gives 0.625.
    scale.fx = (static_cast<float>(picture.width) * 100.0f / dpiX) / page.WidthHundredths();
    scale.fy = (static_cast<float>(picture.height) * 100.0f / dpiY) / page.HeightHundredths();
    return true;
}

PageScale ApplyFitChoice(PageScale natural, FitChoice& choice)
{
    PageScale scale = natural;
    if (scale.fx < 1.0f && scale.fy < 1.0f) {
        choice.shrinkEnabled = false;
        choice.shrinkChecked = false;
    } else {
        choice.shrinkEnabled = true;
        // Checks the box by itself only once, so a user who unchecks it later is not overruled at
        // the next paint.
        if (choice.autoShrink) {
            choice.shrinkChecked = true;
            choice.autoShrink = false;
        }
    }
    if (choice.shrinkChecked) {
        // Both sides are divided by the same number to keep the proportions. Scales of 1.5 and 3
        // become 1 and 2 in the first step, then 0.5 and 1 in the second.
        if (scale.fx > 1.0f) {
            scale.fy /= scale.fx;
            scale.fx = 1.0f;
        }
        if (scale.fy > 1.0f) {
            scale.fx /= scale.fy;
            scale.fy = 1.0f;
        }
    }
    // Measured after shrinking: a shrunk picture already touches the page edge, so stretching is
    // switched off for it.
    const float larger = std::max(scale.fx, scale.fy);
    if (larger >= 1.0f) {
        choice.stretchEnabled = false;
        choice.stretchChecked = false;
    } else {
        choice.stretchEnabled = true;
    }
    if (choice.stretchChecked && larger > 0.0f && larger < 1.0f) {
        // The larger side grows to exactly 1 and the other follows: 0.5 and 0.25 become 1 and 0.5.
        scale.fx /= larger;
        scale.fy /= larger;
    }
    return scale;
}

RECT PreviewDesk(const RECT& client)
{
    RECT desk = client;
    InflateRect(&desk, -10, -10);
    // Room for the buttons, which end at y = 30: the desk starts at y = 40.
    desk.top += 30;
    return desk;
}

RECT PreviewSheet(const RECT& desk)
{
    RECT sheet = desk;
    InflateRect(&sheet, -(desk.right - desk.left) / 20, -(desk.bottom - desk.top) / 20);
    return sheet;
}

RECT FitSheetToPage(const RECT& sheet, float pageWidth, float pageHeight)
{
    const float sheetWidth = static_cast<float>(sheet.right - sheet.left);
    const float sheetHeight = static_cast<float>(sheet.bottom - sheet.top);
    if (sheetWidth <= 0.0f || sheetHeight <= 0.0f || pageWidth <= 0.0f || pageHeight <= 0.0f)
        return sheet;
    const float rx = pageWidth / sheetWidth;
    const float ry = pageHeight / sheetHeight;
    // The factor at which the page just fits both ways. A sheet of 500 by 500 and a page of 800 by
    // 1100 give 1 / 2.2, a width of about 364, and so 68 pixels off the left and right.
    const float k = 1.0f / std::max(rx, ry);
    const int dx = static_cast<int>(std::floor((sheetWidth - pageWidth * k) * 0.5f + 0.5f));
    const int dy = static_cast<int>(std::floor((sheetHeight - pageHeight * k) * 0.5f + 0.5f));
    RECT fitted = sheet;
    InflateRect(&fitted, -dx, -dy);
    return fitted;
}

namespace {

struct SheetMargins
{
    float width;
    float height;
    float mx;
    float my;
};

SheetMargins MarginsOf(const RECT& sheet)
{
    const float width = static_cast<float>(sheet.right - sheet.left);
    const float height = static_cast<float>(sheet.bottom - sheet.top);
    return {width, height, width * 0.01f, height * 0.01f};
}

} // namespace

FloatRect PreviewClip(const RECT& sheet)
{
    const SheetMargins m = MarginsOf(sheet);
    return {static_cast<float>(sheet.left) + m.mx, static_cast<float>(sheet.top) + m.my,
            m.width - 2.0f * m.mx, m.height - 2.0f * m.my};
}

FloatRect PreviewDestination(const RECT& sheet, PageScale scale)
{
    const SheetMargins m = MarginsOf(sheet);
    // A scale of 1 fills the area inside the margins, not the whole sheet: 392 of 400 pixels.
    const float width = (m.width - 2.0f * m.mx) * scale.fx;
    const float height = (m.height - 2.0f * m.my) * scale.fy;
    return {static_cast<float>(sheet.left) + (m.width - width) * 0.5f,
            static_cast<float>(sheet.top) + (m.height - height) * 0.5f, width, height};
}

FloatRect PrintDestination(const PrinterPage& page, PageScale scale)
{
    // GDI+ measures a printer context in hundredths of an inch and the context
    // itself is mapped to hundredths of an inch, so the page is scaled down by
    // the device resolution once to land on the printable area.
    const float a = page.WidthHundredths() * 100.0f / static_cast<float>(page.logPixelsX);
    const float b = page.HeightHundredths() * 100.0f / static_cast<float>(page.logPixelsY);
    const float width = a * scale.fx;
    const float height = b * scale.fy;
    // A scale above 1 makes x or y negative, so an unshrunk picture stays centred and overhangs
    // both edges equally.
    return {(a - width) * 0.5f, (b - height) * 0.5f, width, height};
}
