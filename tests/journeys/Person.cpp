/*
 * Turns a person's actions into batches of events for SendInput. Presses, clicks and drags go
 * through Send, which pauses after each batch, so a drag is a chain of separate sends with the
 * button held between them. No method reports whether its input arrived.
 */
#include "Person.h"

namespace {

// The program gets time to act on each step, as it would between a
// person's key strokes; the queue keeps their order either way.
constexpr DWORD StepPause = 40;
constexpr int DragSteps = 8;

INPUT KeyInput(WORD key, WORD scan, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    return input;
}

} // namespace

void Person::Send(INPUT* inputs, UINT count) const
{
    SendInput(count, inputs, sizeof(INPUT));
    Sleep(StepPause);
}

void Person::Type(const std::wstring& text) const
{
    for (const wchar_t character : text) {
        INPUT stroke[] = {KeyInput(0, character, KEYEVENTF_UNICODE),
                          KeyInput(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)};
        // Bypasses Send, so a text costs one pause at its end rather than one per character.
        SendInput(2, stroke, sizeof(INPUT));
    }
    Sleep(StepPause);
}

void Person::Press(WORD key) const
{
    INPUT stroke[] = {KeyInput(key, 0, 0), KeyInput(key, 0, KEYEVENTF_KEYUP)};
    Send(stroke, 2);
}

void Person::PressWith(WORD modifier, WORD key) const
{
    INPUT stroke[] = {KeyInput(modifier, 0, 0), KeyInput(key, 0, 0), KeyInput(key, 0, KEYEVENTF_KEYUP),
                      KeyInput(modifier, 0, KEYEVENTF_KEYUP)};
    Send(stroke, 4);
}

void Person::Retype(const std::wstring& text) const
{
    // Home to End selects one line, so this suits single-line fields.
    Press(VK_HOME);
    PressWith(VK_SHIFT, VK_END);
    Press(VK_DELETE);
    Type(text);
}

void Person::MoveTo(POINT screen) const
{
    // Absolute positions are given in 65536ths of the primary screen.
    INPUT move{};
    move.type = INPUT_MOUSE;
    // The 1 added makes up for rounding down: on a screen 1920 wide, x 100 gives 3413, which maps
    // back to 99.99, while 3414 maps back to 100.02.
    move.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    move.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    Send(&move, 1);
}

void Person::Button(DWORD flag) const
{
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = flag;
    Send(&press, 1);
}

void Person::Click(POINT screen) const
{
    MoveTo(screen);
    Button(MOUSEEVENTF_LEFTDOWN);
    Button(MOUSEEVENTF_LEFTUP);
}

void Person::Click(HWND window) const
{
    RECT area{};
    GetWindowRect(window, &area);
    Click(POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2});
}

void Person::Drag(POINT from, POINT to) const
{
    MoveTo(from);
    Button(MOUSEEVENTF_LEFTDOWN);
    // Step 0 is the press point already reached; the last step lands exactly on the target. From x
    // 100 to 140 the stops are 105, 110 and so on.
    for (int step = 1; step <= DragSteps; ++step)
        MoveTo(POINT{from.x + (to.x - from.x) * step / DragSteps, from.y + (to.y - from.y) * step / DragSteps});
    Button(MOUSEEVENTF_LEFTUP);
}
