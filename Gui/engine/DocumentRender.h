#pragma once

#include <windows.h>
#include <gdiplus.h>

#include <memory>

class CanvasPage;
class ObjectList;

// The percentages RenderDocument accepts.
constexpr float MinRenderPercent = 1.0f;
constexpr float MaxRenderPercent = 1000.0f;

// The whole logo as the export makes it: the page's background picture or
// fill (nothing on a transparent page, which keeps alpha 0 unless whiteFill),
// then every object in list order, at the page's size scaled by
// sizePercent, with the canvas settings' resolution. Null when a bitmap
// cannot be made, the background picture cannot be loaded, an object cannot
// be drawn, or the percentage or the scaled size is out of range (the
// scaled bitmap is held to the bitmap limits as the page is). The
// document's records stay as they were.
std::unique_ptr<Gdiplus::Bitmap> RenderDocument(CanvasPage& page, ObjectList& objects, bool whiteFill,
                                                float sizePercent);
