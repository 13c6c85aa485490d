/*
 * Runs SocketManager against a push server on the loopback and follows it through opening,
 * heartbeat, reconnecting, queued sending and closing. Make builds the manager and hooks recorders
 * to its events and messages; the tests then compare the recorded order, times and errors. Two
 * kinds of waiting alternate: Advance moves the app clock past a time-out or delay, and
 * StepUntilIo steps until real socket traffic has arrived. A check made after only one of them may
 * come too early, so most scenarios need both in the order shown.
 */
#include "Code/Server/Sockets/SocketManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>

#include "Code/Core/Log.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/WebSocket.h"
#include "Tests/Code/Server/Sockets/SocketTestSupport.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/LoopbackBackEnd.h"

namespace VEDErire {
namespace {

using States = SocketManager::States;
using Testing::NoteFrame;
using Testing::NumberedNote;
using Tests::LoopbackFrame;
using Tests::StepUntilIo;

// Its timeStamp matches no ping's, yet the manager accepts it: a pong counts by its arrival, not
// by echoing the ping.
constexpr const char* PONG = R"({"action":"pong","timeStamp":1})";

// Searches the raw text, which works because ToJson puts no space after the colon.
bool IsPing(const LoopbackFrame& frame) {
    return !frame.binary && frame.data.find(R"("action":"ping")") != std::string::npos;
}

// The loopback back end as the push server: it answers pings with pongs while `answering` holds.
class SocketManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TlsSettings::ClearExtraAuthorities();
        // The back end's own authority has to be trusted before a manager connects. The list is
        // cleared first so that it holds no entry from elsewhere.
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        Log::SetConfigSource([this] { return &debug; });
        // The returned frames are the server's reply; an empty list leaves the client without an
        // answer, which is how the time-outs are provoked.
        backEnd.AcceptSockets("/prod", [this](int, const LoopbackFrame& frame) {
            if (answering && IsPing(frame)) return std::vector<LoopbackFrame>{{false, PONG}};
            return std::vector<LoopbackFrame>{};
        });
    }
    void TearDown() override {
        // The manager goes first, while the log source and the trusted authority it was made with
        // are still in place.
        manager.reset();
        Log::SetConfigSource({});
        Engine::TlsSettings::ClearExtraAuthorities();
    }

    // A manager on the back end whose reconnect delays are drawn at the low or high end.
    void Make(SocketOptions options = {}, SocketManager::HeaderList headers = {}) {
        // The range excludes its upper end, so the highest draw is high - 1: from 500 to 1500 it
        // gives 1499. `drawHigh` is read at each draw, not fixed when the manager is made.
        manager = std::make_shared<SocketManager>(
            backEnd.WsUrl() + "prod", std::move(options), std::move(headers),
            [this](int64_t low, int64_t high) { return drawHigh ? high - 1 : low; });
        // Walks the event types from 0 to Reconnecting, so a type placed after Reconnecting would
        // not be recorded.
        for (int i = 0; i <= static_cast<int>(SocketEventTypes::Reconnecting); ++i) {
            const std::string name(EventNames::GetNameFor(static_cast<SocketEventTypes>(i)));
            manager->GetSocket().On(name,
                                    [this, name](Socket&, const IMessage*, const SocketArguments& args) {
                                        // Name and time are pushed together, so an index in
                                        // `events` finds its moment in `eventTimes`.
                                        events.push_back(name);
                                        eventTimes.push_back(runner.clock().MonotonicSeconds());
                                        // The pointer form of any_cast gives null for another type
                                        // instead of throwing, so events with other arguments pass
                                        // through here too.
                                        if (!args.empty())
                                            if (auto* error = std::any_cast<Error>(&args[0]))
                                                errors.push_back(error->ToString());
                                    });
        }
        // A message of another kind is recorded as -1, so an empty `received` proves that nothing
        // at all was handed on, pongs included.
        manager->OnMessageReceived.Add([this](const IMessage& m) {
            if (auto* note = dynamic_cast<const NumberedNote*>(&m))
                received.push_back(note->seq);
            else
                received.push_back(-1);
        });
    }

    // 0 stands for no socket yet. Conditions test it first, so that they do not look up a socket
    // that is not there.
    int LatestSocket() const { return backEnd.SocketCount() ? backEnd.Sockets().back().id : 0; }

