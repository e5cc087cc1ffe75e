/*
 * Builds the connection to the control in steps: create it, give it the client site, activate it
 * over the window, subscribe to its events, and fetch its navigation interface. The first failing
 * step ends the sequence, and the interfaces obtained so far stay held until TearDown, which copes
 * with any partial state. The ready flag is set only after the last step and gates Navigation and
 * SetControlRect. The site objects share the host's reference count, which never controls a
 * lifetime.
 */
#include "BrowserHost.h"

#include "BrowserClientSite.h"
#include "BrowserEventSink.h"
#include "BrowserInPlaceSite.h"
#include "PlatformHooks.h"

namespace {

// The control is made only where its page engine can be loaded too: without
// it the control would come up as an empty frame that never shows a page.
HRESULT CreateSystemControl(IUnknown** control)
{
    // Only a probe: the class factory is not used, and its reference is dropped on return.
    ComRef<IClassFactory> engine;
    const HRESULT found =
        CoGetClassObject(HtmlDocumentClassId, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, engine.ReceiveVoid());
    if (FAILED(found))
        return found;
    return CoCreateInstance(WebBrowserClassId, nullptr,
                            CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                            reinterpret_cast<void**>(control));
}

} // namespace

BrowserHost::CreateControlFn BrowserHost::createControl = CreateSystemControl;

void BrowserHost::RestoreDefaultControl()
{
    createControl = CreateSystemControl;
}

BrowserHost::BrowserHost(HWND window) : hostWindow(window), ownThread(GetCurrentThreadId())
{
    // S_FALSE, for a thread already initialized, also counts as success and must be balanced by
    // OleUninitialize, so the flag covers both cases.
    oleInitialized = SUCCEEDED(OleInitialize(nullptr));
    clientSite = std::make_unique<BrowserClientSite>(*this);
    inPlaceSite = std::make_unique<BrowserInPlaceSite>(*this);
    eventSink = std::make_unique<BrowserEventSink>(*this);
    // The order matters: Activate uses the objects CreateControl obtained, and events are
    // connected only to an activated control.
    if (oleInitialized && CreateControl() && Activate() && ConnectEvents() &&
        SUCCEEDED(browser->QueryInterface(WebBrowserInterfaceId, webBrowser.ReceiveVoid())) && webBrowser)
        ready = 1;
    else
        PlatformHooks::messageBox(hostWindow, "IE ERROR!", "Error", MB_OK | MB_ICONERROR);
}

BrowserHost::~BrowserHost()
{
    // The control holds pointers to the site objects, so it has to let go of them before they are
    // deleted; OLE is closed last, after the final interface is released.
    TearDown();
    clientSite.reset();
    inPlaceSite.reset();
    eventSink.reset();
    if (oleInitialized)
        OleUninitialize();
}

bool BrowserHost::CreateControl()
{
    if (FAILED(createControl(browser.Receive())) || !browser)
        return false;
    if (FAILED(browser->QueryInterface(IID_IOleObject, oleObject.ReceiveVoid())) || !oleObject)
        return false;
    // The site is set before activation, because the control asks its site for the window and the
    // rectangles while activating.
    return SUCCEEDED(oleObject->SetClientSite(clientSite.get()));
}

bool BrowserHost::Activate()
{
    RECT rect{};
    if (!::GetClientRect(hostWindow, &rect))
        return false;
    if (FAILED(browser->QueryInterface(IID_IOleInPlaceObject, inPlaceObject.ReceiveVoid())) || !inPlaceObject ||
        FAILED(inPlaceObject->SetObjectRects(&rect, &rect)))
        return false;
    return SUCCEEDED(oleObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, clientSite.get(), 0, hostWindow, &rect));
}

bool BrowserHost::ConnectEvents()
{
    if (FAILED(browser->QueryInterface(IID_IConnectionPointContainer, connectionPointContainer.ReceiveVoid())) ||
        !connectionPointContainer)
        return false;
    if (FAILED(connectionPointContainer->FindConnectionPoint(WebBrowserEventsId, connectionPoint.Receive())) ||
        !connectionPoint)
        return false;
    DWORD cookie = 0;
    if (FAILED(connectionPoint->Advise(eventSink.get(), &cookie)))
        return false;
    // Stored only after Advise succeeds, so TearDown never calls Unadvise for a connection that
    // was not made.
    adviseCookie = cookie;
    return true;
}

// Undoes whatever the creation reached, in the reverse order of its steps,
// then releases every interface it obtained.
void BrowserHost::TearDown()
{
    // Cleared first, so a call that arrives while the control shuts down gets a null Navigation
    // and a refused SetControlRect.
    ready = 0;
    if (connectionPoint && adviseCookie)
        connectionPoint->Unadvise(adviseCookie);
    adviseCookie = 0;
    if (inPlaceObject)
        inPlaceObject->InPlaceDeactivate();
    if (oleObject) {
        oleObject->Close(OLECLOSE_NOSAVE);
        oleObject->SetClientSite(nullptr);
    }
    oleObject.Reset();
    inPlaceObject.Reset();
    connectionPointContainer.Reset();
    connectionPoint.Reset();
    webBrowser.Reset();
    browser.Reset();
}

bool BrowserHost::SetControlRect(const RECT& rect)
{
    // Ready implies that Activate succeeded, so inPlaceObject is not null here.
    return ready && SUCCEEDED(inPlaceObject->SetObjectRects(&rect, &rect));
}

HRESULT STDMETHODCALLTYPE BrowserHost::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    // The parts forward their own QueryInterface here, so asking any of them for IID_IUnknown
    // gives this same pointer, as COM identity requires.
    if (IsEqualIID(iid, IID_IUnknown))
        *out = static_cast<IUnknown*>(this);
    else if (IsEqualIID(iid, IID_IOleClientSite))
        *out = static_cast<IOleClientSite*>(clientSite.get());
    else if (IsEqualIID(iid, IID_IOleInPlaceSite))
        *out = static_cast<IOleInPlaceSite*>(inPlaceSite.get());
    else if (IsEqualIID(iid, WebBrowserEventsId))
        *out = static_cast<IDispatch*>(eventSink.get());
    if (!*out)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE BrowserHost::AddRef()
{
    return static_cast<ULONG>(++refCount);
}

ULONG STDMETHODCALLTYPE BrowserHost::Release()
{
    // Reaching 0 deletes nothing; the host lives until its owner destroys it.
    return static_cast<ULONG>(--refCount);
}
