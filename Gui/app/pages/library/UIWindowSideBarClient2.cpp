/*
 * Gives a side-bar page its own window class and style, and makes page activation and refresh do
 * nothing. The clipping choice must be known at construction, because PreCreateWindow turns it
 * into a style bit.
 */
#include "UIWindowSideBarClient2.h"

UIWindowSideBarClient2::UIWindowSideBarClient2(UIWnd* pageOwner, bool clip)
    : UIWindowSideBarClient(pageOwner), clipChildren(clip)
{
}

UIWindowSideBarClient2::~UIWindowSideBarClient2() = default;

int UIWindowSideBarClient2::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowSideBarClient2";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

int UIWindowSideBarClient2::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | (clipChildren ? WS_CLIPCHILDREN : 0);
    return 1;
}

// The library's pages show the same folders whichever page is open.
void UIWindowSideBarClient2::OnPageActivate(bool) {}

void UIWindowSideBarClient2::RefreshPage() {}
