#pragma once
#include "UIWnd.h"

#include <memory>

class UIWindowSideBar;

// The ids of the library side bar's pages.
namespace LibraryPageId {
constexpr int Objects = 1000;
constexpr int Text = 1001;
constexpr int Shapes = 1002;
constexpr int MyImages = 1003;
} // namespace LibraryPageId

// The library side bar, the Edit page's right-hand column: an accordion of
// ready-made objects, text kinds, shapes and the user's own pictures, which
// the user drags onto the canvas.
class WPLibrary : public UIWnd
{
public:
    WPLibrary();
    ~WPLibrary() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;

    UIWindowSideBar& SideBar() { return *sideBar; }

private:
    std::unique_ptr<UIWindowSideBar> sideBar;
};
