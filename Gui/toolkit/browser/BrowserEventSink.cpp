/*
 * Turns an event call from the control into at most one message to the host's window: the
 * arguments are decoded into a local, the message is sent, and the decoder's result goes back to
 * the control.
 */
#include "BrowserEventSink.h"

#include "BrowserEventDecoding.h"
#include "BrowserHost.h"

HRESULT STDMETHODCALLTYPE BrowserEventSink::GetTypeInfoCount(UINT*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE BrowserEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                                                   EXCEPINFO*, UINT*)
{
    if (!host_.IsOwnThread())
        return RPC_E_WRONG_THREAD;
    BrowserEventDecoding decoding = DecodeBrowserEvent(id, parameters);
    if (decoding.command) {
        // The record lives in this call's stack frame, which is why the message is sent and not
        // posted; a receiver that needs it later has to copy it.
        const LPARAM value = decoding.carriesRecord ? reinterpret_cast<LPARAM>(&decoding.record) : decoding.state;
        SendMessageA(host_.Window(), WM_COMMAND, static_cast<WPARAM>(decoding.command), value);
    }
    return decoding.result;
}
