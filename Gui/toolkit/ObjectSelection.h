#pragma once
#include <windows.h>

// Selects an object into a DC for one scope and puts the previous one back.
class ObjectSelection
{
public:
    ObjectSelection(HDC dc, HGDIOBJ object)
        : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr)
    {
    }
    ~ObjectSelection()
    {
        if (previous_)
            SelectObject(dc_, previous_);
    }
    // False when the object could not be selected.
    bool IsSelected() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }
    ObjectSelection(const ObjectSelection&) = delete;
    ObjectSelection& operator=(const ObjectSelection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};
