// Times the main frame with the Edit page shown, in the editor's program
// folder (its theme): a resize step (the frame moved to a new size and every
// window in it repainted at once) and a page switch there and back (the tab's
// message and the repaint). Prints "frame<TAB>name<TAB>milliseconds" per
// case, the median of the steps. With --profile it also prints where each
// case's time goes, per window and message ("profile<TAB>...").
//   frame_bench PROGRAM-FOLDER [--profile]
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "ClientDC.h"
#include "EditorProgramFolder.h"
#include "FrameCommandRoute.h"
#include "GdiObject.h"
#include "GdiplusSession.h"
#include "MemoryDC.h"
#include "MessageProfile.h"
#include "ObjectSelection.h"
#include "ThemeResources.h"
#include "UIVantorelApp.h"

namespace {

constexpr int Steps = 41;
constexpr int ThemeNumber = 1;

void RepaintAll(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

template <typename Step>
double MedianStep(Step step, MessageProfile* profile, const char* name)
{
    if (profile)
        profile->Clear();
    std::vector<double> times;
    for (int i = 0; i < Steps; ++i) {
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        step(i);
        QueryPerformanceCounter(&end);
        times.push_back(ElapsedMilliseconds(start, end));
    }
    if (profile)
        profile->Print(name, Steps);
    return Median(times);
}

// The frame's own parts apart: its border and caption drawn off screen and
// on the window, and its shape set again.
void ProfileFramePaint(UIVantorelApp& frame)
{
    RECT outer{};
    frame.GetWindowRect(&outer);
    ClientDC screen(frame.hwnd);
    MemoryDC offscreen(screen.Get());
    GdiBitmap pixels(CreateCompatibleBitmap(screen.Get(), outer.right - outer.left, outer.bottom - outer.top));
    ObjectSelection selection(offscreen.Get(), pixels.Get());
    const auto time = [](const char* name, auto action) {
        std::printf("profile\t%8.2f ms  %s\n", MedianStep([&](int) { action(); }, nullptr, name), name);
    };
    time("frame border painted off screen", [&] { frame.PaintFrame(offscreen.Get()); });
    time("frame border painted on the window", [&] { frame.DrawFrame(); });
    time("frame shape set", [&] {
        WindowMessage size{frame.hwnd, WM_SIZE, 0, 0};
        frame.UIWindowApp::OnSize(&size);
    });
    time("frame client painted", [&] { RedrawWindow(frame.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
}

} // namespace

static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    const bool profiled = argc == 3 && std::string(argv[2]) == "--profile";
    if (argc != 2 && !profiled) {
        std::fputs("usage: frame_bench PROGRAM-FOLDER [--profile]\n", stderr);
        return 2;
    }
    UseEditorProgramFolder(argv[1]);
    theme.Load(ThemeNumber);
    int result = 1;
    {
        UIVantorelApp frame;
        frame.module = GetModuleHandleA(nullptr);
        if (frame.Create(nullptr, nullptr, -1)) {
            frame.Move(0, 0, 1100, 800, 1);
            ShowWindow(frame.hwnd, SW_SHOWNORMAL);
            UpdateWindow(frame.hwnd);
            PumpMessages();
            auto profile = profiled ? std::make_unique<MessageProfile>() : nullptr;
            const double resize = MedianStep([&frame](int i) {
                const int grow = (i % 2) ? 60 : 0;
                frame.Move(0, 0, 1100 + grow, 800 + grow, 1);
                RepaintAll(frame.hwnd);
            }, profile.get(), "resize step");
            PumpMessages();
            const double newSizes = MedianStep([&frame](int i) {
                frame.Move(0, 0, 1000 + 7 * i, 700 + 5 * i, 1);
                RepaintAll(frame.hwnd);
            }, profile.get(), "resize step, a new size each step");
            PumpMessages();
            const double pageSwitch = MedianStep([&frame](int i) {
                const int page = (i % 2) ? EditPageId : TemplatesPageId;
                SendMessageA(frame.hwnd, WM_COMMAND, MAKEWPARAM(PageBarId, page), 0);
                RepaintAll(frame.hwnd);
            }, profile.get(), "page switch");
            std::printf("frame\tresize step, Edit page shown\t%.2f\n", resize);
            std::printf("frame\tresize step, a new size each step\t%.2f\n", newSizes);
            std::printf("frame\tpage switch\t%.2f\n", pageSwitch);
            if (profiled)
                ProfileFramePaint(frame);
            result = 0;
            DestroyWindow(frame.hwnd);
            PumpMessages();
        } else {
            std::fputs("the main frame cannot be made\n", stderr);
        }
    }
    theme.Release();
    return result;
}
