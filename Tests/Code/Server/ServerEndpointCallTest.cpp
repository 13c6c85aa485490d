/*
 * Runs endpoint calls against a loopback back end and checks what reaches the handlers, the log,
 * the loading counter and the wire. A call made through Create is carried by a routine on the
 * ZUVManager host, and its outcome lands in the fixture's errors or replies. Time moves in two
 * ways: Until steps frames while real network traffic catches up, and RunFor moves the clock
 * forward. Tests of a time-out therefore first wait until the back end holds the request, then run
 * the clock to just before and just past the limit. Tests of retries and of a lost host pass or
 * withhold the start flag to choose when the request goes out.
 */
#include "Code/Server/ServerEndpointCallByWebRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/TlsSettings.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoadingCounter.h"
#include "Tests/Support/LoopbackBackEnd.h"

namespace VEDErire {
namespace {

using namespace std::chrono_literals;
using Tests::LoopbackFault;

// The field names match the JSON keys of the fixture's default reply, so {"name":"ok","value":7}
// fills both fields.
struct Reply {
    std::string name;
    int32_t value = 0;
    ZUV_RECORD(Reply, name, value)
};

using TextCall = ServerEndpointCallByWebRequest<std::string>;
using RecordCall = ServerEndpointCallByWebRequest<Reply>;

class ServerEndpointCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trust list is reached through static functions and outlives the test, which is why
        // TearDown clears it again.
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        loading.Reset();
        // The handler captures this, so it has to be removed in TearDown before the fixture goes
        // away.
        hideId = UIEvents::OnHideLoading.Add([this](bool) { ++hides; });
        // The app manager only hosts the routines here; nothing of its start-up is needed.
        host = Engine::GameObject::Create("ZUVManager")->AddComponent<ZUVManager>();
        // Calls look for their host through Instance(). A fatal failure here keeps the test body
        // from running without one.
        ASSERT_EQ(ZUVManager::Instance(), host.Get());
        // Default good answer for any method below /auth/. Tests lay faults or narrower routes
        // over it.
        backEnd.RouteJson("*", "/auth/*", 200, R"({"name":"ok","value":7})");
    }
    void TearDown() override {
        UIEvents::OnHideLoading.Remove(hideId);
        loading.Reset();
        Engine::TlsSettings::ClearExtraAuthorities();
    }

    // Callers pass paths without a leading slash, while routes and faults are written with one.
    std::string Url(const std::string& path) const { return backEnd.BaseUrl() + path; }
    bool Until(const std::function<bool()>& condition) { return Tests::StepUntilIo(run, condition, 10s); }
    // Steps with the clock still until the held request reached the back end.
    bool Held(std::size_t count = 1) {
        // Compares for equality, so a request still held from an earlier round would keep this
        // from succeeding.
        return Until([&] { return backEnd.HeldCount() == count; });
    }

    Tests::LoadingCounter loading;
    Tests::FrameRunner run;
    Tests::LoopbackBackEnd backEnd;
    Engine::Ref<ZUVManager> host;
    Engine::Event<bool>::Id hideId = 0;
    int hides = 0;
    std::vector<std::string> errors;
    std::vector<Reply> replies;
};

