#include "ThemeResources.h"

ThemeResources theme;

int ThemeResources::Load(int number)
{
    Release();
    themeNumber = number;
    arrowCursor = LoadCursorA(nullptr, IDC_ARROW);
    return 0;
}

void ThemeResources::Release()
{
    // The arrow cursor is a shared system cursor: it is never destroyed.
}
