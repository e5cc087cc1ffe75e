/*
 * Fetches one URL with a blocking WinINet GET and streams the body in chunks into a ReplacingFile,
 * which is committed only after the size checks pass. Download does the work and returns an
 * Outcome, keeping the running byte count in a variable of iDownloadFile. That function turns the
 * outcome into the closing callback report and the return value, so progress reports come from the
 * loop and the final one from a single place.
 */
#include "DownloadFile.h"

#include "InternetHandle.h"
#include "ReplacingFile.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* AgentName = "Vantorel Update";
constexpr DWORD ChunkBytes = 8192;
// Nothing is asked of a person, kept in the cache or remembered between runs:
// every check asks the server afresh.
constexpr DWORD OpenFlags = INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_COOKIES |
                            INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE;

// Stopped is kept apart from Failed because only a failure is reported to the callback;
// iDownloadFile returns 0 for both.
enum class Outcome
{
    Done,
    Failed,
    Stopped,
};

int32_t OrDefault(int32_t value, int32_t fallback)
{
    // Negative limits take the default as well as zero ones.
    return value > 0 ? value : fallback;
}

// The text of a fixed field when it is terminated inside the field and not empty.
template <std::size_t Size>
const char* TerminatedText(const char (&field)[Size])
{
    // The search is bounded by the field's size, so a field filled to its last byte gives null
    // instead of being read past its end.
    return field[0] && std::memchr(field, '\0', Size) ? field : nullptr;
}

// The parts of an http or https URL that a request needs.
struct HttpTarget
{
    bool secure = false;
    INTERNET_PORT port = 0;
    char host[INTERNET_MAX_HOST_NAME_LENGTH] = "";
    // The path with its query.
    char object[sizeof(UpdateRequest::url)] = "";
};

bool ParseHttpUrl(const char* url, HttpTarget& target)
{
    char path[sizeof(target.object)];
    char extra[sizeof(target.object)];
    URL_COMPONENTSA parts{};
    // WinINet needs the structure size set, and copies out only the parts given a buffer; a part
    // too long for its buffer makes the call fail. User name and password are not asked for.
    parts.dwStructSize = sizeof(parts);
    parts.lpszHostName = target.host;
    parts.dwHostNameLength = sizeof(target.host);
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = sizeof(path);
    parts.lpszExtraInfo = extra;
    parts.dwExtraInfoLength = sizeof(extra);
    if (!InternetCrackUrlA(url, 0, 0, &parts) || !target.host[0])
        return false;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        return false;
    target.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    target.port = parts.nPort;
    const int length = std::snprintf(target.object, sizeof(target.object), "%s%s", path[0] ? path : "/", extra);
    return length > 0 && static_cast<std::size_t>(length) < sizeof(target.object);
}

void SetTimeout(HINTERNET handle, DWORD option, int32_t milliseconds)
{
    DWORD value = static_cast<DWORD>(milliseconds);
    InternetSetOptionA(handle, option, &value, sizeof(value));
}

bool IsSuccessStatus(HINTERNET request)
{
    DWORD status = 0;
    DWORD size = sizeof(status);
    return HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) &&
           status >= 200 && status < 300;
}

// The body size the server declared, or -1 when it declared none or no
// plain number; a larger number than fits is held at the largest int64.
int64_t DeclaredLength(HINTERNET request)
{
    char text[32];
    DWORD size = sizeof(text);
    if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr) || size == 0)
        return -1;
    int64_t length = 0;
    for (DWORD i = 0; i < size && text[i]; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        // The bound is checked before multiplying, so the sum cannot overflow. Once held at
        // INT64_MAX the length stays there for further digits, and a later character that is no
        // digit still gives -1.
        length = length > (INT64_MAX - 9) / 10 ? INT64_MAX : length * 10 + (text[i] - '0');
    }
    return length;
}

void Report(DownloadCallback callback, int32_t received, int32_t total, bool failed, bool finished)
{
    if (!callback)
        return;
    // The record lives on this stack frame, so a callback must copy what it wants to keep.
    DownloadProgress progress{};
    progress.receivedBytes = received;
    progress.totalBytes = total;
    progress.failed = failed ? 1 : 0;
    progress.finished = finished ? 1 : 0;
    callback(&progress);
}

