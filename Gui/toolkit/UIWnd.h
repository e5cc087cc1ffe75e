#pragma once
#include <windows.h>

#include <cstdint>

class DrawContext;

// The record in which a message travels from the window procedure to the
// object's dispatcher and handlers.
struct WindowMessage
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The toolkit's private window messages.
namespace ToolkitMessage {
// Posted right after a window made by UIWnd::Create exists.
constexpr UINT Created = WM_USER + 1;
// From a scroll shell to its client: lParam is the new position.
constexpr UINT HorzScrollPos = WM_USER + 2;
constexpr UINT VertScrollPos = WM_USER + 3;
} // namespace ToolkitMessage

// A control tells its parent of an event with a WM_COMMAND: wParam is
// MAKEWPARAM(control id, notification code), lParam a value of the control's.
struct CommandNotification
{
    static WPARAM MakeWParam(int controlId, int code) { return MAKEWPARAM(controlId, code); }
    static int ControlId(WPARAM wParam) { return LOWORD(wParam); }
    static int Code(WPARAM wParam) { return HIWORD(wParam); }
};

// The base of every window the program creates itself: one object per window,
// bound to its handle, receiving every message through one window procedure
// and dispatching it to a virtual handler.
class UIWnd
{
public:
    UIWnd();
    virtual ~UIWnd();
    UIWnd(const UIWnd&) = delete;
    UIWnd& operator=(const UIWnd&) = delete;

    // Hooks of Create. Returning 0 from either aborts the creation.
    virtual int PreRegisterClass(WNDCLASSA* windowClass);
    // Called only for style -1; placement holds x, y, width, height.
    virtual int PreCreateWindow(const char* title, int* style, RECT* placement);

    virtual LRESULT WindowProc(WindowMessage* msg);
    virtual LRESULT DefaultProc(WindowMessage* msg);

    virtual LRESULT OnCreate(WindowMessage* msg);
    virtual LRESULT OnCreated(WindowMessage* msg);
    virtual LRESULT OnHorzScrollPos(WindowMessage* msg);
    virtual LRESULT OnVertScrollPos(WindowMessage* msg);
    virtual LRESULT OnClose(WindowMessage* msg);
    virtual LRESULT OnDestroy(WindowMessage* msg);
    virtual LRESULT OnCommand(WindowMessage* msg);
    virtual LRESULT OnSysCommand(WindowMessage* msg);
    virtual int CanPaint();
    virtual void AfterPaint();
    virtual void OnPaint(DrawContext* context);
    virtual int CaptureParentBackground(WindowMessage* msg);
    // Paints what the window shows beneath its children, in its client
    // coordinates, with nothing else: no children, no invalidation. A
    // transparent child takes its background from it.
    virtual void PaintUnderChildren(DrawContext* context);
    virtual void DrawParentBackground(HDC dc);
    virtual LRESULT OnEraseBkgnd(WindowMessage* msg);
    virtual LRESULT OnTimer(WindowMessage* msg);
    virtual LRESULT OnSetCursor(WindowMessage* msg);
    virtual LRESULT OnSize(WindowMessage* msg);
    virtual LRESULT OnMouseMove(WindowMessage* msg);
    virtual LRESULT OnLButtonUp(WindowMessage* msg);
    virtual LRESULT OnLButtonDblClk(WindowMessage* msg);
    virtual LRESULT OnLButtonDown(WindowMessage* msg);
    virtual LRESULT OnRButtonUp(WindowMessage* msg);
    virtual LRESULT OnRButtonDown(WindowMessage* msg);
    virtual LRESULT OnMouseHover(WindowMessage* msg);
    virtual LRESULT OnMouseLeave(WindowMessage* msg);
    virtual LRESULT OnFontChange(WindowMessage* msg);
    virtual LRESULT OnMouseWheel(WindowMessage* msg);
    virtual LRESULT OnGetMinMaxInfo(WindowMessage* msg);
    virtual LRESULT OnNcLButtonDblClk(WindowMessage* msg);
    virtual LRESULT OnNcLButtonDown(WindowMessage* msg);
    virtual LRESULT OnNcRButtonDown(WindowMessage* msg);
    virtual LRESULT OnNcMouseMove(WindowMessage* msg);
    virtual LRESULT OnNcRButtonUp(WindowMessage* msg);
    virtual LRESULT OnNcLButtonUp(WindowMessage* msg);
    virtual LRESULT OnNcHitTest(WindowMessage* msg);
    virtual LRESULT OnNcPaint(WindowMessage* msg);
    virtual LRESULT OnNcActivate(WindowMessage* msg);
    virtual LRESULT OnSetText(WindowMessage* msg);
    virtual LRESULT OnCtlColorDlg(WindowMessage* msg);
    virtual LRESULT OnCtlColorEdit(WindowMessage* msg);
    virtual LRESULT OnCtlColorMsgBox(WindowMessage* msg);
    virtual LRESULT OnCtlColorListBox(WindowMessage* msg);
    virtual LRESULT OnCtlColorStatic(WindowMessage* msg);
    virtual LRESULT OnCtlColorBtn(WindowMessage* msg);
    virtual LRESULT OnPaletteChanged(WindowMessage* msg);
    virtual LRESULT OnQueryNewPalette(WindowMessage* msg);
    virtual LRESULT OnChar(WindowMessage* msg);
    virtual LRESULT OnSysKeyDown(WindowMessage* msg);
    virtual LRESULT OnSysKeyUp(WindowMessage* msg);
    virtual LRESULT OnKeyUp(WindowMessage* msg);
    virtual LRESULT OnKeyDown(WindowMessage* msg);
    virtual LRESULT OnActivate(WindowMessage* msg);
    virtual LRESULT OnTimeChange(WindowMessage* msg);
    virtual LRESULT OnExitMenuLoop(WindowMessage* msg);
    // Reached only through the dialog dispatcher.
    virtual LRESULT OnMeasureItem(WindowMessage* msg);
    virtual LRESULT OnDrawItem(WindowMessage* msg);

