/*
 * Joins the browser host, the status bar and the parent window. Requests such as Navigate go
 * straight to the control's interface and answer 0 while the host is missing or not ready. Events
 * come back as WM_COMMAND messages sent by the host's event sink; OnCommand copies what they carry
 * into the status bar's record or the direction flags and then notifies the parent where needed.
 * The host exists from OnCreate to OnDestroy, while the status bar object lasts as long as this
 * object, so its record can be read at any time.
 */
#include "UIIExplorer.h"

#include "BrowserHost.h"
#include "BrowserNotice.h"
#include "IEPogress.h"
#include "StringIds.h"
#include "SystemUtilities.h"
#include "ThemeResources.h"

#include <oleauto.h>

namespace {

constexpr UINT FocusDelayMs = 4000;
// The point, inside the window's top-left corner, where the control's own
// window lies.
constexpr int FocusProbeOffset = 10;
// The control's border lies outside the window.
constexpr int ControlBorder = 2;

} // namespace

UIIExplorer::UIIExplorer(int id) : statusBar(std::make_unique<IEPogress>()), focusTimer(*this, ControlTimer::Delayed)
{
    controlId = id;
    SetDoubleBuffered(0);
}

UIIExplorer::~UIIExplorer()
{
    // The control goes while the window it lives in still exists.
    host.reset();
}

int UIIExplorer::Navigate(const char* address)
{
    WebBrowserNavigation* browser = host ? host->Navigation() : nullptr;
    if (!browser)
        return 0;
    BSTR url = SysAllocString(ToWide(address));
    // The control takes a BSTR, which this method owns and frees after the call; a failed
    // allocation answers 0.
    if (!url)
        return 0;
    // Zeroed VARIANTs have the type VT_EMPTY, so the optional arguments carry no value.
    VARIANT flags{}, targetFrame{}, postData{}, headers{};
    // The result is not examined: the 1 returned below means that the request was handed over, not
    // that the page opened.
    browser->Navigate(url, &flags, &targetFrame, &postData, &headers);
    SysFreeString(url);
    return 1;
}

int UIIExplorer::GoBack()
{
    WebBrowserNavigation* browser = host ? host->Navigation() : nullptr;
    if (!browser)
        return 0;
    // A disabled direction is skipped but still answers 1; 0 is kept for a control that is not
    // ready.
    if (backEnabled)
        browser->GoBack();
    return 1;
}

int UIIExplorer::GoForward()
{
    WebBrowserNavigation* browser = host ? host->Navigation() : nullptr;
    if (!browser)
        return 0;
    if (forwardEnabled)
        browser->GoForward();
    return 1;
}

int UIIExplorer::Stop()
{
    WebBrowserNavigation* browser = host ? host->Navigation() : nullptr;
    if (!browser)
        return 0;
    browser->Stop();
    return 1;
}

int UIIExplorer::Reload()
{
    WebBrowserNavigation* browser = host ? host->Navigation() : nullptr;
    if (!browser)
        return 0;
    browser->Refresh();
    return 1;
}

int UIIExplorer::IsReady() const
{
    return host && host->IsReady() ? 1 : 0;
}

int UIIExplorer::FocusBrowser()
{
    if (!IsReady())
        return 0;
    RECT area{};
    if (!GetWindowRect(&area))
        return 0;
    // Screen coordinates, as WindowFromPoint expects: a window at 100, 50 is probed at 110, 60.
    const POINT probe{area.left + FocusProbeOffset, area.top + FocusProbeOffset};
    HWND control = WindowFromPoint(probe);
    // Whatever covers the point when it is not the control keeps its focus.
    if (!control || !IsChild(hwnd, control) || GetFocus() == control)
        return 0;
    return SetFocus(control) ? 1 : 0;
}

int UIIExplorer::CheckConnection(const char*)
{
    return 1;
}

int UIIExplorer::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIIExplorer";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

LRESULT UIIExplorer::OnCreate(WindowMessage*)
{
    // While the constructor runs, the host member is still null and the status bar has no window,
    // so handlers reached by messages during activation must test both.
    host = std::make_unique<BrowserHost>(hwnd);
    statusBar->Create(this, nullptr, -1);
    focusTimer.Start(FocusDelayMs);
    return 0;
}

LRESULT UIIExplorer::OnDestroy(WindowMessage*)
{
    // Takes the control down while the window handle is still valid; the reset in the destructor
    // then finds nothing left to do.
    host.reset();
    return 0;
}

