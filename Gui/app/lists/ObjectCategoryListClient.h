#pragma once
#include "PaintedStringListClient.h"

// The Objects page's list of categories: light grey to white rows, a grey
// hover box and the theme's selection gradient, in the string list's
// default font.
class ObjectCategoryListClient : public PaintedStringListClient
{
public:
    ObjectCategoryListClient();
    ~ObjectCategoryListClient() override;

    void EraseBackground(DrawContext* context, const RECT* rect) override;

protected:
    void PaintNormal(DrawContext* context, const RECT& item) override;
    void PaintHover(DrawContext* context, const RECT& item) override;
    void PaintSelected(DrawContext* context, const RECT& item) override;
};
