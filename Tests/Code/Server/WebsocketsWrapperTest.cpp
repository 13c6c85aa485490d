#include "Code/Server/WebsocketsWrapper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include "Code/Core/Log.h"
#include "Code/Server/Sockets/MessageFactory.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketListener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Net/TlsSettings.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

namespace VEDErire {
namespace {

using Tests::LoopbackFrame;
using Tests::StepUntilIo;

constexpr const char* PONG = R"({"action":"pong","timeStamp":1})";
constexpr const char* TOKEN = "t0k3n-secret";

// The loopback back end as the push server of every stage; it answers pings while `answering`.
class WebsocketsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        Log::SetConfigSource([this] { return &debug; });
        for (const char* stage : {"/sandbox", "/prod", "/beta", "/server"})
            backEnd.AcceptSockets(stage, [this](int, const LoopbackFrame& frame) {
                if (answering && !frame.binary && frame.data.find(R"("action":"ping")") != std::string::npos)
                    return std::vector<LoopbackFrame>{{false, PONG}};
                return std::vector<LoopbackFrame>{};
            });
        const std::string host = "127.0.0.1:" + std::to_string(backEnd.WssPort());
        wrapper = std::make_unique<WebsocketsWrapper>(WebsocketsEndpoints{host, host, host, host});
        wrapper->SocketConnected.Add([this] { heard.push_back("connected"); });
        wrapper->SocketReconnected.Add([this] { heard.push_back("reconnected"); });
        wrapper->SocketDisconnected.Add([this] { heard.push_back("disconnected"); });
    }
    void TearDown() override {
        wrapper.reset();
        Log::SetConfigSource({});
        Engine::TlsSettings::ClearExtraAuthorities();
    }

    int LatestSocket() const { return backEnd.SocketCount() ? backEnd.Sockets().back().id : 0; }

    // Connects and waits for the first pong; returns the server's socket id.
    int ConnectAndProve(ENVIRONMENT environment = ENVIRONMENT::SAND_BOX) {
        wrapper->Connect({{"Auth", TOKEN}, {"SessionId", "s-1"}, {"GameId", "g-9"}}, environment);
        EXPECT_TRUE(StepUntilIo(run, [&] {
            return wrapper->Manager()->State() == SocketManager::States::Open;
        })) << "never opened";
        EXPECT_FALSE(wrapper->IsClosed());
        return LatestSocket();
    }

    // Sends the frames and waits until `count` messages were heard.
    void Push(int socket, const std::vector<std::string>& frames, const std::size_t& seen,
              std::size_t count) {
        for (const std::string& frame : frames) backEnd.SendText(socket, frame);
        ASSERT_TRUE(StepUntilIo(run, [&] { return seen >= count; }));
    }

    ErrorMonitorConfig debug{true, "debug"};
    std::atomic<bool> answering{true};
    Tests::LoopbackBackEnd backEnd;
    Tests::FrameRunner run;
    std::unique_ptr<WebsocketsWrapper> wrapper;
    std::vector<std::string> heard;
};

TEST_F(WebsocketsWrapperTest, EachEnvironmentHasItsHostAndStagePathFromTheSettings) {
    Engine::Testing::ScratchDataFolder scratch;
    Tests::SettingsOverride settings(
        scratch.Path(), R"({"WebsocketsEndpoints":{"SAND_BOX":"s.example","PRODUCTION":"p.example:8443",)"
                        R"("BETA":"b.example","DEVELOPMENT":"d.example"}})");
    const WebsocketsWrapper fromSettings;
    const struct {
        ENVIRONMENT environment;
        const char* url;
    } cases[] = {{ENVIRONMENT::SAND_BOX, "wss://s.example/sandbox"},
                 {ENVIRONMENT::PRODUCTION, "wss://p.example:8443/prod"},
                 {ENVIRONMENT::BETA, "wss://b.example/beta"},
                 {ENVIRONMENT::DEVELOPMENT, "wss://d.example/server"}};
    for (const auto& c : cases) {
        EXPECT_EQ(fromSettings.SocketsUrl(c.environment), c.url);
    }
    EXPECT_EQ(fromSettings.SOCKETS_URL_DEV, "wss://d.example/server");
    EXPECT_EQ(fromSettings.SocketsUrl(static_cast<ENVIRONMENT>(9)), "");
}

