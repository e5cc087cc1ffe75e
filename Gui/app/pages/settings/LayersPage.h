#pragma once
#include "LayersPageRules.h"
#include "UIWindowSideBarClient.h"

#include <memory>

class CommandButton;
class LayerListClient;
class UIWindowCheckBox;
class UIWindowListBox;

// The settings side bar's page of the logo's objects: one row per object in
// drawing order, the bottom one first, whose columns select, hide and lock
// it; check boxes above that select, hide or lock them all, and buttons
// below that delete the selection and move it up or down the list. It acts
// on the canvas view directly and never on selectionProperties; the canvas
// announces every change, which refreshes the page.
class LayersPage : public UIWindowSideBarClient
{
public:
    static constexpr int ListId = 2001;

    explicit LayersPage(UIWnd* owner);
    ~LayersPage() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    void PaintUnderChildren(DrawContext* context) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPageActivate(bool active) override;
    void RefreshPage() override;
    // Forgets the listed objects (a document is being replaced); the next
    // refresh lists them again.
    void ClearList();

    UIWindowListBox& List() const { return *list; }
    LayerListClient& Rows() const { return *rows; }
    // The button or check box with the id, or null.
    UIWnd* FindControl(int id) const;

private:
    void RefreshHeader();

    std::unique_ptr<UIWindowListBox> list;
    LayerListClient* rows = nullptr;
    std::unique_ptr<CommandButton> buttons[LayerButtonCount];
    std::unique_ptr<UIWindowCheckBox> headerChecks[LayersHeader::Count];
};
