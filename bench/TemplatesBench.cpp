// Times the Templates panel's thumbnail list on a folder of 500 template
// thumbnails: the first screen (the folder loaded, every picture decoded once,
// and the visible thumbnails painted) and a scroll step (one row down and
// the list repainted from the kept bitmaps). Prints
// "templates<TAB>name<TAB>milliseconds" per case, the median of its runs.
//   templates_bench PROGRAM-FOLDER
#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "EditorProgramFolder.h"
#include "CachedThumbnailClient.h"
#include "DataFolders.h"
#include "DrawContext.h"
#include "GdiplusSession.h"
#include "ThemeResources.h"
#include "UIWindowListBox.h"

namespace {

constexpr int PictureCount = 500;
constexpr int PictureSide = 130;
constexpr int CellSide = 150;
constexpr int FirstScreenRuns = 5;
// At most five cells of 150 fit across the 765 wide list, so 500 pictures need at least 100 rows.
// With four rows in view, 41 steps of a row stay clear of the end.
constexpr int ScrollSteps = 41;
constexpr int ThemeNumber = 1;
constexpr int ListFlags = ListBoxFlags::VertScrollBar | ListBoxFlags::Grid | ListBoxFlags::TrackSelect;

// A thumbnail as the template tool writes them: a logo on white.
bool WriteThumbnail(const std::wstring& path)
{
    Gdiplus::Bitmap bitmap(PictureSide, PictureSide, PixelFormat24bppRGB);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.Clear(Gdiplus::Color(255, 255, 255));
    Gdiplus::LinearGradientBrush brush(Gdiplus::Point(0, 10), Gdiplus::Point(0, 110), Gdiplus::Color(47, 124, 246),
                                       Gdiplus::Color(22, 48, 107));
    graphics.FillEllipse(&brush, 25, 10, 80, 80);
    Gdiplus::SolidBrush text(Gdiplus::Color(31, 35, 40));
    graphics.FillRectangle(&text, 20, 100, 90, 12);
    CLSID jpeg;
    // The encoder lookup comes first because a negative result leaves no usable class id for Save.
    return GetEncoderClsid(L"image/jpeg", &jpeg) >= 0 && bitmap.Save(path.c_str(), &jpeg, nullptr) == Gdiplus::Ok;
}

// A folder of PictureCount thumbnails under the temporary folder; empty
// when it cannot be made.
std::string MakePictureFolder()
{
    char temp[MAX_PATH];
    if (!GetTempPathA(MAX_PATH, temp))
        return {};
    // GetTempPathA ends its path with a backslash, so the name can be appended directly. The
    // process id keeps simultaneous runs in separate folders, and a folder that already exists
    // makes CreateDirectoryA fail and the result empty.
    const std::string folder = std::string(temp) + "templates_bench_" + std::to_string(GetCurrentProcessId()) + "\\";
    if (!CreateDirectoryA(folder.c_str(), nullptr))
        return {};
    const std::string first = folder + "Logo 000.jpg";
    std::wstring wideFirst(first.begin(), first.end());
    if (!WriteThumbnail(wideFirst))
        return {};
    // The picture is drawn and encoded once as "Logo 000.jpg", then copied to 001 through 499,
    // which makes 500 files in all.
    for (int i = 1; i < PictureCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "Logo %03d.jpg", i);
        if (!CopyFileA(first.c_str(), (folder + name).c_str(), FALSE))
            return {};
    }
    return folder;
}

