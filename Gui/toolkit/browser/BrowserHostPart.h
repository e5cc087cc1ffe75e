#pragma once
#include <unknwn.h>

// The base of the host's site objects: each is one face of the host's COM
// identity, so its IUnknown is the host's.
template <typename Interface, typename Host>
class BrowserHostPart : public Interface
{
public:
    explicit BrowserHostPart(Host& host) : host_(host) {}
    virtual ~BrowserHostPart() = default;
    BrowserHostPart(const BrowserHostPart&) = delete;
    BrowserHostPart& operator=(const BrowserHostPart&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override { return host_.QueryInterface(iid, out); }
    ULONG STDMETHODCALLTYPE AddRef() override { return host_.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return host_.Release(); }

protected:
    Host& host_;
};
