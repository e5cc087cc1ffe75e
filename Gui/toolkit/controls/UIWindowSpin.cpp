#include "UIWindowSpin.h"

#include "ControlSkin.h"
#include "DrawContext.h"

namespace {

// The entries of the image set for the normal look of each arrow; hover
// (and pressed outside) is two entries on, pressed four.
int NormalEntry(ScrollBarType orientation, int arrowKind)
{
    const bool back = arrowKind == ButtonKind::Back;
    if (orientation == ScrollBarType::Vertical)
        return back ? 6 : 7;
    return back ? 7 : 6;
}

} // namespace

UIWindowSpin::UIWindowSpin(int id, ScrollBarType spinOrientation, int arrowKind)
    : UIWindowButton(id, static_cast<int>(spinOrientation), arrowKind), orientation(spinOrientation)
{
    InitVertScrollImageSet(&vertImages);
    InitHorzScrollImageSet(&horzImages);
}

UIWindowSpin::~UIWindowSpin() = default;

int UIWindowSpin::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIWindowSpin";
    windowClass->style = CS_SAVEBITS;
    return 1;
}

void UIWindowSpin::DrawButton(DrawContext* context, const RECT& rect, const char*, ButtonState look)
{
    const ScrollImageSet& images = orientation == ScrollBarType::Vertical ? vertImages : horzImages;
    const HDC dc = context->hdc;
    const bool back = GetKind() == ButtonKind::Back;
    const int normal = NormalEntry(orientation, GetKind());
    switch (look) {
    case ButtonState::Disabled: {
        // A disabled arrow shows the track's end piece, the forward one
        // flush with the far edge.
        const int image = images[back ? 3 : 5];
        const SIZE size = ControlSkin::PieceSize(image);
        int x = rect.left;
        int y = rect.top;
        if (!back && orientation == ScrollBarType::Vertical)
            y = rect.bottom - size.cy;
        else if (!back)
            x = rect.right - size.cx;
        ControlSkin::DrawPiece(dc, image, x, y);
        break;
    }
    case ButtonState::Normal: ControlSkin::DrawPiece(dc, images[normal], rect.left, rect.top); break;
    case ButtonState::Hover:
    case ButtonState::PressedOutside: ControlSkin::DrawPiece(dc, images[normal + 2], rect.left, rect.top); break;
    case ButtonState::Pressed: ControlSkin::DrawPiece(dc, images[normal + 4], rect.left, rect.top); break;
    }
}
