/*
 * Drives WebRequest from end to end against a loopback server over TLS, covering results, errors,
 * headers, progress, limits and completion events. A typical test sets a route, may arm a fault
 * that holds, drops or cuts the reply, sends, and then steps application frames until the request
 * is done. Holding a reply lets a test act while the request is known to be in flight. The fixture
 * registers the back end's authority before each test and clears the static list afterwards. The
 * last test builds its own runner and back end, so that it can end the application first.
 */
#include "Engine/Net/WebRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/TransferLimits.h"
#include "Engine/Net/WebRequestTexture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/TransferLimitsOverride.h"

namespace {

using Engine::WebRequest;
using Result = Engine::WebRequest::Result;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// Gives 1024 bytes: the values 0 to 255 in order, four times over. The zeros and the values above
// 127 expose code that treats a body as a C string or as plain ASCII.
std::string AllByteValues() {
    std::string bytes;
    for (int round = 0; round < 4; ++round)
        for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

Bytes ToBytes(const std::string& s) {
    // A negative char keeps its bit pattern on the way to an unsigned byte: -1 becomes 255.
    return Bytes(s.begin(), s.end());
}

// The headers the caller set, as the server received them, in arrival order.
Tests::HeaderList Only(const Tests::HeaderList& received, std::initializer_list<std::string_view> names) {
    Tests::HeaderList out;
    // Header names match in any letter case, but the received spelling is what goes into the
    // result, so a test can still check it. The casts matter because std::tolower is undefined for
    // a negative char.
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    // A header that arrived twice comes out twice, so an unwanted duplicate makes the comparison
    // fail.
    for (const auto& header : received)
        for (std::string_view name : names)
            if (same(header.first, name)) out.push_back(header);
    return out;
}

class WebRequestTest : public ::testing::Test {
protected:
    // The back end's certificate comes from a test authority, so without this step requests to it
    // end in a certificate error.
    void SetUp() override { Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile()); }
    void TearDown() override { Engine::TlsSettings::ClearExtraAuthorities(); }

    std::string Url(std::string_view path) const { return backEnd.BaseUrl() + std::string(path); }

    // Steps frames (the manual clock standing still) until the request is done.
    bool Complete(const std::shared_ptr<WebRequest>& request, std::chrono::milliseconds budget = 20s) {
        return Tests::StepUntilIo(
            runner, [&] { return request->isDone(); }, budget);
    }

    // After any failure the app goes on and the next request works.
    void ExpectNextRequestSucceeds() {
        // This route is separate from the one under test, so a fault armed for that path does not
        // affect the check.
        backEnd.RouteJson("GET", "/health", 200, R"({"ok":true})");
        auto next = WebRequest::Get(Url("health"));
        next->SendWebRequest();
        ASSERT_TRUE(Complete(next));
        EXPECT_EQ(next->result(), Result::Success) << next->error();
        EXPECT_EQ(next->downloadHandler()->text(), R"({"ok":true})");
    }

    // Members are destroyed in reverse order: the back end goes before the runner, and both go
    // after TearDown.
    Tests::FrameRunner runner;
    Tests::LoopbackBackEnd backEnd;
};

TEST_F(WebRequestTest, GetSendsHeadersInTheOrderSetAndReadsTheReply) {
    backEnd.Route("GET", "/profile", [](const Tests::LoopbackRequest&) {
        return Tests::LoopbackReply{
            200, {{"Content-Type", "text/plain"}, {"X-Served-By", "loopback"}}, "hello"};
    });
    // The route is registered as /profile, so the query string plays no part in the match, yet it
    // must reach the server unchanged.
    auto request = WebRequest::Get(Url("profile?id=7"));
    request->SetRequestHeader("X-Zeta", "1");
    request->SetRequestHeader("X-Alpha", "2");
    request->SetRequestHeader("x-middle", "3");
    request->SetRequestHeader("x-ZETA", "9");  // replaces the first in place, keeping the first spelling
    request->SetRequestHeader("X-Empty", "");
    auto op = request->SendWebRequest();
    // Sending returns before anything has completed; the result turns up while frames are stepped.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), Result::InProgress);
    ASSERT_TRUE(Complete(request));

    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->webRequest(), request.get());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_TRUE(request->error().empty());
    EXPECT_EQ(request->downloadHandler()->text(), "hello");
    EXPECT_TRUE(request->downloadHandler()->isDone());
    EXPECT_EQ(request->downloadedBytes(), 5u);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.f);
    // Lookup ignores letter case, while the full list further down keeps the server's spelling.
    EXPECT_EQ(request->GetResponseHeader("x-served-by"), "loopback");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE"), "text/plain");
    // A header that is not there gives an empty optional, which sets it apart from one with an
    // empty value.
    EXPECT_FALSE(request->GetResponseHeader("X-Missing").has_value());
    bool listed = false;
    for (const auto& [name, value] : request->GetResponseHeaders()) listed |= name == "X-Served-By";
    EXPECT_TRUE(listed);

    ASSERT_EQ(backEnd.RequestCount(), 1u);
    const Tests::LoopbackRequest received = backEnd.Requests()[0];
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.target, "/profile?id=7");
    EXPECT_TRUE(received.body.empty());
    // X-Zeta was set first with 1 and later with 9, so it arrives once, in first place, with 9.
    // X-Empty has to arrive even though it has no value.
    const Tests::HeaderList expected = {
        {"X-Zeta", "9"}, {"X-Alpha", "2"}, {"x-middle", "3"}, {"X-Empty", ""}};
    EXPECT_EQ(Only(received.headers, {"X-Zeta", "X-Alpha", "x-middle", "X-Empty"}), expected);
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(WebRequestTest, EveryMethodReachesTheBackEndWithItsBodyIntact) {
    // The handler echoes the body, so one exchange checks both directions. Status 201 also shows
    // that success is not limited to 200.
    backEnd.Route("*", "/items*", [](const Tests::LoopbackRequest& r) {
        return Tests::LoopbackReply{201, {{"Content-Type", "application/octet-stream"}}, r.body};
    });
    const std::string binary = AllByteValues();
    std::string large(300 * 1024, '\0');
    // A changing pattern reveals moved or lost pieces: the first bytes are 0, 3, 7 and 11. It
    // repeats every 2048 bytes, so losing exactly one whole period is caught by the size check
    // instead.
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 31) >> 3);

    struct Case {
        const char* name;
        std::shared_ptr<WebRequest> request;
        std::string method;
        std::string body;
        std::string contentType;
    };
    // The method is passed in lower case on purpose; the table expects it to arrive as PATCH.
    auto patch = std::make_shared<WebRequest>(Url("items/3"), "patch");
    patch->SetUploadHandler(
        std::make_shared<Engine::UploadHandlerRaw>(ToBytes("{\"n\":3}"), "application/json"));
    // Put is called without a content type, so these rows also fix its defaults:
    // application/octet-stream for bytes and UTF-8 plain text for a string. Delete sends neither a
    // body nor a content type.
    std::vector<Case> cases = {
        {"post text", WebRequest::Post(Url("items"), R"({"name":"ann"})", "application/json"), "POST",
         R"({"name":"ann"})", "application/json"},
        {"post binary", WebRequest::Post(Url("items/bin"), ToBytes(binary), "application/x-thing"), "POST",
         binary, "application/x-thing"},
        {"put bytes with zeros", WebRequest::Put(Url("items/1"), ToBytes(binary)), "PUT", binary,
         "application/octet-stream"},
        {"put text", WebRequest::Put(Url("items/2"), std::string("plain words")), "PUT", "plain words",
         "text/plain; charset=utf-8"},
        {"put large", WebRequest::Put(Url("items/big"), ToBytes(large)), "PUT", large,
         "application/octet-stream"},
        {"patch", patch, "PATCH", "{\"n\":3}", "application/json"},
        {"delete", WebRequest::Delete(Url("items/4")), "DELETE", "", ""},
        {"empty post", WebRequest::Post(Url("items/none"), std::string(), "text/plain"), "POST", "",
         "text/plain"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting each case from an empty record is what lets the count below be exactly 1.
        backEnd.ClearRequests();
        c.request->SetRequestHeader("X-Trace", c.name);
        c.request->SetRequestHeader("Authorization", "Bearer abc");
        c.request->SendWebRequest();
        ASSERT_TRUE(Complete(c.request));
        EXPECT_EQ(c.request->result(), Result::Success) << c.request->error();
        EXPECT_EQ(c.request->responseCode(), 201);
        ASSERT_EQ(backEnd.RequestCount(), 1u);
        const Tests::LoopbackRequest received = backEnd.Requests()[0];
        EXPECT_EQ(received.method, c.method);
        // The sizes are compared first for a readable failure. The contents go through
        // EXPECT_TRUE, which prints no operands and so keeps 300 KiB of binary out of the log.
        EXPECT_EQ(received.body.size(), c.body.size());
        EXPECT_TRUE(received.body == c.body);
        EXPECT_EQ(received.Header("Content-Type"), c.contentType);
        const Tests::HeaderList expected = {{"X-Trace", c.name}, {"Authorization", "Bearer abc"}};
        EXPECT_EQ(Only(received.headers, {"X-Trace", "Authorization"}), expected);
        // The reply echoes the body: binary replies come back intact too.
        EXPECT_TRUE(c.request->downloadHandler()->data() == ToBytes(c.body));
        EXPECT_EQ(c.request->uploadedBytes(), c.body.size());
        // An empty body counts as fully uploaded: the delete case reports 0 bytes sent and a
        // progress of 1.
        EXPECT_FLOAT_EQ(c.request->uploadProgress(), 1.f);
    }
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(WebRequestTest, HeadGetsHeadersWithoutABody) {
    backEnd.Route("HEAD", "/file", [](const Tests::LoopbackRequest&) {
        return Tests::LoopbackReply{200, {{"X-Size", "12"}}, ""};
    });
    auto request = WebRequest::Head(Url("file"));
    // A HEAD reply has no body, so the factory sets no handler, and code that reads the result
    // must not expect one.
    EXPECT_EQ(request->downloadHandler(), nullptr);
    request->SendWebRequest();
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->GetResponseHeader("x-size"), "12");
    ASSERT_EQ(backEnd.RequestCount(), 1u);
    EXPECT_EQ(backEnd.Requests()[0].method, "HEAD");
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
    // The target is a bare path, so the client has to resolve it against the URL it asked for.
    backEnd.Route("GET", "/old", [](const Tests::LoopbackRequest&) {
        return Tests::LoopbackReply{302, {{"Location", "/new"}, {"X-Hop", "first"}}, ""};
    });
    backEnd.Route("GET", "/new", [](const Tests::LoopbackRequest&) {
        return Tests::LoopbackReply{200, {{"X-Final", "yes"}}, "moved here"};
    });
    auto followed = WebRequest::Get(Url("old"));
    followed->SendWebRequest();
    ASSERT_TRUE(Complete(followed));
    EXPECT_EQ(followed->result(), Result::Success) << followed->error();
    EXPECT_EQ(followed->responseCode(), 200);
    EXPECT_EQ(followed->downloadHandler()->text(), "moved here");
    EXPECT_EQ(followed->GetResponseHeader("X-Final"), "yes");
    EXPECT_FALSE(followed->GetResponseHeader("X-Hop").has_value());  // only the last response's headers

    auto stopped = WebRequest::Get(Url("old"));
    // With a limit of 0 the 302 is itself the final response. It counts as a success, and the
    // caller can read Location and decide what to do.
    stopped->SetRedirectLimit(0);
    stopped->SendWebRequest();
    ASSERT_TRUE(Complete(stopped));
    EXPECT_EQ(stopped->result(), Result::Success);
    EXPECT_EQ(stopped->responseCode(), 302);
    EXPECT_EQ(stopped->GetResponseHeader("location"), "/new");
}

