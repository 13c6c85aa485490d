/*
 * Feeds server push messages into a running lobby and checks which prompts they open. Frames go
 * out through a loopback socket, reach the lobby's listeners and show up as the current popup or
 * as lines in the journal. The season result depends on several shared states: the prize, the
 * popup on screen, the orientation, the pending confirmation and the tutorial step. The last two
 * tests follow the listeners themselves, counting subscriptions on the push channel across
 * reconnections and a relaunch of the lobby.
 */
#include "Code/UI/Popups/PromptListeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Engine/Core/Screen.h"
#include "Tests/Code/UI/SideMenus/SideMenusLobby.h"

namespace VEDErire {
namespace {

using Tests::LoopbackFrame;

// The lobby with its push channel on the loopback back end.
class PromptListenersTest : public Tests::SideMenusLobby {
protected:
    void BeforeStart() override { PointPushChannelAtBackEnd(); }
    void SetUp() override {
        SideMenusLobby::SetUp();
        // A finished tutorial is the starting point because an unfinished one makes the lobby
        // ignore season results, and every test that expects the popup would fail.
        data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);
        socket = OpenPushChannel();
    }
    void TearDown() override {
        // Orientation is static engine state that outlives the fixture, so it goes back to
        // portrait for the tests that follow.
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
        SideMenusLobby::TearDown();
    }

    void Send(const std::string& frame) { PushFrame(socket, frame); }

    // std::to_string writes a float with six decimals, so RankEnd(5) carries "amount":5.000000,
    // which is still a valid JSON number. RankEnd(0) gives 0.000000, the case without a prize.
    static std::string RankEnd(float prize) {
        return R"({"action":"rankEnd","data":{"type":"r","position":1,"crowns":3,"prizes":[{"amount":)" +
               std::to_string(prize) + R"(,"currencyId":"EUR"}],"currency":"EUR"}})";
    }
    // Counts openings in the journal instead of looking at the current popup, so a popup that
    // opened and closed again, or opened twice, is noticed as well.
    int EndSeasonShowings() const {
        int count = 0;
        for (const std::string& line : journal->Of("Init"))
            if (line == std::string("Init ") + PopupTypes::END_SEASON) ++count;
        return count;
    }

    int socket = 0;
};

TEST_F(PromptListenersTest, TheServersRatingRequestOpensThePrompt) {
    Send(R"({"action":"showUserRating"})");
    EXPECT_EQ(CurrentPopup(), PopupTypes::RATING_APP);
}

// Two separate reasons to drop a result: a prize of 0 on an empty screen, and a prize of 5 while
// the wallet is open. After the wallet closes, 30 frames pass to give a postponed result time to
// appear.
TEST_F(PromptListenersTest, ASeasonEndWithoutAPrizeOrOverTheWalletOpensNothing) {
    Send(RankEnd(0));
    EXPECT_EQ(CurrentPopup(), "");
    pops()->OpenPopup(PopupTypes::WALLET, true, true);
    run.Steps(2);
    Send(RankEnd(5));
    EXPECT_EQ(CurrentPopup(), PopupTypes::WALLET);
    // Not remembered for later.
    pops()->ForceClose(false);
    run.Steps(30);
    EXPECT_EQ(EndSeasonShowings(), 0);
}

TEST_F(PromptListenersTest, ASeasonEndInPortraitOpensAtOnceAndASecondOneChangesNothing) {
    Send(RankEnd(5));
    EXPECT_EQ(CurrentPopup(), PopupTypes::END_SEASON);
    EXPECT_EQ(EndSeasonShowings(), 1);
    // The second result comes while the first popup is still open. It neither opens another one
    // nor waits for its turn.
    Send(RankEnd(7));
    run.Steps(5);
    EXPECT_EQ(EndSeasonShowings(), 1);
    ASSERT_NE(manager->GetUIManager(), nullptr);
}

TEST_F(PromptListenersTest, ASeasonEndInLandscapeOpensOnceTheScreenTurnsToPortrait) {
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Send(RankEnd(5));
    Send(RankEnd(6));  // the later message replaces the waiting one
    // The result is held, not dropped, while the screen is in landscape. Two messages were sent,
    // yet turning the screen later gives one showing.
    run.Steps(30);
    EXPECT_EQ(EndSeasonShowings(), 0);
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    run.Steps(30);
    EXPECT_EQ(EndSeasonShowings(), 1);
    EXPECT_EQ(CurrentPopup(), PopupTypes::END_SEASON);
}

TEST_F(PromptListenersTest, APendingConfirmationOrAnUnfinishedTutorialIgnoresTheSeasonEnd) {
    data->GetLocalData()->SetPendingConfirm(false);
    Send(RankEnd(5));
    EXPECT_EQ(EndSeasonShowings(), 0);
    // The pending confirmation is removed before the tutorial step changes, so the next result is
    // blocked by the tutorial alone and each condition is tested by itself.
    data->GetLocalData()->DeletePendingConfirm(false);
    data->GetLocalData()->SetTutorialStep("Onboarding", false);
    Send(RankEnd(5));
    EXPECT_EQ(EndSeasonShowings(), 0);
    // Signed in by hand during the tutorial: the result is shown.
    data->GetLocalData()->SetTutorialStep("ManualLogin", false);
    Send(RankEnd(5));
    EXPECT_EQ(EndSeasonShowings(), 1);
}

TEST_F(PromptListenersTest, AfterRemoveAllAReconnectionSubscribesNothingAgain) {
    // The baseline includes the lobby's own listener, which the last line pins at 1. With it, the
    // extra listener raises the count to 2, and RemoveAll must bring it back to 1 and keep it
    // there.
    const std::size_t before = Push().ListenerCount(MessageType::showUserRating);
    {
        ShowRatingListener extra(&Push());
        EXPECT_EQ(Push().ListenerCount(MessageType::showUserRating), before + 1);
        extra.RemoveAll();
        EXPECT_EQ(Push().ListenerCount(MessageType::showUserRating), before);
        // Both connection events are raised, since a listener that still followed either of them
        // would subscribe again and raise the count.
        Push().SocketReconnected.Invoke();
        Push().SocketConnected.Invoke();
        EXPECT_EQ(Push().ListenerCount(MessageType::showUserRating), before);
    }
    // The lobby's own listener follows reconnections without doubling.
    Push().SocketReconnected.Invoke();
    EXPECT_EQ(Push().ListenerCount(MessageType::showUserRating), before);
    EXPECT_EQ(before, 1u);
}

// Entering the lobby again makes new listeners and drops the old ones.
TEST_F(PromptListenersTest, LeavingTheLobbyDropsTheListeners) {
    EXPECT_EQ(Push().ListenerCount(MessageType::rankEnd), 1u);
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupChange), 1u);
    EventsManager::Trigger_Unsuscribe();
    EXPECT_EQ(Push().ListenerCount(MessageType::rankEnd), 0u);
    EXPECT_EQ(Push().ListenerCount(MessageType::showUserRating), 0u);
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupChange), 0u);
    // Launching the UI again must give one listener per message. A count of 2 would mean that old
    // subscriptions had survived and that each push was handled twice.
    manager->LaunchUI();
    EXPECT_EQ(Push().ListenerCount(MessageType::rankEnd), 1u);
    EXPECT_EQ(Push().ListenerCount(MessageType::showUserRating), 1u);
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupChange), 1u);
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupFinished), 1u);
}

}  // namespace
}  // namespace VEDErire