TEST_F(ServerEndpointCallTest, AGetAgainstASilentServerFailsWithEmptyTextAtItsTimeOutAndReleasesOnce) {
    backEnd.Fault(LoopbackFault::Hold(), "/auth/credentials");
    auto call = RecordCall::Create(
        Url("auth/credentials?id=typed-SECRET"), {}, 4, 10, true,
        [&](const Reply& r) { replies.push_back(r); }, [&](const std::string& e) { errors.push_back(e); });
    EXPECT_EQ(call->timeOut(), 10);
    // Checked before any frame has run: creating a started call requests the loading display at
    // once.
    EXPECT_EQ(loading.Requests(), 1);
    ASSERT_TRUE(Held());
    // 9.9 s stays below the limit of 10, and the further 0.2 s makes 10.1 and crosses it.
    run.RunFor(9.9);
    EXPECT_TRUE(errors.empty());
    run.RunFor(0.2);
    run.Step();
    // Comparing the whole vector checks the number of reports as well as the text.
    EXPECT_EQ(errors, std::vector<std::string>{""});
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(call->finishCount(), 1);
    EXPECT_TRUE(call->OnError.Empty());  // handlers dropped at the finish
    // The expected address ends before "?id=", so the query must be cut from the line. The wording
    // is matched literally, so a change to the log text has to be made here too.
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Error,
                   "ERROR DE GET, CALL: " + Url("auth/credentials") +
                       " -- ESPECIAL INFO (Networ Error) True - (http Error) False Code 0 Error Request "
                       "timeout Content 0 bytes"));
    // The answer now arrives after the time-out. It must not cause a second report.
    backEnd.Release();
    run.Steps(3);
    EXPECT_EQ(errors.size(), 1u);
    for (const auto& [type, line] : run.logs()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST_F(ServerEndpointCallTest, TheFormPostNoLongerWaitsForEver) {
    struct Case {
        int timeOut;
        double seconds;
    };
    // A time-out of 0 falls back to 20 s, as the default does, while an explicit 5 is kept. For 5
    // the checks fall at 4.9 and 5.1 s.
    for (Case c : {Case{TextCall::DEFAULT_POST_TIME_OUT, 20}, Case{0, 20}, Case{5, 5}}) {
        errors.clear();
        backEnd.ClearRequests();
        backEnd.Fault(LoopbackFault::Hold(), "/auth/sign-in");
        auto call = TextCall::Create(
            Url("auth/sign-in"), {}, "username=a%40b&password=p", 3, true, [](const std::string&) {},
            [&](const std::string& e) { errors.push_back(e); }, true, c.timeOut);
        ASSERT_TRUE(Held()) << c.timeOut;
        run.RunFor(c.seconds - 0.1);
        EXPECT_TRUE(errors.empty()) << c.timeOut;
        run.RunFor(0.2);
        run.Step();
        EXPECT_EQ(errors, std::vector<std::string>{""}) << c.timeOut;
        EXPECT_EQ(loading.Requests(), 0);
        // Frees the held request so that the next round's Held() again counts exactly one.
        backEnd.Release();
        run.Steps(2);
    }
}

TEST_F(ServerEndpointCallTest, AGoodReplyBecomesTheRecordAndTheHeadersGoInMapOrder) {
    // Deliberately not in alphabetical order: a sorted container would send Alpha first and fail
    // the order check below.
    EndpointHeaders headers{{"X-Zeta", "1"}, {"Alpha", "2"}, {"X-Wyf-Os", "Android"}};
    // A string in third place selects the form POST; the text call further down passes a number
    // there and goes out as a GET.
    auto call = RecordCall::Create(
        Url("auth/sign-in"), headers, "username=u&password=p", 3, true,
        [&](const Reply& r) { replies.push_back(r); }, [&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(Until([&] { return call->finishCount() == 1; }));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].name, "ok");
    EXPECT_EQ(replies[0].value, 7);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(hides, 1);

    std::vector<Tests::LoopbackRequest> sent = backEnd.Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].body, "username=u&password=p");
    // This header is not in the map passed in; the call adds it to a form body itself.
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    std::vector<std::string> order;
    // Keeps just the three headers under test, since the request carries others such as
    // Content-Type.
    for (const auto& [name, value] : sent[0].headers)
        if (name == "X-Zeta" || name == "Alpha" || name == "X-Wyf-Os") order.push_back(name + "=" + value);
    EXPECT_EQ(order, (std::vector<std::string>{"X-Zeta=1", "Alpha=2", "X-Wyf-Os=Android"}));
    // Neither the body nor the reply reaches the log.
    for (const auto& [type, line] : run.logs()) {
        EXPECT_EQ(line.find("password"), std::string::npos) << line;
        EXPECT_EQ(line.find("\"ok\""), std::string::npos) << line;
    }

    // A text call hands the reply over as it came.
    std::vector<std::string> texts;
    auto text = TextCall::Create(Url("auth/credentials"), {}, 4, 10, true,
                                 [&](const std::string& t) { texts.push_back(t); });
    ASSERT_TRUE(Until([&] { return text->finishCount() == 1; }));
    EXPECT_EQ(texts, std::vector<std::string>{R"({"name":"ok","value":7})"});
    EXPECT_EQ(backEnd.Requests().back().method, "GET");
}