TEST_F(WebRequestTest, HttpErrorsAreProtocolErrorsWithStatusAndBody) {
    // This body would arrive only if the status fault failed to replace the normal reply, so
    // seeing it further down means the fault did not work.
    backEnd.RouteJson("GET", "/fails", 200, R"({"never":"seen"})");
    struct Case {
        const char* name;
        std::string path;
        int fault;  // 0: none
        long status;
    };
    // The 404 needs no fault, because the back end has no route for that path. The other two rows
    // override the status of a route that exists.
    const Case cases[] = {
        {"unknown route", "missing", 0, 404},
        {"server error", "fails", 500, 500},
        {"network read timeout status", "fails", 599, 599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault) backEnd.Fault(Tests::LoopbackFault::Status(c.fault), "/fails");
        // Counted per case because the log keeps growing; each failed request has to add exactly
        // one error.
        const int errorsBefore = runner.ErrorCount();
        auto request = WebRequest::Get(Url(c.path));
        request->SendWebRequest();
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(request->result(), Result::ProtocolError);
        EXPECT_EQ(request->responseCode(), c.status);
        // rfind with position 0 tests for a prefix: the error must start with "HTTP/", not merely
        // contain it.
        EXPECT_EQ(request->error().rfind("HTTP/", 0), 0u) << request->error();
        EXPECT_NE(request->error().find(std::to_string(c.status)), std::string::npos) << request->error();
        // An error status does not discard the body, so the caller can still read what the server
        // said.
        EXPECT_FALSE(request->downloadHandler()->text().empty());
        EXPECT_NE(request->downloadHandler()->text(), R"({"never":"seen"})");
        EXPECT_EQ(runner.ErrorCount(), errorsBefore + 1);
        ExpectNextRequestSucceeds();
    }
}

