#pragma once
#include "UIWindowListBoxClient.h"

// The items of the font chooser's list: each face drawn in itself at the
// preview size, in the chosen style, showing its name or the canvas text.
class UIFontPreviewClient : public UIWindowListBoxClient
{
public:
    UIFontPreviewClient();
    ~UIFontPreviewClient() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state) override;
};
