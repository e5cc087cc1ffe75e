#pragma once
#include "PaintedStringListClient.h"

// The Templates panel's list of folders: green rows in bold "MS Sans Serif",
// a darker rounded box under the hovered and the selected folder.
class TemplateFolderListClient : public PaintedStringListClient
{
public:
    TemplateFolderListClient();
    ~TemplateFolderListClient() override;

    void EraseBackground(DrawContext* context, const RECT* rect) override;

protected:
    void PaintNormal(DrawContext* context, const RECT& item) override;
    void PaintHover(DrawContext* context, const RECT& item) override;
    void PaintSelected(DrawContext* context, const RECT& item) override;
};