    // Opens and waits for the first pong; returns the server's socket id.
    int OpenAndProve() {
        // Needs `answering` to be true, since Open is reached only through a pong. The check is an
        // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
        manager->Open();
        EXPECT_TRUE(StepUntilIo(runner, [&] { return manager->State() == States::Open; })) << "never opened";
        return LatestSocket();
    }

    // Steps the app clock in small frames until the seconds have passed.
    void Advance(double seconds, double frame = 0.01) {
        const double end = runner.clock().MonotonicSeconds() + seconds;
        // The last frame is cut to the time left, so the clock does not run past the end. The 1e-9
        // absorbs rounding in the summed frames: 1.02 s takes 102 frames of 0.01, without a tiny
        // extra one.
        while (runner.clock().MonotonicSeconds() + 1e-9 < end)
            runner.Step(std::min(frame, end - runner.clock().MonotonicSeconds()));
    }

    ErrorMonitorConfig debug{true, "debug"};
    // Atomic because a test changes it while the server's handler, which may run on another
    // thread, reads it.
    std::atomic<bool> answering{true};
    bool drawHigh = false;
    Tests::LoopbackBackEnd backEnd;
    Tests::FrameRunner runner;
    std::vector<std::string> events;
    std::vector<double> eventTimes;
    std::vector<std::string> errors;
    std::vector<int32_t> received;
    // Declared last and so destroyed first, before the clock, the back end and the lists its
    // callbacks write to.
    std::shared_ptr<SocketManager> manager;
};

TEST_F(SocketManagerTest, OpensWithItsHeadersAndAddressAndCountsAsOpenOnlyAtTheFirstPong) {
    // A silent server holds the manager between the finished handshake and the first pong, so that
    // state can be examined.
    answering = false;
    SocketOptions options;
    options.AdditionalQueryParams = {{"lang", "en"}, {"flag", ""}};
    Make(options, {{"Auth", "t0k3n-value"}, {"SessionId", "s-1"}, {"GameId", "g-9"}});
    Engine::Testing::LogCapture log;
    manager->Open();
    EXPECT_EQ(manager->State(), States::Opening);
    ASSERT_TRUE(StepUntilIo(
        runner, [&] { return LatestSocket() && backEnd.Socket(LatestSocket()).received.size() == 1; }));
    const auto socket = backEnd.Socket(LatestSocket());
    EXPECT_EQ(socket.path, "/prod");
    // A parameter with an empty value is written as its bare name: "flag", not "flag=".
    EXPECT_EQ(socket.query, "EIO=4&transport=websocket&lang=en&flag");
    std::vector<std::string> ours;
    for (const auto& [name, value] : socket.handshakeHeaders)
        if (name == "Auth" || name == "SessionId" || name == "GameId") ours.push_back(name + "=" + value);
    // Other handshake headers are filtered out above; these three must arrive in the order they
    // were given.
    EXPECT_EQ(ours, (std::vector<std::string>{"Auth=t0k3n-value", "SessionId=s-1", "GameId=g-9"}));
    // The first frame is the ping, stamped with the app clock in milliseconds.
    EXPECT_EQ(socket.received[0].data, R"({"action":"ping","timeStamp":1767225600000})");

    // Steps of zero seconds let the manager run without moving towards the opening time-out.
    runner.Steps(5, 0);
    EXPECT_EQ(manager->State(), States::Opening);
    EXPECT_EQ(manager->Transport()->State(), WebSocketTransport::TransportStates::Opening);
    EXPECT_EQ(events, (std::vector<std::string>{"connecting"}));

    // Sent by hand, as the handler is still silent; this one frame turns Opening into Open.
    backEnd.SendText(socket.id, PONG);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return manager->State() == States::Open; }));
    EXPECT_EQ(events, (std::vector<std::string>{"connecting", "connect"}));
    EXPECT_EQ(manager->Transport()->State(), WebSocketTransport::TransportStates::Open);
    EXPECT_EQ(manager->Options.ConnectWith, TransportTypes::WebSocket);
    EXPECT_TRUE(received.empty());  // pongs are never handed on
    EXPECT_EQ(log.All().find("t0k3n-value"), std::string::npos);

    // Opening again while open does nothing.
    manager->Open();
    // Gives a wrongly started second connection some frames to show up before the sockets are
    // counted.
    runner.Steps(3, 0);
    EXPECT_EQ(backEnd.SocketCount(), 1u);
}

