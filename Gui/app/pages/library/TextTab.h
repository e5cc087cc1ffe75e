#pragma once
#include "LibraryPage.h"

#include <memory>

class UIEdit;

// The Text page: the five kinds of text object as preview rows, and the
// text the next dropped one gets, typed at the foot of the page.
class TextTab : public LibraryPage
{
public:
    static constexpr int TextEditId = 1865;

    explicit TextTab(UIWnd* owner);
    ~TextTab() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    // The help band alone: the paint also has the edit on it repaint.
    void PaintUnderChildren(DrawContext* context) override;

    UIEdit& TextEdit() { return *edit; }

protected:
    void OnItemDropped(int index) override;

private:
    std::unique_ptr<UIEdit> edit;
};
