#pragma once
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <vector>

#include "ObjectRecord.h"

class GraphicObject;
class ObjectList;

// What the page bitmap holds of each object, so that a re-render after a
// change clears and draws again only the area the changed objects covered
// before or cover now; the objects elsewhere keep their pixels.
class PageDamage
{
public:
    // Notes the objects, prepared, as they will be drawn now and answers the
    // part of the page whose pixels may differ from the last noted drawing:
    // empty when nothing changed, the whole page when the list changed, the
    // page was forgotten or an object's extent is unknown.
    Gdiplus::Rect Update(const ObjectList& objects, const Gdiplus::Rect& page);
    // Whether the object at index, as last noted, may draw inside area.
    bool Touches(int32_t index, const Gdiplus::Rect& area) const;
    // The next update answers the whole page.
    void Forget() { drawn_.clear(); }

private:
    struct Drawn {
        const GraphicObject* object = nullptr;
        uint64_t stamp = 0;
        ObjectRecord record;
        Gdiplus::Rect bounds;
        bool boundsKnown = false;
    };
    static Drawn Note(const GraphicObject& object);
    static bool SameDrawing(const Drawn& before, const Drawn& now);

    std::vector<Drawn> drawn_;
};
