#pragma once
#include <windows.h>

// The note "Drop object on the canvas..." shown centred over a screen
// rectangle while a library item is dragged. It is drawn straight onto the
// display over the pixels it saved, and hiding puts them back; only one note
// exists at a time, and showing again first hides the one shown.
void ShowDropHint(const RECT* screenRect);
void HideDropHint();
// Whether a note is shown now.
bool IsDropHintShown();
