// Times the main frame with the Edit page shown, in the editor's program
// folder (its theme): a resize step (the frame moved to a new size and every
// window in it repainted at once) and a page switch there and back (the tab's
// message and the repaint), each way apart. Each step is timed in turn with the same step of
// two floors under ours, whose windows paint their clients with one brush:
// an empty window of the frame's style and size, and a copy of the frame's
// whole window tree as plain windows (the same windows moved, shown and
// hidden alike): what the system alone costs for the step.
// Prints "frame<TAB>name<TAB>milliseconds<TAB>empty window's<TAB>plain
// tree's" per case, the medians of the steps. With --profile it also prints where
// each case's time goes, per window and message ("profile<TAB>...").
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
#include "PlainWindowTree.h"
#include "ThemeResources.h"
#include "UIVantorelApp.h"
#include "UIWindowPanel.h"

namespace {

constexpr int Steps = 41;
constexpr int ThemeNumber = 1;

void RepaintAll(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

template <typename Step>
double StepMilliseconds(Step step, int i)
{
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceCounter(&start);
    step(i);
    QueryPerformanceCounter(&end);
    return ElapsedMilliseconds(start, end);
}

template <typename Step>
double MedianStep(Step step, MessageProfile* profile, const char* name)
{
    if (profile)
        profile->Clear();
    std::vector<double> times;
    for (int i = 0; i < Steps; ++i)
        times.push_back(StepMilliseconds(step, i));
    if (profile)
        profile->Print(name, Steps);
    return Median(times);
}

struct WindowDestroyer {
    void operator()(HWND window) const { DestroyWindow(window); }
};
using OwnedWindow = std::unique_ptr<HWND__, WindowDestroyer>;

// A top-level window of the frame's style, redrawn whole at every size
// change as the frame is, with nothing in it.
OwnedWindow CreateEmptyWindow()
{
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = PaintOneBrushProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "EmptyFrameBenchWindow";
    if (!RegisterClassA(&windowClass))
        return nullptr;
    OwnedWindow window(CreateWindowExA(0, windowClass.lpszClassName, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                                       1100, 800, nullptr, nullptr, windowClass.hInstance, nullptr));
    if (window) {
        ShowWindow(window.get(), SW_SHOWNOACTIVATE);
        UpdateWindow(window.get());
    }
    return window;
}

struct StepTimes {
    std::vector<double> ours;
    std::vector<double> empty;
    std::vector<double> plain;
};

// Each step of ours, of the empty window and of the plain tree in turn,
// which goes first changing from step to step, so that all see the same
// load. The plain tree takes the states ours reached in a pass before.
template <typename Step, typename EmptyStep>
StepTimes TimeStepsBeside(Step step, EmptyStep emptyStep, PlainWindowTree& plain)
{
    std::vector<PlainWindowTree::State> states;
    for (int i = 0; i < Steps; ++i) {
        step(i);
        states.push_back(plain.Capture());
    }
    // One step more, so that the first timed step changes what it changes
    // in every other pass.
    step(Steps);
    PumpMessages();
    StepTimes times;
    for (int i = 0; i < Steps; ++i) {
        for (int turn = 0; turn < 3; ++turn) {
            switch ((i + turn) % 3) {
            case 0: times.ours.push_back(StepMilliseconds(step, i)); break;
            case 1: times.empty.push_back(StepMilliseconds(emptyStep, i)); break;
            default: times.plain.push_back(StepMilliseconds([&](int) { plain.Apply(states[i]); }, i)); break;
            }
        }
    }
    return times;
}

// The median of every stride-th time from first.
double MedianOfSteps(const std::vector<double>& times, size_t first, size_t stride)
{
    std::vector<double> chosen;
    for (size_t i = first; i < times.size(); i += stride)
        chosen.push_back(times[i]);
    return Median(chosen);
}

// Prints the medians of every stride-th step from first.
void PrintCase(const char* name, const StepTimes& times, size_t first = 0, size_t stride = 1)
{
    std::printf("frame\t%s\t%.2f\t%.2f\t%.2f\n", name, MedianOfSteps(times.ours, first, stride),
                MedianOfSteps(times.empty, first, stride), MedianOfSteps(times.plain, first, stride));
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

// Times each case beside its floors and prints it; false when the floors'
// windows cannot be made.
bool TimeCases(UIVantorelApp& frame, bool profiled)
{
    const OwnedWindow emptyWindow = CreateEmptyWindow();
    PlainWindowTree plain;
    if (!emptyWindow || !plain.Create(frame.hwnd)) {
        std::fputs("the floors' windows cannot be made\n", stderr);
        return false;
    }
    const HWND empty = emptyWindow.get();
    PumpMessages();
    const auto resizeStep = [](HWND window, int i) {
        const int grow = (i % 2) ? 60 : 0;
        SetWindowPos(window, nullptr, 0, 0, 1100 + grow, 800 + grow, SWP_NOZORDER | SWP_NOACTIVATE);
        RepaintAll(window);
    };
    const auto newSizeStep = [](HWND window, int i) {
        SetWindowPos(window, nullptr, 0, 0, 1000 + 7 * i, 700 + 5 * i, SWP_NOZORDER | SWP_NOACTIVATE);
        RepaintAll(window);
    };
    const auto switchStep = [&frame](int i) {
        const int page = (i % 2) ? EditPageId : TemplatesPageId;
        SendMessageA(frame.hwnd, WM_COMMAND, MAKEWPARAM(PageBarId, page), 0);
        RepaintAll(frame.hwnd);
    };
    // A switch repaints the pages' rectangle; the empty window repaints
    // the same rectangle of its client.
    RECT pageArea{};
    frame.GetPage(UIVantorelApp::EditTab)->GetWindowRect(&pageArea);
    MapWindowPoints(HWND_DESKTOP, frame.hwnd, reinterpret_cast<POINT*>(&pageArea), 2);
    const auto emptySwitchStep = [empty, pageArea](int) {
        RedrawWindow(empty, &pageArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    };
    if (profiled) {
        MessageProfile profile;
        MedianStep([&](int i) { resizeStep(frame.hwnd, i); }, &profile, "resize step");
        MedianStep([&](int i) { newSizeStep(frame.hwnd, i); }, &profile, "resize step, a new size each step");
        MedianStep(switchStep, &profile, "page switch");
        // Back to the Edit page at the first size.
        switchStep(Steps);
        frame.Move(0, 0, 1100, 800, 1);
        PumpMessages();
    }
    const StepTimes resize = TimeStepsBeside([&](int i) { resizeStep(frame.hwnd, i); },
                                             [&](int i) { resizeStep(empty, i); }, plain);
    PumpMessages();
    const StepTimes newSizes = TimeStepsBeside([&](int i) { newSizeStep(frame.hwnd, i); },
                                               [&](int i) { newSizeStep(empty, i); }, plain);
    frame.Move(0, 0, 1100, 800, 1);
    SetWindowPos(empty, nullptr, 0, 0, 1100, 800, SWP_NOZORDER | SWP_NOACTIVATE);
    plain.Apply(plain.Capture());
    PumpMessages();
    const StepTimes pageSwitch = TimeStepsBeside(switchStep, emptySwitchStep, plain);
    PrintCase("resize step, Edit page shown", resize);
    PrintCase("resize step, a new size each step", newSizes);
    // The even steps switch to the Templates page, the odd ones back.
    PrintCase("page switch to Templates", pageSwitch, 0, 2);
    PrintCase("page switch back to Edit", pageSwitch, 1, 2);
    return true;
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
            if (TimeCases(frame, profiled)) {
                if (profiled)
                    ProfileFramePaint(frame);
                result = 0;
            }
            DestroyWindow(frame.hwnd);
            PumpMessages();
        } else {
            std::fputs("the main frame cannot be made\n", stderr);
        }
    }
    theme.Release();
    return result;
}
