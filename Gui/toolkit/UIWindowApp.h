#pragma once
#include "UIWnd.h"
#include "appwindow/AppWindowGeometry.h"

// The application's top-level window. There is one: constructing it registers
// it as the application window, whose name titles the message boxes and names
// the settings file. It has no sizing borders: it is resized from the grip in
// its bottom-right corner, its two top corners are cut off, and it reopens
// where it was closed, maximized or not.
class UIWindowApp : public UIWnd
{
public:
    UIWindowApp();
    explicit UIWindowApp(const char* name);
    ~UIWindowApp() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    // The saved placement when it is usable, else the desktop's centre.
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    // The caption buttons' hover and press looks, the grip's cursor and the
    // repaint after an activation change.
    LRESULT OnTimer(WindowMessage* msg) override;
    // The client's background: the side strips, the band behind the bars,
    // the bottom band and the grip.
    void OnPaint(DrawContext* context) override;
    LRESULT OnNcPaint(WindowMessage* msg) override;
    LRESULT OnNcActivate(WindowMessage* msg) override;
    LRESULT OnNcMouseMove(WindowMessage* msg) override;
    LRESULT OnSetText(WindowMessage* msg) override;
    LRESULT OnClose(WindowMessage* msg) override;
    // Saves the placement and ends the message loop.
    LRESULT OnDestroy(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    // Resizes from the grip.
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    LRESULT OnLButtonUp(WindowMessage* msg) override;
    LRESULT OnNcLButtonDown(WindowMessage* msg) override;
    LRESULT OnNcLButtonDblClk(WindowMessage* msg) override;
    LRESULT OnNcHitTest(WindowMessage* msg) override;
    LRESULT OnSysCommand(WindowMessage* msg) override;
    // The font chooser lists the faces installed meanwhile.
    LRESULT OnFontChange(WindowMessage* msg) override;

    // Paints the whole frame, caption, title and buttons from the theme on
    // the window's DC; PaintFrame on any DC of the window's size.
    void DrawFrame();
    void PaintFrame(HDC dc);
    // A caption button's look for its state; a state other than 0 to 2
    // draws nothing.
    void DrawCaptionButton(HDC dc, CaptionButton button);
    void DrawCaptionButtons(HDC dc);

    // Replaces the held accelerator table by the resource of that id from
    // module; 0 leaves none.
    void SetAccelerators(int resourceId);
    HACCEL GetAccelerators() const { return accelerators; }

    // The caption and the grip in window coordinates; a caption button's
    // hit area in screen coordinates.
    RECT GetCaptionRect() const;
    RECT GetGripRect() const;
    RECT GetCaptionButtonHitRect(CaptionButton button) const;

    // The message the main loop is handling, copied before anything sees it.
    static MSG currentMessage;
    // The module of the program's resources, set by the entry.
    HINSTANCE module = nullptr;
    HACCEL accelerators = nullptr;
    // 1 when the window is to be shown maximized at start.
    int showMaximized = 0;
    char appName[1024] = {};
    // While 1 the caption is painted active even when another window has the
    // focus: set around the toolkit's popup loops.
    int keepCaptionActive = 0;
    // The last activation that changed the caption: 1 active, 0 inactive, -1 none yet.
    int lastActivation = -1;
    // -1 idle; 5 after an activation, 0 after a deactivation: the timer
    // repaints the frame when it has counted up to 5.
    int captionRepaintCountdown = -1;
    // The caption button being pressed, or None.
    CaptionButton trackedButton = CaptionButton::None;
    // The window's shape. The system owns it once the window has it: it is
    // never deleted here.
    HRGN windowRegion = nullptr;
    // Look of the caption buttons: 0 normal, 1 mouse over, 2 pressed.
    int closeState = 0;
    int maximizeState = 0;
    int minimizeState = 0;

private:
    bool IsWindowMaximized() const;
    bool IsCursorIn(const RECT& screenRect) const;
    bool IsCaptionActive() const;
    // Runs the system's handling of the message with the window marked
    // hidden, so that the system paints nothing of its own frame.
    LRESULT DefaultProcUnpainted(WindowMessage* msg);
    void FollowCursorOverButtons();
    void SetButtonState(CaptionButton button, int state);
    // The button's look over the caption's picture, for a change of state.
    void RedrawCaptionButton(HDC dc, CaptionButton button);
    int& StateOf(CaptionButton button);
    // Follows a press on a caption button until the release; whether the
    // cursor was still on the button then.
    bool TrackCaptionButton(CaptionButton button);
    void SavePlacement();
    void RunGripLoop();
};

// The registered application window; null while there is none.
UIWindowApp* GetAppWindow();

// The application window's name, or null while there is none.
const char* GetAppName();

// The application window's handle, or null.
HWND GetAppWindowHandle();
