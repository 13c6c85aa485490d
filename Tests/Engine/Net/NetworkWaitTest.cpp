// The app's wait between frames moves network transfers on; what they raise waits for the next frame.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Net/WebSocket.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"

namespace {

using Engine::WebRequest;
using Result = Engine::WebRequest::Result;
using namespace std::chrono_literals;

class Awaiter : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::WebRequestAsyncOperation> op;
    int resumedFrame = -1;

    void Begin() { StartRoutine(Await()); }

private:
    Engine::Routine Await() {
        co_await op;
        resumedFrame = Engine::Time::frameCount();
    }
};

// Ends its own request from inside the transport, as soon as the first bytes come.
class EndingHandler final : public Engine::DownloadHandler {
public:
    enum class Mode { Abort, Dispose };
    explicit EndingHandler(Mode m) : mode(m) {}
    Mode mode;
    WebRequest* request = nullptr;
    bool called = false;

protected:
    bool ReceiveData(std::span<const std::uint8_t> bytes) override {
        called = true;
        if (mode == Mode::Abort) request->Abort();
        if (mode == Mode::Dispose) request->Dispose();
        return DownloadHandler::ReceiveData(bytes);
    }
};

class NetworkWaitTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile()); }
    void TearDown() override { Engine::TlsSettings::ClearExtraAuthorities(); }

    // Only the wait between frames runs, in short turns, until the condition holds; no frame runs.
    // The budget bounds a failing case only.
    bool WaitBetweenFramesUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) return condition();
            runner.app().WaitForNextFrame(std::chrono::steady_clock::now() + 5ms);
        }
        return true;
    }

    Tests::LoopbackBackEnd backEnd;
    Tests::FrameRunner runner;
};

TEST_F(NetworkWaitTest, ARequestIsAnsweredDuringTheWaitAndCompletesInTheNextFrame) {
    const std::string body = R"({"ok":true})";
    backEnd.RouteJson("GET", "/health", 200, body);
    auto request = WebRequest::Get(backEnd.BaseUrl() + "health");
    int completions = 0;
    int completedInFrame = -1;
    request->completed.Add([&](WebRequest&) {
        ++completions;
        completedInFrame = Engine::Time::frameCount();
    });
    auto* awaiter = Engine::GameObject::Create("awaiter")->AddComponent<Awaiter>();
    awaiter->op = request->SendWebRequest();
    awaiter->Begin();
    const int sentInFrame = Engine::Time::frameCount();

    // Connection, TLS handshake, request and reply, all between two frames.
    ASSERT_TRUE(WaitBetweenFramesUntil([&] { return request->downloadedBytes() == body.size(); }));
    EXPECT_EQ(backEnd.RequestCount(), 1u);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(Engine::Time::frameCount(), sentInFrame);
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(awaiter->op->isDone());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(awaiter->resumedFrame, -1);

    runner.Step();  // its first frame: the poll at its start reports the reply
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedInFrame, sentInFrame + 1);
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->downloadHandler()->text(), body);
    // It ended in the wait after the frame it was sent in, so the awaiting routine goes on in the
    // first frame that sees the reply, after the handlers.
    EXPECT_EQ(awaiter->op->completedFrame(), sentInFrame);
    EXPECT_EQ(awaiter->resumedFrame, sentInFrame + 1);
    runner.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(awaiter->resumedFrame, sentInFrame + 1);
}

TEST_F(NetworkWaitTest, ARequestAnsweredDuringTheWaitButAbortedBeforeTheFrameEndsAsAborted) {
    backEnd.RouteJson("GET", "/health", 200, R"({"ok":true})");
    auto request = WebRequest::Get(backEnd.BaseUrl() + "health");
    int completions = 0;
    request->completed.Add([&](WebRequest&) { ++completions; });
    auto* awaiter = Engine::GameObject::Create("awaiter")->AddComponent<Awaiter>();
    awaiter->op = request->SendWebRequest();
    awaiter->Begin();
    const int sentInFrame = Engine::Time::frameCount();
    ASSERT_TRUE(WaitBetweenFramesUntil([&] { return request->downloadedBytes() > 0; }));
    // Let the transport see the end too, then give up on it before any frame is told.
    for (int i = 0; i < 3; ++i) runner.app().WaitForNextFrame(std::chrono::steady_clock::now() + 2ms);

    request->Abort();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->error(), "Request aborted");
    runner.Steps(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(awaiter->resumedFrame, sentInFrame + 1);
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
}