TEST_F(SocketManagerTest, PingsAfterASecondAndStaysOpenWhileThePongsCome) {
    Make();
    const int id = OpenAndProve();
    runner.Step(0);  // the first heartbeat while open starts the interval
    for (int n = 1; n <= 5; ++n) {
        Advance(1.0);
        // After exactly one second no ping is out yet; the next 0.02 s carries the clock past the
        // interval.
        EXPECT_FALSE(manager->IsWaitingForPong()) << n;
        runner.Step(0.02);
        ASSERT_TRUE(manager->IsWaitingForPong()) << n;
        // The opening ping comes on top of the heartbeats: in round 3 the server has 4 frames.
        ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(id).received.size() == 1u + n; }));
        EXPECT_TRUE(IsPing(backEnd.Socket(id).received.back()));
        ASSERT_TRUE(StepUntilIo(runner, [&] { return !manager->IsWaitingForPong(); }));
    }
    EXPECT_EQ(manager->State(), States::Open);
    EXPECT_EQ(events, (std::vector<std::string>{"connecting", "connect"}));
    EXPECT_TRUE(received.empty());
}

TEST_F(SocketManagerTest, ReconnectsWhenNoPongComesWithinThreeSecondsOfAPing) {
    Make();
    const int first = OpenAndProve();
    runner.Step(0);
    answering = false;
    // The clock goes just past the one-second interval, so the ping leaves shortly after 1.00. The
    // next 2.98 s end at 4.00, where the three seconds are not yet over; 0.05 s more ends them.
    Advance(1.02);
    ASSERT_TRUE(manager->IsWaitingForPong());
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(first).received.size() == 2; }));
    Advance(2.98);
    EXPECT_EQ(manager->State(), States::Open);
    Advance(0.05);
    EXPECT_EQ(manager->State(), States::Reconnecting);
    EXPECT_EQ(manager->ReconnectAttempts(), 1);
    // The old connection was closed with a close frame.
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(first).ended; }));
    EXPECT_TRUE(backEnd.Socket(first).closedByClient);

    answering = true;
    Advance(0.6);  // the first delay at its low end is 500 ms
    ASSERT_TRUE(StepUntilIo(runner, [&] { return manager->State() == States::Open; }));
    EXPECT_NE(LatestSocket(), first);
    // A connection regained by an attempt ends in "reconnect" where the first one ended in
    // "connect", and the attempt counter goes back to 0.
    EXPECT_EQ(events, (std::vector<std::string>{"connecting", "connect", "disconnect", "reconnect_attempt",
                                                "reconnecting", "connecting", "reconnect"}));
    EXPECT_EQ(manager->ReconnectAttempts(), 0);
}

TEST_F(SocketManagerTest, ReconnectDelaysStayWithinTheirBounds) {
    struct Case {
        int32_t attempt;
        int64_t low, high;  // what the lowest and the highest draw give
    };
    // Each delay is attempt × 1000 ms, give or take half, held to at most 5000. Attempt 3 spans
    // 1500 to 4500, so the highest draw is 4499; attempt 4 would reach 5999 and is cut to 5000;
    // from attempt 10 on even the low end meets the cap. The last case is the largest int32, whose
    // product must not overflow.
    const Case cases[] = {{1, 500, 1499},  {2, 1000, 2999}, {3, 1500, 4499},  {4, 2000, 5000},
                          {5, 2500, 5000}, {6, 3000, 5000}, {40, 5000, 5000}, {2147483647, 5000, 5000}};
    SocketOptions options;
    auto lowest = [](int64_t low, int64_t) { return low; };
    auto highest = [](int64_t, int64_t high) { return high - 1; };
    auto wild = [](int64_t, int64_t) { return int64_t{-99999}; };  // a source out of range is held in it
    // The fixed seed makes a failure repeatable. The distribution includes both ends, hence high -
    // 1 to keep the range half-open.
    std::mt19937 generator(7);
    SocketManager::RandomRange uniform = [&](int64_t low, int64_t high) {
        return std::uniform_int_distribution<int64_t>(low, high - 1)(generator);
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SocketManager::ReconnectDelayMs(options, c.attempt, lowest), c.low) << c.attempt;
        EXPECT_EQ(SocketManager::ReconnectDelayMs(options, c.attempt, highest), c.high) << c.attempt;
        EXPECT_EQ(SocketManager::ReconnectDelayMs(options, c.attempt, wild), c.low) << c.attempt;
        for (int i = 0; i < 200; ++i) {
            const int64_t d = SocketManager::ReconnectDelayMs(options, c.attempt, uniform);
            EXPECT_GE(d, c.low);
            EXPECT_LE(d, c.high);
        }
    }
    options.SetRandomizationFactor(0);
    // Without spread attempt 3 waits exactly 3000 ms: a source that returns high - 1 must not turn
    // it into 2999.
    EXPECT_EQ(SocketManager::ReconnectDelayMs(options, 3, highest), 3000);
}

