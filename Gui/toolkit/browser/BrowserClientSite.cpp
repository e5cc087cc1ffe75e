#include "BrowserClientSite.h"

#include "BrowserHost.h"

HRESULT BrowserClientSite::SaveObject()
{
    return E_NOTIMPL;
}

HRESULT BrowserClientSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker)
        *moniker = nullptr;
    return E_NOTIMPL;
}

HRESULT BrowserClientSite::GetContainer(IOleContainer** container)
{
    if (container)
        *container = nullptr;
    return E_NOTIMPL;
}

HRESULT BrowserClientSite::ShowObject()
{
    return S_OK;
}

HRESULT BrowserClientSite::OnShowWindow(BOOL)
{
    return E_NOTIMPL;
}

HRESULT BrowserClientSite::RequestNewObjectLayout()
{
    return E_NOTIMPL;
}
