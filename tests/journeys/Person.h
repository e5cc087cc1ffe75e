#pragma once
#include <windows.h>

#include <string>

// A person at the keyboard and mouse of the test screen: every action goes
// through the system's input queue to whatever window has the focus or lies
// under the pointer, as real input does. Nothing is sent to a window directly.
class Person
{
public:
    // Characters typed one by one, whatever the keyboard layout.
    void Type(const std::wstring& text) const;
    void Press(WORD key) const;
    // A key pressed while the modifier (VK_CONTROL, VK_MENU, VK_SHIFT) is held.
    void PressWith(WORD modifier, WORD key) const;
    // Everything in the focused field replaced by the text.
    void Retype(const std::wstring& text) const;

    void Click(POINT screen) const;
    // The middle of a window or control, as a person aims at a button.
    void Click(HWND window) const;
    // Pressed at one point, moved in small steps and released at the other.
    void Drag(POINT from, POINT to) const;

private:
    void Send(INPUT* inputs, UINT count) const;
    void MoveTo(POINT screen) const;
    void Button(DWORD flag) const;
};
