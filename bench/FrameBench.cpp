// Times the main frame with the Edit page shown, in the editor's program
// folder (its theme): a resize step (the frame moved to a new size and every
// window in it repainted at once) and a page switch there and back (the tab's
// message and the repaint). Prints "frame<TAB>name<TAB>milliseconds" per
// case, the median of the steps.
//   frame_bench PROGRAM-FOLDER
#include <windows.h>

#include <string>
#include <vector>

#include "BenchTiming.h"
#include "EditorProgramFolder.h"
#include "FrameCommandRoute.h"
#include "GdiplusSession.h"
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
double MedianStep(Step step)
{
    std::vector<double> times;
    for (int i = 0; i < Steps; ++i) {
        LARGE_INTEGER start;
        LARGE_INTEGER end;
        QueryPerformanceCounter(&start);
        step(i);
        QueryPerformanceCounter(&end);
        times.push_back(ElapsedMilliseconds(start, end));
    }
    return Median(times);
}

} // namespace

static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: frame_bench PROGRAM-FOLDER\n", stderr);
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
            const double resize = MedianStep([&frame](int i) {
                const int grow = (i % 2) ? 60 : 0;
                frame.Move(0, 0, 1100 + grow, 800 + grow, 1);
                RepaintAll(frame.hwnd);
            });
            PumpMessages();
            const double pageSwitch = MedianStep([&frame](int i) {
                const int page = (i % 2) ? EditPageId : TemplatesPageId;
                SendMessageA(frame.hwnd, WM_COMMAND, MAKEWPARAM(PageBarId, page), 0);
                RepaintAll(frame.hwnd);
            });
            std::printf("frame\tresize step, Edit page shown\t%.2f\n", resize);
            std::printf("frame\tpage switch\t%.2f\n", pageSwitch);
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
