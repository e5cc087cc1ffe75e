// Times the settings side bar's Object page in the editor's program folder
// (its theme), each case against a plain counterpart, the two alternately in
// pairs, and prints one line per case:
// "settings<TAB>name<TAB>milliseconds<TAB>ratio<TAB>least<TAB>greatest", the
// ratio being the counterpart's time over ours.
//  - The font chooser opened from the font button with every installed face
//    listed, painted whole and closed; the counterpart is a system list box
//    popup filled with every face name, painted and destroyed.
//    The roll-down and roll-up outlines hold each step 5 ms on the tick
//    count, whose step is about 16 ms on Windows as under Wine: over half a
//    second of designed delay. The chooser is timed once more with a tick
//    count that moves 5 ms at every reading, so that its own work shows.
//  - One step of an opacity drag on the bench logo (10 pictures and 10 texts
//    on a 1200 x 1200 page): the page's notification, the canvas's re-render
//    and its repaint; the counterpart is one premultiplied blend of a whole
//    page-size bitmap.
//   settings_bench PROGRAM-FOLDER
#include <windows.h>

#include <cstdio>
#include <string>

#include "BenchLogo.h"
#include "BenchTiming.h"
#include "EditorProgramFolder.h"
#include "CanvasChannel.h"
#include "CanvasView.h"
#include "FontList.h"
#include "GdiplusSession.h"
#include "ObjectPage.h"
#include "PageBlend.h"
#include "PlatformHooks.h"
#include "Popups.h"
#include "ThemeResources.h"
#include "UIFontWindow.h"
#include "UIWindowScaleBar.h"
#include "UIWindowSideBar.h"
#include "WPSettings.h"