TEST_F(WebRequestTest, TimeoutRunsOnTheApplicationClockWhileTheReplyIsHeld) {
    backEnd.RouteJson("GET", "/slow", 200, R"({"late":true})");
    backEnd.Fault(Tests::LoopbackFault::Hold(), "/slow");
    auto request = WebRequest::Get(Url("slow"));
    request->SetTimeout(2);
    auto op = request->SendWebRequest();
    // Once the server holds the request, any time that passes is spent waiting for the reply.
    // Waiting this way does not move the application clock, so the full 2 seconds are still left.
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return backEnd.HeldCount() == 1; }));

    // 1.9 seconds is just under the limit of 2, and the further 0.2 brings the total to 2.1.
    // Testing both sides shows that the timeout comes neither early nor much too late.
    runner.RunFor(1.9);
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(op->isDone());
    runner.RunFor(0.2);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "Request timeout"));

    // Lets the held reply go after the request has already failed, then gives it a few frames in
    // which it could do harm.
    backEnd.Release();
    runner.Steps(5);
    EXPECT_EQ(request->error(), "Request timeout");  // the late reply changes nothing
    ExpectNextRequestSucceeds();
}

TEST_F(WebRequestTest, TimeoutCanBeRaisedWhileInFlight) {
    backEnd.RouteJson("GET", "/slow", 200, R"({"late":true})");
    backEnd.Fault(Tests::LoopbackFault::Hold(), "/slow");
    auto request = WebRequest::Get(Url("slow"));
    request->SetTimeout(1);
    request->SendWebRequest();
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return backEnd.HeldCount() == 1; }));
    // Zero turns the timeout off, even for a request already sent with a limit of 1 second. The 5
    // seconds that follow would otherwise have ended it.
    request->SetTimeout(0);
    runner.RunFor(5);
    EXPECT_FALSE(request->isDone());
    backEnd.Release();
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadHandler()->text(), R"({"late":true})");
}

