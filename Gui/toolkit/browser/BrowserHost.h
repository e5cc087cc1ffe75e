#pragma once
#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

#include "BrowserInterfaces.h"
#include "ComRef.h"

#include <memory>

class BrowserClientSite;
class BrowserEventSink;
class BrowserInPlaceSite;

// The container of the system's web browser control inside one window: it
// creates the control and activates it in place over the window, supplies
// the sites the control asks for and receives its events. Its COM identity
// only counts references: its owner deletes it, which takes the control
// down in order.
class BrowserHost : public IUnknown
{
public:
    // Makes the control; tests put a stand-in here. The program never changes it.
    using CreateControlFn = HRESULT (*)(IUnknown** control);
    static CreateControlFn createControl;
    static void RestoreDefaultControl();

    // Creates and activates the control over the window; a failing step is
    // reported in a message box on the window, and the host stays not ready.
    explicit BrowserHost(HWND window);
    virtual ~BrowserHost();
    BrowserHost(const BrowserHost&) = delete;
    BrowserHost& operator=(const BrowserHost&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    bool IsReady() const { return ready != 0; }
    HWND Window() const { return hostWindow; }
    // The control's navigation, or null while not ready.
    WebBrowserNavigation* Navigation() const { return ready ? webBrowser.Get() : nullptr; }
    // Places the control's window (position and clip) in the host window.
    bool SetControlRect(const RECT& rect);
    // Whether the caller runs on the thread that created the host.
    bool IsOwnThread() const { return GetCurrentThreadId() == ownThread; }
    int GetRefCount() const { return refCount; }

private:
    bool CreateControl();
    bool Activate();
    bool ConnectEvents();
    void TearDown();

    ComRef<IUnknown> browser;
    ComRef<WebBrowserNavigation> webBrowser;
    ComRef<IConnectionPoint> connectionPoint;
    ComRef<IConnectionPointContainer> connectionPointContainer;
    ComRef<IOleInPlaceObject> inPlaceObject;
    ComRef<IOleObject> oleObject;
    std::unique_ptr<BrowserClientSite> clientSite;
    std::unique_ptr<BrowserInPlaceSite> inPlaceSite;
    std::unique_ptr<BrowserEventSink> eventSink;
    int refCount = 1;
    HWND hostWindow;
    int ready = 0;
    // Kept for Unadvise; 0 while no connection is made.
    DWORD adviseCookie = 0;
    bool oleInitialized = false;
    DWORD ownThread;
};
