/*
 * Follows battle-cup push messages from the socket to what the player sees or what is kept for
 * later, and checks the header button's two states on its own. In the listener tests a frame goes
 * in through Send, the listener asks the routed back end for details, and the outcome is either an
 * open popup or a record in the data manager. Which of the two depends on the view on show, so
 * SetUp ends on the play tab, where popups open at once. The wait for an earned-cups answer counts
 * the listener's log lines, through a sink that lives as long as the test.
 */
#include "Code/Lobby/BattleCups/BattleCupsListener.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Lobby/BattleCups/BattleCupsPanels.h"
#include "Code/Lobby/Play/BattleCupsButton.h"
#include "Code/UI/Popups/PromptListeners.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/BattleCups/BattleCupsFixture.h"
#include "Tests/Support/FrameRunner.h"

namespace VEDErire {
namespace {

using Tests::BattleCupsLobby;

constexpr const char* EARNED = "/v1/battle-cups/earned-cups";
constexpr const char* RESULTS = "/v1/battle-cups/results";

// The match id goes into the JSON unescaped, so it must not hold quotes or backslashes. The tests
// give the frame and the routed answer different values to show which of them is used.
std::string Earned(const std::string& matchId, int cups, bool rankingAfter) {
    return R"({"action":"onPlayerBattleCupChange","timeStamp":1,"battleCupsSocketsData":{"cups":)" +
           std::to_string(cups) + R"(,"matchId":")" + matchId + R"(","showFullRankingAfter":)" +
           (rankingAfter ? "true" : "false") + "}}";
}

class BattleCupsListenerTest : public BattleCupsLobby {
protected:
    void SetUp() override {
        BattleCupsLobby::SetUp();
        OpenChannel();
        // The test's own listener stands in for the lobby's, which would answer each message too.
        if (LobbyPromptListeners* lobbyListeners = manager->GetPromptListeners()) lobbyListeners->RemoveAll();
        // Made after the lobby's listeners are gone, so one push leads to one request and the
        // request counts below stay exact.
        listener = std::make_unique<BattleCupsListener>(&Push());
        OpenPage(ViewTypes::LAYOUT_PLAY);
    }
    // Steps until the earned-cups answer has come and its short wait has passed.
    // The app's own notice that an answer came, not the back end's log of the request: under
    // load the answer can still be on its way when the request is seen.
    void SettleEarned(std::size_t requests) {
        // The argument is the total of answers since the test began, not the number still to come:
        // a second push in the same test waits for 2.
        ASSERT_TRUE(StepUntil([&] { return answers >= requests; }));
        run.RunFor(0.5);
    }
    void TearDown() override {
        // The sink's lambda captures this test object, so it is taken out before the object can be
        // destroyed.
        Engine::Debug::RemoveSink(m_sink);
        BattleCupsLobby::TearDown();
    }
    std::size_t answers = 0;
    // The search for "cups" is case-sensitive, so the "Cups" in the prefix does not satisfy it and
    // the message itself must mention cups. The counter is declared before the sink, so it is
    // already initialised when the first line arrives.
    int m_sink = Engine::Debug::AddSink([this](Engine::LogType, std::string_view text) {
        if (text.starts_with("BattleCupsListener: ") && text.find("cups") != std::string_view::npos)
            ++answers;
    });
};

// The whole road: a pushed kind 24 over WSS asks for the match's cups, then opens the won panel.
TEST_F(BattleCupsListenerTest, PushedCupsAskForTheMatchsCupsAndOpenTheWonPanel) {
    backEnd.RouteJson("GET", EARNED, 200, R"({"cups":3,"showFullRankingAfter":true,"forceShowPopup":true})");
    // The frame says no ranking afterwards while the answer says yes; ShowRankingAfter being true
    // below shows that the answer decides. The id holds a space and a slash to exercise the
    // query's escaping.
    Send(Earned("m 1/2", 3, false));
    SettleEarned(1);
    const std::vector<std::string> queries = QueriesTo(EARNED);
    ASSERT_EQ(queries.size(), 1u);
    // rfind with position 0 tests for a prefix, so further query parameters may follow the id.
    EXPECT_EQ(queries[0].rfind("matchId=m%201%2F2", 0), 0u) << queries[0];
    ASSERT_EQ(CurrentPopup(), PopupTypes::BATTLE_CUPS);
    BattleCupsPopup* popup = Popup();
    EXPECT_EQ(popup->CupsWon(), 3);
    // The won panel without flying cups; the force flag of the answer is not used here.
    EXPECT_FALSE(popup->ShowCupsAnimation());
    ASSERT_TRUE(Shown(popup->_battleCupsStart.Get()));
    EXPECT_TRUE(popup->_battleCupsStart->IsBattleCupsActive());
    EXPECT_TRUE(popup->_battleCupsStart->ShowRankingAfter());
    // The won panel needs no cup record. The earned-cups request has a longer path and does not
    // count here.
    EXPECT_TRUE(RequestsTo("/v1/battle-cups").empty());
    EXPECT_FALSE(data->BattleCupsEarnCupsSocketsData());
}

TEST_F(BattleCupsListenerTest, ZeroCupsAndWrongMessagesShowAndKeepNothing) {
    backEnd.RouteJson("GET", EARNED, 200, R"({"cups":0})");
    Send(Earned("m-0", 0, false));
    SettleEarned(1);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(data->BattleCupsEarnCupsSocketsData());
    // A message of another kind reaching the handlers asks for nothing.
    BattleCupsFinishedMessage finished;
    // Each handler is given the other one's message type, which it has to ignore.
    listener->ShowBattleCups(finished);
    BattleCupsMessage earned;
    listener->BattleCupsFinished(earned);
    run.RunFor(0.5);
    // The one request is from the push at the top of the test; the two direct calls added none.
    EXPECT_EQ(RequestsTo(EARNED).size(), 1u);
    EXPECT_TRUE(RequestsTo(RESULTS).empty());
    // A failed answer shows nothing either.
    backEnd.RouteJson("GET", EARNED, 500, R"({"message":"down"})");
    Send(Earned("m-1", 2, false));
    // A failed answer is logged as well, so it raises the count to 2 and the wait ends in the same
    // way.
    SettleEarned(2);
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(data->BattleCupsEarnCupsSocketsData());
}

// Whether the popup waits, by the screen on show.
TEST_F(BattleCupsListenerTest, BusyScreensKeepTheCupsForLater) {
    backEnd.RouteJson("GET", EARNED, 200, R"({"cups":4,"showFullRankingAfter":true})");
    struct Case {
        const char* view;  // nullptr: no view at all
        bool waits;
    };
    // The play tab is the one case that opens the popup at once; the other three store the cups.
    const Case cases[] = {{ViewTypes::MATCH_RESULT, true},
                          {ViewTypes::PROFILE, true},
                          {nullptr, true},
                          {ViewTypes::LAYOUT_PLAY, false}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view ? c.view : "no view");
        // Clears what the previous case kept and closes its popup, so that neither can satisfy
        // this case's checks.
        data->SetBattleCupsEarnCupsSocketsData(std::nullopt);
        pops()->ForceClose(false);
        run.Steps(2);
        if (c.view)
            OpenPage(c.view);
        else
            views()->ForceClose();
        EXPECT_EQ(BattleCupsListener::ShowPopupAfter(), c.waits);
        Send(Earned("m-" + std::to_string(sent), 1, false));
        // Match ids count from 0 and answers from 1: the first case sends "m-0" and waits for one
        // answer. After the increment the id just sent is sent - 1.
        SettleEarned(++sent);
        if (c.waits) {
            EXPECT_EQ(CurrentPopup(), "");
            ASSERT_TRUE(data->BattleCupsEarnCupsSocketsData());
            // The answer's cups and ranking flag, with the pushed match id.
            EXPECT_EQ(data->BattleCupsEarnCupsSocketsData()->cups, 4);
            EXPECT_TRUE(data->BattleCupsEarnCupsSocketsData()->showFullRankingAfter);
            EXPECT_EQ(data->BattleCupsEarnCupsSocketsData()->matchId, "m-" + std::to_string(sent - 1));
        } else {
            EXPECT_EQ(CurrentPopup(), PopupTypes::BATTLE_CUPS);
            EXPECT_FALSE(data->BattleCupsEarnCupsSocketsData());
        }
    }
}

TEST_F(BattleCupsListenerTest, AReconnectionDoesNotDoubleTheHandlers) {
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupChange), 1u);
    // Two reconnections in a row would leave three handlers if each one added its own without
    // dropping the last.
    Push().SocketReconnected.Invoke();
    Push().SocketReconnected.Invoke();
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupChange), 1u);
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupFinished), 1u);
    backEnd.RouteJson("GET", EARNED, 200, R"({"cups":2})");
    Send(Earned("m-2", 2, false));
    SettleEarned(1);
    run.RunFor(0.5);
    EXPECT_EQ(RequestsTo(EARNED).size(), 1u);
    EXPECT_EQ(Popup()->CupsWon(), 2);
    // A second lobby's listener replaces this one: after RemoveAll only the new one answers.
    listener->RemoveAll();
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupChange), 0u);
    // RemoveAll has to let go of the reconnection event too, otherwise this would put the handlers
    // back.
    Push().SocketReconnected.Invoke();
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupChange), 0u);
    // The fixture's listener still exists but has no handlers left, so the count of 1 belongs to
    // the new one.
    BattleCupsListener fresh(&Push());
    EXPECT_EQ(Push().ListenerCount(MessageType::onPlayerBattleCupChange), 1u);
}

