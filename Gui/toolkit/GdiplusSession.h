#pragma once
#include <windows.h>
#include <gdiplus.h>

// Starts GDI+ for the whole process. One static instance per program: built
// before the entry runs, destroyed after it returns; nothing that holds GDI+
// objects may outlive it.
class GdiplusSession
{
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool IsStarted() const { return started_; }

private:
    Gdiplus::GdiplusStartupInput input_;
    ULONG_PTR token_ = 0;
    bool started_ = false;
};
