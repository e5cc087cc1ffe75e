/*
 * Binds a C++ object to a window handle and turns the messages of that window into method calls on
 * the object. Create registers a window class and creates the window; the first message to reach
 * StaticWndProc ties the two together through windowBeingCreated, and later messages find the
 * object in the window's extra bytes. WindowProc then picks the handler, and a handler with
 * nothing to do returns 0 or goes to DefaultProc. Painting runs from Paint into a memory buffer or
 * straight to the screen, and a transparent window first takes a snapshot of its parent's
 * background when it is erased.
 */
#include "UIWnd.h"

#include "AppInstance.h"
#include "ChildWindowMoves.h"
#include "ClientDC.h"
#include "DrawContext.h"
#include "GdiObject.h"
#include "GdiUtilities.h"
#include "MemoryDC.h"
#include "ObjectSelection.h"
#include "PaintBuffer.h"
#include "ThemeResources.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

// The object waiting for its window. CreateWindowExA gets no creation parameter, so this is how
// StaticWndProc learns which object the first message belongs to.
UIWnd* windowBeingCreated = nullptr;

namespace {

// Shared by every creation: the class name of the window being created.
char classNameBuffer[64];

// The object pointer lives in the window's extra bytes, one pointer wide.
constexpr int ObjectSlot = 0;

// Clears the pending binding however Create ends, so that the object can
// never be bound to another window's first message.
class PendingCreation
{
public:
    // Pending from the top of Create, so the hooks run with it already set: the next message to
    // reach StaticWndProc takes the binding, whatever its window. The hooks must therefore not
    // cause messages to other toolkit windows.
    explicit PendingCreation(UIWnd* window) { windowBeingCreated = window; }
    ~PendingCreation() { windowBeingCreated = nullptr; }
    // A copy would clear the pending binding when it died, before the window had its first
    // message.
    PendingCreation(const PendingCreation&) = delete;
    PendingCreation& operator=(const PendingCreation&) = delete;
};

// Whether a paint's background covers the whole client area, as the class
// brush does; a snapshot taken at a smaller size does not, nor does no brush.
bool BackgroundCovers(const UIWnd& window, const RECT& client)
{
    // The snapshot is drawn at 0,0 unscaled, so both sides must reach: a 200 by 100 snapshot under
    // a 200 by 120 client fails on 100 >= 120, and the caller clears its buffer first.
    if (window.transparent && window.backgroundSnapshot) {
        const SIZE size = BitmapSize(window.backgroundSnapshot);
        return size.cx >= client.right && size.cy >= client.bottom;
    }
    return GetClassLongPtrA(window.hwnd, GCLP_HBRBACKGROUND) != 0;
}

// The bitmap kept when it has the size asked for: making a new one costs
// more than drawing over it. A DIB section, as it is selected at every
// capture and paint.
GdiBitmap KeptOrNewBitmap(GdiBitmap kept, int width, int height)
{
    if (kept) {
        const SIZE size = BitmapSize(kept.Get());
        // Only an exact match is kept, and it still holds its last picture: the caller has to
        // overwrite all of it.
        if (size.cx == width && size.cy == height)
            return kept;
    }
    return GdiBitmap(CreateDib32(width, height, nullptr));
}

} // namespace

void SeedRandomOnce()
{
    static bool seeded = false;
    if (!seeded) {
        // time counts whole seconds, so seeding at every call would repeat the same numbers for
        // all calls within one second.
        srand(static_cast<unsigned>(time(nullptr)));
        seeded = true;
    }
}

namespace {

// Built from single bytes of the run-time library's generator, the first
// byte drawn the most significant.
template <typename Unsigned>
Unsigned RandomFromBytes()
{
    SeedRandomOnce();
    // rand may give as few as 15 bits, so one call cannot fill the result; the low byte of each
    // call is used, 4 calls for 32 bits and 8 for 64. Bytes 12, 34, 56, 78 (hex) grow as 12, 1234,
    // 123456, 12345678.
    Unsigned value = static_cast<uint8_t>(rand());
    for (size_t i = 1; i < sizeof(Unsigned); ++i)
        value = static_cast<Unsigned>((value << 8) + static_cast<uint8_t>(rand()));
    return value;
}

} // namespace

uint64_t RandomUInt64()
{
    return RandomFromBytes<uint64_t>();
}