TEST_F(WebsocketsWrapperTest, ConnectSendsTheHeadersInOrderToTheStageAndOpensAtTheFirstPong) {
    answering = false;
    Engine::Testing::LogCapture log;
    EXPECT_TRUE(wrapper->IsClosed());
    EXPECT_FALSE(wrapper->IsOpenning());
    wrapper->Connect({{"Auth", TOKEN}, {"SessionId", "s-1"}, {"GameId", "g-9"}}, ENVIRONMENT::PRODUCTION);
    EXPECT_TRUE(wrapper->IsOpenning());
    EXPECT_TRUE(wrapper->IsClosed());  // no answer to the handshake yet
    EXPECT_EQ(wrapper->Manager()->Options.AutoConnect, false);
    ASSERT_TRUE(StepUntilIo(
        run, [&] { return LatestSocket() && backEnd.Socket(LatestSocket()).received.size() == 1; }));
    const auto socket = backEnd.Socket(LatestSocket());
    EXPECT_EQ(socket.path, "/prod");
    EXPECT_EQ(socket.query, "EIO=4&transport=websocket");
    std::vector<std::string> ours;
    for (const auto& [name, value] : socket.handshakeHeaders)
        if (name == "Auth" || name == "SessionId" || name == "GameId") ours.push_back(name + "=" + value);
    EXPECT_EQ(ours, (std::vector<std::string>{std::string("Auth=") + TOKEN, "SessionId=s-1", "GameId=g-9"}));
    EXPECT_TRUE(wrapper->IsOpenning());
    EXPECT_TRUE(heard.empty());

    backEnd.SendText(socket.id, PONG);
    ASSERT_TRUE(StepUntilIo(run, [&] { return !heard.empty(); }));
    EXPECT_EQ(heard, (std::vector<std::string>{"connected"}));
    EXPECT_FALSE(wrapper->IsClosed());
    EXPECT_FALSE(wrapper->IsOpenning());
    EXPECT_EQ(wrapper->Manager()->Options.ConnectWith, TransportTypes::WebSocket);
    EXPECT_EQ(log.All().find(TOKEN), std::string::npos) << log.All();

    wrapper->Disconnect();
    EXPECT_EQ(heard, (std::vector<std::string>{"connected", "disconnected"}));
    EXPECT_TRUE(wrapper->IsClosed());
    EXPECT_FALSE(wrapper->IsOpenning());
}

// One pushed frame per kind and what its record must hold.
struct KindCase {
    MessageType type;
    std::string frame;
    std::function<void(const IMessage&)> check;
};

template <class T>
const T& As(const IMessage& message) {
    const T* record = dynamic_cast<const T*>(&message);
    if (!record) throw std::logic_error("record of another class");
    return *record;
}

