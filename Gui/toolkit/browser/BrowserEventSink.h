#pragma once
#include "BrowserHostPart.h"

#include <oaidl.h>

class BrowserHost;

// Receives the control's events and passes the ones that matter to the
// host's window as WM_COMMAND messages, sent synchronously.
class BrowserEventSink : public BrowserHostPart<IDispatch, BrowserHost>
{
public:
    using BrowserHostPart::BrowserHostPart;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    // Events from any thread but the browser's own are refused: the window
    // and the record it is sent must not be reached from elsewhere.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;
};
