#pragma once
#include <windows.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One scripted answer of the test server.
struct HttpReply
{
    int status = 200;
    std::string body;
    // Content-Length: the body's size when -1; no header at all when false,
    // so that the closing connection ends the body.
    bool declareLength = true;
    long long declaredLength = -1;
    // Bytes of the body sent before the connection closes (the rest is lost).
    std::size_t sentBytes = std::string::npos;
    // Where the server stops until Release: nowhere, before the status line,
    // or after holdAfterBytes bytes of the body.
    enum class Hold
    {
        None,
        BeforeHeaders,
        InBody,
    };
    Hold hold = Hold::None;
    std::size_t holdAfterBytes = 0;
};

// A plain HTTP server on 127.0.0.1 and a port of the system's choosing, run
// on a thread of the test for the test's lifetime. It answers one request at
// a time from its script; a path it has no answer for gets a 404.
class LocalHttpServer
{
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool IsReady() const { return listening_; }
    // "http://127.0.0.1:port" followed by the path.
    std::string Url(const std::string& path = "") const;

    void Serve(const std::string& path, const HttpReply& reply);
    // The paths asked for so far, in order.
    std::vector<std::string> RequestedPaths();

    // True once a held answer has reached its hold point (waits at most the time given).
    bool WaitUntilHeld(DWORD milliseconds) const;
    // Lets held answers go on, now and from now on.
    void Release() const;

private:
    void Run();
    // Sockets are kept as the integers they are, so that this header needs no
    // socket headers before the system's.
    void Answer(UINT_PTR client);
    void Hold() const;

    UINT_PTR listener_ = 0;
    bool listening_ = false;
    int port_ = 0;
    HANDLE held_;
    HANDLE released_;
    std::mutex mutex_;
    std::map<std::string, HttpReply> replies_;
    std::vector<std::string> requested_;
    std::thread thread_;
};