TEST_F(NetworkWaitTest, ARequestEndedByItsHandlerDuringTheWaitCompletesInTheNextFrame) {
    backEnd.Route("GET", "/big", [](const Tests::LoopbackRequest&) {
        return Tests::LoopbackReply{200, {}, std::string(256 * 1024, 'b')};
    });
    struct Case {
        const char* name;
        EndingHandler::Mode mode;
        int requestEvents;  // a disposed request raises only its operation's
    };
    const Case cases[] = {{"abort", EndingHandler::Mode::Abort, 1},
                          {"dispose", EndingHandler::Mode::Dispose, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = WebRequest::Get(backEnd.BaseUrl() + "big");
        auto handler = std::make_shared<EndingHandler>(c.mode);
        handler->request = request.get();
        request->SetDownloadHandler(handler);
        int requestEvents = 0;
        int operationEvents = 0;
        request->completed.Add([&](WebRequest&) { ++requestEvents; });
        auto op = request->SendWebRequest();
        op->completed.Add([&](Engine::AsyncOperation&) { ++operationEvents; });

        ASSERT_TRUE(WaitBetweenFramesUntil([&] { return handler->called; }));
        request->Abort();  // asking again while the end waits for the frame changes nothing
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(requestEvents + operationEvents, 0);
        const int waitedAfterFrame = Engine::Time::frameCount();

        runner.Step();
        EXPECT_TRUE(op->isDone());
        EXPECT_EQ(op->completedFrame(), waitedAfterFrame);  // it ended in the wait
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_EQ(request->error(), "Request aborted");
        EXPECT_EQ(requestEvents, c.requestEvents);
        EXPECT_EQ(operationEvents, 1);
        runner.Steps(2);
        EXPECT_EQ(operationEvents, 1);
    }
}

TEST_F(NetworkWaitTest, AWebSocketOpensAndSendsDuringTheWaitAndIsToldInTheNextFrame) {
    backEnd.AcceptSockets("/live", [](int, const Tests::LoopbackFrame& frame) { return std::vector{frame}; });
    Engine::WebSocket ws(backEnd.WsUrl() + "live");
    std::vector<std::string> events;
    ws.OnOpen.Add([&] { events.push_back("open"); });
    ws.OnMessage.Add([&](const Engine::WebSocketMessage& m) { events.push_back("text:" + m.text); });
    ws.OnClose.Add(
        [&](std::uint16_t code, const std::string&) { events.push_back("close:" + std::to_string(code)); });
    ws.Connect();
    ws.SendText("hello");  // goes out once open

    // TLS, the upgrade and the queued frame, all between two frames.
    ASSERT_TRUE(WaitBetweenFramesUntil(
        [&] { return backEnd.SocketCount() == 1 && backEnd.Sockets()[0].received.size() == 1; }));
    EXPECT_EQ(backEnd.Sockets()[0].received[0].data, "hello");
    EXPECT_TRUE(events.empty());

    runner.Step();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "open");
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return events.size() >= 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"open", "text:hello"}));

    // A close that finishes during the wait is told at the next frame too.
    ws.Close();
    ASSERT_TRUE(WaitBetweenFramesUntil([&] { return ws.State() == Engine::WebSocketState::Closed; }));
    EXPECT_EQ(events.size(), 2u);
    runner.Step();
    EXPECT_EQ(events.back(), "close:1000");
}

}  // namespace
