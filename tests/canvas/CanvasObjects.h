/*
 * Creates a text in the view's object list, fills in font and layout parameters, places it and
 * prepares it for drawing. The pointer returned refers to the object in that list, or is null if
 * creation failed.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "../engine/TextFixtures.h"
#include "CanvasView.h"
#include "TextObject.h"

// Appends a prepared text of the kind at (x, y) in the test font to the
// canvas's objects; kinds with a layout get parameters that lay it out.
inline TextObject* AddLaidOutText(CanvasView& view, TextKind kind, float x, float y, bool selected,
                                  const wchar_t* text = L"Logo")
{
    auto* object = static_cast<TextObject*>(view.objects.CreateText());
    EXPECT_NE(object, nullptr);
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
    // above and the null is handed on.
    if (!object)
        return nullptr;
    object->SetText(text);
    TextRecord& record = object->GetTextRecord();
    // The face name must fit lfFaceName, which holds 32 characters with the terminator.
    std::strcpy(record.font.lfFaceName, RegisteredFont::Face);
    record.kind = static_cast<int32_t>(kind);
    switch (kind) {
    case TextKind::Circular:
        record.SetParam(0, 100.0f);
        record.SetParam(1, 30.0f);
        break;
    case TextKind::Wave:
        record.SetParam(1, 30.0f);
        record.SetParam(2, 1.0f);
        record.SetParam(4, 0.5f);
        break;
    case TextKind::Projective: {
        // Read as four x values followed by four y values, these trace a box 100 wide and 30 high.
        const float corners[8] = {0.0f, 100.0f, 100.0f, 0.0f, 0.0f, 0.0f, 30.0f, 30.0f};
        for (int32_t i = 0; i < 8; ++i)
            record.SetParam(i, corners[i]);
        break;
    }
    case TextKind::EllipticalArc:
        record.SetParam(0, 100.0f);
        record.SetParam(1, 60.0f);
        record.SetParam(2, 20.0f);
        record.SetParam(3, 20.0f);
        record.SetParam(4, 200.0f);
        record.SetParam(5, 140.0f);
        break;
    case TextKind::Concave:
        record.SetParam(1, 30.0f);
        record.SetParam(2, -0.5f);
        break;
    default:
        record.SetParam(1, 30.0f);
        break;
    }
    ObjectRecord& placed = object->Record();
    placed.centerX = x;
    placed.centerY = y;
    placed.selected = selected ? 1 : 0;
    EXPECT_TRUE(object->Prepare());
    // Comes after Prepare, so the setup itself does not remain marked as a change.
    object->ClearDirtyFlags();
    return object;
}