    // With width, height and repaint all -1 the window keeps its size and is repainted.
    virtual BOOL Move(int x, int y, int width, int height, int repaint);
    virtual BOOL Invalidate(const RECT* rect, int erase);
    virtual BOOL Refresh();
    virtual BOOL PostRecordTo(UIWnd* target, WindowMessage* msg);
    virtual BOOL PostRecord(WindowMessage* msg);
    virtual BOOL PostToHandle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PostMsg(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT SendRecordTo(UIWnd* target, WindowMessage* msg);
    virtual LRESULT SendToHandle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT SendRecord(WindowMessage* msg);
    virtual LRESULT SendMsg(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL GetClientRect(RECT* rect);
    virtual BOOL GetWindowRect(RECT* rect);
    virtual BOOL Destroy();
    virtual BOOL Hide();
    virtual BOOL Show();
    virtual BOOL IsVisible();
    virtual BOOL Enable();
    virtual BOOL Disable();
    virtual BOOL IsEnabled();
    virtual BOOL Update();
    virtual UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds, TIMERPROC callback);
    virtual BOOL KillTimer(UINT_PTR id);
    virtual HWND SetCapture();
    virtual BOOL SetText(const char* text);

    // Creates the window; 1 when it exists. Style -1 asks PreCreateWindow
    // for style and placement; any other style gives a window of zero size
    // at 0,0 that the caller moves.
    int Create(UIWnd* parent, const char* title, int style);

    static LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The object bound to a window, or null.
    static UIWnd* FromHandle(HWND window);

    HWND GetParentHandle() const;
    UIWnd* GetParentWnd() const;
    int GetText(char* buffer, int size) const;
    int GetTextLength() const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(RECT* rect) const;
    void PaintParentBackground(DrawContext* context);

    int IsDoubleBuffered() const { return doubleBuffered; }
    void SetDoubleBuffered(int value) { doubleBuffered = value; }
    int IsTransparent() const { return transparent; }
    void SetTransparent(int value) { transparent = value; }
    void SetRecaptureOnErase(int value) { recaptureOnErase = value; }
    HBITMAP GetBackgroundSnapshot() const { return backgroundSnapshot; }
    HCURSOR SetCursor(HCURSOR newCursor);

    int doubleBuffered = 1;
    int transparent = 0;
    HBITMAP backgroundSnapshot = nullptr;
    int recaptureOnErase = 1;
    HWND hwnd = nullptr;
    int controlId = 0;
    int isDialog = 0;
    char title[1024] = {};
    HCURSOR cursor = nullptr;

private:
    LRESULT DispatchCreated(WindowMessage* msg);
    void Paint(WindowMessage* msg);
    void PaintDoubleBuffered(DrawContext* context);
    // What every paint starts from: the snapshot of a transparent window,
    // else the class background brush.
    void PaintOwnBackground(HDC dc, const RECT& client);
    void PaintDirect(DrawContext* context);
    void Bind(HWND window);
    void Unbind();
};

// The object whose window is being created: bound to the first message that
// arrives for a toolkit window, then cleared.
extern UIWnd* windowBeingCreated;

void SeedRandomOnce();
uint64_t RandomUInt64();
uint32_t RandomUInt32();