uint32_t RandomUInt32()
{
    return RandomFromBytes<uint32_t>();
}

UIWnd::UIWnd() = default;

UIWnd::~UIWnd()
{
    // The snapshot belongs to the object and goes with it. The window itself is not destroyed
    // here: once its slot is 0, StaticWndProc hands its messages to the system's default.
    if (backgroundSnapshot)
        DeleteObject(backgroundSnapshot);
    // A window that outlives its object must not reach it any more.
    if (hwnd && IsWindow(hwnd) && FromHandle(hwnd) == this)
        SetWindowLongPtrA(hwnd, ObjectSlot, 0);
}

// Returns 1 once the window exists, 0 when a hook refuses or the system fails. A style other than
// -1 skips PreCreateWindow, so that window starts at 0,0 with no size and must be placed
// afterwards.
int UIWnd::Create(UIWnd* parent, const char* windowTitle, int style)
{
    PendingCreation pending(this);
    RECT placement{0, 0, 0, 0};
    HWND parentHandle = parent ? parent->hwnd : nullptr;

    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = StaticWndProc;
    // Room for the object pointer. A PreRegisterClass that changes this must not go below it, or
    // Bind has nowhere to store the pointer and the object gets no messages.
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = appInstance;
    // A class brush may be a system colour index plus one, which keeps 0 free to mean no brush.
    // FillRect accepts the same form, so PaintOwnBackground can pass the class value on.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    // A fresh name gives each window its own class unless PreRegisterClass chooses another name.
    // The longest result is 6 characters, a sign and 19 digits, 26 in all, well within the buffer.
    snprintf(classNameBuffer, sizeof(classNameBuffer), "UIWnd_%lld", static_cast<long long>(RandomUInt64()));
    windowClass.lpszClassName = classNameBuffer;

    if (!PreRegisterClass(&windowClass))
        return 0;
    WNDCLASSA existing{};
    // A name already registered keeps its first registration, and the fields filled in above are
    // then ignored. A registration that fails shows up below, when CreateWindowExA returns null.
    if (!GetClassInfoA(appInstance, windowClass.lpszClassName, &existing))
        RegisterClassA(&windowClass);

    // A null windowTitle leaves the title member as it was, and that text is used. A longer one is
    // cut to fit, with its terminator.
    if (windowTitle)
        lstrcpynA(title, windowTitle, sizeof(title));

    // -1 asks for the defaults and lets PreCreateWindow change style and placement. The class is
    // already registered by then and stays so if the hook refuses.
    if (style == -1) {
        style = WS_CHILD | WS_VISIBLE;
        if (!PreCreateWindow(title, &style, &placement))
            return 0;
    }

    // The last two placement fields are passed as width and height, not as edges: {10, 20, 300,
    // 200} makes a window 300 wide and 200 high at 10,20. OnCreate runs inside this call, with
    // hwnd already set by Bind. If OnCreate returns -1 the system destroys the window, the call
    // returns null and hwnd is null again.
    HWND created = CreateWindowExA(0, windowClass.lpszClassName, title, static_cast<DWORD>(style), placement.left,
                                   placement.top, placement.right, placement.bottom, parentHandle, nullptr,
                                   appInstance, nullptr);
    if (!created)
        return 0;
    // Posted rather than sent, so that OnCreated runs from the message loop, after Create has
    // returned to its caller.
    PostMessageA(created, ToolkitMessage::Created, 0, 0);
    return 1;
}

// Both directions are set before the object sees its first message, so handlers can use hwnd from
// the start.
void UIWnd::Bind(HWND window)
{
    SetWindowLongPtrA(window, ObjectSlot, reinterpret_cast<LONG_PTR>(this));
    hwnd = window;
}

void UIWnd::Unbind()
{
    // The slot goes first, as hwnd is needed to reach it.
    SetWindowLongPtrA(hwnd, ObjectSlot, 0);
    hwnd = nullptr;
}

