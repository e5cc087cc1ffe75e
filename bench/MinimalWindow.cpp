// The least a Win32 program does to show a window: the start-up benchmark's
// reference for the editor's own start. Given two counts, it also makes that
// many plain child windows shown and hidden, each painting one brush: what
// the system alone costs for the windows the editor's frame holds.
//   minimal_window [SHOWN HIDDEN]
#include <windows.h>

#include <cstdio>

namespace {

constexpr int MaximumChildren = 5000;
constexpr int TileWidth = 40;
constexpr int TileHeight = 20;

void PaintOneBrush(HWND window)
{
    PAINTSTRUCT paint;
    if (HDC dc = BeginPaint(window, &paint)) {
        FillRect(dc, &paint.rcPaint, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        EndPaint(window, &paint);
    }
}

LRESULT CALLBACK MinimalProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: PaintOneBrush(window); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK PlainChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: PaintOneBrush(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, UINT style)
{
    WNDCLASSA windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    return RegisterClassA(&windowClass) != 0;
}

// A container of count plain windows laid out as tiles across its width.
bool AddPlainWindows(HWND parent, HINSTANCE instance, int count, bool shown, int width)
{
    const DWORD visible = shown ? WS_VISIBLE : 0;
    HWND container = CreateWindowExA(0, "MinimalChild", "", WS_CHILD | WS_CLIPCHILDREN | visible, 0, 0, width, 2000,
                                     parent, nullptr, instance, nullptr);
    if (!container)
        return false;
    const int perRow = width / TileWidth;
    for (int i = 0; i < count; ++i) {
        if (!CreateWindowExA(0, "MinimalChild", "", WS_CHILD | WS_VISIBLE, (i % perRow) * TileWidth,
                             (i / perRow) * TileHeight, TileWidth - 2, TileHeight - 2, container, nullptr, instance,
                             nullptr))
            return false;
    }
    return true;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    int shown = 0;
    int hidden = 0;
    if (commandLine && commandLine[0] &&
        (std::sscanf(commandLine, "%d %d", &shown, &hidden) != 2 || shown < 0 || hidden < 0 ||
         shown > MaximumChildren || hidden > MaximumChildren))
        return 2;
    if (!RegisterWindowClass(instance, "MinimalWindow", MinimalProc, 0) ||
        !RegisterWindowClass(instance, "MinimalChild", PlainChildProc, CS_HREDRAW | CS_VREDRAW))
        return 1;
    HWND window = CreateWindowExA(0, "MinimalWindow", "Minimal", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 800, 600, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    if ((shown || hidden) &&
        (!AddPlainWindows(window, instance, shown, true, 800) || !AddPlainWindows(window, instance, hidden, false, 800)))
        return 1;
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