TEST_F(SocketManagerTest, OpeningTimesOutAfterThreeSecondsAndTheDelaysGrowToTheirCap) {
    answering = false;  // no pong ever: every opening times out
    drawHigh = true;
    Make();
    manager->Open();
    ASSERT_TRUE(StepUntilIo(
        runner, [&] { return LatestSocket() && backEnd.Socket(LatestSocket()).received.size() == 1; }));
    // The highest draws for attempts 1 to 6; from the fourth on the cap holds.
    const int64_t expected[] = {1499, 2999, 4499, 5000, 5000, 5000};
    double opened = runner.clock().MonotonicSeconds();
    for (int attempt = 1; attempt <= 6; ++attempt) {
        // Emptied in every round, so the fixed indices below always mean the same events.
        events.clear();
        eventTimes.clear();
        errors.clear();
        // Measured from the recorded opening, this stops at 2.99 s, still inside the time-out; the
        // 0.02 s after it crosses 3.0.
        Advance(opened + 2.99 - runner.clock().MonotonicSeconds());
        EXPECT_EQ(manager->State(), States::Opening) << attempt;
        Advance(0.02);
        ASSERT_EQ(manager->State(), States::Reconnecting) << attempt;
        EXPECT_EQ(manager->ReconnectAttempts(), attempt);
        EXPECT_EQ(errors, (std::vector<std::string>{R"(Code: Internal Message: "Connection timed out!")"}));
        ASSERT_GE(eventTimes.size(), 4u);
        EXPECT_NEAR(eventTimes[0] - opened, 3.0, 0.015) << attempt;
        // Long enough for the wait to end and the next opening to begin, yet far too short for
        // that opening to time out.
        Advance(expected[attempt - 1] / 1000.0 + 0.02);
        ASSERT_EQ(manager->State(), States::Opening) << attempt;
        // The time-out reports first, then the wait runs between "disconnect" (index 3) and
        // "reconnect_attempt" (index 4). Index 6, "connecting", is the start of the next opening.
        ASSERT_EQ(events, (std::vector<std::string>{"error", "connect_error", "connect_timeout", "disconnect",
                                                    "reconnect_attempt", "reconnecting", "connecting"}))
            << attempt;
        // Whole milliseconds on the clock: the wait may look up to 1 ms short, and ends within a frame.
        const double delay = eventTimes[4] - eventTimes[3];
        EXPECT_GE(delay, expected[attempt - 1] / 1000.0 - 0.0015) << attempt;
        EXPECT_LE(delay, expected[attempt - 1] / 1000.0 + 0.015) << attempt;
        // The next round counts from the recorded event, so the slack in the steps does not add up
        // over six rounds.
        opened = eventTimes[6];
    }
}

