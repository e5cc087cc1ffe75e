#pragma once
#include "ObjectRecord.h"
#include "UIWindowListBoxStringClient.h"

// The rows of the Layers page: one per object of the canvas view's document,
// in drawing order (the bottom object first), each drawn from the live
// object: its selection box, visibility and lock icons and its name. A press
// on a row asks the canvas view to change that object; the list's strings
// are only placeholders that give the rows their count.
class LayerListClient : public UIWindowListBoxStringClient
{
public:
    static constexpr int Flags = ListBoxFlags::VertScrollBar | ListBoxFlags::Strings;

    LayerListClient();
    ~LayerListClient() override;

    void EraseBackground(DrawContext* context, const RECT* rect) override;
    void DrawItem(DrawContext* context, const RECT* rect, int index, ListItemState state) override;
    bool OnItemMouse(DrawContext* context, int index, int x, int y, ListItemMouse action) override;

    struct LayerInfo
    {
        bool selected;
        bool locked;
        bool hidden;
        char name[ObjectRecord::NameLength];
    };
    // False when the index is not an object of the document.
    bool GetLayerInfo(int index, LayerInfo* info) const;
    void DrawRow(DrawContext* context, const RECT& rect, const char* name, bool selected, bool locked, bool hidden);
    // The lines between the columns of a row or of the page's header band.
    static void DrawColumnLines(DrawContext* context, const RECT& rect);
};
