#pragma once
#include <windows.h>

#include "DownloadFile.h"

// The callback given to the downloader: writes the outcome to the log and
// moves the progress bar. Runs on the worker's thread; always answers 1.
int OnDownloadProgress(DownloadProgress* progress);

// Paints the progress bar where the hidden control IDC_UPDATE_PROGRESS lies:
// with the paint DC it clears the place first, without a DC it paints on a
// DC of the window's own.
void DrawProgressBar(HDC dc);

// The width of the bar's filled part: received of total across width,
// truncated and never beyond the bar; nothing while the total is unknown.
int ProgressBarWidth(int received, int total, int width);

// Formats the text (at most 1024 characters) and appends it to the log.
void AppendLog(HWND edit, const char* format, ...) __attribute__((format(printf, 2, 3)));
