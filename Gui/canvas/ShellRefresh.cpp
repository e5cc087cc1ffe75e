#include "ShellRefresh.h"

void RefreshInfoText() {}

void RefreshCanvasShell() {}

void RefreshLayersPage() {}
