/*
 * Defines the state the window thread and the worker share and puts it back to its starting values
 * before a check.
 */
#include "UpdateState.h"

#include <cstring>

std::atomic<int> updateStatus{0};
std::atomic<int> updatePhase{0};
std::atomic<int> progressTotalBytes{0};
std::atomic<int> progressReceivedBytes{0};
std::atomic<int> progressCompletedBytes{0};

UpdateRequest updateRequest{};

HWND updateWindow = nullptr;
HWND updateLog = nullptr;
HWND updateButton = nullptr;

void ResetUpdateState()
{
    updateStatus = 0;
    updatePhase = 0;
    progressTotalBytes = 0;
    progressReceivedBytes = 0;
    progressCompletedBytes = 0;
    updateRequest.limits = DownloadLimits{};
    std::memset(updateRequest.reserved, 0, sizeof(updateRequest.reserved));
    // A flag left set would make the worker end the next check as stopped, with status -1.
    updateRequest.cancel = 0;
    std::memset(updateRequest.url, 0, sizeof(updateRequest.url));
    std::memset(updateRequest.localPath, 0, sizeof(updateRequest.localPath));
    updateWindow = updateLog = updateButton = nullptr;
}