std::vector<KindCase> EveryPushedKind() {
    auto frame = [](const char* action, const std::string& fields) {
        return std::string(R"({"action":")") + action + R"(","timeStamp":77)" + (fields.empty() ? "" : ",") +
               fields + "}";
    };
    return {
        {MessageType::friendRequest,
         frame("friendRequest", R"("playerId":"p-3","player":{"nickname":"ann","country":"ES"})"),
         [](const IMessage& m) {
             EXPECT_EQ(As<FriendRequestMessage>(m).playerId, "p-3");
             EXPECT_EQ(As<FriendRequestMessage>(m).player.nickname, "ann");
         }},
        {MessageType::friendRequestAccept, frame("friendRequestAccept", R"("playerId":"p-4")"),
         [](const IMessage& m) { EXPECT_EQ(As<FriendRequestAcceptedMessage>(m).playerId, "p-4"); }},
        {MessageType::friendRequestReject, frame("friendRequestReject", R"("playerId":"p-5")"),
         [](const IMessage& m) { EXPECT_EQ(As<FriendRequestRejectedMessage>(m).playerId, "p-5"); }},
        {MessageType::playerDataChange, frame("playerDataChange", R"("player":{"playerId":"p-6","multi":3})"),
         [](const IMessage& m) {
             EXPECT_EQ(As<PlayerDataChangeMessage>(m).player.playerId, "p-6");
             EXPECT_EQ(As<PlayerDataChangeMessage>(m).player.multi, 3);
         }},
        {MessageType::connect, frame("connect", R"("playerId":"p-7")"),
         [](const IMessage& m) { EXPECT_EQ(As<OnConnectMessage>(m).playerId, "p-7"); }},
        {MessageType::disconnect, frame("disconnect", R"("playerId":"p-8")"),
         [](const IMessage& m) { EXPECT_EQ(As<OnDisconnectMessage>(m).playerId, "p-8"); }},
        {MessageType::matchEnd, frame("matchEnd", R"("match":{"id":"m-9","gameId":"g-1"})"),
         [](const IMessage& m) {
             EXPECT_EQ(As<EndMatchMessage>(m).match.id, "m-9");
             EXPECT_EQ(As<EndMatchMessage>(m).match.gameId, "g-1");
         }},
        {MessageType::rankEnd, frame("rankEnd", R"("data":{"type":"real","position":4,"crowns":12})"),
         [](const IMessage& m) {
             EXPECT_EQ(As<EndRankingMessage>(m).data.position, 4);
             EXPECT_EQ(As<EndRankingMessage>(m).data.crowns, 12);
         }},
        {MessageType::tournEnd, frame("tournEnd", ""),
         [](const IMessage& m) { EXPECT_EQ(As<EndTournMessage>(m).timeStamp, 77u); }},
        {MessageType::challenge, frame("challenge", R"("player":{"id":"p-12","nickname":"bob"})"),
         [](const IMessage& m) { EXPECT_EQ(As<IncomingChallengeMessage>(m).player.nickname, "bob"); }},
        {MessageType::playerRealBalanceChange,
         frame("playerRealBalanceChange", R"("balance":{"real":12.5,"bonus":2})"),
         [](const IMessage& m) {
             EXPECT_FLOAT_EQ(As<RealBalanceChange>(m).balance.real, 12.5f);
             EXPECT_FLOAT_EQ(As<RealBalanceChange>(m).balance.bonus, 2.f);
         }},
        {MessageType::playerFakeBalanceChange, frame("playerFakeBalanceChange", R"("balance":{"fake":300})"),
         [](const IMessage& m) { EXPECT_FLOAT_EQ(As<FakeBalanceChange>(m).balance.fake, 300.f); }},
        {MessageType::playerStarsBalanceChange,
         frame("playerStarsBalanceChange", R"("balance":{"stars":40},"playerLevel":6)"),
         [](const IMessage& m) {
             EXPECT_FLOAT_EQ(As<StarsBalanceChange>(m).balance.stars, 40.f);
             EXPECT_EQ(As<StarsBalanceChange>(m).playerLevel, 6);
         }},
        {MessageType::notification, frame("notification", R"("msg":[{"lang":"en","text":"hi"}])"),
         [](const IMessage& m) {
             ASSERT_EQ(As<NotificationMessage>(m).msg.size(), 1u);
             EXPECT_EQ(As<NotificationMessage>(m).msg[0].text, "hi");
         }},
        {MessageType::intersitial, frame("intersitial", R"("msg":[{"lang":"es","text":"hola"}])"),
         [](const IMessage& m) {
             ASSERT_EQ(As<NotificationMessage>(m).msg.size(), 1u);
             EXPECT_EQ(As<NotificationMessage>(m).msg[0].lang, "es");
             EXPECT_EQ(m.GetMessageType(), MessageType::intersitial);
         }},
        {MessageType::onPlayerTournChange, frame("onPlayerTournChange", ""),
         [](const IMessage& m) { EXPECT_EQ(As<PlayerTournChanged>(m).action, "onPlayerTournChange"); }},
        {MessageType::showUserRating, frame("showUserRating", ""),
         [](const IMessage& m) { EXPECT_EQ(As<ShowUserReviewMessage>(m).timeStamp, 77u); }},
        {MessageType::onPaypalDepositChange,
         frame("onPaypalDepositChange", R"("result":true,"resultProvider":false,"errorMessage":"none")"),
         [](const IMessage& m) {
             EXPECT_TRUE(As<TransactionStatusMessage>(m).result);
             EXPECT_FALSE(As<TransactionStatusMessage>(m).resultProvider);
             EXPECT_EQ(As<TransactionStatusMessage>(m).errorMessage, "none");
         }},
        {MessageType::playerExperienceLevelChange,
         frame("playerExperienceLevelChange", R"("playerLevels":{"level":9,"experience":120})"),
         [](const IMessage& m) {
             EXPECT_EQ(As<LevelsMessage>(m).playerLevels.level, 9);
             EXPECT_EQ(As<LevelsMessage>(m).playerLevels.experience, 120);
         }},
        {MessageType::matchesPending,
         frame("matchesPending", R"("pendingHistoryNotifications":3,)"
                                 R"("matchesPendingData":[{"gameId":"g-1","pendingMatchesCounter":2}],)"
                                 R"("isFromSocket":true)"),
         [](const IMessage& m) {
             const auto& pending = As<MatchesPendingMessage>(m);
             EXPECT_EQ(pending.pendingHistoryNotifications, 3);
             ASSERT_EQ(pending.matchesPendingData.size(), 1u);
             EXPECT_EQ(pending.matchesPendingData[0].pendingMatchesCounter, 2);
             EXPECT_TRUE(pending.isFromSocket);
         }},
        {MessageType::onPlayerBattleCupChange,
         frame("onPlayerBattleCupChange",
               R"("battleCupsSocketsData":{"cups":5,"matchId":"m-24","showFullRankingAfter":true})"),
         [](const IMessage& m) {
             const auto& data = As<BattleCupsMessage>(m).battleCupsSocketsData;
             EXPECT_EQ(data.cups, 5);
             EXPECT_EQ(data.matchId, "m-24");
             EXPECT_TRUE(data.showFullRankingAfter);
         }},
        {MessageType::onPlayerBattleCupFinished,
         frame("onPlayerBattleCupFinished", R"("battleCupsFinishedSocketsData":{"battleCupId":"bc-25"})"),
         [](const IMessage& m) {
             EXPECT_EQ(As<BattleCupsFinishedMessage>(m).battleCupsFinishedSocketsData.battleCupId, "bc-25");
         }},
    };
}

TEST_F(WebsocketsWrapperTest, EveryPushedKindReachesOnlyItsOwnListenerWithItsFields) {
    const int socket = ConnectAndProve();
    const std::vector<KindCase> cases = EveryPushedKind();
    std::vector<std::pair<MessageType, MessageType>> got;  // (listened kind, record's kind)
    std::size_t seen = 0;
    for (const KindCase& c : cases) {
        wrapper->AddListener(c.type, [&, c](const IMessage& m) {
            SCOPED_TRACE(std::string(MessageTypeName(c.type)));
            got.emplace_back(c.type, m.GetMessageType());
            EXPECT_EQ(m.GetTimeStamp(), 77u);
            try {
                c.check(m);
            } catch (const std::exception& ex) {
                ADD_FAILURE() << ex.what();
            }
            ++seen;
        });
    }
    std::vector<std::string> frames;
    for (const KindCase& c : cases) frames.push_back(c.frame);
    Push(socket, frames, seen, cases.size());
    ASSERT_EQ(got.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(got[i].first, cases[i].type);
        EXPECT_EQ(got[i].second, cases[i].type);
    }
    // With the kinds that are never routed and the unknown one, all 26 are accounted for.
    EXPECT_EQ(cases.size() + 4, static_cast<std::size_t>(MESSAGE_TYPE_COUNT));
}

TEST_F(WebsocketsWrapperTest, AScreenListenerRegisteredBeforeAReconnectHearsOnceAfterIt) {
    Engine::GameObject* screen = Engine::GameObject::Create("Wallet");
    auto* listener = screen->AddComponent<WebsocketListener>();
    listener->SetWebsockets(wrapper.get());
    std::vector<bool> results;
    int errors = 0;
    listener->CreateWebsocketListener(
        MessageType::onPaypalDepositChange,
        [&](const IMessage& m) { results.push_back(As<TransactionStatusMessage>(m).result); },
        [&] { ++errors; });
    EXPECT_EQ(listener->GetWebsockets(), wrapper.get());
    const int first = ConnectAndProve();
    const std::string deposit = R"({"action":"onPaypalDepositChange","timeStamp":1,"result":true})";
    backEnd.SendText(first, deposit);
    ASSERT_TRUE(StepUntilIo(run, [&] { return results.size() == 1; }));

    // The pongs stop: after a ping and its 3 s wait the channel reconnects on a new connection.
    // Only the clock drives these two waits, so they step it without waiting on the network.
    answering = false;
    ASSERT_TRUE(run.StepUntil(
        [&] { return wrapper->Manager()->State() == SocketManager::States::Reconnecting; }, 200, 0.05));
    answering = true;
    ASSERT_TRUE(run.StepUntil([&] { return wrapper->Manager()->State() == SocketManager::States::Opening; },
                              200, 0.05));
    // The clock stands still while the new connection is made: a moving one would run out the
    // manager's 3 s connect time-out before the handshake's round trips are through.
    ASSERT_TRUE(StepUntilIo(run, [&] { return heard.back() == "reconnected"; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"connected", "disconnected", "reconnected"}));
    const int second = LatestSocket();
    ASSERT_NE(second, first);
    backEnd.SendText(second, deposit);
    backEnd.SendText(second, R"({"action":"onPaypalDepositChange","timeStamp":2,"result":false})");
    ASSERT_TRUE(StepUntilIo(run, [&] { return results.size() >= 3; }));
    run.Steps(3, 0);
    EXPECT_EQ(results, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(wrapper->ListenerCount(MessageType::onPaypalDepositChange), 1u);
    EXPECT_EQ(errors, 0);

    // Gone with its screen: the wrapper calls it no more.
    Engine::Destroy(screen);
    run.Step(0);
    EXPECT_EQ(wrapper->ListenerCount(MessageType::onPaypalDepositChange), 0u);
}

TEST_F(WebsocketsWrapperTest, AScreenListenerHearsOfAConnectionThatIsNeverProven) {
    answering = false;
    Engine::GameObject* screen = Engine::GameObject::Create("Wallet");
    auto* listener = screen->AddComponent<WebsocketListener>();
    listener->SetWebsockets(wrapper.get());
    int errors = 0;
    listener->CreateWebsocketListener(MessageType::onPaypalDepositChange, {}, [&] { ++errors; });
    wrapper->Connect({}, ENVIRONMENT::BETA);
    ASSERT_TRUE(StepUntilIo(
        run, [&] { return errors > 0; }, std::chrono::seconds(10), 0.05));
    run.Steps(200, 0.05);  // later failed attempts no longer reach it
    EXPECT_EQ(errors, 1);
    Engine::Destroy(screen);
    run.Step(0);
}

TEST_F(WebsocketsWrapperTest, UnknownAndMalformedFramesAreLoggedAndDroppedAndTheChannelStaysOpen) {
    const int socket = ConnectAndProve();
    std::size_t seen = 0;
    std::vector<std::string> ids;
    wrapper->AddListener(MessageType::connect, [&](const IMessage& m) {
        ids.push_back(As<OnConnectMessage>(m).playerId);
        ++seen;
    });
    Engine::Testing::LogCapture log;
    const std::vector<std::string> bad = {
        R"({"action":"noSuchKind","timeStamp":1,"token":"s3cr3t"})", R"(not json s3cr3t)",
        R"({"action":"replay","data":"s3cr3t"})",
        R"({"action":"connect","playerId":["s3cr3t"]})",  // a wrong type leaves the default
    };
    Push(socket, bad, seen, 0);
    Push(socket, {R"({"action":"connect","timeStamp":2,"playerId":"p-1"})"}, seen, 2);
    run.Steps(3, 0);
    // The wrongly typed field is left at its default; the good frame follows.
    EXPECT_EQ(ids, (std::vector<std::string>{"", "p-1"}));
    EXPECT_FALSE(wrapper->IsClosed());
    EXPECT_EQ(heard, (std::vector<std::string>{"connected"}));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[WebSocket Message] Unknown message type received : "));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "OnMessage(Message): unreadable"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "It was not possible parse message: replay"));
    EXPECT_EQ(log.All().find("s3cr3t"), std::string::npos) << log.All();
}

TEST_F(WebsocketsWrapperTest, KindListenersBelongToOneConnectAndConnectedActionsWaitWhileClosed) {
    // Before any Connect there is no table: removing does nothing, adding is refused.
    wrapper->RemoveListener(MessageType::connect, 1);
    EXPECT_EQ(wrapper->AddListener(MessageType::connect, [](const IMessage&) {}), 0u);
    EXPECT_EQ(wrapper->ListenerCount(MessageType::connect), 0u);

    int early = 0;
    wrapper->AddOnConnectedListener([&] { ++early; });  // closed: waits for the connect
    EXPECT_EQ(early, 0);
    const int first = ConnectAndProve();
    EXPECT_EQ(early, 1);
    int late = 0;
    EXPECT_EQ(wrapper->AddOnConnectedListener([&] { ++late; }), 0u);  // open: at once, not kept
    EXPECT_EQ(late, 1);

    int heardBefore = 0;
    wrapper->AddListener(MessageType::disconnect, [&](const IMessage&) { ++heardBefore; });
    backEnd.SendText(first, R"({"action":"disconnect","playerId":"x"})");
    ASSERT_TRUE(StepUntilIo(run, [&] { return heardBefore == 1; }));

    // A new Connect starts a new table: the old listener no longer hears its kind.
    wrapper->Disconnect();
    const int second = ConnectAndProve();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
    int heardAfter = 0;
    wrapper->AddListener(MessageType::disconnect, [&](const IMessage&) { ++heardAfter; });
    backEnd.SendText(second, R"({"action":"disconnect","playerId":"x"})");
    ASSERT_TRUE(StepUntilIo(run, [&] { return heardAfter == 1; }));
    EXPECT_EQ(heardBefore, 1);
    // The old connection went with the Disconnect.
    ASSERT_TRUE(StepUntilIo(run, [&] { return backEnd.Socket(first).ended; }));
}

TEST_F(WebsocketsWrapperTest, AConnectOverAnOpenChannelLetsTheOldOneGoWithoutDoublingMessages) {
    const int first = ConnectAndProve();
    const int second = ConnectAndProve(ENVIRONMENT::DEVELOPMENT);
    ASSERT_NE(first, second);
    EXPECT_EQ(backEnd.Socket(second).path, "/server");
    int seen = 0;
    wrapper->AddListener(MessageType::tournEnd, [&](const IMessage&) { ++seen; });
    backEnd.SendText(second, R"({"action":"tournEnd"})");
    ASSERT_TRUE(StepUntilIo(run, [&] { return seen == 1; }));
    ASSERT_TRUE(StepUntilIo(run, [&] { return backEnd.Socket(first).ended; }));
    EXPECT_EQ(seen, 1);
}

TEST(ReplayMessageTest, IsStampedInSecondsAndItsImagesAreReplacedWithANewStamp) {
    Tests::FrameRunner run;
    ReplayMessage replay("p", "m", "g", 640, 360, 0, 15, false, true, false, "guid", {"a"});
    EXPECT_EQ(replay.action, "replay");
    EXPECT_EQ(replay.GetMessageType(), MessageType::replay);
    const std::uint64_t stamp = replay.timeStamp;
    EXPECT_GT(stamp, 1'000'000'000u);
    EXPECT_LT(stamp, 100'000'000'000u);  // seconds, not milliseconds
    run.Step(2.0);
    replay.SetImages(3, {"b", "c"});
    EXPECT_EQ(replay.blockNumber, 3);
    EXPECT_EQ(replay.images, (std::vector<std::string>{"b", "c"}));
    EXPECT_GE(replay.timeStamp, stamp + 2);
    EXPECT_TRUE(replay.data.empty());
    EXPECT_EQ(MessageFactory::CreateFromJson(MessageType::replay, replay.ToJson()), nullptr);
}

}  // namespace
}  // namespace VEDErire
