/*
 * Paints the plain backgrounds that list windows and pages share.
 */
#include "ListPainting.h"

#include "DrawContext.h"
#include "GdiUtilities.h"
#include "UIWnd.h"

namespace {

constexpr COLORREF BandStart = RGB(0xD2, 0xD2, 0xD2);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr int BandOverhang = 20;

} // namespace

void FillLightBand(HDC dc, const RECT& rect)
{
    RECT band = rect;
    // A rectangle 180 wide is computed as 200, so at its right edge the gradient is about nine
    // tenths of the way to white.
    band.right += BandOverhang;
    FillSteppedGradient(dc, &band, BandStart, White, GradientDirection::LeftToRight);
}

void FillClientWhite(UIWnd* window, DrawContext* context)
{
    RECT client{};
    if (window && window->GetClientRect(&client))
        context->FillRect(&client, White);
}
