#pragma once
#include <windows.h>

class DrawContext;

// The notice shown where the browser's pages would be: a white area with one
// string-table text centred on one line.
void DrawBrowserNotice(DrawContext* context, const RECT& area, UINT textId);