LRESULT CALLBACK UIWnd::StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Bound at the first message of any kind, because a window can get WM_GETMINMAXINFO before
    // WM_NCCREATE. The pointer is cleared before the message is handled, so that windows created
    // from OnCreate can go through their own binding.
    if (windowBeingCreated) {
        UIWnd* pending = windowBeingCreated;
        windowBeingCreated = nullptr;
        pending->Bind(window);
    }
    UIWnd* object = reinterpret_cast<UIWnd*>(GetWindowLongPtrA(window, ObjectSlot));
    // Without an object the system's default keeps the window sound (a 0 for
    // WM_NCCREATE would abort its creation).
    if (!object)
        return DefWindowProcA(window, message, wParam, lParam);
    // The last message of a window unbinds it first, so that nothing reaches
    // the object afterwards, even when the object is deleted while handling it.
    if (message == WM_NCDESTROY && object->hwnd == window)
        object->Unbind();
    // The record lives on the stack: a handler must not keep the pointer. During WM_NCDESTROY the
    // object's hwnd is already null, and msg->hwnd is the handle that still works.
    WindowMessage msg{window, message, wParam, lParam};
    return object->WindowProc(&msg);
}

// Gives null for a null or destroyed handle, and for a toolkit window whose object is gone, as its
// slot then holds 0.
UIWnd* UIWnd::FromHandle(HWND window)
{
    if (!window || !IsWindow(window))
        return nullptr;
    return reinterpret_cast<UIWnd*>(GetWindowLongPtrA(window, ObjectSlot));
}

LRESULT UIWnd::WindowProc(WindowMessage* msg)
{
    switch (msg->message) {
    case WM_CREATE: return OnCreate(msg);
    case ToolkitMessage::Created: return DispatchCreated(msg);
    // What the handler returns is dropped: the sender gets 0, as it does for the next message and
    // for WM_PAINT.
    case ToolkitMessage::HorzScrollPos: OnHorzScrollPos(msg); return 0;
    case ToolkitMessage::VertScrollPos: OnVertScrollPos(msg); return 0;
    case WM_CLOSE: return OnClose(msg);
    case WM_DESTROY: return OnDestroy(msg);
    case WM_COMMAND: return OnCommand(msg);
    case WM_SYSCOMMAND: return OnSysCommand(msg);
    case WM_PAINT: Paint(msg); return 0;
    case WM_ERASEBKGND: return OnEraseBkgnd(msg);
    // A tick carrying another window's handle is answered with 0 and does not reach the system's
    // default.
    case WM_TIMER: return msg->hwnd == hwnd ? OnTimer(msg) : 0;
    case WM_SETCURSOR: return OnSetCursor(msg);
    case WM_SIZE: return OnSize(msg);
    case WM_MOUSEMOVE: return OnMouseMove(msg);
    case WM_LBUTTONUP: return OnLButtonUp(msg);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(msg);
    case WM_LBUTTONDOWN: return OnLButtonDown(msg);
    case WM_RBUTTONUP: return OnRButtonUp(msg);
    case WM_RBUTTONDOWN: return OnRButtonDown(msg);
    case WM_MOUSEHOVER: return OnMouseHover(msg);
    case WM_MOUSELEAVE: return OnMouseLeave(msg);
    case WM_FONTCHANGE: return OnFontChange(msg);
    case WM_MOUSEWHEEL: return OnMouseWheel(msg);
    case WM_GETMINMAXINFO: return OnGetMinMaxInfo(msg);
    case WM_NCLBUTTONDBLCLK: return OnNcLButtonDblClk(msg);
    case WM_NCLBUTTONDOWN: return OnNcLButtonDown(msg);
    case WM_NCRBUTTONDOWN: return OnNcRButtonDown(msg);
    case WM_NCMOUSEMOVE: return OnNcMouseMove(msg);
    case WM_NCRBUTTONUP: return OnNcRButtonUp(msg);
    case WM_NCLBUTTONUP: return OnNcLButtonUp(msg);
    case WM_NCHITTEST: return OnNcHitTest(msg);
    case WM_NCPAINT: return OnNcPaint(msg);
    case WM_NCACTIVATE: return OnNcActivate(msg);
    case WM_SETTEXT: return OnSetText(msg);
    case WM_CTLCOLORDLG: return OnCtlColorDlg(msg);
    case WM_CTLCOLOREDIT: return OnCtlColorEdit(msg);
    case WM_CTLCOLORMSGBOX: return OnCtlColorMsgBox(msg);
    case WM_CTLCOLORLISTBOX: return OnCtlColorListBox(msg);
    case WM_CTLCOLORSTATIC: return OnCtlColorStatic(msg);
    case WM_CTLCOLORBTN: return OnCtlColorBtn(msg);
    case WM_PALETTECHANGED: return OnPaletteChanged(msg);
    case WM_QUERYNEWPALETTE: return OnQueryNewPalette(msg);
    case WM_CHAR: return OnChar(msg);
    case WM_SYSKEYDOWN: return OnSysKeyDown(msg);
    case WM_SYSKEYUP: return OnSysKeyUp(msg);
    case WM_KEYUP: return OnKeyUp(msg);
    case WM_KEYDOWN: return OnKeyDown(msg);
    case WM_ACTIVATE: return OnActivate(msg);
    case WM_TIMECHANGE: return OnTimeChange(msg);
    case WM_EXITMENULOOP: return OnExitMenuLoop(msg);
    // WM_NCCREATE and WM_NCDESTROY end up here too, as they have no case of their own.
    default: return DefaultProc(msg);
    }
}

