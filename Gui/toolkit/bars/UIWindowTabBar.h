#pragma once
#include "UIWindowToolBar.h"

// A tool bar whose buttons are equal-width text tabs with a rounded
// highlight; its checked item is the selected tab. Layout, hit tests,
// tooltips and the posted command are the tool bar's.
class UIWindowTabBar : public UIWindowToolBar
{
public:
    explicit UIWindowTabBar(int id);

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    void DrawBackground(DrawContext* context) override;
    void DrawItem(DrawContext* context, const IconPair* image, const UITextFont* font, const char* label,
                  const RECT& rect, ToolBarItemKind kind, ToolBarItemState state) override;

    // A tab (a button with the image file, label and tooltip), inserted after
    // the given command or appended for 0, followed by a separator of the
    // separator image appended at the end of the bar. 1 only when both were
    // added.
    int AddTab(int command, const char* imageFile, const char* separatorFile, int labelId, int tooltipId,
               int insertAfter);
    int ModifyTab(int command, int newCommand, const char* imageFile, int labelId, int tooltipId);
    // Removes the tab; its separator stays.
    int RemoveTab(int command);
};
