/*
 * Lets a test drive a browser host without the system's control. Install points
 * BrowserHost::createControl at Create, which hands the host a new fake holding one reference. The
 * host then sets its site, activates it through DoVerb, connects a sink through
 * FindConnectionPoint and Advise, and navigates, while Fire sends events back through that sink.
 * The failure chosen in Install is copied into the fake when it is created, so Install has to run
 * before the host does. The current pointer, the call list and the live count are static and
 * shared by all fakes.
 */
#include "FakeBrowser.h"

#include "BrowserHost.h"

#include <olectl.h>

#include <string>

FakeBrowser* FakeBrowser::current = nullptr;
int FakeBrowser::alive = 0;
std::vector<std::string> FakeBrowser::calls;

namespace {

FakeBrowser::Failure nextFailure = FakeBrowser::Failure::None;

// The class of the control's own window: a plain window, which, unlike a
// static one, is found under the mouse.
const char* ControlWindowClass()
{
    // The static initializer registers the class on the first call only; later calls reuse the
    // name.
    static const char* const name = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = "FakeBrowserControl";
        RegisterClassA(&windowClass);
        return windowClass.lpszClassName;
    }();
    return name;
}

// Keeps the low byte of each character, so only plain ASCII text comes through intact. A null
// pointer gives an empty string.
std::string Narrow(const wchar_t* text)
{
    std::string out;
    for (; text && *text; ++text)
        out += static_cast<char>(*text);
    return out;
}

} // namespace

// Starts a fresh record but leaves the live count alone, so a fake leaked by an earlier test still
// shows in it.
void FakeBrowser::Install(Failure failure)
{
    nextFailure = failure;
    current = nullptr;
    calls.clear();
    BrowserHost::createControl = Create;
}

HRESULT FakeBrowser::Create(IUnknown** control)
{
    *control = nullptr;
    // Fails before anything is built, so current stays null and the live count does not change.
    if (nextFailure == Failure::Creation)
        return REGDB_E_CLASSNOTREG;
    // The constructor starts the count at 1, and that reference belongs to the caller. The cast
    // through IOleObject picks one of the several IUnknown bases, the same one QueryInterface
    // answers.
    current = new FakeBrowser(nextFailure);
    *control = static_cast<IOleObject*>(current);
    return S_OK;
}

FakeBrowser::FakeBrowser(Failure failure) : failure_(failure)
{
    ++alive;
}

