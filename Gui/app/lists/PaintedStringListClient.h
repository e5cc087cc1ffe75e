#pragma once
#include "UIWindowListBoxStringClient.h"

// A string list whose rows are painted in its own colours. The states map
// the same way in every such list: hovering the selected row only redraws
// its text in the selected colour, leaving the hover of any other row paints
// it as Normal, the selected row as Selected. Derived lists paint the backs
// and may place the text elsewhere.
class PaintedStringListClient : public UIWindowListBoxStringClient
{
public:
    // extraHeight: pixels added to the string client's row height.
    PaintedStringListClient(int flags, const char* face, int weight, int height, int extraHeight);
    ~PaintedStringListClient() override;

    void DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state) override;

protected:
    virtual void PaintNormal(DrawContext* context, const RECT& item) = 0;
    virtual void PaintHover(DrawContext* context, const RECT& item) = 0;
    virtual void PaintSelected(DrawContext* context, const RECT& item) = 0;
    // Single line, vertically centred, 5 pixels from the left.
    virtual void PaintText(DrawContext* context, const RECT& item, const char* text, COLORREF color);
};
