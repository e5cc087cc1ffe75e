#pragma once
#include "UIWindowListBoxClient.h"

// The swatch grid of a palette drop-down: one square of the palette's colour
// per item, on grey, framed black; the hovered square gets a black ring and
// the selected one a three-pixel black frame. It draws the colours of the
// UIPaletteListBox it lies in.
class UIPaletteSwatchClient : public UIWindowListBoxClient
{
public:
    explicit UIPaletteSwatchClient(int flags);
    ~UIPaletteSwatchClient() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void EraseBackground(DrawContext* context, const RECT* rect) override;
    void DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state) override;
};
