/*
 * Rebuilds another window's tree out of bare windows and later replays moves and visibility
 * changes on it. Create walks the source depth first, parents before children, and appends to
 * sources and copies together, so one index names the same window in both lists. Capture reads the
 * sources in that order and Apply writes a captured state to the copies by index. Create must have
 * made the top window before Apply runs, since Apply ends by repainting the first copy.
 */
#include "PlainWindowTree.h"

namespace {

constexpr UINT RedrawStyles = CS_HREDRAW | CS_VREDRAW;
constexpr LONG_PTR CopiedStyles = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;

// One class for each combination of the redraw styles.
const char* PlainClassFor(HWND source)
{
    static const char* const names[] = {"PlainTree0", "PlainTree1", "PlainTree2", "PlainTree3"};
    static bool registered[4] = {};
    const UINT style = static_cast<UINT>(GetClassLongPtrA(source, GCL_STYLE)) & RedrawStyles;
    // The two style bits form the index: CS_HREDRAW alone gives 1, CS_VREDRAW alone 2, both 3,
    // which picks "PlainTree3". A class is registered at its first use and reused afterwards, as
    // registering the same name twice fails.
    const int index = (style & CS_HREDRAW ? 1 : 0) | (style & CS_VREDRAW ? 2 : 0);
    if (!registered[index]) {
        WNDCLASSA windowClass{};
        windowClass.style = style;
        windowClass.lpfnWndProc = PaintOneBrushProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = names[index];
        if (!RegisterClassA(&windowClass))
            return nullptr;
        registered[index] = true;
    }
    return names[index];
}

// The window's rectangle in its parent's client (the screen's for a top
// window).
RECT PlaceOf(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    // GetParent returns the owner for a popup, so WS_CHILD is tested first and an owned top window
    // keeps screen coordinates. The RECT is mapped as two points, its corners.
    if (HWND parent = (GetWindowLongPtrA(window, GWL_STYLE) & WS_CHILD) ? GetParent(window) : nullptr)
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

bool OwnVisibility(HWND window)
{
    // Reads the window's own style bit, because IsWindowVisible would also say no for a shown
    // child of a hidden parent.
    return (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

} // namespace

LRESULT CALLBACK PaintOneBrushProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // Claims the background is erased, so the fill in WM_PAINT is the one drawing done.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        if (HDC dc = BeginPaint(window, &paint)) {
            FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
            EndPaint(window, &paint);
        }
        return 0;
    }
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

PlainWindowTree::~PlainWindowTree()
{
    // Destroying the top window takes its descendants along. This also clears up a tree that
    // Create left half made.
    if (!copies.empty())
        DestroyWindow(copies.front());
}

bool PlainWindowTree::Create(HWND source)
{
    const char* className = PlainClassFor(source);
    const RECT place = PlaceOf(source);
    const LONG_PTR style = GetWindowLongPtrA(source, GWL_STYLE);
    // Made hidden, so that the children are in place before the first show and paint.
    HWND top = className ? CreateWindowExA(0, className, "", static_cast<DWORD>(style & ~WS_VISIBLE), place.left,
                                           place.top, place.right - place.left, place.bottom - place.top, nullptr,
                                           nullptr, GetModuleHandleA(nullptr), nullptr)
                         : nullptr;
    if (!top)
        return false;
    sources.push_back(source);
    copies.push_back(top);
    if (!CopyChildren(source, top))
        return false;
    ShowWindow(top, SW_SHOWNOACTIVATE);
    UpdateWindow(top);
    return true;
}

bool PlainWindowTree::CopyChildren(HWND source, HWND copy)
{
    // In z-order from the top: a new child goes below its siblings, so the
    // copies stack alike.
    for (HWND child = GetWindow(source, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const char* className = PlainClassFor(child);
        const RECT place = PlaceOf(child);
        // Borders, scroll bars and other styles are dropped, so a child's client fills its whole
        // rectangle.
        const LONG_PTR style = (GetWindowLongPtrA(child, GWL_STYLE) & CopiedStyles) |
                               (OwnVisibility(child) ? WS_VISIBLE : 0);
        HWND made = className ? CreateWindowExA(0, className, "", static_cast<DWORD>(style), place.left, place.top,
                                                place.right - place.left, place.bottom - place.top, copy, nullptr,
                                                GetModuleHandleA(nullptr), nullptr)
                              : nullptr;
        if (!made)
            return false;
        sources.push_back(child);
        copies.push_back(made);
        if (!CopyChildren(child, made))
            return false;
    }
    return true;
}

PlainWindowTree::State PlainWindowTree::Capture() const
{
    State state;
    for (HWND source : sources)
        state.push_back({PlaceOf(source), OwnVisibility(source)});
    return state;
}

void PlainWindowTree::Apply(const State& state)
{
    for (size_t i = 0; i < copies.size() && i < state.size(); ++i) {
        const RECT now = PlaceOf(copies[i]);
        const RECT& wanted = state[i].place;
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE;
        // A window already in place and of the right visibility is skipped. One that only changes
        // visibility keeps SWP_NOMOVE and SWP_NOSIZE, while a hidden window whose place differs is
        // still moved.
        if (EqualRect(&now, &wanted))
            flags |= SWP_NOMOVE | SWP_NOSIZE;
        if (state[i].visible != OwnVisibility(copies[i]))
            flags |= state[i].visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
        else if (flags & SWP_NOSIZE)
            continue;
        SetWindowPos(copies[i], nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
                     wanted.bottom - wanted.top, flags);
    }
    // Without RDW_INVALIDATE this paints just the areas the changes above left invalid, and does
    // so before returning, so the painting falls within the caller's step.
    RedrawWindow(copies.front(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}
