/*
 * Turns the downloader's reports into log lines and a progress bar. OnDownloadProgress stores the
 * byte counts in the shared atomics and draws at once on a window DC, while WM_PAINT on the window
 * thread draws from the same counts, so an uncovered bar comes back at its last width.
 */
#include "UpdateProgress.h"

#include "ClientDC.h"
#include "UpdateMessages.h"
#include "UpdateState.h"
#include "resource.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr int LogTextLimit = 1024;

void PaintBar(HDC dc, const RECT& bar)
{
    const auto black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    FrameRect(dc, &bar, black);
    const int width = ProgressBarWidth(progressReceivedBytes, progressTotalBytes, bar.right - bar.left);
    if (width > 0) {
        RECT filled = bar;
        filled.right = bar.left + width;
        FillRect(dc, &filled, black);
    }
}

} // namespace

int OnDownloadProgress(DownloadProgress* progress)
{
    if (progress->failed) {
        AppendLog(updateLog, "\r\n%s\r\n", UpdateMessage(TextServerUnreachable));
        SetWindowTextA(updateButton, "Ok");
        ShowUpdateInfo(UpdateMessage(TextServerUnreachableBox));
    } else if (progress->finished) {
        AppendLog(updateLog, "%s", UpdateMessage(TextSuccess));
        progressCompletedBytes += progress->totalBytes;
    } else {
        if (updatePhase == 1)
            progressTotalBytes = progress->totalBytes;
        // Counts on from the files already finished: with 300 bytes completed, 50 received of the
        // next file give 350.
        progressReceivedBytes = progressCompletedBytes + progress->receivedBytes;
        DrawProgressBar(nullptr);
    }
    return 1;
}

void DrawProgressBar(HDC dc)
{
    const HWND place = GetDlgItem(updateWindow, IDC_UPDATE_PROGRESS);
    RECT bar;
    if (!place || !GetWindowRect(place, &bar))
        return;
    MapWindowPoints(nullptr, updateWindow, reinterpret_cast<POINT*>(&bar), 2);
    if (dc) {
        FillRect(dc, &bar, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        PaintBar(dc, bar);
        return;
    }
    // Painted over the old bar without clearing, which suits a bar that grows; WM_PAINT takes the
    // clearing path above.
    const ClientDC own(updateWindow);
    if (own)
        PaintBar(own.Get(), bar);
}

int ProgressBarWidth(int received, int total, int width)
{
    if (total <= 0 || received <= 0 || width <= 0)
        return 0;
    // 50 of 200 bytes across 300 pixels give 75. The product is taken as a double because 10000000
    // * 300 would overflow an int.
    const double filled = static_cast<double>(received) * width / total;
    return filled >= width ? width : static_cast<int>(filled);
}

void AppendLog(HWND edit, const char* format, ...)
{
    char text[LogTextLimit + 1];
    va_list arguments;
    va_start(arguments, format);
    const int length = vsnprintf(text, sizeof(text), format, arguments);
    va_end(arguments);
    // A longer text is cut to 1024 characters and still appended; a negative length means that
    // formatting failed.
    if (length < 0)
        return;
    // At the end of the text, wherever a click in the log left the caret.
    const WPARAM end = static_cast<WPARAM>(GetWindowTextLengthA(edit));
    SendMessageA(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
}
