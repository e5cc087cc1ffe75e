/*
 * Fills the global theme that the windows read: Load first sets both background colours to a
 * default grey, so a key that is absent or holds no number keeps that grey instead of the colour
 * of a previously loaded theme.
 */
#include "ThemeResources.h"

#include "IniStore.h"
#include "ThemeColors.h"

ThemeResources theme;

namespace {

void ReadColor(const IniStore& file, const char* key, COLORREF* color)
{
    char text[256];
    if (file.ReadString("Colors", key, text, sizeof(text)))
        ParseThemeColor(text, color);
}

} // namespace

int ThemeResources::Load(int number)
{
    Release();
    themeNumber = number;
    drawParentBack = RGB(247, 247, 247);
    drawParentLine = RGB(247, 247, 247);
    const IniStore file(IniStoreKind::Theme);
    ReadColor(file, "uiResource.drawParentBack", &drawParentBack);
    ReadColor(file, "uiResource.drawParentLine", &drawParentLine);
    arrowCursor = LoadCursorA(nullptr, IDC_ARROW);
    return 0;
}

void ThemeResources::Release()
{
    // The arrow cursor is a shared system cursor: it is never destroyed.
}
