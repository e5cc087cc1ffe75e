#pragma once
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

// Downloads one http or https URL into one local file. The file appears under
// its name only when the whole body has arrived; until then it is written
// under a temporary name beside it, so an old file is never left half-written.

// Limits of one download; a zero field takes the default.
struct DownloadLimits
{
    int32_t connectTimeoutMs;
    int32_t readTimeoutMs;
    // The largest body accepted; a server that declares or sends more fails.
    int32_t maxBytes;
};

constexpr int32_t DefaultConnectTimeoutMs = 15000;
constexpr int32_t DefaultReadTimeoutMs = 15000;
constexpr int32_t DefaultMaxDownloadBytes = 1 << 20;

// One download, zeroed before use (value-initialise it). The record layout is
// fixed: 4340 bytes with the fields at the offsets asserted below.
struct UpdateRequest
{
    DownloadLimits limits;
    char reserved[2052 - sizeof(DownloadLimits)];
    // Set to 1 from another thread to stop the download; looked at between
    // chunks. A stopped download reports no failure.
    std::atomic<int32_t> cancel;
    char url[2024];
    char localPath[MAX_PATH];
};

static_assert(sizeof(std::atomic<int32_t>) == 4 && std::atomic<int32_t>::is_always_lock_free);
static_assert(offsetof(UpdateRequest, cancel) == 2052);
static_assert(offsetof(UpdateRequest, url) == 2056);
static_assert(offsetof(UpdateRequest, localPath) == 4080);
static_assert(sizeof(UpdateRequest) == 4340);

// What the callback is told: progress while the body arrives, then exactly
// one report with failed or finished set (none when the download was stopped).
struct DownloadProgress
{
    int32_t receivedBytes;
    // The size the server declared, 0 when it declared none; the final size
    // in the finished report.
    int32_t totalBytes;
    int32_t reserved[3];
    int32_t failed;
    int32_t finished;
};

static_assert(offsetof(DownloadProgress, failed) == 20);
static_assert(offsetof(DownloadProgress, finished) == 24);
static_assert(sizeof(DownloadProgress) == 28);

// Called on the downloading thread during iDownloadFile; its answer is ignored.
using DownloadCallback = int (*)(DownloadProgress* progress);

// Returns when the download has ended: nonzero when the file is in place at
// the local path. Anything but a 2xx answer, a body beyond the limit, one
// shorter than the server declared, a timeout or a URL that is not http or
// https fails. No proxy prompt, cache entry or cookie is made.
int iDownloadFile(UpdateRequest* request, DownloadCallback callback);
