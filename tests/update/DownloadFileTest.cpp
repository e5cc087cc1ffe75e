/*
 * Calls iDownloadFile against a scripted local HTTP server and checks its return value, what is
 * left in the target folder and the progress reports it gave. Download plants an old copy of the
 * target before the call, so that a replaced file can be told from an untouched one. The callback
 * is a plain function, so the reports it collects and the switch that makes it cancel are
 * namespace variables, which SetUp resets before each test. Loops that download several times in
 * one test clear the reports themselves.
 */
#include "DownloadFile.h"
#include "LocalHttpServer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Every report the downloader gave during one call.
std::vector<DownloadProgress> reports;
// Set by a test to stop the download from within its first progress report.
UpdateRequest* stopOnFirstReport = nullptr;

// Copies the report, so the tests don't depend on how long the downloader's own struct lives. A
// stop is asked for through the request's cancel field; the return value stays 1 in that case too.
int RecordReport(DownloadProgress* progress)
{
    reports.push_back(*progress);
    if (stopOnFirstReport)
        stopOnFirstReport->cancel = 1;
    return 1;
}

class DownloadFileTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing port or folder
        // isn't mistaken for a download error.
        ASSERT_TRUE(server.IsReady());
        ASSERT_TRUE(folder.IsReady());
        reports.clear();
        // The pointer aims at a request owned by an earlier fixture object; left set, it would
        // dangle once that object is gone.
        stopOnFirstReport = nullptr;
    }

    // Downloads the URL into "target.ini" of the folder, over an old copy
    // holding OldText.
    int Download(const std::string& url, DownloadLimits limits = {})
    {
        EXPECT_TRUE(folder.WriteBytes("target.ini", OldText));
        // A fresh request for each call, so that a cancel flag or limits from an earlier download
        // don't carry over.
        request = std::make_unique<UpdateRequest>();
        request->limits = limits;
        std::strcpy(request->url, url.c_str());
        std::strcpy(request->localPath, folder.PathOf("target.ini").c_str());
        return iDownloadFile(request.get(), RecordReport);
    }

    std::string Target() const { return ReadFileBytes(folder.PathOf("target.ini")); }
    // The folder holds the target and nothing else: no part file stays behind.
    std::vector<std::string> Files() const { return FileNamesIn(folder.Path()); }

    // No body served in these tests equals this text, so finding it again proves that the target
    // was left alone.
    static constexpr const char* OldText = "[Info]\r\nversion_e=1\r\n";
    LocalHttpServer server;
    TempFolder folder;
    std::unique_ptr<UpdateRequest> request;
};

// Compares file contents without printing long bodies.
testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.size() << " bytes starting \"" << actual.substr(0, 40)
                                       << "\" where " << expected.size() << " bytes starting \""
                                       << expected.substr(0, 40) << "\" were expected";
}

// Repeats the alphabet: byte 0 is 'a', byte 25 'z', byte 26 'a' again. The varying bytes let a
// comparison notice swapped or shifted chunks that a constant filler would hide.
std::string BodyOf(std::size_t size)
{
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>('a' + i % 26);
    return body;
}

TEST_F(DownloadFileTest, WholeBodyReplacesTheFileAndIsReportedAsFinished)
{
    const std::string body = "[Info]\r\nversion_e=7\r\n" + BodyOf(30000);
    for (const bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "with a declared length" : "ended by the closing connection");
        HttpReply reply;
        reply.body = body;
        reply.declareLength = declared;
        server.Serve("/ok.ini", reply);
        reports.clear();

        EXPECT_EQ(Download(server.Url("/ok.ini")), 1);
        EXPECT_TRUE(SameBytes(Target(), body));
        EXPECT_EQ(Files(), std::vector<std::string>{"target.ini"});
        // At least one progress report and the final one; the index size() - 2 below depends on
        // it.
        ASSERT_GE(reports.size(), 2u);
        const DownloadProgress& last = reports.back();
        EXPECT_EQ(last.finished, 1);
        EXPECT_EQ(last.failed, 0);
        // The final report gives the real size, 21 + 30000 = 30021 bytes, even where the server
        // declared none. The progress report before it can only say 0 for a total not yet known.
        EXPECT_EQ(last.totalBytes, static_cast<int32_t>(body.size()));
        const DownloadProgress& progress = reports[reports.size() - 2];
        EXPECT_EQ(progress.finished, 0);
        EXPECT_EQ(progress.receivedBytes, static_cast<int32_t>(body.size()));
        EXPECT_EQ(progress.totalBytes, declared ? static_cast<int32_t>(body.size()) : 0);
    }
}

