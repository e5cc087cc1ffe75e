/*
 * Works out which part of the page must be drawn again by comparing a note of each object with the
 * note from the previous Update. Changed objects add their old and new bounds to one rectangle,
 * and any doubt widens the answer to the whole page. Touches reads the notes the last Update
 * stored, so Update has to run first.
 */
#include "PageDamage.h"

#include <cstring>
#include <utility>

#include "GraphicObject.h"
#include "ObjectList.h"

namespace {

void AddArea(Gdiplus::Rect& damage, const Gdiplus::Rect& area)
{
    // Joining an empty rectangle would stretch the damage to that rectangle's position.
    if (area.IsEmptyArea())
        return;
    if (damage.IsEmptyArea())
        damage = area;
    else
        Gdiplus::Rect::Union(damage, damage, area);
}

} // namespace

PageDamage::Drawn PageDamage::Note(const GraphicObject& object)
{
    Drawn drawn;
    drawn.object = &object;
    drawn.stamp = object.GetDrawStamp();
    // Copying raw bytes carries padding along, which matters because SameDrawing compares with
    // memcmp.
    std::memcpy(&drawn.record, &object.Record(), sizeof(drawn.record));
    // The selection shows in frames drawn over the page, not in its pixels.
    drawn.record.selected = 0;
    drawn.boundsKnown = object.GetDrawnBounds(drawn.bounds);
    return drawn;
}

bool PageDamage::SameDrawing(const Drawn& before, const Drawn& now)
{
    return before.object == now.object && before.stamp == now.stamp &&
           std::memcmp(&before.record, &now.record, sizeof(before.record)) == 0;
}

Gdiplus::Rect PageDamage::Update(const ObjectList& objects, const Gdiplus::Rect& page)
{
    std::vector<Drawn> now;
    now.reserve(static_cast<size_t>(objects.GetCount()));
    // No notes means forgotten, so a page without objects is answered whole each time.
    bool whole = drawn_.empty() || drawn_.size() != static_cast<size_t>(objects.GetCount());
    Gdiplus::Rect damage(0, 0, 0, 0);
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        now.push_back(Note(*objects.GetAt(i)));
        const Drawn& current = now.back();
        if (whole || !current.boundsKnown) {
            // The loop goes on so that every object is noted for the next comparison.
            whole = true;
            continue;
        }
        const Drawn& before = drawn_[static_cast<size_t>(i)];
        if (before.object != current.object || !before.boundsKnown) {
            whole = true;
        } else if (!SameDrawing(before, current)) {
            // The old bounds clear what a moved object leaves behind, the new ones cover where it
            // now appears.
            AddArea(damage, before.bounds);
            AddArea(damage, current.bounds);
        }
    }
    drawn_ = std::move(now);
    if (whole)
        return page;
    // A change wholly off the page yields an empty area, though its notes are already stored.
    if (!damage.IsEmptyArea() && !damage.Intersect(page))
        return Gdiplus::Rect(0, 0, 0, 0);
    return damage;
}

bool PageDamage::Touches(int32_t index, const Gdiplus::Rect& area) const
{
    // An object without a note may lie anywhere, so it counts as touching.
    if (index < 0 || static_cast<size_t>(index) >= drawn_.size())
        return true;
    const Drawn& drawn = drawn_[static_cast<size_t>(index)];
    return !drawn.boundsKnown || drawn.bounds.IntersectsWith(area);
}