LRESULT UIWnd::DispatchCreated(WindowMessage* msg)
{
    // This is the member, which only stores the cursor for the next WM_SETCURSOR. It replaces a
    // cursor chosen in OnCreate; one chosen in OnCreated stays, since that runs after it.
    SetCursor(theme.arrowCursor);
    return OnCreated(msg);
}

LRESULT UIWnd::DefaultProc(WindowMessage* msg)
{
    // Uses the record's handle and not the member, which is already null when WM_NCDESTROY comes
    // through.
    return DefWindowProcA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// For this hook and the next, 0 makes Create give up and any other value lets it go on.
int UIWnd::PreRegisterClass(WNDCLASSA*) { return 1; }
int UIWnd::PreCreateWindow(const char*, int*, RECT*) { return 1; }
LRESULT UIWnd::OnCreate(WindowMessage*) { return 0; }
LRESULT UIWnd::OnCreated(WindowMessage*) { return 0; }
LRESULT UIWnd::OnHorzScrollPos(WindowMessage*) { return 0; }
LRESULT UIWnd::OnVertScrollPos(WindowMessage*) { return 0; }
// The system's default destroys the window, so an override that returns without calling it keeps
// the window open.
LRESULT UIWnd::OnClose(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnDestroy(WindowMessage*) { return 0; }
LRESULT UIWnd::OnCommand(WindowMessage*) { return 0; }
LRESULT UIWnd::OnSysCommand(WindowMessage* msg) { return DefaultProc(msg); }
int UIWnd::CanPaint() { return 1; }
void UIWnd::AfterPaint() {}
void UIWnd::OnPaint(DrawContext*) {}

// Refreshes the snapshot a transparent window paints as its background. Each way out returns 1,
// which tells the system the erasing is done although nothing was drawn on the screen.
int UIWnd::CaptureParentBackground(WindowMessage*)
{
    if (!recaptureOnErase)
        return 1;
    // The member is null from here until the end, so a capture that gives up leaves no snapshot
    // instead of one from an old place or size.
    GdiBitmap previous(backgroundSnapshot);
    backgroundSnapshot = nullptr;
    HWND parent = GetParentHandle();
    if (!parent)
        return 1;
    RECT area;
    if (!::GetWindowRect(hwnd, &area))
        return 1;
    // From screen to the parent's client coordinates, the ones the parent paints in and its DC
    // uses.
    ScreenToClientRect(parent, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    ClientDC parentDC(parent);
    if (!parentDC || width <= 0 || height <= 0)
        return 1;
    MemoryDC copyDC(parentDC.Get());
    GdiBitmap snapshot = KeptOrNewBitmap(std::move(previous), width, height);
    if (!copyDC || !snapshot)
        return 1;
    {
        // The inner block ends the selection before the bitmap is handed on: GDI lets a bitmap be
        // selected into one DC at a time, and painting needs it in another.
        ObjectSelection selection(copyDC.Get(), snapshot.Get());
        // Black where the paint does not reach, as in a new bitmap.
        PatBlt(copyDC.Get(), 0, 0, width, height, BLACKNESS);
        // The parent's window pixels under this window are this window's own
        // last paint wherever the parent clips its children, so a toolkit
        // parent paints its background afresh; only another parent is copied.
        UIWnd* parentWindow = FromHandle(parent);
        POINT origin{};
        // Shifts the parent's drawing so that the part under this window lands on the bitmap. For
        // a window at 30,50 in its parent the origin is -30,-50, and the parent's point 30,50
        // falls on pixel 0,0; what lies outside the bitmap is cut off.
        if (parentWindow && SetViewportOrgEx(copyDC.Get(), -area.left, -area.top, &origin)) {
            DrawContext context(copyDC.Get());
            parentWindow->PaintUnderChildren(&context);
            SetViewportOrgEx(copyDC.Get(), origin.x, origin.y, nullptr);
        } else {
            BitBlt(copyDC.Get(), 0, 0, width, height, parentDC.Get(), area.left, area.top, SRCCOPY);
        }
    }
    // Ownership goes back to the member, freed by the destructor or taken over by the next
    // capture.
    backgroundSnapshot = snapshot.Detach();
    return 1;
}

// Draws this window for a child's snapshot. It calls OnPaint outside any WM_PAINT, without
// CanPaint, BeginPaint or AfterPaint, so an override has to draw on the context's DC and not on
// the window's own.
void UIWnd::PaintUnderChildren(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    PaintOwnBackground(context->hdc, client);
    OnPaint(context);
}

void UIWnd::PaintOwnBackground(HDC dc, const RECT& client)
{
    // A transparent parent paints its own snapshot here, so a transparent child inside it shows
    // what lies behind both, as last captured by the parent.
    if (transparent && backgroundSnapshot)
        DrawBitmap(dc, backgroundSnapshot, 0, 0);
    else
        ::FillRect(dc, &client, reinterpret_cast<HBRUSH>(GetClassLongPtrA(hwnd, GCLP_HBRBACKGROUND)));
}

void UIWnd::DrawParentBackground(HDC dc)
{
    if (backgroundSnapshot)
        DrawBitmap(dc, backgroundSnapshot, 0, 0);
}

LRESULT UIWnd::OnEraseBkgnd(WindowMessage* msg)
{
    // Tested before doubleBuffered, because a transparent window needs its capture even when it is
    // buffered.
    if (transparent)
        return CaptureParentBackground(msg);
    // The buffered paint draws the background itself; erasing the screen first would flicker.
    if (doubleBuffered)
        return 1;
    return DefaultProc(msg);
}

LRESULT UIWnd::OnTimer(WindowMessage*) { return 0; }

LRESULT UIWnd::OnSetCursor(WindowMessage* msg)
{
    ::SetCursor(cursor);
    // Create leaves the class without a cursor, so over the client area the default has no class
    // cursor to put in place of this one, unless PreRegisterClass sets one.
    return DefaultProc(msg);
}

LRESULT UIWnd::OnSize(WindowMessage*) { return 0; }
LRESULT UIWnd::OnMouseMove(WindowMessage*) { return 0; }
LRESULT UIWnd::OnLButtonUp(WindowMessage*) { return 0; }
LRESULT UIWnd::OnLButtonDblClk(WindowMessage*) { return 0; }
LRESULT UIWnd::OnLButtonDown(WindowMessage*) { return 0; }
LRESULT UIWnd::OnRButtonUp(WindowMessage*) { return 0; }
LRESULT UIWnd::OnRButtonDown(WindowMessage*) { return 0; }
LRESULT UIWnd::OnMouseHover(WindowMessage*) { return 0; }
LRESULT UIWnd::OnMouseLeave(WindowMessage*) { return 0; }
LRESULT UIWnd::OnFontChange(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnMouseWheel(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnGetMinMaxInfo(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcLButtonDblClk(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcLButtonDown(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcRButtonDown(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcMouseMove(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcRButtonUp(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcLButtonUp(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcHitTest(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcPaint(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnNcActivate(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnSetText(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnCtlColorDlg(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnCtlColorEdit(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnCtlColorMsgBox(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnCtlColorListBox(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnCtlColorStatic(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnCtlColorBtn(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnPaletteChanged(WindowMessage*) { return 0; }
LRESULT UIWnd::OnQueryNewPalette(WindowMessage*) { return 0; }
LRESULT UIWnd::OnChar(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnSysKeyDown(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnSysKeyUp(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnKeyUp(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnKeyDown(WindowMessage* msg) { return DefaultProc(msg); }
LRESULT UIWnd::OnActivate(WindowMessage*) { return 0; }
LRESULT UIWnd::OnTimeChange(WindowMessage*) { return 0; }
LRESULT UIWnd::OnExitMenuLoop(WindowMessage*) { return 0; }
LRESULT UIWnd::OnMeasureItem(WindowMessage*) { return 0; }
LRESULT UIWnd::OnDrawItem(WindowMessage*) { return 0; }

void UIWnd::Paint(WindowMessage*)
{
    // A refused paint still validates the window: left invalid, it would be
    // sent WM_PAINT again at once, forever.
    if (!CanPaint()) {
        ValidateRect(hwnd, nullptr);
        return;
    }
    DrawContext context;
    // BeginPaint sends WM_ERASEBKGND when an erase is due, so a transparent window's snapshot is
    // renewed before it is drawn below.
    context.hdc = BeginPaint(hwnd, &context.paint);
    if (doubleBuffered)
        PaintDoubleBuffered(&context);
    else
        PaintDirect(&context);
    EndPaint(hwnd, &context.paint);
    // Runs once the paint is over and its DC released; a refused paint does not get here.
    AfterPaint();
}

void UIWnd::PaintDoubleBuffered(DrawContext* context)
{
    RECT client;
    GetClientRect(&client);
    const HDC screen = context->hdc;
    PaintBuffer memory(screen, client.right, client.bottom);
    if (!memory)
        return;
    // Clearing is needed only where the background leaves pixels untouched.
    if (!BackgroundCovers(*this, client))
        memory.Clear();
    PaintOwnBackground(memory.Get(), client);
    // OnPaint draws into the buffer without knowing it; the screen DC is put back afterwards for
    // the copy.
    context->hdc = memory.Get();
    OnPaint(context);
    context->hdc = screen;
    // The DC from BeginPaint is clipped to the invalid area, so copying the whole client changes
    // only that part of the screen.
    BitBlt(screen, 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
}

void UIWnd::PaintDirect(DrawContext* context)
{
    // An opaque window got its background from the erase inside BeginPaint; a transparent one drew
    // nothing then, so its snapshot goes down here.
    if (transparent && backgroundSnapshot)
        DrawBitmap(context->hdc, backgroundSnapshot, 0, 0);
    OnPaint(context);
}

BOOL UIWnd::Move(int x, int y, int width, int height, int repaint)
{
    // The outer size: the client size would shrink a framed window.
    if (width == -1 && height == -1 && repaint == -1) {
        RECT outer;
        GetWindowRect(&outer);
        width = outer.right - outer.left;
        height = outer.bottom - outer.top;
        repaint = 1;
    }
    // A window already in its place is left alone: a layout that runs again
    // at every size change of its parent costs nothing for what stays.
    RECT now{};
    if (GetChildPlace(hwnd, &now) && now.left == x && now.top == y && now.right - now.left == width &&
        now.bottom - now.top == height)
        return TRUE;
    return SetWindowPos(hwnd, nullptr, x, y, width, height, ChildMoveFlags | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL UIWnd::Invalidate(const RECT* rect, int erase)
{
    // The check matters: InvalidateRect with a null handle would invalidate every window on the
    // desktop.
    return IsWindow(hwnd) ? InvalidateRect(hwnd, rect, erase) : 0;
}

BOOL UIWnd::Refresh()
{
    // No erase is asked for, so a transparent window repaints over the snapshot it has; Invalidate
    // with erase set makes it capture a new one.
    Invalidate(nullptr, 0);
    return Update();
}

BOOL UIWnd::PostRecordTo(UIWnd* target, WindowMessage* msg)
{
    // The target's handle replaces the one in the record. Posting returns before the message is
    // handled, so anything lParam points to must live on until then.
    return PostMessageA(target->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL UIWnd::PostRecord(WindowMessage* msg) { return PostRecordTo(this, msg); }

BOOL UIWnd::PostToHandle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(window, message, wParam, lParam);
}

BOOL UIWnd::PostMsg(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Needs a live window: with a null handle PostMessageA puts the message in the calling
    // thread's queue, for no window.
    return PostMessageA(hwnd, message, wParam, lParam);
}

LRESULT UIWnd::SendRecordTo(UIWnd* target, WindowMessage* msg)
{
    return SendMessageA(target->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT UIWnd::SendToHandle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(window, message, wParam, lParam);
}

// Waits for the answer. Sending a handler's own record back this way enters that handler again
// before it returns.
LRESULT UIWnd::SendRecord(WindowMessage* msg) { return SendRecordTo(this, msg); }

LRESULT UIWnd::SendMsg(UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(hwnd, message, wParam, lParam);
}

BOOL UIWnd::GetClientRect(RECT* rect) { return ::GetClientRect(hwnd, rect); }
BOOL UIWnd::GetWindowRect(RECT* rect) { return ::GetWindowRect(hwnd, rect); }
// WM_DESTROY and WM_NCDESTROY are handled before this returns, so hwnd is null by then, and a
// handler may even have deleted the object.
BOOL UIWnd::Destroy() { return IsWindow(hwnd) ? DestroyWindow(hwnd) : 0; }
BOOL UIWnd::Hide()
{
    if (!IsWindow(hwnd))
        return 0;
    if (!(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD))
        return ShowWindow(hwnd, SW_HIDE);
    // A child hidden through ShowWindow has the system erase its parent's
    // whole tree at once; the uncovered area is erased with its paint here.
    // What ShowWindow does besides is kept: the notice to the window, and the
    // focus going back to the parent from the hidden window or from a window in it.
    const BOOL wasVisible = IsWindowVisible(hwnd);
    // Tests the window's own flag, not wasVisible: under a hidden parent IsWindowVisible gives 0
    // although the flag is set, and the child must still be hidden or it would appear with its
    // parent.
    if (!(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_VISIBLE))
        return wasVisible;
    SendMessageA(hwnd, WM_SHOWWINDOW, FALSE, 0);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
    const HWND focus = GetFocus();
    // GetFocus gives null when the focus is in another thread's window, and the focus is then left
    // where it is.
    if (focus == hwnd || IsChild(hwnd, focus))
        SetFocus(GetParent(hwnd));
    return wasVisible;
}
// The result tells whether the window was visible before, not whether showing it worked.
BOOL UIWnd::Show() { return IsWindow(hwnd) ? ShowWindow(hwnd, SW_SHOW) : 0; }
BOOL UIWnd::IsVisible() { return IsWindowVisible(hwnd); }
// For this and Disable the result is nonzero when the window was disabled before the call.
BOOL UIWnd::Enable() { return EnableWindow(hwnd, TRUE); }
BOOL UIWnd::Disable() { return EnableWindow(hwnd, FALSE); }
BOOL UIWnd::IsEnabled() { return IsWindowEnabled(hwnd); }
// Paints at once, ahead of the message queue, and does nothing when no part of the window is
// invalid.
BOOL UIWnd::Update() { return IsWindow(hwnd) ? UpdateWindow(hwnd) : 0; }

UINT_PTR UIWnd::SetTimer(UINT_PTR id, UINT milliseconds, TIMERPROC callback)
{
    // With a null callback the ticks arrive in OnTimer; with one, the message loop's dispatch
    // calls it instead and OnTimer does not see them.
    return ::SetTimer(hwnd, id, milliseconds, callback);
}

BOOL UIWnd::KillTimer(UINT_PTR id) { return ::KillTimer(hwnd, id); }
HWND UIWnd::SetCapture() { return ::SetCapture(hwnd); }
// Goes through WM_SETTEXT and so through OnSetText; the title member is not changed.
BOOL UIWnd::SetText(const char* text) { return SetWindowTextA(hwnd, text); }

// For a popup GetParent gives the owner, which is then also the window whose background is
// captured.
HWND UIWnd::GetParentHandle() const { return GetParent(hwnd); }
UIWnd* UIWnd::GetParentWnd() const { return FromHandle(GetParentHandle()); }
int UIWnd::GetText(char* buffer, int size) const { return GetWindowTextA(hwnd, buffer, size); }
// Does not count the terminator: a buffer for GetText needs one character more.
int UIWnd::GetTextLength() const { return GetWindowTextLengthA(hwnd); }
void UIWnd::ScreenToClient(RECT* rect) const { ScreenToClientRect(hwnd, rect); }
void UIWnd::ClientToScreen(RECT* rect) const { ClientToScreenRect(hwnd, rect); }

void UIWnd::PaintParentBackground(DrawContext* context)
{
    DrawParentBackground(context->hdc);
}

// Hides the system function of the same name: this one changes nothing on the screen until the
// next WM_SETCURSOR. The previous cursor is returned so that a caller can put it back.
HCURSOR UIWnd::SetCursor(HCURSOR newCursor)
{
    const HCURSOR previous = cursor;
    cursor = newCursor;
    return previous;
}