LRESULT UIIExplorer::OnCommand(WindowMessage* msg)
{
    // lParam is a record pointer for the first three codes only. For the direction states it holds
    // 0 or 1, so the pointer must not be followed there.
    const auto* record = reinterpret_cast<const BrowserEventRecord*>(msg->lParam);
    switch (msg->wParam) {
    case BrowserEvent::ProgressChange: OnProgressChange(record); break;
    case BrowserEvent::BeforeNavigate: OnNavigationEvent(record, BrowserEvent::BeforeNavigate, 1); break;
    case BrowserEvent::DocumentComplete: OnNavigationEvent(record, BrowserEvent::DocumentComplete, 0); break;
    case BrowserEvent::ForwardState: OnDirectionState(&forwardEnabled, BrowserNotify::ForwardState, msg->lParam); break;
    case BrowserEvent::BackState: OnDirectionState(&backEnabled, BrowserNotify::BackState, msg->lParam); break;
    default: break;
    }
    return 0;
}

void UIIExplorer::OnProgressChange(const BrowserEventRecord* record)
{
    // Without a status bar window the progress is dropped, not stored.
    if (!record || !statusBar->hwnd)
        return;
    statusBar->status.code = BrowserEvent::ProgressChange;
    statusBar->status.progress = record->progress;
    statusBar->status.progressMax = record->progressMax;
    // Progress ends the navigating phase, which lets the layout show the bar. The address from the
    // last navigation event is left as it is.
    statusBar->status.navigating = 0;
    statusBar->Refresh();
}

void UIIExplorer::OnNavigationEvent(const BrowserEventRecord* record, int code, int navigating)
{
    if (!record)
        return;
    // Copied whole, because the sender's record is gone once the message has been handled.
    statusBar->status = *record;
    statusBar->status.code = code;
    // With both counts at 0 no bar is shown: a starting navigation leaves an empty progress area,
    // and a completed document hides the area too.
    statusBar->status.progress = 0;
    statusBar->status.progressMax = 0;
    statusBar->status.navigating = navigating;
    if (statusBar->hwnd)
        statusBar->Refresh();
    NotifyParent(BrowserNotify::Navigation, navigating);
}

void UIIExplorer::OnDirectionState(int* enabled, int notify, LPARAM state)
{
    // Reduced to 0 or 1 so that the comparison sees a real change; a repeated state sends the
    // parent nothing.
    const int value = state ? 1 : 0;
    if (value == *enabled)
        return;
    *enabled = value;
    NotifyParent(notify, value);
}

void UIIExplorer::NotifyParent(int code, int value)
{
    // The code travels in the low 16 bits of lParam and the value in the high 16 bits, while
    // wParam identifies this control.
    if (HWND parent = GetParentHandle())
        PostToHandle(parent, WM_COMMAND, static_cast<WPARAM>(controlId), MAKELPARAM(code, value));
}

void UIIExplorer::OnPaint(DrawContext* context)
{
    // A ready control covers the whole window.
    if (IsReady())
        return;
    RECT client{};
    if (!GetClientRect(&client))
        return;
    DrawBrowserNotice(context, client, IDS_BROWSER_NOT_READY);
}

LRESULT UIIExplorer::OnEraseBkgnd(WindowMessage*)
{
    // Claims the background as erased, so Windows does not clear it before painting.
    return 1;
}

LRESULT UIIExplorer::OnTimer(WindowMessage* msg)
{
    if (!focusTimer.IsTick(msg))
        return 0;
    FocusBrowser();
    // The timer serves for one attempt only: it stops even when FocusBrowser moved nothing.
    focusTimer.Stop();
    return 0;
}

LRESULT UIIExplorer::OnSize(WindowMessage*)
{
    RECT client{};
    if (!GetClientRect(&client))
        return 0;
    const int width = client.right;
    const int height = client.bottom;
    const int statusHeight = theme.browserStatusHeight;
    // The rectangle reaches past the left, top and right edges so that the border is clipped away,
    // but ends exactly at the status bar. A client of 800 by 600 with a status height of 20 gives
    // -2, -2, 802, 580.
    if (host)
        host->SetControlRect({-ControlBorder, -ControlBorder, width + ControlBorder, height - statusHeight});
    if (statusBar->hwnd)
        statusBar->Move(0, height - statusHeight, width, statusHeight, 1);
    return 0;
}

const BrowserEventRecord& UIIExplorer::GetStatus() const
{
    return statusBar->status;
}
