#pragma once
#include "PaintedStringListClient.h"

// The mode list of the settings pages: rows on the side bar's page
// background with the mode's name centred, a grey box under the hovered mode
// and the selection gradient under the chosen one.
class ModeListClient : public PaintedStringListClient
{
public:
    ModeListClient(const char* face, int weight, int height);
    ~ModeListClient() override;

    void EraseBackground(DrawContext* context, const RECT* rect) override;

    // 1: the text is centred over the whole row; 0: between the box's edges.
    void SetCentreOverItem(int value) { centreOverItem = value; }
    // 1: the background goes on under the vertical scroll bar.
    void SetBackgroundUnderBar(int value) { backgroundUnderBar = value; }
    int GetCentreOverItem() const { return centreOverItem; }
    int GetBackgroundUnderBar() const { return backgroundUnderBar; }

protected:
    void PaintNormal(DrawContext* context, const RECT& item) override;
    void PaintHover(DrawContext* context, const RECT& item) override;
    void PaintSelected(DrawContext* context, const RECT& item) override;
    void PaintText(DrawContext* context, const RECT& item, const char* text, COLORREF color) override;

private:
    RECT UnderBar(const RECT& rect) const;

    int centreOverItem = 1;
    int backgroundUnderBar = 0;
};
