/*
 * Fills a side bar with four pages and hosts it as the one child of a window. The constructor adds
 * the pages and selects the first before any window exists; OnCreate then creates the side bar's
 * window, and OnSize keeps it as large as the client area.
 */
#include "WPLibrary.h"

#include "GdiUtilities.h"
#include "MyImagesTab.h"
#include "ObjectsTab.h"
#include "ShapesTab.h"
#include "StringIds.h"
#include "TextTab.h"
#include "UIWindowSideBar.h"

namespace {

void AddPage(UIWindowSideBar& bar, int id, UINT titleId, std::unique_ptr<UIWindowSideBarClient> page)
{
    char title[255] = {};
    LoadResString(titleId, title, sizeof title);
    bar.AddPage(id, title, std::move(page), -1);
}

} // namespace

WPLibrary::WPLibrary() : sideBar(std::make_unique<UIWindowSideBar>())
{
    SetDoubleBuffered(0);
    UIWindowSideBar& bar = *sideBar;
    AddPage(bar, LibraryPageId::Objects, IDS_LIBRARY_OBJECTS, std::make_unique<ObjectsTab>(&bar));
    AddPage(bar, LibraryPageId::Text, IDS_LIBRARY_TEXT, std::make_unique<TextTab>(&bar));
    AddPage(bar, LibraryPageId::Shapes, IDS_LIBRARY_SHAPES, std::make_unique<ShapesTab>(&bar));
    AddPage(bar, LibraryPageId::MyImages, IDS_LIBRARY_MY_IMAGES, std::make_unique<MyImagesTab>(&bar));
    bar.SelectPage(LibraryPageId::Objects, false);
}

// Defined here, where UIWindowSideBar is a complete type, as the unique_ptr needs that to delete
// it.
WPLibrary::~WPLibrary() = default;

int WPLibrary::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "WPLibrary";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

int WPLibrary::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

LRESULT WPLibrary::OnCreate(WindowMessage*)
{
    // Returning -1 from WM_CREATE makes the creation of this window fail too.
    return sideBar->Create(this, nullptr, -1) ? 0 : -1;
}

// The side bar covers the whole window.
LRESULT WPLibrary::OnEraseBkgnd(WindowMessage*)
{
    return 1;
}

LRESULT WPLibrary::OnSize(WindowMessage*)
{
    RECT client{};
    GetClientRect(&client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    sideBar->Move(0, 0, client.right, client.bottom, 1);
    return 0;
}
