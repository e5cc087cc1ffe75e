#pragma once

// What the canvas view tells the application shell after a change it
// records: the info text (also on every mouse move and wheel turn), the
// rulers after a scroll and the layers page after opening or New. The
// shell's windows fill these in; until they exist there is nothing to
// refresh.
void RefreshInfoText();
void RefreshCanvasShell();
void RefreshLayersPage();
