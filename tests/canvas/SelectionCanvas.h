#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "CanvasObjects.h"
#include "CanvasSuite.h"
#include "CanvasView.h"
#include "TextObject.h"

// The suite of the selection's properties: the canvas suite with a blue
// page and the side-bar pages' way of changing a property.
class SelectionCanvas : public CanvasSuite<>
{
protected:
    static constexpr const char* Face = RegisteredFont::Face;

    void SetUp() override
    {
        CanvasSuite::SetUp();
        view->page.Record().backgroundColor = 0xFF0000FFu;
        view->page.Reset();
    }

    // A prepared text of the kind at (x, y) in the test font.
    TextObject* AddText(TextKind kind, float x, float y, bool selected, const wchar_t* text = L"Logo")
    {
        return AddLaidOutText(*view, kind, x, y, selected, text);
    }

    // What a side-bar page does: the undo step first, then the value.
    static int32_t Change(PropertyCode code)
    {
        snapshotOnly = 1;
        const int32_t snapshot = view->ApplyProperty(code);
        snapshotOnly = 0;
        const int32_t applied = view->ApplyProperty(code);
        return snapshot == 1 && applied == 1 ? 1 : 0;
    }
};