TEST_F(WebRequestTest, NetworkFailuresAreConnectionErrors) {
    backEnd.RouteJson("GET", "/data", 200, R"({"items":[1,2,3,4,5,6,7,8]})");
    // Started only to obtain a real address and then stopped, so nothing listens there any more
    // and the connection is refused.
    Tests::LoopbackBackEnd closed;
    const std::string closedUrl = closed.BaseUrl() + "data";
    closed.Stop();
    Tests::LoopbackBackEnd::Options strangerOptions;
    // The fixture registers only the main back end's authority, so this server's certificate
    // cannot be verified.
    strangerOptions.unknownAuthority = true;
    Tests::LoopbackBackEnd stranger(strangerOptions);
    // The route would answer normally, which leaves the certificate as the one reason for this
    // case to fail.
    stranger.RouteJson("GET", "/data", 200, "{}");

    struct Case {
        const char* name;
        std::string url;
        bool drop;
        bool cutShort;
    };
    const Case cases[] = {
        {"refused", closedUrl, false, false},
        {"dropped", Url("data"), true, false},
        {"cut short", Url("data"), false, true},
        {"unknown authority", stranger.BaseUrl() + "data", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Twice: a request on a reused connection that dies before any reply is tried once more
        // on a fresh one.
        if (c.drop) backEnd.Fault(Tests::LoopbackFault::Drop(), "/data", 2);
        // Armed once, unlike the drop. If a request cut off in the middle of its reply were tried
        // again, the second attempt would succeed and the case would fail.
        if (c.cutShort) backEnd.Fault(Tests::LoopbackFault::CutShort(), "/data");
        const int errorsBefore = runner.ErrorCount();
        auto request = WebRequest::Get(c.url);
        request->SendWebRequest();
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(request->result(), Result::ConnectionError) << request->error();
        EXPECT_FALSE(request->error().empty());
        EXPECT_EQ(runner.ErrorCount(), errorsBefore + 1);
        // Two drops are armed, but a request that started on a fresh connection uses only one.
        // What is left over must not reach the next case.
        backEnd.ClearFaults();
        ExpectNextRequestSucceeds();
    }
    // The handshake failed before any HTTP was sent, so no request reached the server with the
    // unknown authority.
    EXPECT_EQ(stranger.RequestCount(), 0u);
}

TEST_F(WebRequestTest, OnlyTheConfiguredAuthoritiesAreTrusted) {
    backEnd.RouteJson("GET", "/data", 200, "{}");
    // Takes back what SetUp registered, so the back end's authority is now unknown to the client.
    Engine::TlsSettings::ClearExtraAuthorities();
    auto request = WebRequest::Get(Url("data"));
    request->SendWebRequest();
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    // The certificate is judged before the request goes out, so the server has seen nothing.
    EXPECT_EQ(backEnd.RequestCount(), 0u);

    // A change to the list takes effect for the next request within the same running application.
    Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    ExpectNextRequestSucceeds();
}

TEST_F(WebRequestTest, FiftyRequestsInFlightAtOnceAllComplete) {
    constexpr int COUNT = 50;
    backEnd.Route("GET", "/n/*", [](const Tests::LoopbackRequest& r) {
        return Tests::LoopbackReply{200, {}, "reply to " + r.path};
    });
    // Held until all fifty are at the server: they really are in flight together.
    backEnd.Fault(Tests::LoopbackFault::Hold(), "/n/*", COUNT);
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < COUNT; ++i) {
        requests.push_back(WebRequest::Get(Url("n/" + std::to_string(i))));
        requests.back()->SendWebRequest();
    }
    // Taken after the last send, so the difference checked later covers only the time spent
    // waiting.
    const int startFrame = Engine::Time::frameCount();
    ASSERT_TRUE(Tests::StepUntilIo(
        runner, [&] { return backEnd.HeldCount() == COUNT; }, 30s))
        << backEnd.HeldCount() << " held";
    for (auto& r : requests) {
        EXPECT_FALSE(r->isDone());
    }
    backEnd.Release();
    // Stops at the first unfinished request, so the wait ends only when all fifty are done.
    auto allDone = [&] {
        for (auto& r : requests)
            if (!r->isDone()) return false;
        return true;
    };
    ASSERT_TRUE(Tests::StepUntilIo(runner, allDone, 30s));
    // More than one frame must have passed, which shows that the work was spread over frames
    // instead of blocking one of them.
    EXPECT_GT(Engine::Time::frameCount() - startFrame, 1);
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_EQ(requests[i]->result(), Result::Success) << i << ": " << requests[i]->error();
        // Every reply names its own path, so a body delivered to the wrong request would show up
        // here.
        EXPECT_EQ(requests[i]->downloadHandler()->text(), "reply to /n/" + std::to_string(i));
    }
    // Exactly fifty requests arrived, so none was sent a second time.
    EXPECT_EQ(backEnd.RequestCount(), static_cast<std::size_t>(COUNT));
}