TEST_F(SocketManagerTest, WhatIsSentWithoutAConnectionGoesOutAfterTheReconnectInOrder) {
    Make();
    const int first = OpenAndProve();
    runner.Step(0);
    // The server's drop closes the transport while the manager still counts as Open; only the
    // heartbeat makes it notice.
    backEnd.DropSocket(first);
    ASSERT_TRUE(StepUntilIo(runner, [&] {
        return manager->Transport()->State() == WebSocketTransport::TransportStates::Closed;
    }));
    // A closed transport drops what is sent; the missing pong then brings the reconnect.
    NumberedNote lost(0);
    manager->SendMessage(lost);
    // The note is neither sent nor queued, so 0 must not appear among the frames later.
    EXPECT_EQ(manager->OfflineMessageCount(), 0u);
    // First the interval passes and the ping goes out, then the three seconds without a pong bring
    // on the reconnect.
    Advance(1.02);
    Advance(3.0);
    ASSERT_EQ(manager->State(), States::Reconnecting);
    // With no transport at all, messages go to the offline queue instead of being dropped.
    EXPECT_EQ(manager->Transport(), nullptr);
    for (int n = 1; n <= 3; ++n) {
        NumberedNote note(n);
        manager->SendMessage(note);
    }
    EXPECT_EQ(manager->OfflineMessageCount(), 3u);
    Advance(0.51);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return manager->State() == States::Open; }));
    const int second = LatestSocket();
    // One ping and the three queued notes. The ping takes index 0, so frame n is the one holding
    // note n.
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(second).received.size() == 4; }));
    const auto frames = backEnd.Socket(second).received;
    EXPECT_TRUE(IsPing(frames[0]));
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(frames[n].data.find(R"("seq":)" + std::to_string(n)), std::string::npos) << frames[n].data;
    // rfind from position 0 can only match at the start, so this checks the prefix of the frame.
    EXPECT_EQ(frames[1].data.rfind(R"({"action":"notification","timeStamp":)", 0), 0u);
    EXPECT_EQ(manager->OfflineMessageCount(), 0u);
    EXPECT_EQ(events.back(), "reconnect");
}

TEST_F(SocketManagerTest, UnknownOrMalformedFramesAreLoggedAndDroppedAndTheChannelStaysUp) {
    Testing::NumberedNoteParser parser;
    Make();
    const int id = OpenAndProve();
    Engine::Testing::LogCapture log;
    const char* bad[] = {
        R"({"action":"noSuchKind","timeStamp":1,"token":"s3cr3t"})",
        R"(not json at all s3cr3t)",
        R"({"action":"notification","token":"s3cr3t)",  // cut short inside the token
        R"(["s3cr3t"])",
        R"({"action":7,"token":"s3cr3t"})",
        R"({"action":"unknown","token":"s3cr3t"})",
        R"({"action":"replay","data":"s3cr3t"})",
        R"({"action":"notification","seq":"s3cr3t"})",  // a wrong field type leaves it at its default
    };
    for (const char* frame : bad) backEnd.SendText(id, frame);
    backEnd.SendBinary(id, "s3cr3t");
    // A good frame sent last marks the end: frames arrive in order, so once it is in, the bad ones
    // have been dealt with.
    backEnd.SendText(id, NoteFrame(1));
    ASSERT_TRUE(StepUntilIo(runner, [&] { return received.size() == 2; }));
    // The 0 comes from the notification whose seq had the wrong type and kept its default; no
    // other bad frame yields a record.
    EXPECT_EQ(received, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(manager->State(), States::Open);
    EXPECT_EQ(manager->Transport()->State(), WebSocketTransport::TransportStates::Open);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[WebSocket Message] Unknown message type received : "));
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, "[Sockets WebSocketTransport] OnMessage(Message): unreadable"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "It was not possible parse message: unknown"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "It was not possible parse message: replay"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "[Sockets WebSocketTransport] OnBinary"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "[Sockets WebSocketTransport] OnMessage: notification ("));
    // Frames carry tokens: nothing of their text reaches the log.
    EXPECT_EQ(log.All().find("s3cr3t"), std::string::npos) << log.All();
}

TEST_F(SocketManagerTest, TenThousandPushedMessagesArriveWithoutLossOrReordering) {
    Testing::NumberedNoteParser parser;
    // The config source returns a pointer to this member, so the level changes without setting a
    // new source.
    debug.severityLevel = "error";  // a quiet log, as in production
    Make();
    const int id = OpenAndProve();
    constexpr int COUNT = 10000;
    received.reserve(COUNT);
    for (int n = 0; n < COUNT; ++n) backEnd.SendText(id, NoteFrame(n));
    // A longer limit than elsewhere, as ten thousand frames cross a real connection. The count is
    // streamed to show how far a failed run got.
    ASSERT_TRUE(StepUntilIo(
        runner, [&] { return received.size() == COUNT; }, std::chrono::seconds(120)))
        << received.size();
    // With the size already known, equality at each index rules out loss, repeats and reordering.
    // ASSERT stops at the first mismatch instead of printing thousands.
    for (int n = 0; n < COUNT; ++n) {
        ASSERT_EQ(received[n], n);
    }
    EXPECT_EQ(manager->State(), States::Open);
}