FakeBrowser::~FakeBrowser()
{
    // Covers a host that lets go without deactivating first.
    if (window)
        DestroyWindow(window);
    --alive;
    // A newer fake may already have taken the place, and its pointer must survive the end of an
    // older one.
    if (current == this)
        current = nullptr;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::QueryInterface(REFIID iid, void** out)
{
    *out = nullptr;
    // NoOleObject refuses only IOleObject; IUnknown is still answered, because a COM object must
    // always have an identity. IConnectionPoint is not answered here at all: FindConnectionPoint
    // hands it out.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleObject)) {
        if (failure_ != Failure::NoOleObject || IsEqualIID(iid, IID_IUnknown))
            *out = static_cast<IOleObject*>(this);
    } else if (IsEqualIID(iid, IID_IOleInPlaceObject)) {
        *out = static_cast<IOleInPlaceObject*>(this);
    } else if (IsEqualIID(iid, IID_IConnectionPointContainer)) {
        if (failure_ != Failure::NoConnectionPointContainer)
            *out = static_cast<IConnectionPointContainer*>(this);
    } else if (IsEqualIID(iid, WebBrowserInterfaceId)) {
        if (failure_ != Failure::NoWebBrowser)
            *out = static_cast<WebBrowserNavigation*>(this);
    }
    if (!*out)
        return E_NOINTERFACE;
    // The pointer handed out carries a reference that the caller must release.
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE FakeBrowser::AddRef()
{
    return ++references_;
}

ULONG STDMETHODCALLTYPE FakeBrowser::Release()
{
    // The count is kept in a local because the member is gone once the object has deleted itself.
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::SetClientSite(IOleClientSite* site)
{
    // Recorded before the failure check, so a test sees the attempt even when the step fails. A
    // null site gets its own text, which lets a test check that the host took its site back.
    calls.push_back(site ? "SetClientSite" : "SetClientSite null");
    if (failure_ == Failure::SetClientSite)
        return E_FAIL;
    site_.Reset();
    if (site) {
        // Takes the reference that site_ will own, since the raw pointer is written straight into
        // its slot.
        site->AddRef();
        *site_.Receive() = site;
    }
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::GetClientSite(IOleClientSite** site)
{
    *site = site_.Get();
    if (*site)
        (*site)->AddRef();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::Close(DWORD)
{
    calls.push_back("Close");
    return S_OK;
}

// Activates the way the system's control does: through the in-place site
// of the client site, into a window of its own over the parent.
HRESULT STDMETHODCALLTYPE FakeBrowser::DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent,
                                              LPCRECT rect)
{
    calls.push_back("DoVerb " + std::to_string(verb));
    // A missing site or rectangle fails just like the chosen failure, after the call has been
    // recorded.
    if (failure_ == Failure::DoVerb || !site || !rect)
        return E_FAIL;
    ComRef<IOleInPlaceSite> inPlace;
    if (FAILED(site->QueryInterface(IID_IOleInPlaceSite, inPlace.ReceiveVoid())))
        return E_NOINTERFACE;
    HWND siteWindow = nullptr;
    // CanInPlaceActivate is compared with S_OK because S_FALSE means a refusal, yet passes a
    // FAILED test. The site must also name the same window the host passed as parent.
    if (inPlace->CanInPlaceActivate() != S_OK || FAILED(inPlace->GetWindow(&siteWindow)) || siteWindow != parent)
        return E_FAIL;
    // The site hears of the activation before the window exists.
    inPlace->OnInPlaceActivate();
    // The rectangle holds edges while the call wants sizes: 10, 20, 110, 70 gives a window of 100
    // x 50 at 10, 20.
    window = CreateWindowExA(0, ControlWindowClass(), "", WS_CHILD | WS_VISIBLE, rect->left, rect->top,
                             rect->right - rect->left, rect->bottom - rect->top, parent, nullptr, nullptr, nullptr);
    return window ? S_OK : E_FAIL;
}

// Overrides the Unadvise of both IOleObject and IConnectionPoint, whose signatures are the same. A
// cookie other than 42 leaves the sink connected.
HRESULT STDMETHODCALLTYPE FakeBrowser::Unadvise(DWORD cookie)
{
    calls.push_back("Unadvise " + std::to_string(cookie));
    if (cookie != Cookie)
        return CONNECT_E_NOCONNECTION;
    sink.Reset();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::GetWindow(HWND* out)
{
    *out = window;
    // Fails until DoVerb has made the window, and again after InPlaceDeactivate.
    return window ? S_OK : E_FAIL;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::InPlaceDeactivate()
{
    calls.push_back("InPlaceDeactivate");
    if (window)
        DestroyWindow(window);
    // Cleared so that the destructor does not destroy the window a second time.
    window = nullptr;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::SetObjectRects(LPCRECT position, LPCRECT)
{
    calls.push_back("SetObjectRects");
    if (failure_ == Failure::SetObjectRects)
        return E_FAIL;
    // Stored only on success, and even before activation, when there is no window to move yet.
    lastRect = *position;
    if (window)
        MoveWindow(window, position->left, position->top, position->right - position->left,
                   position->bottom - position->top, TRUE);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    *point = nullptr;
    // Only the browser's event interface has a connection point here.
    if (failure_ == Failure::FindConnectionPoint || !IsEqualIID(iid, WebBrowserEventsId))
        return CONNECT_E_NOCONNECTION;
    *point = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

// This overload belongs to IConnectionPoint; the one of IOleObject takes an IAdviseSink and is not
// implemented.
HRESULT STDMETHODCALLTYPE FakeBrowser::Advise(IUnknown* unknown, DWORD* cookie)
{
    calls.push_back("Advise");
    if (failure_ == Failure::Advise)
        return CONNECT_E_CANNOTCONNECT;
    // As the system's control does: the sink must answer the event interface.
    if (FAILED(unknown->QueryInterface(WebBrowserEventsId, sink.ReceiveVoid())))
        return CONNECT_E_CANNOTCONNECT;
    *cookie = Cookie;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::GoBack()
{
    calls.push_back("GoBack");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::GoForward()
{
    calls.push_back("GoForward");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                                                VARIANT* headers)
{
    // All four options must be present and VT_EMPTY. A null pointer counts as an option too, so a
    // call for "a" with null flags is recorded as "Navigate a with options".
    const bool empty = flags && flags->vt == VT_EMPTY && targetFrame && targetFrame->vt == VT_EMPTY && postData &&
                       postData->vt == VT_EMPTY && headers && headers->vt == VT_EMPTY;
    calls.push_back("Navigate " + Narrow(url) + (empty ? "" : " with options"));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::Refresh()
{
    calls.push_back("Refresh");
    return S_OK;
}

HRESULT STDMETHODCALLTYPE FakeBrowser::Stop()
{
    calls.push_back("Stop");
    return S_OK;
}

HRESULT FakeBrowser::Fire(DISPID id, std::vector<VARIANT> arguments)
{
    // No sink is connected before Advise or after Unadvise.
    if (!sink)
        return E_UNEXPECTED;
    // Zeroed, so there are no named arguments. The vector is this call's own copy, but
    // by-reference variants in it still point at the test's variables, where the test can read
    // what the sink wrote.
    DISPPARAMS parameters{};
    parameters.rgvarg = arguments.empty() ? nullptr : arguments.data();
    parameters.cArgs = static_cast<UINT>(arguments.size());
    return sink->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
}

VARIANT BoolArgument(bool value)
{
    VARIANT v{};
    v.vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so a bool cannot be stored directly.
    v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

VARIANT IntArgument(long value)
{
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

UrlArgument::UrlArgument(const wchar_t* url)
{
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(url);
}

UrlArgument::~UrlArgument()
{
    // Frees the string, including one that a sink put in its place.
    VariantClear(&value);
}

VARIANT UrlArgument::ByRef()
{
    // Points into this holder and owns nothing, so it must not outlive the holder.
    VARIANT v{};
    v.vt = VT_BYREF | VT_VARIANT;
    v.pvarVal = &value;
    return v;
}
