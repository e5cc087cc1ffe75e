#pragma once
#include "ScrollGeometry.h"
#include "ScrollImageSet.h"
#include "UIWindowButton.h"

// The arrow button of a scroll bar: an auto-repeat button that paints one
// arrow image of its orientation's image set.
class UIWindowSpin : public UIWindowButton
{
public:
    // arrowKind is ButtonKind::Back (up or left) or ButtonKind::Forward.
    UIWindowSpin(int id, ScrollBarType orientation, int arrowKind);
    ~UIWindowSpin() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void DrawButton(DrawContext* context, const RECT& rect, const char* text, ButtonState look) override;

    void SetVertImages(const ScrollImageSet* images) { vertImages = *images; }
    void SetHorzImages(const ScrollImageSet* images) { horzImages = *images; }
    ScrollBarType GetOrientation() const { return orientation; }
    int GetArrowKind() const { return GetKind(); }

private:
    ScrollBarType orientation;
    ScrollImageSet vertImages{};
    ScrollImageSet horzImages{};
};
