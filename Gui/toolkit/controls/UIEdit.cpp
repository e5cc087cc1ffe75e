/*
 * Wraps a native edit window in a frame that draws the border and supplies the colours. OnCreate
 * makes the child without a size and hands it the font and the text limit, and OnSize then fits it
 * inside the frame. From there the child reports back through the frame: focus changes repaint the
 * border, text changes are posted to the parent, and colour requests are answered with brushes the
 * object owns. The text calls work directly on the child's handle, so they need OnCreate to have
 * run.
 */
#include "UIEdit.h"

#include "AppInstance.h"
#include "DrawContext.h"
#include "GdiUtilities.h"
#include "ThemeResources.h"

#include <cstring>

namespace {

// The child's inset in the frame window.
constexpr int ChildInset = 2;
// Room the text buffer keeps beyond the text.
constexpr int BufferSlack = 10;

COLORREF OrTheme(COLORREF color, COLORREF themeColor)
{
    return color == NoColor ? themeColor : color;
}

HFONT MakeEditFont(const char* face, int height, int weight)
{
    // One missing value drops all three: UIFontWindow passes a null face with -1, -1, so it gets
    // the theme font, not a font one unit high.
    if (face && height && weight)
        return CreateUIFont(face, height, weight);
    return CreateUIFont(theme.szFontNormal, -11, FW_NORMAL);
}

} // namespace

UIEdit::UIEdit(int id, int style, int limit, COLORREF back, COLORREF text, const char* face, int height, int weight)
    : editStyle(style | WS_CHILD | WS_VISIBLE), backColor(OrTheme(back, theme.edBkColor)),
      textColor(OrTheme(text, theme.edTxColor)),
      disabledBackColor(theme.edBkColorDisable),
      disabledTextColor(theme.edTxColorDisable), maxLength(limit),
      font(MakeEditFont(face, height, weight)), backBrush(CreateSolidBrush(backColor)),
      disabledBackBrush(CreateSolidBrush(disabledBackColor))
{
    controlId = id;
    SetTransparent(1);
}

UIEdit::~UIEdit() = default;

int UIEdit::PreRegisterClass(WNDCLASSA* windowClass)
{
    windowClass->lpszClassName = "UIEdit";
    windowClass->hCursor = LoadCursor(nullptr, IDC_ARROW);
    return 1;
}

int UIEdit::PreCreateWindow(const char*, int* style, RECT*)
{
    *style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    return 1;
}

LRESULT UIEdit::OnCreate(WindowMessage* msg)
{
    // The size is zero for now; OnSize sets the real one. If the child cannot be made, the -1
    // below tells Windows to give up creating the frame too.
    editHandle = CreateWindowExA(WS_EX_LEFT, "edit", "", static_cast<DWORD>(editStyle), 0, 0, 0, 0, msg->hwnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(EditId)),
                                 appInstance, nullptr);
    if (!editHandle)
        return -1;
    SendMessageA(editHandle, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
    SendMessageA(editHandle, EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
    return 0;
}

LRESULT UIEdit::OnCommand(WindowMessage* msg)
{
    if (CommandNotification::ControlId(msg->wParam) != EditId)
        return 0;
    switch (CommandNotification::Code(msg->wParam)) {
    case EN_SETFOCUS:
    case EN_KILLFOCUS: RepaintFrame(); break;
    case EN_CHANGE:
    case EN_UPDATE:
        PostNotifyToParent(CommandNotification::Code(msg->wParam), reinterpret_cast<LPARAM>(editHandle));
        break;
    }
    return 0;
}

void UIEdit::OnPaint(DrawContext* context)
{
    const HWND focus = GetFocus();
    if (focus && (focus == hwnd || focus == editHandle))
        FrameChildWindow(context, hwnd, editHandle, theme.editFocusFrame, 2);
    else
        FrameChildWindow(context, hwnd, editHandle, theme.formFrame, 1);
}

LRESULT UIEdit::OnSetCursor(WindowMessage*)
{
    ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return 0;
}

LRESULT UIEdit::OnSize(WindowMessage*)
{
    RECT client{};
    GetClientRect(&client);
    // The inset counts on both sides: a 200 by 24 client gives a child at 2, 2 of 196 by 20,
    // leaving room for the two-pixel focus frame.
    MoveWindow(editHandle, ChildInset, ChildInset, client.right - 2 * ChildInset, client.bottom - 2 * ChildInset, TRUE);
    return 0;
}

LRESULT UIEdit::OnLButtonDown(WindowMessage*)
{
    ::SetFocus(editHandle);
    return 0;
}

LRESULT UIEdit::OnCtlColorEdit(WindowMessage* msg)
{
    if (reinterpret_cast<HWND>(msg->lParam) != editHandle)
        return UIControl::OnCtlColorEdit(msg);
    const HDC dc = reinterpret_cast<HDC>(msg->wParam);
    const bool enabled = IsEnabled() != 0;
    SetBkColor(dc, enabled ? backColor : disabledBackColor);
    SetTextColor(dc, enabled ? textColor : disabledTextColor);
    // Windows paints the child's background with this brush after the call returns, so it has to
    // be a member and not a local.
    return reinterpret_cast<LRESULT>(enabled ? backBrush.Get() : disabledBackBrush.Get());
}

// Makes the child erase and redraw, and so ask for its colours again through OnCtlColorEdit. The
// frame's own repaint cannot do this, because WS_CLIPCHILDREN keeps it off the child. Before
// OnCreate there is no child to repaint.
void UIEdit::InvalidateChild()
{
    if (editHandle)
        InvalidateRect(editHandle, nullptr, TRUE);
}

BOOL UIEdit::Enable()
{
    const BOOL result = UIControl::Enable();
    RepaintFrame();
    InvalidateChild();
    return result;
}

BOOL UIEdit::Disable()
{
    const BOOL result = UIControl::Disable();
    RepaintFrame();
    InvalidateChild();
    return result;
}

int UIEdit::GetEditText(char* buffer, int size)
{
    return GetWindowTextA(editHandle, buffer, size);
}

void UIEdit::SetEditText(const char* text)
{
    SetWindowTextA(editHandle, text);
}

char* UIEdit::GetTextBuffer()
{
    const int length = GetWindowTextLengthA(editHandle);
    if (length <= 0)
        return nullptr;
    const int size = length + BufferSlack;
    textBuffer = std::make_unique<char[]>(static_cast<size_t>(size));
    std::memset(textBuffer.get(), 0, static_cast<size_t>(size));
    GetWindowTextA(editHandle, textBuffer.get(), size);
    return textBuffer.get();
}

void UIEdit::MoveCaretToEnd()
{
    const int length = GetWindowTextLengthA(editHandle);
    // Equal start and end select nothing, so the replace in AppendText inserts instead of
    // overwriting what the user had selected.
    SendMessageA(editHandle, EM_SETSEL, static_cast<WPARAM>(length), length);
}

int UIEdit::AppendText(const char* text)
{
    MoveCaretToEnd();
    SendMessageA(editHandle, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    return 1;
}
