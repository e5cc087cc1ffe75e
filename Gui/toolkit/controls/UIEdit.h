#pragma once
#include "GdiObject.h"
#include "UIControl.h"

#include <memory>

// The toolkit's text field: a frame window holding a native edit control,
// which it gives the theme's colours and font, framed by one pixel (two in
// the focus colour while it has the keyboard focus). Every change of the
// text is posted on to the parent as EN_UPDATE, then EN_CHANGE, with the
// native edit window in lParam.
class UIEdit : public UIControl
{
public:
    static constexpr int EditId = 1000;

    // Colours of -1 take the theme's. The font is the given one when a face,
    // a height and a weight are all given, else the theme's normal face at
    // -11, 400. editStyle gets WS_CHILD | WS_VISIBLE added.
    UIEdit(int id, int editStyle, int maxLength, COLORREF backColor, COLORREF textColor, const char* face, int height,
           int weight);
    ~UIEdit() override;

    int PreRegisterClass(WNDCLASSA* windowClass) override;
    int PreCreateWindow(const char* title, int* style, RECT* placement) override;
    LRESULT OnCreate(WindowMessage* msg) override;
    LRESULT OnCommand(WindowMessage* msg) override;
    void OnPaint(DrawContext* context) override;
    LRESULT OnSetCursor(WindowMessage* msg) override;
    LRESULT OnSize(WindowMessage* msg) override;
    LRESULT OnLButtonDown(WindowMessage* msg) override;
    LRESULT OnCtlColorEdit(WindowMessage* msg) override;
    BOOL Enable() override;
    BOOL Disable() override;

    int GetEditText(char* buffer, int size);
    void SetEditText(const char* text);
    // The text in a buffer the field owns, valid until the next call; null
    // for an empty text (an earlier buffer is then kept as it was).
    char* GetTextBuffer();
    // Inserts the text at the end, undoably.
    int AppendText(const char* text);
    void MoveCaretToEnd();
    HWND GetEditHandle() const { return editHandle; }

private:
    void RepaintFrame() { RepaintOverSnapshot(); }
    void InvalidateChild();

    HWND editHandle = nullptr;
    int editStyle;
    COLORREF backColor;
    COLORREF textColor;
    COLORREF disabledBackColor;
    COLORREF disabledTextColor;
    int maxLength;
    GdiFont font;
    GdiBrush backBrush;
    GdiBrush disabledBackBrush;
    std::unique_ptr<char[]> textBuffer;
};