// Carries what the routine saw back to the test. The frame fields start at -1, which no real frame
// number uses, so the test can wait for resumedFrame to reach 0 or more.
struct AwaitLog {
    int sentFrame = -1;
    int resumedFrame = -1;
    int completedFrame = -1;
    Result result = Result::InProgress;
    std::string text;
};

// Sends one request from a routine and records the frames around the await. Both url and log have
// to be set before Start runs, so the test fills them in right after AddComponent, before it steps
// a frame.
class Fetcher : public Engine::Behaviour {
public:
    std::string url;
    AwaitLog* log = nullptr;

    void Start() override { StartRoutine(Fetch()); }

    Engine::Routine Fetch() {
        // This local shared_ptr lives in the coroutine's frame, so the request stays alive across
        // the await and can be read afterwards.
        auto request = WebRequest::Get(url);
        auto op = request->SendWebRequest();
        log->sentFrame = Engine::Time::frameCount();
        // The routine is suspended here while frames go on. Everything below runs in a later frame
        // than the send.
        co_await op;
        log->resumedFrame = Engine::Time::frameCount();
        log->completedFrame = op->completedFrame();
        log->result = request->result();
        log->text = request->downloadHandler()->text();
    }
};

TEST_F(WebRequestTest, ARoutineResumesInTheFrameAfterCompletion) {
    backEnd.RouteJson("GET", "/score", 200, R"({"score":42})");
    AwaitLog log;
    auto* fetcher = Engine::GameObject::Create("fetcher")->AddComponent<Fetcher>();
    fetcher->url = Url("score");
    fetcher->log = &log;
    ASSERT_TRUE(Tests::StepUntilIo(
        runner, [&] { return log.resumedFrame >= 0; }, 20s));
    EXPECT_EQ(log.result, Result::Success);
    EXPECT_EQ(log.text, R"({"score":42})");
    EXPECT_GT(log.completedFrame, log.sentFrame);
    // Exactly one frame apart: a request that completes in frame 7 resumes its routine in frame 8,
    // not within frame 7 itself.
    EXPECT_EQ(log.resumedFrame, log.completedFrame + 1);
}

TEST_F(WebRequestTest, CompletionIsRaisedOnceOnRequestAndOperation) {
    backEnd.RouteJson("GET", "/ping", 200, "{}");
    int requestEvents = 0;
    int operationEvents = 0;
    int frameOfEvent = -1;
    auto request = WebRequest::Get(Url("ping"));
    request->completed.Add([&](WebRequest& r) {
        ++requestEvents;
        frameOfEvent = Engine::Time::frameCount();
        EXPECT_TRUE(r.isDone());
        EXPECT_EQ(r.result(), Result::Success);
    });
    request->SendWebRequest()->completed.Add([&](Engine::AsyncOperation&) { ++operationEvents; });
    ASSERT_TRUE(Complete(request));
    // Further frames would reveal an event that is raised again after completion.
    runner.Steps(3);
    EXPECT_EQ(requestEvents, 1);
    EXPECT_EQ(operationEvents, 1);
    // The wait ended in the very frame that raised the event, and three more have been stepped
    // since, hence the difference of 3.
    EXPECT_EQ(frameOfEvent, Engine::Time::frameCount() - 3);
}

TEST_F(WebRequestTest, AFireAndForgetRequestLivesUntilItCompletes) {
    backEnd.RouteJson("GET", "/ping", 200, R"({"pong":1})");
    std::string seen;
    // The test keeps neither the request nor the operation, so something else has to hold them
    // until the reply has been handled.
    WebRequest::Get(Url("ping"))->SendWebRequest()->completed.Add([&](Engine::AsyncOperation& op) {
        // The event passes the base type. The cast is valid because this operation came from
        // SendWebRequest.
        auto& webOp = static_cast<Engine::WebRequestAsyncOperation&>(op);
        ASSERT_NE(webOp.webRequest(), nullptr);
        seen = webOp.webRequest()->downloadHandler()->text();
    });
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, R"({"pong":1})");
}

TEST_F(WebRequestTest, AbortEndsARequestInFlight) {
    backEnd.RouteJson("GET", "/slow", 200, "{}");
    backEnd.Fault(Tests::LoopbackFault::Hold(), "/slow");
    auto request = WebRequest::Get(Url("slow"));
    int events = 0;
    request->completed.Add([&](WebRequest&) { ++events; });
    auto op = request->SendWebRequest();
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return backEnd.HeldCount() == 1; }));
    // Counted just before the abort, so that the check below sees only what the abort itself logs.
    const int errorsBefore = runner.ErrorCount();
    // Takes effect inside the call: the request, its operation and the event are all finished on
    // return, with no frame stepped.
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(events, 1);
    EXPECT_EQ(runner.ErrorCount(), errorsBefore);  // the caller's choice, not a failure to report
    // A second abort finds the request already done and must not raise the event again.
    request->Abort();
    EXPECT_EQ(events, 1);

    // The late reply now belongs to a finished request, and the frames that follow must leave its
    // error alone.
    backEnd.Release();
    runner.Steps(5);
    EXPECT_EQ(request->error(), "Request aborted");
    ExpectNextRequestSucceeds();
}

