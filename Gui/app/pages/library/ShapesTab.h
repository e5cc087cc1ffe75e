#pragma once
#include "LibraryPage.h"

// The Shapes page: the outlines of the shape files, dropped as shape objects.
class ShapesTab : public LibraryPage
{
public:
    explicit ShapesTab(UIWnd* owner);
    ~ShapesTab() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;

protected:
    void OnItemDropped(int index) override;
};
