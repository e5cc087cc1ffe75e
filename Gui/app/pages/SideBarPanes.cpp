/*
 * Makes the Edit page's side bars and returns them as plain UIWnd pointers, so the page depends on
 * neither concrete class. The caller owns each bar and must still call Create to give it a window.
 */
#include "SideBarPanes.h"

#include "DrawContext.h"
#include "GdiUtilities.h"
#include "WPSettings.h"
#include "WPLibrary.h"

namespace {

// A side bar without content yet: the dialog background of the pages.
class EmptySideBar : public UIWnd
{
public:
    int PreCreateWindow(const char*, int* style, RECT*) override
    {
        *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
        return 1;
    }
    LRESULT OnEraseBkgnd(WindowMessage*) override { return 1; }
    void OnPaint(DrawContext* context) override { PaintDialogBackground(this, context, 0); }
};

} // namespace

std::unique_ptr<UIWnd> CreateSettingsSideBar()
{
    return std::make_unique<WPSettings>();
}

std::unique_ptr<UIWnd> CreateLibrarySideBar()
{
    return std::make_unique<WPLibrary>();
}