TEST_F(WebRequestTest, DisposeMidFlightCompletesTheOperationAndFreesTheHandlers) {
    backEnd.RouteJson("GET", "/slow", 200, "{}");
    // Two holds, one for each of the two requests this test ends early.
    backEnd.Fault(Tests::LoopbackFault::Hold(), "/slow", 2);
    auto request = WebRequest::Get(Url("slow"));
    int requestEvents = 0;
    request->completed.Add([&](WebRequest&) { ++requestEvents; });
    auto op = request->SendWebRequest();
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return backEnd.HeldCount() == 1; }));
    // Unlike Abort, this completes the operation without raising the request's own event, and it
    // drops the handlers. The result stays readable.
    request->Dispose();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->downloadHandler(), nullptr);
    EXPECT_EQ(requestEvents, 0);
    request->Dispose();  // twice is fine

    // A request that dies in flight (owned alone, not shared) completes its operation without it.
    auto owned = std::make_unique<WebRequest>(Url("slow"), "GET");
    auto ownedOp = owned->SendWebRequest();
    // The count reaches 2 because the server still holds the first request, although its client
    // side is gone.
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return backEnd.HeldCount() == 2; }));
    owned.reset();
    EXPECT_TRUE(ownedOp->isDone());
    // The operation outlives the request here and must give null, not a dangling pointer. A
    // callback on such an operation therefore has to check before it uses the request.
    EXPECT_EQ(ownedOp->webRequest(), nullptr);

    backEnd.Release();
    runner.Steps(5);
    ExpectNextRequestSucceeds();
}

TEST_F(WebRequestTest, BadArgumentsFailWithAClearErrorAndTheAppGoesOn) {
    struct Case {
        const char* name;
        std::string url;
        std::string method;
        const char* reason;
    };
    const Case cases[] = {
        {"empty url", "", "GET", "Malformed URL"},
        {"no scheme", "127.0.0.1/x", "GET", "Malformed URL"},
        {"other scheme", "ftp://127.0.0.1/file", "GET", "Malformed URL"},
        {"no host", "https://", "GET", "Malformed URL"},
        {"space in host", "https://a b/", "GET", "Malformed URL"},
        {"port out of range", "https://127.0.0.1:99999/", "GET", "Malformed URL"},
        {"bad method", backEnd.BaseUrl(), "GE T", "Invalid HTTP method"},
        {"empty method", backEnd.BaseUrl(), "", "Invalid HTTP method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Constructing with a bad URL or method does not fail in itself; the problem comes out
        // through the normal result after sending.
        auto request = std::make_shared<WebRequest>(c.url, c.method);
        int events = 0;
        request->completed.Add([&](WebRequest&) { ++events; });
        auto op = request->SendWebRequest();
        EXPECT_FALSE(request->isDone());  // reported in a frame, after the caller could subscribe
        // One frame is enough, since these requests fail without touching the network.
        runner.Step();
        EXPECT_TRUE(request->isDone());
        EXPECT_TRUE(op->isDone());
        EXPECT_EQ(events, 1);
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_NE(request->error().find(c.reason), std::string::npos) << request->error();
        EXPECT_TRUE(runner.Logged(Engine::LogType::Error, c.reason));
    }
    // None of the bad requests reached the server, including the two whose URL was valid but whose
    // method was not.
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    ExpectNextRequestSucceeds();
}

TEST_F(WebRequestTest, MisuseIsLoggedAndIgnored) {
    backEnd.RouteJson("GET", "/ping", 200, "{}");
    auto request = WebRequest::Get(Url("ping"));
    // Four settings that must be refused: a name with a space, a value whose line break would
    // start a second header, a length the caller may not set, and a negative timeout, which leaves
    // the value at 0.
    request->SetRequestHeader("Bad Name", "x");
    request->SetRequestHeader("X-Split", "a\r\nInjected: yes");
    request->SetRequestHeader("Content-Length", "3");
    request->SetTimeout(-4);
    EXPECT_TRUE(request->requestHeaders().empty());
    EXPECT_EQ(request->timeout(), 0);
    auto op = request->SendWebRequest();
    // Once sent, the request is fixed: a new header or URL is ignored, and a second send returns
    // the operation already running.
    request->SetRequestHeader("X-Late", "1");
    request->SetUrl(Url("elsewhere"));
    EXPECT_EQ(request->SendWebRequest(), op);
    ASSERT_TRUE(Complete(request));
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->url(), Url("ping"));
    // Four refused settings before the send and three refused calls after it make 7 errors, one
    // for each misuse.
    EXPECT_EQ(runner.ErrorCount(), 7);
    ASSERT_EQ(backEnd.RequestCount(), 1u);
    const auto received = backEnd.Requests()[0];
    EXPECT_TRUE(received.Header("Injected").empty());
    EXPECT_TRUE(received.Header("X-Late").empty());

    // Disposing does not make the request sendable again; it still hands back its first operation.
    request->Dispose();
    auto again = request->SendWebRequest();
    EXPECT_EQ(again, op);
}

