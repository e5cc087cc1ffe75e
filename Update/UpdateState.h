#pragma once
#include <windows.h>

#include "DownloadFile.h"

#include <atomic>

// What the window thread and the worker share. The words are atomic: each is
// written by one side and read by the other while both run. The window
// handles are set before the worker starts and stay the same while it runs.

// 0 while checking (also before the worker starts), 1 finished, -1 failed or stopped.
extern std::atomic<int> updateStatus;
// 1 while the version file is being downloaded, 0 afterwards.
extern std::atomic<int> updatePhase;
// For the progress bar: the size of the file being downloaded as last
// reported, the bytes received so far and the sizes of the files finished.
extern std::atomic<int> progressTotalBytes;
extern std::atomic<int> progressReceivedBytes;
extern std::atomic<int> progressCompletedBytes;

// The download under way; the window thread sets its cancel flag.
extern UpdateRequest updateRequest;

extern HWND updateWindow;
extern HWND updateLog;
extern HWND updateButton;

// Back to the state before a check: nothing received, nothing stopped.
void ResetUpdateState();
