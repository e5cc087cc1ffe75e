/*
 * Answers HTTP requests on a loopback port from a table of scripted replies, so that tests can
 * bring about errors, short bodies and stalls at will. One thread accepts a connection, reads the
 * request head, copies the matching reply under the mutex, sends it and closes before accepting
 * the next. Two events tie that thread to the test: held_ tells that a reply reached its hold
 * point, released_ lets it go on. winsock2.h has to precede the class header, whose windows.h
 * could otherwise bring in the conflicting older winsock.h.
 */
#include <winsock2.h>

#include "LocalHttpServer.h"

#include <algorithm>
#include <cstdio>

namespace {

// No test waits longer than this for the server, nor the server for a test.
constexpr DWORD LongestWaitMs = 30000;

const char* ReasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// send may take fewer bytes than offered, so the rest is offered again until nothing is left. A
// size of 0 succeeds without a call.
bool SendAll(SOCKET socket, const char* data, std::size_t size)
{
    while (size > 0) {
        const int sent = send(socket, data, static_cast<int>(size), 0);
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// The request's path, from its first line; empty when the head did not arrive.
std::string ReadRequestPath(SOCKET client)
{
    std::string head;
    char buffer[1024];
    // The head may arrive in pieces, so reading goes on until its blank line; the size check ends
    // the loop for a head without one.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        const int got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return {};
        head.append(buffer, static_cast<std::size_t>(got));
    }
    // The path lies between the first two spaces: in "GET /a.ini HTTP/1.1" they are at 3 and 10,
    // which gives the 6 characters from index 4.
    const std::size_t start = head.find(' ');
    const std::size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    return end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);
}

} // namespace

// Both events are manual-reset and start unset, so once set they stay set for later waits as well.
LocalHttpServer::LocalHttpServer()
    : held_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), released_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return;
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads it back for Url.
    address.sin_port = 0;
    int length = sizeof(address);
    if (listener_ == INVALID_SOCKET)
        return;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // Closed here because the destructor closes the listener only when listening_ is set.
        closesocket(listener_);
        return;
    }
    listening_ = true;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer()
{
    // Must come before the join: the thread may be waiting in Hold. The events are closed only
    // after the join, since Hold uses them.
    Release();
    if (listening_) {
        // Closing the listening socket ends the wait in accept.
        closesocket(listener_);
        thread_.join();
    }
    WSACleanup();
    CloseHandle(held_);
    CloseHandle(released_);
}

std::string LocalHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve(const std::string& path, const HttpReply& reply)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    replies_[path] = reply;
}

std::vector<std::string> LocalHttpServer::RequestedPaths()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return requested_;
}

bool LocalHttpServer::WaitUntilHeld(DWORD milliseconds) const
{
    return WaitForSingleObject(held_, milliseconds) == WAIT_OBJECT_0;
}

void LocalHttpServer::Release() const
{
    SetEvent(released_);
}

void LocalHttpServer::Hold() const
{
    SetEvent(held_);
    WaitForSingleObject(released_, LongestWaitMs);
}

void LocalHttpServer::Run()
{
    for (;;) {
        const SOCKET client = accept(listener_, nullptr, nullptr);
        if (client == INVALID_SOCKET)
            return;
        const DWORD timeout = LongestWaitMs;
        // A client that connects but sends no full head makes recv fail after this time instead of
        // blocking the thread for good.
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof(timeout));
        Answer(client);
        // Ends the sending side in order; for a body without a declared length this is how the
        // client learns that it is complete.
        shutdown(client, SD_SEND);
        closesocket(client);
    }
}

void LocalHttpServer::Answer(UINT_PTR client)
{
    const std::string path = ReadRequestPath(client);
    HttpReply reply;
    {
        // The lock covers only the lookup and the copy. Held during a Hold or a send, it would
        // block the test in Serve or RequestedPaths.
        const std::lock_guard<std::mutex> lock(mutex_);
        requested_.push_back(path);
        const auto found = replies_.find(path);
        if (found != replies_.end())
            reply = found->second;
        else
            reply.status = 404;
    }
    if (reply.hold == HttpReply::Hold::BeforeHeaders)
        Hold();
    char head[256];
    int length = std::snprintf(head, sizeof(head), "HTTP/1.1 %d %s\r\nContent-Type: text/plain\r\nConnection: close\r\n",
                               reply.status, ReasonOf(reply.status));
    if (reply.declareLength)
        length += std::snprintf(head + length, sizeof(head) - length, "Content-Length: %lld\r\n",
                                reply.declaredLength < 0 ? static_cast<long long>(reply.body.size())
                                                         : reply.declaredLength);
    length += std::snprintf(head + length, sizeof(head) - length, "\r\n");
    if (!SendAll(client, head, static_cast<std::size_t>(length)))
        return;
    // sentBytes defaults to the largest value, so the minimum is then the whole body. With 20000
    // bytes and a hold after 10000, first is 10000 and the other 10000 follow the release; without
    // a hold, first equals sent and the last call sends nothing.
    const std::size_t sent = std::min(reply.sentBytes, reply.body.size());
    std::size_t first = sent;
    if (reply.hold == HttpReply::Hold::InBody)
        first = std::min(reply.holdAfterBytes, sent);
    if (!SendAll(client, reply.body.data(), first))
        return;
    if (reply.hold == HttpReply::Hold::InBody)
        Hold();
    SendAll(client, reply.body.data() + first, sent - first);
}