namespace {

constexpr int pairs = 9;
constexpr int runsPerHalf = 3;
constexpr int ThemeNumber = 1;
constexpr int OpacityBarId = 1857;

// The shown window that holds the side bar.
class BenchHost : public UIWnd {
public:
    int PreCreateWindow(const char*, int* style, RECT* placement) override
    {
        *style = WS_POPUP | WS_VISIBLE;
        *placement = RECT{0, 0, 220, 720};
        return 1;
    }
};

// Closes the font chooser once it has been painted whole: posted before the
// chooser opens, it runs inside the chooser's loop.
class ChooserCloser : public UIWnd {
public:
    LRESULT WindowProc(WindowMessage* msg) override
    {
        if (msg->message != WM_APP)
            return UIWnd::WindowProc(msg);
        const HWND chooser = FindWindowA("UIFontWindow", nullptr);
        found = chooser != nullptr;
        if (chooser) {
            RedrawWindow(chooser, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            SendMessageA(chooser, WM_COMMAND, MAKEWPARAM(UIFontWindow::CancelId, 0), 0);
        }
        if (IsPopupActive())
            ClosePopupWindow();
        return 0;
    }
    bool found = false;
};

// A tick count that moves 5 ms at every reading: each outline's hold ends at
// once.
DWORD FiveMillisecondsAReading()
{
    static DWORD ticks = 0;
    return ticks += 5;
}

// The system's own list of every face name, in a popup as big as the chooser.
bool SystemFaceList()
{
    const HWND list = CreateWindowExA(WS_EX_TOPMOST, "LISTBOX", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 200, 500,
                                      425, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!list)
        return false;
    const BlobList& faces = GetFontList();
    for (int i = 0; i < faces.GetCount(); ++i)
        SendMessageA(list, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(static_cast<const LOGFONTA*>(faces.GetData(i))->lfFaceName));
    RedrawWindow(list, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const bool filled = SendMessageA(list, LB_GETCOUNT, 0, 0) == faces.GetCount();
    DestroyWindow(list);
    PumpMessages();
    return filled;
}

void Print(const char* name, const PairedTimes& times)
{
    std::printf("settings\t%s\t%.2f\t%.3f\t%.3f\t%.3f\n", name, times.oursMilliseconds, times.ratio, times.least,
                times.greatest);
}

} // namespace

static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: settings_bench PROGRAM-FOLDER\n", stderr);
        return 2;
    }
    UseEditorProgramFolder(argv[1]);
    theme.Load(ThemeNumber);
    const benchlogo::LogoFont font;
    int result = 1;
    {
        BenchHost host;
        WPSettings settings;
        CanvasView view;
        ChooserCloser closer;
        const benchlogo::PageBlend reference(1200);
        const bool made = host.Create(nullptr, "", -1) && settings.Create(&host, nullptr, -1) &&
                          view.Create(nullptr, "", WS_POPUP | WS_VISIBLE) && closer.Create(nullptr, "", WS_POPUP) &&
                          benchlogo::AddObjects(view) && reference.IsReady();
        if (made) {
            settings.Move(0, 0, 220, 720, 1);
            view.Move(240, 0, 1000, 800, 1);
            view.page.Record().width = 1200;
            view.page.Record().height = 1200;
            view.page.Reset();
            settingsBar = &settings;
            canvasView = &view;
            view.objects.GetAt(0)->Record().selected = 1;
            view.BroadcastSelectionKind(CanvasCommand::SelectionChanged);
            RedrawWindow(view.hwnd, nullptr, nullptr, RDW_UPDATENOW);
            PumpMessages();
            EnumerateFonts();
            auto* page = dynamic_cast<ObjectPage*>(settings.SideBar().FindPage(SettingsPageId::Object));
            const auto openChooser = [&]() {
                closer.found = false;
                closer.PostMsg(WM_APP, 0, 0);
                page->SendMsg(WM_COMMAND, MAKEWPARAM(ObjectPage::FontButtonId, 0), 0);
                PumpMessages();
                return closer.found && !IsPopupActive();
            };
            const auto openChooserWithoutRolls = [&]() {
                const PlatformHooks::TickCountFn saved = PlatformHooks::tickCount;
                PlatformHooks::tickCount = FiveMillisecondsAReading;
                const bool opened = openChooser();
                PlatformHooks::tickCount = saved;
                return opened;
            };
            int step = 0;
            const auto opacityStep = [&]() {
                const int32_t before = view.GetRenderCount();
                page->SendMsg(WM_COMMAND, MAKEWPARAM(OpacityBarId, ScaleBarNotify::ValueChanged),
                              ++step % 2 ? 120 : 200);
                return view.GetRenderCount() == before + 1;
            };
            const auto blend = [&reference]() { return reference.Blend(); };
            // The drag's snapshot, once, as the bar sends it.
            page->SendMsg(WM_COMMAND, MAKEWPARAM(OpacityBarId, ScaleBarNotify::TrackBegin), 255);
            PairedTimes chooserTimes;
            PairedTimes chooserWorkTimes;
            PairedTimes opacityTimes;
            if (page && TimeInPairs(pairs, runsPerHalf, openChooser, SystemFaceList, chooserTimes) &&
                TimeInPairs(pairs, runsPerHalf, openChooserWithoutRolls, SystemFaceList, chooserWorkTimes) &&
                TimeInPairs(pairs, runsPerHalf, opacityStep, blend, opacityTimes)) {
                Print("font chooser, every face", chooserTimes);
                Print("font chooser, without the rolls", chooserWorkTimes);
                Print("opacity step, 20 objects", opacityTimes);
                std::printf("faces\tfaces listed\t%d\n", GetFontList().GetCount());
                result = 0;
            } else {
                std::fputs("a timed step failed\n", stderr);
            }
            settingsBar = nullptr;
            canvasView = nullptr;
        } else {
            std::fputs("the side bar or the canvas cannot be made\n", stderr);
        }
        view.Destroy();
        settings.Destroy();
        host.Destroy();
        closer.Destroy();
        PumpMessages();
    }
    theme.Release();
    return result;
}
