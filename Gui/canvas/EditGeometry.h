#pragma once

#include "BoundsF.h"
#include "Vector2.h"

// Where the align commands put an object: against an edge of the target, or
// with its centre on the target's centre line.
enum class AlignKind { Top, Bottom, Left, Right, CenterVertically, CenterHorizontally };

// The new centre of an object centred at center whose frame spans extent,
// aligned to target (the page, or the bounds of a whole selection). Only the
// aligned coordinate changes.
Vector2 AlignedCenter(AlignKind kind, const Vector2& center, const BoundsF& extent, const BoundsF& target);

// An object is lost off the page when none of its frame corners lies right
// of and below the page's top-left corner.
bool IsLostOffPage(const Vector2 corners[4]);
// A lost object's centre with its negative coordinates brought to 0.
Vector2 BroughtBackOntoPage(const Vector2& center);