Outcome Download(UpdateRequest& request, DownloadCallback callback, int32_t& received)
{
    const char* url = TerminatedText(request.url);
    const char* localPath = TerminatedText(request.localPath);
    HttpTarget target;
    if (!url || !localPath || !ParseHttpUrl(url, target))
        return Outcome::Failed;
    wchar_t targetPath[MAX_PATH];
    // The length -1 converts the terminator too. A path with bytes invalid in the ANSI code page,
    // or one too long for the buffer, gives 0 and fails here rather than naming a different file.
    if (!MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, localPath, -1, targetPath, MAX_PATH))
        return Outcome::Failed;
    const int32_t maxBytes = OrDefault(request.limits.maxBytes, DefaultMaxDownloadBytes);
    const int32_t readTimeout = OrDefault(request.limits.readTimeoutMs, DefaultReadTimeoutMs);

    InternetHandle internet(InternetOpenA(AgentName, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!internet)
        return Outcome::Failed;
    InternetHandle server(InternetConnectA(internet.Get(), target.host, target.port, nullptr, nullptr,
                                           INTERNET_SERVICE_HTTP, 0, 0));
    if (!server)
        return Outcome::Failed;
    // Set on the connection, from which its requests take them.
    SetTimeout(server.Get(), INTERNET_OPTION_CONNECT_TIMEOUT,
               OrDefault(request.limits.connectTimeoutMs, DefaultConnectTimeoutMs));
    SetTimeout(server.Get(), INTERNET_OPTION_SEND_TIMEOUT, readTimeout);
    SetTimeout(server.Get(), INTERNET_OPTION_RECEIVE_TIMEOUT, readTimeout);
    const char* acceptTypes[] = {"*/*", nullptr};
    // The scheme decides on TLS, not the port: an https URL with port 8080 still gets the secure
    // flag.
    InternetHandle answer(HttpOpenRequestA(server.Get(), "GET", target.object, nullptr, nullptr, acceptTypes,
                                           OpenFlags | (target.secure ? INTERNET_FLAG_SECURE : 0), 0));
    if (!answer)
        return Outcome::Failed;
    const bool sent = HttpSendRequestA(answer.Get(), nullptr, 0, nullptr, 0);
    // Looked at before the result of sending, so that a stop requested during the blocking call
    // counts as stopped even when the send failed.
    if (request.cancel.load())
        return Outcome::Stopped;
    if (!sent || !IsSuccessStatus(answer.Get()))
        return Outcome::Failed;
    const int64_t declared = DeclaredLength(answer.Get());
    // Passing this check also makes the narrowing to int32_t below lossless, as maxBytes is itself
    // an int32_t.
    if (declared > maxBytes)
        return Outcome::Failed;
    const int32_t total = declared < 0 ? 0 : static_cast<int32_t>(declared);

    // Created only after the status and declared size are accepted, so a refused answer never gets
    // this far.
    ReplacingFile file(targetPath, L"dl");
    if (!file.IsReady())
        return Outcome::Failed;
    char chunk[ChunkBytes];
    for (;;) {
        if (request.cancel.load())
            return Outcome::Stopped;
        DWORD read = 0;
        if (!InternetReadFile(answer.Get(), chunk, sizeof(chunk), &read))
            return Outcome::Failed;
        // A successful read of zero bytes marks the end of the body.
        if (read == 0)
            break;
        // Comparing with the room left avoids overflowing the sum and keeps received within
        // maxBytes. With a limit of 1048576 and 1044480 received, 4096 bytes remain, so a chunk of
        // 8192 fails before anything of it is written.
        if (read > static_cast<DWORD>(maxBytes - received) || !file.Write(chunk, read))
            return Outcome::Failed;
        received += static_cast<int32_t>(read);
        Report(callback, received, total, false, false);
    }
    // A connection that ends early reads like the end of the body.
    if (declared >= 0 && received != declared)
        return Outcome::Failed;
    // Catches a stop set during the last read or callback; after Commit it would be too late to
    // keep the old file.
    if (request.cancel.load())
        return Outcome::Stopped;
    return file.Commit() ? Outcome::Done : Outcome::Failed;
}

} // namespace

int iDownloadFile(UpdateRequest* request, DownloadCallback callback)
{
    if (!request)
        return 0;
    int32_t received = 0;
    switch (Download(*request, callback, received)) {
    case Outcome::Done:
        // The received count serves as the total too, so the final report is complete even when
        // the server declared no size.
        Report(callback, received, received, false, true);
        return 1;
    case Outcome::Failed:
        Report(callback, received, 0, true, false);
        return 0;
    case Outcome::Stopped:
        return 0;
    }
    return 0;
}
