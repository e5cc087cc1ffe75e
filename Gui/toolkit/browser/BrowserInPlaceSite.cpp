/*
 * Answers the control's questions during in-place activation: yes, it may activate, and this is
 * the window and the rectangle to use. The remaining requests, such as scrolling or undo, are
 * declined with E_NOTIMPL. The object keeps no state of its own and reads the window from the host
 * on each call.
 */
#include "BrowserInPlaceSite.h"

#include "BrowserHost.h"

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::GetWindow(HWND* window)
{
    if (!window)
        return E_INVALIDARG;
    *window = host_.Window();
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::CanInPlaceActivate()
{
    // S_OK permits the activation; S_FALSE would refuse it.
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::OnInPlaceActivate()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::OnUIActivate()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::GetWindowContext(IOleInPlaceFrame** frame,
                                                               IOleInPlaceUIWindow** document, RECT* position,
                                                               RECT* clip, OLEINPLACEFRAMEINFO* frameInfo)
{
    if (!frame || !document || !position || !clip || !frameInfo)
        return E_INVALIDARG;
    *frame = nullptr;
    *document = nullptr;
    // The outputs stay defined even if the window cannot be measured: position and clip are then
    // both empty, and the call still succeeds.
    if (!::GetClientRect(host_.Window(), position))
        SetRectEmpty(position);
    *clip = *position;
    // The caller sets the record's size; everything after it is ours to fill.
    frameInfo->fMDIApp = FALSE;
    frameInfo->hwndFrame = host_.Window();
    frameInfo->haccel = nullptr;
    frameInfo->cAccelEntries = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::Scroll(SIZE)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::OnUIDeactivate(BOOL)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::OnInPlaceDeactivate()
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::DiscardUndoState()
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::DeactivateAndUndo()
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserInPlaceSite::OnPosRectChange(const RECT*)
{
    // A rectangle the control asks for is not applied; its place comes only from the host's own
    // SetObjectRects calls.
    return E_NOTIMPL;
}