TEST_F(WebRequestTest, ADisposedRequestCannotBeSent) {
    // No route is set for this path, because the request must fail before it reaches the server.
    auto request = WebRequest::Get(Url("ping"));
    request->Dispose();
    auto op = request->SendWebRequest();
    runner.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request was disposed");
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

TEST_F(WebRequestTest, LargeTransfersReportProgress) {
    std::string big(2 * 1024 * 1024, 'z');
    // The body is captured by copy, so the route owns its data and does not depend on this local
    // string.
    backEnd.Route("GET", "/big", [big](const Tests::LoopbackRequest&) {
        return Tests::LoopbackReply{200, {}, big};
    });
    auto request = WebRequest::Get(Url("big"));
    auto op = request->SendWebRequest();
    float lastProgress = 0;
    bool monotonic = true;
    // Between frames the loop waits on the sockets instead of spinning.
    const auto budget = std::chrono::steady_clock::now() + 20s;
    // The deadline uses real time, so a stalled transfer ends the loop and fails the check below
    // instead of hanging the run.
    while (!request->isDone() && std::chrono::steady_clock::now() < budget) {
        WebRequest::WaitForNetworkActivity(20);
        runner.Step(0);
        // Equal values are allowed, since a frame may bring no new data; a single step backwards
        // makes the flag false for good.
        monotonic &= request->downloadProgress() >= lastProgress;
        lastProgress = request->downloadProgress();
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(monotonic);
    WebRequest::WaitForNetworkActivity(60000);  // nothing in flight: returns at once
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->downloadedBytes(), big.size());
    EXPECT_EQ(request->downloadHandler()->data().size(), big.size());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
}

// A handler that says no to the body, or ends its own request, while the transport is busy.
class PickyHandler final : public Engine::DownloadHandler {
public:
    enum class Mode { Refuse, Abort, Dispose };
    explicit PickyHandler(Mode m) : mode(m) {}
    Mode mode;
    // A plain pointer on purpose: the request is given a shared_ptr to this handler, and a shared
    // one in return could keep both alive forever.
    WebRequest* request = nullptr;

protected:
    bool ReceiveData(std::span<const std::uint8_t> bytes) override {
        // Returning false refuses the data and ends the request as a DataProcessingError.
        if (mode == Mode::Refuse) return false;
        if (mode == Mode::Abort) request->Abort();
        if (mode == Mode::Dispose) request->Dispose();
        // Also runs after Abort or Dispose, when the request may already have let go of this
        // handler. The test's own shared_ptr keeps the object alive until the call returns.
        return DownloadHandler::ReceiveData(bytes);
    }
};

TEST_F(WebRequestTest, AHandlerCanRefuseTheBodyOrEndItsRequestMidTransfer) {
    backEnd.Route("GET", "/big", [](const Tests::LoopbackRequest&) {
        return Tests::LoopbackReply{200, {}, std::string(512 * 1024, 'b')};
    });
    struct Case {
        const char* name;
        PickyHandler::Mode mode;
        Result result;
        const char* error;
    };
    const Case cases[] = {
        {"refuse", PickyHandler::Mode::Refuse, Result::DataProcessingError, "refused the data"},
        {"abort", PickyHandler::Mode::Abort, Result::ConnectionError, "Request aborted"},
        {"dispose", PickyHandler::Mode::Dispose, Result::ConnectionError, "Request aborted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(Url("big"));
        auto handler = std::make_shared<PickyHandler>(c.mode);
        handler->request = request.get();
        request->SetDownloadHandler(handler);
        auto op = request->SendWebRequest();
        // Waits on the operation, which has to complete in all three modes, including the one
        // where the handler disposes the request from inside its own callback.
        ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return op->isDone(); }));
        EXPECT_EQ(request->result(), c.result);
        EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
        // The handler must count as finished even when its transfer was cut off, so code polling
        // the handler does not wait forever.
        EXPECT_TRUE(handler->isDone());
        // Gives leftovers of the ended transfer a few frames to surface before the next request is
        // tried.
        runner.Steps(3);
        ExpectNextRequestSucceeds();
    }
}

