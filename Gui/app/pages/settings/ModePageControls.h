#pragma once
#include <memory>
#include <vector>

#include "PageTable.h"
#include "UIControl.h"
#include "UIWindowListBox.h"

class UIWindowSideBarClient;

// The tables of a page: its controls, and those of them that change one
// field of the selection each.
struct ModePageTables
{
    const std::vector<PageElement>& controls;
    const std::vector<PageScaleBar>& scaleBars;
    const std::vector<PageColorChooser>& colors;
    const std::vector<PageFlag>& flags;
    const std::vector<PageReset>& resets;
};

// What a page's command was to the tables.
enum class TableCommand
{
    // A control of no table: the page handles it itself.
    Other,
    // A control of the tables that changed nothing (a drop-down opening).
    Handled,
    // A change or a reset went to the canvas: the page updates its Resets.
    Changed,
};

// The controls of a settings page that shows one group of rows at a time:
// its mode list and the controls of its table, made in the common styles,
// created as the page's children and laid out by the table.
class ModePageControls
{
public:
    // rowTexts are the mode list's rows in order.
    ModePageControls(const ModePageTables& tables, std::vector<int> rowTexts);
    ~ModePageControls();

    // Makes the windows, the mode list first with the row selected.
    bool Create(UIWindowSideBarClient& page, int32_t row);
    // Shows the group alone; the elements of every row stay.
    void ShowOnly(int32_t group);
    void SetGroupVisible(int32_t group, bool visible);
    // Puts the mode list and the table at the page's client width. The
    // CentredColumn elements centre on columnWidth.
    void Layout(UIWindowSideBarClient& page, int columnWidth);
    // Once the page has drawn its background: the whole page repaints next
    // time too, the mode list paints over the background at once and the
    // scale bars' number fields, native windows that keep their own pixels,
    // paint after it. The page does not clip its children, so a list drawn
    // before the background would be covered.
    void RepaintOverPage(UIWindowSideBarClient& page);
    // A command from one of the page's controls: a scale bar, a colour, a
    // flag or a Reset changes the selection by the property-change rules.
    TableCommand OnCommand(UIWindowSideBarClient& page, int id, int notification, LPARAM value);
    // The scale bars, colours and flags show selectionProperties, telling
    // nobody.
    void Fill();

    UIWindowListBox& ModeList() const { return *modeList; }
    // Whether the clicked row is one of the list's.
    bool IsRow(LPARAM clicked) const;
    // The control with the id, the mode list included; null for none.
    UIControl* Find(int id) const;
    // The control with the id, of the kind its table entry gives.
    template <typename Control>
    Control& Get(int id) const
    {
        return static_cast<Control&>(*controls[static_cast<size_t>(FindPageElement(tables.controls, id))]);
    }
    UIControl& At(size_t index) const { return *controls[index]; }
    const std::vector<PageElement>& Table() const { return tables.controls; }

private:
    ModePageTables tables;
    std::vector<int> rowTexts;
    std::unique_ptr<UIWindowListBox> modeList;
    // By their index in the table.
    std::vector<std::unique_ptr<UIControl>> controls;
};