TEST_F(BattleCupsListenerTest, AFinishedCupAsksForItsResultsAndShowsOrKeepsThem) {
    backEnd.RouteJson("GET", RESULTS, 200, Cup(false, 0));
    Send(R"({"action":"onPlayerBattleCupFinished","battleCupsFinishedSocketsData":{"battleCupId":"c/1"}})");
    // The play tab is on show, so the results open at once, on the ranking and not on the start
    // panel.
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::BATTLE_CUPS; }));
    EXPECT_EQ(QueriesTo(RESULTS).front().rfind("battleCupId=c%2F1", 0), 0u);
    BattleCupsPopup* popup = Popup();
    EXPECT_TRUE(Shown(popup->_battleCupsRanking.Get()));
    EXPECT_FALSE(Shown(popup->_battleCupsStart.Get()));
    // On the match result the results wait for the play tab.
    pops()->ForceClose(false);
    OpenPage(ViewTypes::MATCH_RESULT);
    Send(R"({"action":"onPlayerBattleCupFinished","battleCupsFinishedSocketsData":{"battleCupId":"c2"}})");
    ASSERT_TRUE(StepUntil([&] { return data->BattleCupsResultsData().has_value(); }));
    // The push named "c2", but the stored record has the id from the answer's body, "c1".
    EXPECT_EQ(data->BattleCupsResultsData()->id, "c1");
    // No results ("{}") keeps nothing.
    data->SetBattleCupsResultsData(std::nullopt);
    backEnd.RouteJson("GET", RESULTS, 200, "{}");
    Send(R"({"action":"onPlayerBattleCupFinished","battleCupsFinishedSocketsData":{"battleCupId":"c3"}})");
    // Three requests in total: c/1, c2 and c3. The count rises when the request arrives, so a few
    // more frames follow for the answer to be handled.
    ASSERT_TRUE(StepUntil([&] { return RequestsTo(RESULTS).size() == 3u; }));
    run.Steps(5);
    EXPECT_FALSE(data->BattleCupsResultsData());
}

