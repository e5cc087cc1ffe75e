#include "GdiplusSession.h"

GdiplusSession::GdiplusSession()
{
    // A failed start is not reported here: later GDI+ calls fail and draw nothing.
    started_ = Gdiplus::GdiplusStartup(&token_, &input_, nullptr) == Gdiplus::Ok;
}

GdiplusSession::~GdiplusSession()
{
    if (started_)
        Gdiplus::GdiplusShutdown(token_);
}
