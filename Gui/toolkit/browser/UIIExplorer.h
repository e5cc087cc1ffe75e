#pragma once
#include "UIWnd.h"

#include "BrowserEvent.h"
#include "WindowTimer.h"

#include <memory>

class BrowserHost;
class IEPogress;

// A window that shows web pages through the system's web browser control,
// hosted in place, with a status bar along its bottom edge. It posts its
// parent BrowserNotify messages. Without the control it paints a notice and
// every operation answers 0.
class UIIExplorer : public UIWnd
{
public:
    explicit UIIExplorer(int id);
    ~UIIExplorer() override;

    int Navigate(const char* address);
    // Each only while the direction is enabled.
    int GoBack();
    int GoForward();
    int Stop();
    int Reload();
    int IsReady() const;
    // Gives the control's own window the keyboard focus; 1 when it moved it.
    int FocusBrowser();
    // Answers 1: the caller opens its start page, which tells what it can reach.
    int CheckConnection(const char* address);

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnDestroy(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnEraseBkgnd(WindowMessage* msg) override;
    LRESULT OnTimer(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;

    const BrowserEventRecord& GetStatus() const;
    BrowserHost* GetHost() const { return host.get(); }

private:
    void OnProgressChange(const BrowserEventRecord* record);
    void OnNavigationEvent(const BrowserEventRecord* record, int code, int navigating);
    void OnDirectionState(int* enabled, int notify, LPARAM state);
    void NotifyParent(int code, int value);

    std::unique_ptr<IEPogress> statusBar;
    int backEnabled = 0;
    int forwardEnabled = 0;
    std::unique_ptr<BrowserHost> host;
    WindowTimer focusTimer;
};