// ---------------------------------------------------------------- the header button

TEST(BattleCupsButtonTest, TheRunningCupReadsLeftAndItsEndRunsTheActionOnce) {
    // Needs no platform or lobby: the button and its child objects are wired by hand, and the
    // frame runner moves the clocks.
    Tests::FrameRunner run;
    Engine::GameObject* root = Engine::GameObject::CreateUI("Button");
    auto* button = root->AddComponent<BattleCupsButton>();
    Engine::GameObject* active = Engine::GameObject::CreateUI("Active", root->transform());
    Engine::GameObject* waiting = Engine::GameObject::CreateUI("Waiting", root->transform());
    button->_activeGroup = active;
    button->_inactiveGroup = waiting;
    auto* rank = Engine::GameObject::CreateUI("Rank", active->transform())->AddComponent<Engine::Text>();
    button->_currentRankValueText = rank;
    auto* left = Engine::GameObject::CreateUI("Left", active->transform());
    left->AddComponent<Engine::Text>();
    button->_timeValue = left->AddComponent<Chrono>();
    auto* starts = Engine::GameObject::CreateUI("Starts", waiting->transform());
    starts->AddComponent<Engine::Text>();
    button->_timeStartsValue = starts->AddComponent<Chrono>();
    int finished = 0;
    button->SetOnFinishedBattleCup([&] { ++finished; });

    // Three hours until the start: the waiting clock shows a text, but without the "Left" of a
    // running cup.
    button->SetInactiveGroup(std::chrono::hours(3));
    run.Step();
    EXPECT_TRUE(button->IsInactiveGroupShown());
    const std::string waitingText = starts->GetComponent<Engine::Text>()->text();
    EXPECT_FALSE(waitingText.empty());
    EXPECT_EQ(waitingText.find("Left"), std::string::npos) << waitingText;

    button->SetActiveGroup(5, std::chrono::seconds(2));
    run.Step();
    EXPECT_EQ(rank->text(), "#5");
    const std::string runningText = left->GetComponent<Engine::Text>()->text();
    // Guards the substr below: with a shorter text, size() - 5 would wrap round to a huge position
    // and throw.
    ASSERT_GE(runningText.size(), 5u);
    EXPECT_EQ(runningText.substr(runningText.size() - 5), " Left") << runningText;
    // Three seconds for a two-second cup, so the clock passes its end with a second to spare in
    // which a repeated call would show up as 2.
    run.RunFor(3);
    EXPECT_EQ(finished, 1);
    Engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace VEDErire
