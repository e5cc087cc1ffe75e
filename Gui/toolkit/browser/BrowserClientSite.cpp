/*
 * Answers the browser control's site calls with fixed results: showing is accepted, everything
 * else is declined with E_NOTIMPL.
 */
#include "BrowserClientSite.h"

#include "BrowserHost.h"

HRESULT STDMETHODCALLTYPE BrowserClientSite::SaveObject()
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserClientSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    // Cleared although the call fails, so the caller is not left with an uninitialised pointer.
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserClientSite::GetContainer(IOleContainer** container)
{
    if (container)
        *container = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserClientSite::ShowObject()
{
    return S_OK;
}

HRESULT STDMETHODCALLTYPE BrowserClientSite::OnShowWindow(BOOL)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserClientSite::RequestNewObjectLayout()
{
    return E_NOTIMPL;
}