TEST_F(SocketManagerTest, ClosingEmitsDisconnectOnceAndRemovingTheSocketsForgetsTheirCallbacks) {
    Make();
    OpenAndProve();
    manager->Close(false);
    // The second close finds the manager already closed and emits nothing.
    manager->Close(false);
    EXPECT_EQ(manager->State(), States::Closed);
    EXPECT_EQ(events, (std::vector<std::string>{"connecting", "connect", "disconnect"}));
    // Opened again after a plain close it connects, not reconnects, with its callbacks kept.
    OpenAndProve();
    EXPECT_EQ(events.back(), "connect");
    events.clear();
    manager->Close(true);
    EXPECT_TRUE(events.empty());  // the root socket went first
    // The old root socket is gone, so this is a new one without the recorders that Make had hooked
    // up.
    Socket& fresh = manager->GetSocket();
    EXPECT_EQ(fresh.Events().Count("disconnect"), 0u);
    EXPECT_EQ(manager->GetSocket(""), nullptr);
}

TEST_F(SocketManagerTest, WithoutReconnectionOrOnceTheAttemptsAreSpentTheManagerCloses) {
    answering = false;
    SocketOptions off;
    off.Reconnection = false;
    Make(off);
    manager->Open();
    Advance(3.02);
    EXPECT_EQ(manager->State(), States::Closed);
    // Longer than the 5 s cap on a delay, so a reconnect that was planned after all would have
    // started by now.
    Advance(6);
    EXPECT_EQ(manager->State(), States::Closed);

    events.clear();
    SocketOptions two;
    two.ReconnectionAttempts = 2;
    Make(two);
    manager->Open();
    // The first time-out begins attempt 1, and its 500 ms wait passes in the 0.52 s. When that
    // opening times out as well, the limit of 2 is reached and the manager closes instead of
    // waiting again.
    Advance(3.02);
    ASSERT_EQ(manager->State(), States::Reconnecting);
    Advance(0.52);
    Advance(3.02);
    EXPECT_EQ(manager->State(), States::Closed);
    EXPECT_NE(std::find(events.begin(), events.end(), "reconnect_failed"), events.end());
}

TEST_F(SocketManagerTest, AFailingCallbackIsReportedAsAnErrorAndTheOthersStillRun) {
    Make();
    Socket& socket = manager->GetSocket();
    int later = 0;
    int once = 0;
    // Hooked up before the two counting callbacks, so both can only run if the manager goes on
    // after the throw.
    socket.On(SocketEventTypes::Disconnect,
              [](Socket&, const IMessage*, const SocketArguments&) { throw std::runtime_error("boom"); });
    socket.Once(SocketEventTypes::Disconnect,
                [&](Socket&, const IMessage*, const SocketArguments&) { ++once; });
    // The same event by its name: enum value and string lead to one list of callbacks.
    const auto id =
        socket.On("disconnect", [&](Socket&, const IMessage*, const SocketArguments&) { ++later; });
    Engine::Testing::LogCapture log;
    manager->Close(false);  // from Initial: the one "disconnect"
    EXPECT_EQ(later, 1);
    EXPECT_EQ(once, 1);
    // The exception's text comes back through the "error" event, where the recorder from Make
    // picks it up.
    EXPECT_EQ(errors, (std::vector<std::string>{R"(Code: Internal Message: "boom")"}));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[Sockets EventDescriptor] Call boom"));
    socket.Off("disconnect", id);
    // The Once callback left the list after its single call, and Off removed the counter behind
    // `id`.
    EXPECT_EQ(socket.Events().Count("disconnect"), 2u);  // the thrower and the recorder
}

TEST_F(SocketManagerTest, ALetGoManagerEndsQuietlyEvenFromItsOwnCallback) {
    Make();
    // Releases the fixture's reference while the manager is still emitting, so the manager has to
    // survive until its own call returns.
    manager->GetSocket().On(SocketEventTypes::Connect,
                            [this](Socket&, const IMessage*, const SocketArguments&) { manager.reset(); });
    manager->Open();
    ASSERT_TRUE(StepUntilIo(runner, [&] { return manager == nullptr; }));
    // Further frames would run anything the manager left scheduled; an error there would show in
    // the count.
    runner.Steps(5);
    EXPECT_EQ(runner.ErrorCount(), 0);
}

}  // namespace
}  // namespace VEDErire
