#include "ControlSkin.h"

#include <cstring>

namespace ControlSkin {

namespace {

struct NamedColor
{
    const char* key;
    COLORREF color;
};

// The colours the controls show until a theme file names others.
constexpr NamedColor DefaultColors[] = {
    {"uiResource.buttonText", RGB(0x1F, 0x23, 0x28)},
    {"uiResource.buttonTextDisable", RGB(0x9A, 0xA0, 0xA8)},
    {"uiResource.edBkColor", RGB(0xFF, 0xFF, 0xFF)},
    {"uiResource.edTxColor", RGB(0x1F, 0x23, 0x28)},
    {"uiResource.edBkColorDisable", RGB(0xE6, 0xE8, 0xEC)},
    {"uiResource.edTxColorDisable", RGB(0x9A, 0xA0, 0xA8)},
    {"uiResource.editFocusFrame", RGB(0x2F, 0x7C, 0xF6)},
    {"uiResource.formFrame", RGB(0xC9, 0xCD, 0xD3)},
    {"uiResource.lb_regular_back1", RGB(0xF3, 0xF4, 0xF6)},
    {"uiResource.lb_regular_back2", RGB(0xFF, 0xFF, 0xFF)},
    {"uiResource.lb_regular_text", RGB(0x1F, 0x23, 0x28)},
    {"uiResource.lb_disabled_text", RGB(0x9A, 0xA0, 0xA8)},
    {"uiResource.lb_mouse_on_back", RGB(0xDC, 0xE8, 0xFD)},
    {"uiResource.lb_mouse_on_text", RGB(0x1F, 0x23, 0x28)},
    {"uiResource.lb_selected_text", RGB(0xFF, 0xFF, 0xFF)},
    {"uiResource.lb_selected_disabled_text", RGB(0xE6, 0xE8, 0xEC)},
    {"uiResource.lb_selected_back_gradient1", RGB(0x2F, 0x7C, 0xF6)},
    {"uiResource.lb_selected_back_gradient2", RGB(0x2F, 0x7C, 0xF6)},
    {"uiResource.lb_selected_back_gradient1_disable", RGB(0x9A, 0xA0, 0xA8)},
    {"uiResource.lb_selected_back_gradient2_disable", RGB(0x9A, 0xA0, 0xA8)},
    {"uiResource.listHoverFrame", RGB(0x2F, 0x7C, 0xF6)},
};

} // namespace

COLORREF Color(const char* key)
{
    for (const NamedColor& named : DefaultColors)
        if (std::strcmp(named.key, key) == 0)
            return named.color;
    return RGB(0, 0, 0);
}

const char* FontFace(const char*)
{
    return "MS Sans Serif";
}

SIZE PieceSize(int)
{
    return SIZE{0, 0};
}

void DrawPiece(HDC, int, int, int) {}

void StretchPiece(HDC, int, const RECT&) {}

void TileAcross(HDC dc, int image, int from, int y, int limit, bool inclusive)
{
    const int step = PieceSize(image).cx;
    if (step <= 0)
        return;
    for (int x = from; inclusive ? x <= limit : x < limit; x += step)
        DrawPiece(dc, image, x, y);
}

void TileDown(HDC dc, int image, int x, int from, int limit, bool inclusive)
{
    const int step = PieceSize(image).cy;
    if (step <= 0)
        return;
    for (int y = from; inclusive ? y <= limit : y < limit; y += step)
        DrawPiece(dc, image, x, y);
}

} // namespace ControlSkin
