#include "SourceDC.h"

#include <atomic>

namespace {

class SharedDC
{
public:
    SharedDC() = default;
    SharedDC(const SharedDC&) = delete;
    SharedDC& operator=(const SharedDC&) = delete;
    ~SharedDC()
    {
        if (dc_)
            DeleteDC(dc_);
    }

    // The kept DC, or null while another holds it.
    HDC Take()
    {
        if (busy_.exchange(true))
            return nullptr;
        if (!dc_)
            dc_ = CreateCompatibleDC(nullptr);
        if (!dc_)
            busy_ = false;
        return dc_;
    }
    void Give() { busy_ = false; }

private:
    HDC dc_ = nullptr;
    std::atomic<bool> busy_{false};
};

SharedDC& Shared()
{
    static SharedDC shared;
    return shared;
}

} // namespace

SourceDC::SourceDC(HDC target, HBITMAP bitmap)
{
    if (!target || !bitmap)
        return;
    // The kept DC is compatible with the display; a printer's or a
    // metafile's DC gets one compatible with it.
    if (GetDeviceCaps(target, TECHNOLOGY) == DT_RASDISPLAY)
        dc_ = Shared().Take();
    shared_ = dc_ != nullptr;
    if (!dc_)
        dc_ = CreateCompatibleDC(target);
    if (!dc_)
        return;
    previous_ = SelectObject(dc_, bitmap);
    selected_ = previous_ && previous_ != HGDI_ERROR;
}

SourceDC::~SourceDC()
{
    if (!dc_)
        return;
    if (selected_)
        SelectObject(dc_, previous_);
    if (shared_)
        Shared().Give();
    else
        DeleteDC(dc_);
}
