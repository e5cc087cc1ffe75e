#pragma once

#include "ColorMatrices.h"
#include "ObjectRecord.h"

// The colour matrix of an object's adjustments: contrast, brightness,
// saturation, hue and tint worked in a turned colour space, then the
// modulate colour's channel multipliers and opacity.
ColorMatrix BuildAdjustmentMatrix(const ObjectRecord& record);
