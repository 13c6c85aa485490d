/*
 * Sends frames over a loopback push channel and checks how the data manager and the notification
 * manager turn them into model changes and events. The fixture counts the balance notices and
 * records the pending-match notices. Its Send ends each batch with a marker frame, so a test can
 * check right after it, even where a frame should have had no effect.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "Code/Account/NotificationManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"

namespace VEDErire {
namespace {

using Tests::LoopbackFrame;

// The platform on the loopback back end, with its push channel there too.
class DataManagerPushTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, so that the app already starts with the push channel
        // pointing at the loopback back end.
        PointPushChannelAtBackEnd();
        PlatformOnLoopback::SetUp();
        balanceId = EventsManager::OnBalanceLoaded.Add([this] { ++balanceNotices; });
        // Keeps the flag of each notice, so a test can check both how many came and what they
        // said.
        pendingId = EventsManager::OnMatchSockedReceived.Add(
            [this](bool fromSocket) { pendingNotices.push_back(fromSocket); });
    }
    void TearDown() override {
        EventsManager::OnBalanceLoaded.Remove(balanceId);
        EventsManager::OnMatchSockedReceived.Remove(pendingId);
        PlatformOnLoopback::TearDown();
    }

    int OpenChannel() { return OpenPushChannel(); }

    // Sends the frames, then a marker, and steps until the marker has been handled.
    void Send(int socket, const std::vector<std::string>& frames) {
        int marker = 0;
        // Frames on one socket arrive in the order sent, so once the marker is handled, the frames
        // before it have been too. The tests use this action for nothing else, which keeps the
        // marker unambiguous.
        const auto id = Push().AddListener(MessageType::showUserRating, [&](const IMessage&) { ++marker; });
        for (const std::string& frame : frames) backEnd.SendText(socket, frame);
        backEnd.SendText(socket, R"({"action":"showUserRating"})");
        EXPECT_TRUE(StepUntil([&] { return marker > 0; }));
        // The listener refers to the local counter, so it must be gone before Send returns; it
        // would also pile up with each call.
        Push().RemoveListener(MessageType::showUserRating, id);
    }

    int balanceNotices = 0;
    std::vector<bool> pendingNotices;
    Engine::Event<>::Id balanceId = 0;
    Engine::Event<bool>::Id pendingId = 0;
};

TEST_F(DataManagerPushTest, PushedBalancesAndExperienceUpdateTheModelAndAreAnnounced) {
    PlayerData player;
    // A known starting level, looked for later as the previous experience once a push has raised
    // the level to 9.
    player.playerExperienceData.level = 2;
    data->SetPlayerData(player, false);
    PlayerBalance balance;
    balance.real = 1;
    balance.bonus = 0.5f;
    balance.fake = 2;
    balance.stars = 3;
    data->SetPlayerBalance(balance, false);
    const int socket = OpenChannel();
    // The manager's header order, to the sandbox stage.
    const auto server = backEnd.Socket(socket);
    EXPECT_EQ(server.path, "/sandbox");
    std::vector<std::string> names;
    // Filters the handshake down to three headers but keeps the order of arrival, so the
    // comparison checks their order as well as their values.
    for (const auto& [name, value] : server.handshakeHeaders)
        if (name == "Auth" || name == "SessionId" || name == "GameId") names.push_back(name + "=" + value);
    EXPECT_EQ(names, (std::vector<std::string>{"Auth=auth-t", "SessionId=s-2", "GameId=game-1"}));

    // The fake value of 999 is bait: a handler that copied the whole balance would overwrite the 2
    // set above.
    Send(socket, {R"({"action":"playerRealBalanceChange","balance":{"real":10,"bonus":1,"fake":999}})"});
    EXPECT_FLOAT_EQ(data->GetBalance()->real, 10.f);
    EXPECT_FLOAT_EQ(data->GetBalance()->bonus, 1.f);
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 2.f);  // only its own part is copied
    EXPECT_EQ(balanceNotices, 1);

    Send(socket, {R"({"action":"playerFakeBalanceChange","balance":{"fake":50,"real":0}})",
                  R"({"action":"playerStarsBalanceChange","balance":{"stars":7},"playerLevel":4})",
                  R"({"action":"playerExperienceLevelChange","playerLevels":{"level":9,"experience":30}})"});
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 50.f);
    // The practice frame said real 0, yet the 10 stays, so the rule of copying only its own part
    // holds in this direction too.
    EXPECT_FLOAT_EQ(data->GetBalance()->real, 10.f);
    EXPECT_FLOAT_EQ(data->GetBalance()->stars, 7.f);
    // The stars frame carries the player level as well, and that is stored with it.
    EXPECT_EQ(data->GetPlayerData().playerLevel, 4);
    // One notice from before, one for practice money and one for stars; the experience frame
    // raises none.
    EXPECT_EQ(balanceNotices, 3);
    EXPECT_EQ(data->GetPlayerData().playerExperienceData.level, 9);
    ASSERT_NE(data->LastPlayerExperienceData(), nullptr);
    // The level before the push is kept next to the new one, so both 2 and 9 can be read.
    EXPECT_EQ(data->LastPlayerExperienceData()->level, 2);

    // While a video reward credits practice money, the pushed one is not applied.
    data->DisconnectFakeBalanceSocket();
    Send(socket, {R"({"action":"playerFakeBalanceChange","balance":{"fake":60}})"});
    // The 60 was delivered and handled, as the marker proves, but not applied. It is not caught up
    // on either: after reconnecting, only the next push, 70, counts.
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 50.f);
    data->ConnectFakeBalanceSocket();
    Send(socket, {R"({"action":"playerFakeBalanceChange","balance":{"fake":70}})"});
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 70.f);
}

TEST_F(DataManagerPushTest, PendingMatchesReachTheNotificationModelAndEveryReconnectKeepsOneListener) {
    data->SetPlayerData(PlayerData(), false);
    int socket = OpenChannel();
    Send(socket, {R"({"action":"matchesPending","pendingHistoryNotifications":4,)"
                  R"("matchesPendingData":[{"gameId":"g-1","pendingMatchesCounter":2},)"
                  R"({"gameId":"","pendingMatchesCounter":9}],"isFromSocket":true})"});
    NotificationManager* notifications = data->NotificationManager();
    EXPECT_EQ(notifications->pendingHistoryNotifications(), 4);
    // The entry with the empty game id is dropped, so its 9 turns up under no key.
    EXPECT_EQ(notifications->pendingMatchesByGame(), (std::map<std::string, int>{{"g-1", 2}}));
    EXPECT_EQ(pendingNotices, (std::vector<bool>{true}));

    // Opened again (a resume, a game change): each listener is there once.
    manager->InitWebSocket();
    ASSERT_TRUE(StepUntil([&] { return PushChannelOpen(); }));
    // Reopening creates a new socket; the frames below have to go to the latest one.
    socket = backEnd.Sockets().back().id;
    // The balance kinds have the data manager's listener and the notification manager's reload.
    const std::pair<MessageType, std::size_t> listeners[] = {{MessageType::playerRealBalanceChange, 2},
                                                             {MessageType::playerFakeBalanceChange, 2},
                                                             {MessageType::playerStarsBalanceChange, 2},
                                                             {MessageType::playerExperienceLevelChange, 1},
                                                             {MessageType::matchesPending, 1}};
    for (const auto& [type, count] : listeners)
        EXPECT_EQ(Push().ListenerCount(type), count) << MessageTypeName(type);
    Send(socket, {R"({"action":"playerRealBalanceChange","balance":{"real":3}})",
                  R"({"action":"matchesPending","pendingHistoryNotifications":1,"isFromSocket":true})"});
    // Two listeners serve this kind, but only one notice is raised. A listener registered twice
    // would make it 2.
    EXPECT_EQ(balanceNotices, 1);
    EXPECT_EQ(pendingNotices, (std::vector<bool>{true, true}));
    // The pushed count replaces the old one: 4 followed by 1 gives 1, not 5.
    EXPECT_EQ(notifications->pendingHistoryNotifications(), 1);
}

// Without player data there is no record to copy into, so both frames are dropped without a notice
// and no empty player or balance is created on the way.
TEST_F(DataManagerPushTest, ABalancePushedBeforeAnyPlayerDataIsIgnored) {
    const int socket = OpenChannel();
    Send(socket, {R"({"action":"playerRealBalanceChange","balance":{"real":3}})",
                  R"({"action":"playerExperienceLevelChange","playerLevels":{"level":5}})"});
    EXPECT_EQ(data->GetBalance(), nullptr);
    EXPECT_EQ(balanceNotices, 0);
    EXPECT_FALSE(data->HasPlayerData());
    EXPECT_EQ(data->LastPlayerExperienceData(), nullptr);
}

}  // namespace
}  // namespace VEDErire