TEST_F(DownloadFileTest, FailuresKeepTheOldFileWholeAndReportOnce)
{
    struct Case
    {
        const char* name;
        HttpReply reply;
        DownloadLimits limits;
    };
    auto reply = [](int status, std::size_t size) {
        HttpReply r;
        r.status = status;
        r.body = BodyOf(size);
        return r;
    };
    // Declares 5000 bytes but closes after 2000; the gap between the two is the only sign that the
    // body is incomplete.
    HttpReply truncated = reply(200, 5000);
    truncated.sentBytes = 2000;
    // Without a Content-Length the excess over 1000 bytes shows only by counting what arrives,
    // unlike the declared case, where the header already tells.
    HttpReply undeclaredOversize = reply(200, 3000);
    undeclaredOversize.declareLength = false;
    HttpReply silent = reply(200, 100);
    silent.hold = HttpReply::Hold::BeforeHeaders;
    // Half of the body arrives before the silence, so the timeout has to cover waits between
    // chunks and not just the wait for the headers.
    HttpReply stalling = reply(200, 20000);
    stalling.hold = HttpReply::Hold::InBody;
    stalling.holdAfterBytes = 10000;
    const Case cases[] = {
        {"not found", reply(404, 100), {}},
        {"server error", reply(500, 100), {}},
        {"moved without a new place", reply(302, 0), {}},
        {"truncated body", truncated, {}},
        {"declared beyond the limit", reply(200, 3000), {0, 0, 1000}},
        {"sent beyond the limit", undeclaredOversize, {0, 0, 1000}},
        {"no answer within the read timeout", silent, {0, 500, 0}},
        {"body stalls beyond the read timeout", stalling, {0, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A server of its own: one that holds its answer serves nobody else.
        LocalHttpServer own;
        // The server's destructor releases a held answer at the end of each pass, so the silent
        // and stalling cases don't wait out the server's own 30 seconds.
        ASSERT_TRUE(own.IsReady());
        own.Serve("/version.ini", c.reply);
        reports.clear();

        EXPECT_EQ(Download(own.Url("/version.ini"), c.limits), 0);
        EXPECT_TRUE(SameBytes(Target(), OldText));
        EXPECT_EQ(Files(), std::vector<std::string>{"target.ini"});
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back().failed, 1);
        // Stops before the last report: the earlier ones must carry neither flag, so the failure
        // is told once and at the end.
        for (std::size_t i = 0; i + 1 < reports.size(); ++i)
            EXPECT_EQ(reports[i].failed + reports[i].finished, 0);
    }
}

// The limit is inclusive: 1000 bytes pass a limit of 1000. No length is declared, so the count of
// received bytes decides.
TEST_F(DownloadFileTest, ABodyOfExactlyTheLimitIsAccepted)
{
    HttpReply reply;
    reply.body = BodyOf(1000);
    reply.declareLength = false;
    server.Serve("/limit.ini", reply);
    EXPECT_EQ(Download(server.Url("/limit.ini"), {0, 0, 1000}), 1);
    EXPECT_TRUE(SameBytes(Target(), reply.body));
}

TEST_F(DownloadFileTest, OnlyHttpAndHttpsAddressesAreFetched)
{
    HttpReply reply;
    reply.body = "x";
    server.Serve("/ok.ini", reply);
    const std::string refused[] = {
        "ftp://127.0.0.1/ok.ini",
        "file:///C:/windows/win.ini",
        "127.0.0.1/ok.ini",
        "",
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        reports.clear();
        EXPECT_EQ(Download(url), 0);
        EXPECT_TRUE(SameBytes(Target(), OldText));
        // A refused address gives the failure report alone, with no progress before it.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].failed, 1);
    }
    EXPECT_TRUE(server.RequestedPaths().empty());
}

TEST_F(DownloadFileTest, UnterminatedFieldsAreRefused)
{
    request = std::make_unique<UpdateRequest>();
    // Fills the whole array, leaving no terminating zero. Download can't be used here, since its
    // strcpy would terminate the field and it would also create the target, while this test
    // expects an empty folder.
    std::memset(request->url, 'h', sizeof(request->url));
    std::strcpy(request->localPath, folder.PathOf("target.ini").c_str());
    EXPECT_EQ(iDownloadFile(request.get(), RecordReport), 0);
    EXPECT_TRUE(Files().empty());
}

TEST_F(DownloadFileTest, NothingListeningFails)
{
    // A port that was just given up has no listener.
    std::string url;
    {
        // The block's end destroys the server and closes its port, while the address that names
        // the port lives on.
        LocalHttpServer gone;
        url = gone.Url("/x.ini");
    }
    EXPECT_EQ(Download(url, {2000, 2000, 0}), 0);
    EXPECT_TRUE(SameBytes(Target(), OldText));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].failed, 1);
}

TEST_F(DownloadFileTest, StopBetweenChunksLeavesNoPartAndReportsNoFailure)
{
    HttpReply reply;
    reply.body = BodyOf(40000);
    reply.hold = HttpReply::Hold::InBody;
    // The server holds back the second 20000 bytes, so the transfer can't be complete when the
    // first report sets cancel.
    reply.holdAfterBytes = 20000;
    server.Serve("/stop.ini", reply);
    EXPECT_TRUE(folder.WriteBytes("target.ini", OldText));
    request = std::make_unique<UpdateRequest>();
    std::strcpy(request->url, server.Url("/stop.ini").c_str());
    std::strcpy(request->localPath, folder.PathOf("target.ini").c_str());
    // Needs the request's address before the call starts, which is why this test builds the
    // request itself instead of using Download.
    stopOnFirstReport = request.get();

    EXPECT_EQ(iDownloadFile(request.get(), RecordReport), 0);
    server.Release();
    EXPECT_TRUE(SameBytes(Target(), OldText));
    EXPECT_EQ(Files(), std::vector<std::string>{"target.ini"});
    // A stop returns 0 like a failure, but the only report is the progress one that triggered it.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].failed, 0);
    EXPECT_EQ(reports[0].finished, 0);
}

} // namespace