// Empties the folder first, as RemoveDirectoryA refuses one that still holds files.
void RemovePictureFolder(const std::string& folder)
{
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "*.jpg").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            DeleteFileA((folder + entry.cFileName).c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

// A top-level window holding the thumbnail list as the panel lays it out.
class ListHost : public UIWnd
{
public:
    ListHost()
    {
        auto client = std::make_unique<CachedThumbnailClient>();
        // The plain pointer has to be taken before the move, which leaves client empty. The list
        // box receives the ownership, so thumbnails must not be used once the list is gone.
        thumbnails = client.get();
        list = std::make_unique<UIWindowListBox>(2001, std::move(client), ListFlags);
        list->drawFrame = 0;
    }
    LRESULT OnCreate(WindowMessage*) override
    {
        // The list is created as a child while the host itself is being created; -1 is the
        // WM_CREATE answer that abandons the host window.
        if (!list->Create(this, nullptr, -1))
            return -1;
        list->SetItemSize(CellSide, CellSide);
        thumbnails->margin = 1;
        return 0;
    }

    std::unique_ptr<UIWindowListBox> list;
    CachedThumbnailClient* thumbnails = nullptr;
};

bool ShowFirstScreen(ListHost& host, const std::string& folder)
{
    DrawContext context(&host);
    const ThumbnailProgressArea area{{215, 10, 900, 60}, {215, 35, 900, 60}, {235, 33, 880, 37}};
    if (!host.thumbnails->LoadFolder(folder.c_str(), "*.jpg", &context, area, false))
        return false;
    // The count is known only after LoadFolder, so the list is sized here and not when the host is
    // built.
    host.list->SetItemCount(host.thumbnails->GetCount());
    host.list->SelectItem(0, false);
    host.list->SelectItem(-1, false);
    host.list->InvalidateAll(1, 1);
    // An empty list counts as a failure, so that a load which found nothing cannot pass for a fast
    // one.
    return host.thumbnails->GetCount() > 0;
}

// Lets the rest of the folder decode between messages; false when it does
// not finish within a minute.
bool FinishLoading(ListHost& host)
{
    const DWORD start = GetTickCount();
    while (host.thumbnails->IsLoading()) {
        // Unsigned subtraction survives the tick count's wrap: a start of 0xFFFFFFF0 and a reading
        // of 0x10 give 32 ms.
        if (GetTickCount() - start > 60000)
            return false;
        MSG message;
        // Waits for a message, so the minute's limit is looked at between messages. WM_QUIT gives
        // 0 and an error -1, and both end the wait as a failure.
        if (GetMessageA(&message, nullptr, 0, 0) <= 0)
            return false;
        DispatchMessageA(&message);
    }
    // Checks that the finished list holds all the files written, not merely that loading stopped.
    return host.thumbnails->GetCount() == PictureCount;
}

} // namespace

// At namespace scope it is built before main starts and outlives the bitmaps and brushes made
// inside it.
static GdiplusSession gdiplusSession;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: templates_bench PROGRAM-FOLDER\n", stderr);
        return 2;
    }
    UseEditorProgramFolder(argv[1]);
    theme.Load(ThemeNumber);
    const std::string folder = MakePictureFolder();
    int result = 1;
    if (folder.empty()) {
        std::fputs("the picture folder cannot be made\n", stderr);
    } else {
        ListHost host;
        if (host.Create(nullptr, "templates_bench", WS_OVERLAPPEDWINDOW)) {
            host.Move(0, 0, 1000, 760, 1);
            host.list->Move(210, 70, 765, 600, 1);
            ShowWindow(host.hwnd, SW_SHOWNORMAL);
            // The window is shown and its first messages are handled before timing, so that this
            // work stays out of the first run.
            UpdateWindow(host.hwnd);
            PumpMessages();
            const double firstScreen = MedianMilliseconds(FirstScreenRuns, [&] { return ShowFirstScreen(host, folder); });
            // Runs once, since it finishes what the last first-screen load left undone; a second
            // run would find nothing to wait for.
            const double wholeFolder = MedianMilliseconds(1, [&] { return FinishLoading(host); });
            std::vector<double> steps;
            for (int i = 0; i < ScrollSteps; ++i) {
                LARGE_INTEGER start;
                LARGE_INTEGER end;
                QueryPerformanceCounter(&start);
                const bool moved = host.list->StepForward(ScrollBarType::Vertical) != 0;
                // Paints the scrolled list at once. Left to the message queue, the painting would
                // happen after the end reading and the step would look too short.
                UpdateWindow(host.thumbnails->hwnd);
                QueryPerformanceCounter(&end);
                // A step that could not move is left out, as it would bring the median down
                // without any scrolling done.
                if (moved)
                    steps.push_back(ElapsedMilliseconds(start, end));
            }
            std::printf("templates\tfirst screen of a 500-picture folder\t%.2f\n", firstScreen);
            std::printf("templates\tscroll step\t%.2f\n", Median(steps));
            std::printf("loaded\trest of the folder decoded between messages\t%.2f\n", wholeFolder);
            // Success needs both load times to be non-negative and at least one step to have
            // moved.
            result = firstScreen >= 0.0 && wholeFolder >= 0.0 && !steps.empty() ? 0 : 1;
            // Destroyed and drained while host is still in scope, so late messages still find
            // their object.
            DestroyWindow(host.hwnd);
            PumpMessages();
        } else {
            std::fputs("the list window cannot be made\n", stderr);
        }
        RemovePictureFolder(folder);
    }
    // The host went out of scope with the block above, so its list is gone before the theme is
    // released.
    theme.Release();
    return result;
}
