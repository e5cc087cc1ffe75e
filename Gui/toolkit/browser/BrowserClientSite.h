#pragma once
#include "BrowserHostPart.h"

#include <ole2.h>

class BrowserHost;

// The client site the browser control is embedded in: it asks for nothing
// but to be shown.
class BrowserClientSite : public BrowserHostPart<IOleClientSite, BrowserHost>
{
public:
    using BrowserHostPart::BrowserHostPart;

    HRESULT STDMETHODCALLTYPE SaveObject() override;
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override;
    HRESULT STDMETHODCALLTYPE ShowObject() override;
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL show) override;
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override;
};