// Runs four kinds of failure through the same checks. Where a reply arrived, its text is handed to
// the error handler; a dropped connection has none to hand over, so the text is empty.
TEST_F(ServerEndpointCallTest, AFailedAttemptReportsTheReplyTextOnceAndReleasesOnce) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool emptyText;
    };
    const std::vector<Case> cases = {
        {"a good reply that does not parse", [&] { backEnd.Fault(LoopbackFault::Malformed(), "/auth/x"); },
         false},
        {"a good reply that is no object", [&] { backEnd.RouteJson("GET", "/auth/x", 200, "[1,2]"); }, false},
        {"an HTTP error status", [&] { backEnd.Fault(LoopbackFault::Status(500), "/auth/x"); }, false},
        // Every time: the HTTP layer retries once on a fresh connection when a kept one is reset.
        {"a dropped connection", [&] { backEnd.Fault(LoopbackFault::Drop(), "/auth/x", -1); }, true},
    };
    for (const Case& c : cases) {
        // Restores the good reply first, because the second case replaces it with [1,2]. The
        // arrange step then spoils it for this round.
        backEnd.RouteJson("*", "/auth/x", 200, R"({"name":"ok","value":7})");
        c.arrange();
        errors.clear();
        replies.clear();
        hides = 0;
        auto call = RecordCall::Create(
            Url("auth/x"), {}, 4, 10, true, [&](const Reply& r) { replies.push_back(r); },
            [&](const std::string& e) { errors.push_back(e); });
        ASSERT_TRUE(Until([&] { return call->finishCount() > 0; })) << c.what;
        // Extra frames give a wrongly repeated report or hide the chance to show up before the
        // counts are checked.
        run.Steps(3);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_EQ(errors[0].empty(), c.emptyText) << c.what << ": " << errors[0];
        EXPECT_TRUE(replies.empty()) << c.what;
        EXPECT_EQ(call->finishCount(), 1) << c.what;
        EXPECT_EQ(hides, 1) << c.what;
        EXPECT_EQ(loading.Requests(), 0) << c.what;
        // Requests() back at zero is not enough: a hide with no request before it would be counted
        // here.
        EXPECT_EQ(loading.UnmatchedHides(), 0) << c.what;
        // The dropped-connection fault is set to repeat, so faults are cleared explicitly rather
        // than left to run out.
        backEnd.ClearFaults();
    }
    // Lines from earlier rounds are still in the log, so the status 500 case can be checked after
    // the loop.
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "(http Error) True Code 500"));
}

// Makes its calls from a member function and from a lambda inside it, as the server classes do.
struct ProfileLoader {
    std::shared_ptr<TextCall> Load(const std::string& url) {
        // The last argument leaves the call unstarted; creating it is enough to produce the log
        // line under test.
        return TextCall::Create(url, {}, 0, 10, false, {}, {}, false);
    }
    std::shared_ptr<TextCall> LoadLater(const std::string& url) {
        // Create runs inside the lambda here, yet the log has to name the enclosing LoadLater.
        // Capturing url by reference is fine because the lambda is run before the function
        // returns.
        auto later = [&] { return TextCall::Create(url, {}, "u=1", 0, false, {}, {}, false); };
        return later();
    }
};

TEST_F(ServerEndpointCallTest, TheCreationLineNamesTheCallerByClassAndOperation) {
    ProfileLoader loader;
    auto direct = loader.Load(Url("auth/profile?token=SECRET"));
    auto fromLambda = loader.LoadLater(Url("auth/later"));
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Log, "Endpoint call from ProfileLoader.Load: " + Url("auth/profile")));
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Log, "Endpoint call from ProfileLoader.LoadLater: " + Url("auth/later")));
    for (const auto& [type, line] : run.logs()) {
        // The loader's functions return std::shared_ptr, so "std::" in a line would mean that a
        // raw function signature got through instead of Class.Operation.
        EXPECT_EQ(line.find("std::"), std::string::npos) << line;
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    }
}

