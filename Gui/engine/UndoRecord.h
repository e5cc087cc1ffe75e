#pragma once

#include <cstdint>
#include <memory>

#include "FlagSnapshot.h"
#include "GraphicObject.h"
#include "GrowArray.h"
#include "ObjectList.h"
#include "UndoKind.h"

// One step of the undo history. Applying it exchanges the state it holds
// with the document's present state, so that the same record applied again
// turns the change around.
//
// Undo and Redo make every copy and check every index before they touch the
// list: on failure (false) the list, the angle and the record are as they
// were. A record whose payload was never made, or that no longer fits the
// list, fails the same way and changes nothing.
class UndoRecord {
public:
    bool Undo(ObjectList& list, float& multiSelectionAngle);
    bool Redo(ObjectList& list, float& multiSelectionAngle);

    UndoKind kind = UndoKind::None;
    // The saved object (kinds removed, appended, replaced); null while the
    // list holds it.
    std::unique_ptr<GraphicObject> object;
    std::unique_ptr<ObjectList> list;
    // The flags (kind flags) or the order array (kind order).
    std::unique_ptr<FlagSnapshot> flags;
    GrowArray<float> xs;
    GrowArray<float> ys;
    GrowArray<float> angles;
    float multiSelectionAngle = 0.0f;
    int32_t index = 0;

private:
    bool PutObjectBack(ObjectList& list, int32_t at);
    bool TakeObjectOut(ObjectList& list, int32_t at);
    bool ExchangeObject(ObjectList& list);
    bool ExchangePositions(ObjectList& list, float& multiSelectionAngle);
    bool ExchangeList(ObjectList& list);
    bool ExchangeFlags(ObjectList& list);
};
