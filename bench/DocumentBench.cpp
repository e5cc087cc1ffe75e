// Times saving and opening a logo of 50 picture objects (64 x 64 pictures,
// embedded), the median of several runs, and prints one line per case:
// "document<TAB>name<TAB>milliseconds".
#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>
#include <gdiplus.h>
#include "BenchTiming.h"
#include "CanvasPage.h"
#include "DataFolders.h"
#include "DocumentFile.h"
#include "GdiplusSession.h"
#include "ImageObject.h"
#include "ObjectList.h"
#include "TempFiles.h"

namespace {

constexpr int objectCount = 50;
constexpr int side = 64;
constexpr int runs = 9;

GdiplusSession gdiplus;

bool WritePicture(const std::wstring& path)
{
    Gdiplus::Bitmap bitmap(side, side, PixelFormat32bppARGB);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            bitmap.SetPixel(x, y, Gdiplus::Color(255, static_cast<BYTE>(x * 4), static_cast<BYTE>(y * 4), 90));
    }
    return SavePng(bitmap, path.c_str());
}

// Deletes the folder with everything in it: the temporary files fill
// numbered sub-folders once the folder holds its share. A folder left behind
// would stop the next run that gets the same process id.
void RemoveFolder(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring path = folder + L"\\" + found.cFileName;
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileW(path.c_str());
            else if (!(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && std::wcscmp(found.cFileName, L".") != 0 &&
                     std::wcscmp(found.cFileName, L"..") != 0)
                RemoveFolder(path);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace

int main()
{
    wchar_t system[MAX_PATH + 1];
    if (!gdiplus.IsStarted() || GetTempPathW(MAX_PATH + 1, system) == 0)
        return 1;
    const std::wstring folder = std::wstring(system) + L"vtldoc-bench-" + std::to_wstring(GetCurrentProcessId());
    // A run that was stopped may have left the folder of this process id.
    RemoveFolder(folder);
    if (!CreateDirectoryW(folder.c_str(), nullptr)) {
        std::printf("error: cannot create the folder\n");
        return 1;
    }
    SetTempFileFolder(folder.c_str());
    const std::wstring picture = folder + L"\\picture.png";
    const std::wstring document = folder + L"\\bench.vtl";

    bool ready = WritePicture(picture);
    CanvasPage page;
    ObjectList objects;
    for (int i = 0; ready && i < objectCount; ++i) {
        auto* image = static_cast<ImageObject*>(objects.CreateImage());
        ready = image && image->LoadImage(picture.c_str());
        if (ready)
            image->Record().centerX = static_cast<float>(i * 10);
    }
    std::string reason;
    const double save = ready ? MedianMilliseconds(runs, [&] {
        return SaveDocument(document.c_str(), page, objects, true, reason);
    }) : -1.0;
    const double open = save >= 0.0 ? MedianMilliseconds(runs, [&] {
        CanvasPage openedPage;
        ObjectList opened;
        return LoadDocument(document.c_str(), openedPage, opened, reason) && opened.GetCount() == objectCount;
    }) : -1.0;
    SetTempFileFolder(nullptr);
    RemoveFolder(folder);
    if (save < 0.0 || open < 0.0) {
        std::printf("error: %s\n", reason.c_str());
        return 1;
    }
    std::printf("document\tsave 50 objects\t%.2f\n", save);
    std::printf("document\topen 50 objects\t%.2f\n", open);
    return 0;
}