TEST_F(ServerEndpointCallTest, ACallNotStartedWaitsForItsCallersRoutine) {
    auto call = RecordCall::Create(
        Url("auth/sign-fed"), {}, "", 0, true, [&](const Reply& r) { replies.push_back(r); }, {}, false);
    // Five frames pass with neither a request nor a loading display, which shows that creation
    // alone starts nothing.
    run.Steps(5);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    EXPECT_EQ(loading.Requests(), 0);

    bool afterCall = false;
    // The call and the flag are parameters, not captures: a coroutine keeps its parameters in its
    // own frame, whereas the lambda object dies at the end of this statement. The flag is a
    // reference, so the test must outlast the routine.
    host->StartRoutine([](std::shared_ptr<RecordCall> c, bool& done) -> Engine::Routine {
        co_await c->CallEndpoint();
        done = true;
    }(call, afterCall));
    // No frame has been stepped yet, so the routine runs up to its first wait inside StartRoutine.
    EXPECT_EQ(loading.Requests(), 1);
    ASSERT_TRUE(Until([&] { return afterCall; }));
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_EQ(loading.Requests(), 0);

    // The async start waits for the call as well; without success handlers a good reply is dropped.
    auto silent = TextCall::Create(Url("auth/forgot"), {}, "u=1", 0, true, {}, {}, false);
    bool afterAsync = false;
    host->StartRoutine([](std::shared_ptr<TextCall> c, bool& done) -> Engine::Routine {
        co_await c->StartAsyncCall();
        done = true;
    }(silent, afterAsync));
    ASSERT_TRUE(Until([&] { return afterAsync; }));
    EXPECT_EQ(silent->finishCount(), 1);
    // One request from each of the two calls in this test.
    EXPECT_EQ(backEnd.RequestCount(), 2u);
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(ServerEndpointCallTest, TheRetryStepWaitsTwoFourAndSixRealSecondsThenRefuses) {
    auto call = TextCall::Create(
        Url("auth/refresh"), {}, "t=1", 3, false, [](const std::string&) {}, {}, false);
    Engine::Time::SetTimeScale(0);  // paused game time does not hold the waits
    std::size_t sent = 0;
    // For a wait of 2 nothing may be sent at 1.9 s, and the request must go out once 2.1 s have
    // passed.
    for (float wait : {2.f, 4.f, 6.f}) {
        EXPECT_TRUE(call->TryAccessEndpoint()) << wait;
        EXPECT_EQ(call->m_waitingTime, wait);
        run.RunFor(wait - 0.1);
        EXPECT_EQ(backEnd.RequestCount(), sent) << wait;
        run.RunFor(0.2);
        ++sent;
        // Also waits for the call's routine to be cleared, so the next attempt does not begin
        // while this one is still running.
        ASSERT_TRUE(Until([&] { return backEnd.RequestCount() == sent && !call->m_callEndpointRoutine; }))
            << wait;
    }
    EXPECT_FALSE(call->TryAccessEndpoint());
    // Longer than any of the earlier waits, so a fourth attempt wrongly scheduled would show as a
    // fourth request.
    run.RunFor(10);
    EXPECT_EQ(backEnd.RequestCount(), 3u);
    EXPECT_EQ(loading.Requests(), 0);
    // The time scale is global, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

TEST_F(ServerEndpointCallTest, WithThePopupFlagTheRetryAsksThePlayerAndWithoutAUICallsNothing) {
    // The config source hands out a pointer to this object, so it is static and the lambda needs
    // no capture.
    static const ErrorMonitorConfig debug{true, "debug"};
    Log::SetConfigSource([] { return &debug; });  // the program's log on, to count its lines
    // Counts over the whole log so far, so the total rises by one per attempt and equals asked.
    auto notShown = [&] {
        return std::count_if(run.logs().begin(), run.logs().end(), [](const auto& line) {
            return line.second.find("the error alert is not shown") != std::string::npos;
        });
    };
    // Differs from the call in the previous test just in the fifth argument, which is true here
    // and turns the automatic resend into a question to the player.
    auto call = TextCall::Create(
        Url("auth/refresh"), {}, "t=1", 3, true, [](const std::string&) {}, {}, false);
    for (int asked = 1; asked <= 3; ++asked) {
        EXPECT_TRUE(call->TryAccessEndpoint());
        // Read after TryAccessEndpoint, which sets the wait for this attempt.
        run.RunFor(call->m_waitingTime + 0.1);
        EXPECT_EQ(notShown(), asked);
        // With no UI to show it, the popup must not stay pending.
        EXPECT_FALSE(call->m_unexpectedErrorPopup.IsWaitingForClose());
    }
    EXPECT_FALSE(call->TryAccessEndpoint());
    run.Steps(3);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
    Log::SetConfigSource({});
}

TEST_F(ServerEndpointCallTest, ACallObjectGoneDuringItsWaitCallsNothing) {
    auto call = TextCall::Create(
        Url("auth/refresh"), {}, "t=1", 3, false, [](const std::string&) {}, {}, false);
    EXPECT_TRUE(call->TryAccessEndpoint());
    // Drops the test's reference during the first wait of 2 s. Running 3 s passes the moment at
    // which the request would have gone out.
    call.reset();
    run.RunFor(3);
    run.Steps(3);
    EXPECT_EQ(backEnd.RequestCount(), 0u);
}

TEST_F(ServerEndpointCallTest, WithoutAnAppManagerTheCallFailsAtOnceAndATornDownCallReleases) {
    backEnd.Fault(LoopbackFault::Hold(), "/auth/slow");
    auto inFlight = TextCall::Create(
        Url("auth/slow"), {}, "x=1", 3, true, [](const std::string&) {},
        [&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(Held());
    EXPECT_EQ(loading.Requests(), 1);
    // The host goes (the app is closing): its routines end, the loading request is given back.
    Engine::Destroy(host->gameObject());
    // The destruction shows after a frame, so the checks on the host follow this step.
    run.Step();
    EXPECT_FALSE(host);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(ZUVManager::Instance(), nullptr);

    auto orphan = TextCall::Create(
        Url("auth/x"), {}, 4, 10, true, [](const std::string&) {},
        [&](const std::string& e) { errors.push_back(e); });
    // Filled before any frame runs, so the failure is reported from within Create. Both calls
    // write to errors, so the single entry also shows that the torn-down call reported nothing.
    EXPECT_EQ(errors, std::vector<std::string>{""});
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "there is no app manager"));
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
    backEnd.Release();
}

}  // namespace
}  // namespace VEDErire
