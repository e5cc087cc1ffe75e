#pragma once
#include <windows.h>
#include <ole2.h>
#include <ocidl.h>

// The few pieces of the system's web browser control that the host uses,
// declared here from their published identities: the control's class, its
// automation interface and its event interface.

// The web browser control.
constexpr CLSID WebBrowserClassId = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
// The page engine the control shows documents with: a control without it
// can show no page at all.
constexpr CLSID HtmlDocumentClassId = {0x25336920, 0x03F9, 0x11CF, {0x8F, 0xD0, 0x00, 0xAA, 0x00, 0x68, 0x6F, 0x13}};
// Its automation interface, of which WebBrowserNavigation is the leading part.
constexpr IID WebBrowserInterfaceId = {0xD30C1661, 0xCDAF, 0x11D0, {0x8A, 0x3E, 0x00, 0xC0, 0x4F, 0xC9, 0xE2, 0x6E}};
// Its event interface: a dispatch interface that the control calls through Invoke.
constexpr IID WebBrowserEventsId = {0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};

// The first methods of the control's automation interface, in the order of
// its table; the host calls nothing beyond Stop, so nothing further is declared.
struct WebBrowserNavigation : public IDispatch
{
    virtual HRESULT STDMETHODCALLTYPE GoBack() = 0;
    virtual HRESULT STDMETHODCALLTYPE GoForward() = 0;
    virtual HRESULT STDMETHODCALLTYPE GoHome() = 0;
    virtual HRESULT STDMETHODCALLTYPE GoSearch() = 0;
    virtual HRESULT STDMETHODCALLTYPE Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                                               VARIANT* headers) = 0;
    virtual HRESULT STDMETHODCALLTYPE Refresh() = 0;
    virtual HRESULT STDMETHODCALLTYPE Refresh2(VARIANT* level) = 0;
    virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
};

// The dispatch ids of the events the host handles.
namespace WebBrowserDispatchId {
constexpr DISPID BeforeNavigate2 = 250;
constexpr DISPID DocumentComplete = 259;
constexpr DISPID ProgressChange = 108;
constexpr DISPID CommandStateChange = 105;
} // namespace WebBrowserDispatchId

// The commands of CommandStateChange whose state the host follows.
namespace WebBrowserCommand {
constexpr long NavigateForward = 1;
constexpr long NavigateBack = 2;
} // namespace WebBrowserCommand
