#pragma once
#include "SelectionProperties.h"
#include "UIWindowSideBarClient.h"

#include <memory>

class CommandButton;
class UIStatic;
class UIWindowListBox;

// The settings side bar's page of the installed effect plug-ins. Creating
// its window loads the plug-ins of the plug-ins folder; a click on one runs
// its dialog over the selected object, and Reset takes every plug-in effect
// off the object again.
class PluginsPage : public UIWindowSideBarClient
{
public:
    static constexpr int ListId = 2001;
    static constexpr int ResetId = 1907;

    // What a selection kind makes of the list and the Reset button.
    enum class Access
    {
        // One object: the list is enabled, Reset while there is a plug-in
        // effect to remove.
        Enabled,
        // A group, several objects or nothing.
        Disabled,
        // No kind the canvas announces: the page stays as it is.
        Unchanged,
    };
    static Access AccessFor(SelectionKind kind);

    explicit PluginsPage(UIWnd* owner);
    ~PluginsPage() override;

    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnSize(WindowMessage* msg) override;
    void OnPageActivate(bool active) override;
    void RefreshPage() override;

    UIWindowListBox& GetList() const { return *list; }
    CommandButton& GetResetButton() const { return *reset; }

private:
    void OnListClick(LPARAM row);
    void OnReset();

    std::unique_ptr<UIWindowListBox> list;
    std::unique_ptr<CommandButton> reset;
    std::unique_ptr<UIStatic> separator;
};