TEST_F(WebRequestTest, AReplyPastItsCapEndsAsADataErrorWithoutReadingTheRest) {
    // Small caps make the edges cheap to reach: 4096 bytes for a record and 8192 for an image, in
    // force while this object lives.
    Tests::TransferLimitsOverride limits(R"("recordBytes": 4096, "imageBytes": 8192)");
    const std::string big(1 << 20, 'x');
    // The reply is copied into the route, because the parameter is gone by the time a request
    // arrives.
    auto serve = [&](const char* path, Tests::LoopbackReply reply) {
        backEnd.Route("GET", path, [reply](const Tests::LoopbackRequest&) { return reply; });
    };
    // One byte over the record cap, with the length announced. Together with the 4096-byte reply
    // below it fixes the edge: 4096 passes and 4097 does not.
    serve("/told", {200, {}, std::string(4097, 'x')});
    serve("/untold", {200, {}, big, true});
    serve("/at-cap", {200, {}, std::string(4096, 'x'), true});
    // The cap takes precedence over the status: this 500 ends as a DataProcessingError, not as a
    // ProtocolError.
    serve("/error", {500, {}, big});
    serve("/image", {200, {}, big});

    struct Case {
        const char* name;
        const char* path;
        Engine::ContentKind kind;
        Result result;
        const char* limit;  // how the error names the cap
    };
    // The same 4097-byte reply fails as a record and passes as a file, so the cap follows the
    // handler's content kind and not the route.
    const Case cases[] = {
        {"length told", "told", Engine::ContentKind::Record, Result::DataProcessingError,
         "4096-byte limit (setting TransferLimits.recordBytes)"},
        {"length untold", "untold", Engine::ContentKind::Record, Result::DataProcessingError,
         "4096-byte limit (setting TransferLimits.recordBytes)"},
        {"an error body", "error", Engine::ContentKind::Record, Result::DataProcessingError,
         "4096-byte limit (setting TransferLimits.recordBytes)"},
        {"an image", "image", Engine::ContentKind::Image, Result::DataProcessingError,
         "8192-byte limit (setting TransferLimits.imageBytes)"},
        {"at the cap", "at-cap", Engine::ContentKind::Record, Result::Success, ""},
        {"a file may be larger", "told", Engine::ContentKind::File, Result::Success, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The texture factory brings its own handler, so the image case keeps it; the other kinds
        // get a buffer made for the kind under test.
        auto request = c.kind == Engine::ContentKind::Image
                           ? Engine::WebRequestTexture::GetTexture(Url(c.path))
                           : WebRequest::Get(Url(c.path));
        if (c.kind != Engine::ContentKind::Image)
            request->SetDownloadHandler(std::make_shared<Engine::DownloadHandlerBuffer>(c.kind));
        request->SendWebRequest();
        ASSERT_TRUE(Complete(request));
        EXPECT_EQ(request->result(), c.result) << request->error();
        // The checks below concern failures, so the two cases that fit their cap stop here.
        if (c.result == Result::Success) continue;
        EXPECT_NE(request->error().find(c.limit), std::string::npos) << request->error();
        EXPECT_TRUE(runner.Logged(Engine::LogType::Error, c.limit));
        EXPECT_EQ(request->downloadHandler()->error(), request->error());
        // The transfer stopped at the cap: the rest of the megabyte was never read nor kept.
        EXPECT_LT(request->downloadedBytes(), big.size() / 4);
        // The bound above is loose, a quarter of the megabyte or 262144 bytes, because it counts
        // what was received. What the handler keeps is held to the cap itself.
        EXPECT_LE(request->downloadHandler()->data().size(), Engine::TransferLimits::Current().For(c.kind));
        ExpectNextRequestSucceeds();
    }
}

// No fixture: the request and the back end outlive the application here.
TEST(WebRequestLifetimeTest, ARequestCanOutliveTheApplication) {
    // Declared outside the inner block, so the server is still running and still holds its reply
    // when the runner is destroyed.
    Tests::LoopbackBackEnd backEnd;
    Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    backEnd.RouteJson("GET", "/slow", 200, "{}");
    backEnd.Fault(Tests::LoopbackFault::Hold(), "/slow");
    std::shared_ptr<WebRequest> survivor;
    std::shared_ptr<Engine::WebRequestAsyncOperation> op;
    int events = 0;
    {
        // The application lasts as long as this object; leaving the block closes it with the
        // request still in flight.
        Tests::FrameRunner runner;
        survivor = WebRequest::Get(backEnd.BaseUrl() + "slow");
        survivor->completed.Add([&](WebRequest&) { ++events; });
        op = survivor->SendWebRequest();
        op->completed.Add([&](Engine::AsyncOperation&) { ++events; });
        ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return backEnd.HeldCount() == 1; }));
    }
    // The application closed under it: done, aborted, and no game code ran during the teardown.
    EXPECT_TRUE(survivor->isDone());
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(survivor->result(), Result::ConnectionError);
    EXPECT_EQ(survivor->error(), "Request aborted");
    // Both handlers were subscribed and the request did end, yet neither ran. Cleanup that must
    // happen at shutdown cannot rely on these events.
    EXPECT_EQ(events, 0);
    // Calls made after the application has gone must be harmless, and the checks below show that
    // the recorded error stays as it was.
    survivor->Abort();
    survivor->Dispose();
    survivor.reset();
    ASSERT_NE(op->webRequest(), nullptr);  // the operation keeps a factory-made request
    EXPECT_EQ(op->webRequest()->error(), "Request aborted");

    // Without an application nothing can run: sending fails at once.
    auto orphan = WebRequest::Get(backEnd.BaseUrl() + "slow");
    // The failure that follows is expected, so the console is silenced for that one call and then
    // restored.
    Engine::Debug::SetConsoleEcho(false);
    auto orphanOp = orphan->SendWebRequest();
    Engine::Debug::SetConsoleEcho(true);
    // There is no frame left in which to report the failure, so the operation is already done on
    // return. With an application running, a failing send waits for the next frame.
    EXPECT_TRUE(orphanOp->isDone());
    EXPECT_EQ(orphan->result(), Result::ConnectionError);
    // Lets go of the reply the server has held since the start, before the back end is destroyed.
    backEnd.Release();
    Engine::TlsSettings::ClearExtraAuthorities();
}

}  // namespace
