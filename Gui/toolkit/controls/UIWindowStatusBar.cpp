/*
 * Registers the control under its own class name and paints that same name as its content, with
 * the frame drawn last, over the text.
 */
#include "UIWindowStatusBar.h"

#include "DrawContext.h"

namespace {

constexpr const char* ClassName = "UIWindowStatusBar";

} // namespace

int UIWindowStatusBar::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = ClassName;
    return 1;
}

void UIWindowStatusBar::OnPaint(DrawContext* context)
{
    RECT client{};
    GetClientRect(&client);
    context->TextOut(0, 0, ClassName, lstrlenA(ClassName));
    context->FrameRect(&client, RGB(0, 0, 0));
}
