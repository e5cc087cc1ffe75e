#pragma once
#include <windows.h>

// A memory DC in its initial state holding one bitmap, as the source of
// blits to a display DC. Making a DC costs about as much as blitting a small
// piece, and a skinned paint blits many, so these share one kept DC; one
// made while it is in use (a nested draw, another thread), or for another
// kind of target, has a DC of its own.
class SourceDC
{
public:
    SourceDC(HDC target, HBITMAP bitmap);
    ~SourceDC();
    SourceDC(const SourceDC&) = delete;
    SourceDC& operator=(const SourceDC&) = delete;

    HDC Get() const { return selected_ ? dc_ : nullptr; }
    // False when there is no DC or the bitmap could not be selected.
    explicit operator bool() const { return selected_; }

private:
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    bool shared_ = false;
    bool selected_ = false;
};
