// The hot-matches panel on the manual clock against the loopback back end: when it asks for
// offers, how it shows one or two, live matches, closing, playing and what it reports.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/Play/OpponentFinderPanel.h"
#include "Code/Lobby/Play/OpponentMatchPanel.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Animations/SliderTimer.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"

using namespace VEDErire;

namespace {

constexpr const char* KEY_ID = "AKIDFINDER";
constexpr const char* SECRET = "finder-secret";
constexpr const char* TOKEN = "finder-token";
constexpr const char* OPPONENTS = "/v1/player/opponents";

// All in seconds. The three values differ from each other and from the 3 s live refresh, so a test
// can tell from the countdown's duration alone which setting armed it.
constexpr int AFTER_GAME = 5;
constexpr int DEFAULT_WAIT = 7;
constexpr int DISPLAY_TIME = 4;

// One offer as JSON. std::to_string writes floats with six decimals, so 3.5 goes out as 3.500000,
// which is still a valid JSON number. The id is inserted without escaping and must not contain
// quotes or backslashes.
std::string Match(const std::string& id, float entry, float prize, bool live, int players = 2) {
    return R"({"id":")" + id + R"(","boxColor":"green","background":"city","multiPlayer":)" +
           std::to_string(players) + R"(,"isLive":)" + (live ? "true" : "false") + R"(,"entry":{"amount":)" +
           std::to_string(entry) + R"(,"currencyId":"EUR"},"mainPrize":{"amount":)" + std::to_string(prize) +
           R"(,"currencyId":"EUR"}})";
}

// Puts a comma before every entry but the first. An empty list gives {"matches":[]}, the answer
// for "no offers".
std::string Matches(const std::vector<std::string>& matches) {
    std::string body = R"({"matches":[)";
    for (std::size_t i = 0; i < matches.size(); ++i) body += (i ? "," : "") + matches[i];
    return body + "]}";
}

// A mode of the play list whose play is only counted.
class CountingMode : public PlayBaseMode {
public:
    using PlayBaseMode::PlayBaseMode;
    void Play() override { ++plays; }
    int plays = 0;
};

using Properties = VEDErire::AnalyticsProperties;

// Puts a panel of its own on the play page of a signed-in lobby. A test sets the next answer with
// Answer, arms the countdown and runs the clock past it. It then waits for AnswersReceived to
// grow, because the reply arrives on another thread and the manual clock alone cannot tell when.
// Asked counts what reached the back end, so it can also show that nothing was sent.
class OpponentFinderPanelTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        Tests::LobbyScreens screens;
        // Needed by the tests that leave the pages for a view on which the panel must not ask.
        screens.views = {ViewTypes::MATCHING};
        ASSERT_NE(lobby.Enter(manager, screens), nullptr);
        views = lobby.ui()->viewManager();
        // The bottom bar's own panel stays out of the way of the one under test.
        if (auto* bar = Engine::FindObjectOfType<LayoutNavigator>(true))
            if (OpponentFinderPanel* own = bar->_opponentfinderPanel.Get()) {
                // Cleared first so that the bar keeps no reference to the panel being destroyed.
                // The parent goes with it, since the countdown sits there beside the panel;
                // without a parent only the panel's own object is destroyed.
                bar->_opponentfinderPanel = nullptr;
                Engine::Destroy(own->transform()->parent() ? own->transform()->parent()->gameObject()
                                                           : own->gameObject());
            }
        views->OpenView(ViewTypes::LAYOUT_PLAY, true, false);
        run.Step();
        ASSERT_EQ(views->CurrentType(), ViewTypes::LAYOUT_PLAY);
        data->AppConfig()->hotMatchesDisplayFrequency = {AFTER_GAME, DEFAULT_WAIT, DISPLAY_TIME};
        PlayerData player;
        player.playerId = "me";
        player.nickname = "Ana";
        // This id and nickname reappear in each reported interaction.
        data->SetPlayerData(player, false);

        Engine::GameObject* root = Engine::GameObject::CreateUI("Canvas");
        root->AddComponent<Engine::Canvas>();
        holder = Engine::Instantiate(OpponentFinderPanel::PlaceholderTemplate(), root->transform());
        // The panel starts inactive, so the search has to include inactive children. Its Timer is
        // on the holder, which stays active, and that lets the countdown run while the panel is
        // down.
        panel = holder->GetComponentInChildren<OpponentFinderPanel>(true);
        countdown = holder->GetComponent<Timer>();
        noticeId = manager->GetDispatcher()->AddListener<bool>("showHotMatchesPanel",
                                                               [this](bool up) { notices.push_back(up); });
        // Forgets the requests made while the lobby opened, so that counts start from zero.
        backEnd.ClearRequests();
    }
    void TearDown() override {
        // The listener captures this, so it must be gone before the fixture object is.
        manager->GetDispatcher()->RemoveListener("showHotMatchesPanel", noticeId);
        PlatformOnLoopback::TearDown();
    }

    void Answer(const std::string& body) { backEnd.RouteJson("GET", OPPONENTS, 200, body); }
    std::size_t Asked() const { return RequestsTo(OPPONENTS).size(); }
    // Arms the panel with a one-second wait and lets it ask and answer.
    void ArmAndWaitForAnswer() {
        // Read before the clock runs: an answer that arrives during RunFor then still counts as
        // new, and WaitForAnswer returns at once.
        const int before = panel->AnswersReceived();
        panel->Show(1);
        run.RunFor(1.05);
        WaitForAnswer(before);
    }
    // The panel has had its next answer (the loopback answers on its own thread).
    void WaitForAnswer(int before) {
        ASSERT_TRUE(StepUntil([&] { return panel->AnswersReceived() > before; }));
    }
    // Returns copies, so a stored result does not grow when later interactions are reported.
    std::vector<AnalyticsConnector::SentEvent> Interactions() const {
        std::vector<AnalyticsConnector::SentEvent> found;
        for (const auto& sent : manager->analytics()->sent())
            if (sent.eventName == OpponentFinderPanel::HOT_MATCH_INTERACTION) found.push_back(sent);
        return found;
    }
    bool PanelActive() const { return panel->gameObject()->activeSelf(); }
    OpponentMatchPanel* First() const { return panel->_firstOpponentPanel.Get(); }
    OpponentMatchPanel* Second() const { return panel->_secondOpponentPanel.Get(); }
    SliderTimer* Slider() const { return panel->_sliderTimer.Get(); }

    Tests::TestLobby lobby{run};
    ViewsManager* views = nullptr;
    Engine::GameObject* holder = nullptr;
    OpponentFinderPanel* panel = nullptr;
    Timer* countdown = nullptr;
    Dispatcher::ListenerId noticeId;
    // What the dispatcher was told, in order: true when the panel comes up, false when it goes
    // down.
    std::vector<bool> notices;
};

TEST_F(OpponentFinderPanelTest, TheCreatedPanelWaitsBelowItsPlaceHiddenWithItsCountdownBesideIt) {
    EXPECT_FALSE(PanelActive());
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(panel->HiddenPosition().x, panel->ShownPosition().x);
    EXPECT_LT(panel->HiddenPosition().y, 0);
    EXPECT_EQ(panel->_timer.Get(), countdown);
    EXPECT_TRUE(holder->activeSelf());
}

TEST_F(OpponentFinderPanelTest, OffThePagesOrUnderAWebViewItAsksNothingAndWaitsTheDefaultAgain) {
    Answer(Matches({Match("bet-1", 2, 3.5f, false)}));
    struct Case {
        const char* name;
        const char* view;
        bool webView;
    };
    const Case cases[] = {
        {"matching view", ViewTypes::MATCHING, false},
        {"web view over the play page", ViewTypes::LAYOUT_PLAY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views->OpenView(c.view, true, false);
        data->IsWebViewOpen = c.webView;
        run.Step();
        // Replaces the wait already running: the second case starts while the 7 s wait left by the
        // first is under way, and the duration reads 5 again.
        panel->Show(AFTER_GAME);
        EXPECT_EQ(countdown->Duration(), AFTER_GAME);
        // At 5 s the countdown ends, the panel finds that it may not ask and arms the default
        // wait. The duration changing from 5 to 7 is the evidence that this try took place.
        run.RunFor(AFTER_GAME + 0.5);
        EXPECT_EQ(Asked(), 0u);
        EXPECT_FALSE(panel->IsShown());
        EXPECT_TRUE(countdown->IsRunning());
        EXPECT_EQ(countdown->Duration(), DEFAULT_WAIT);
        EXPECT_EQ(panel->ArmedWait(), DEFAULT_WAIT);
    }
    // Back on a page without a web view, the next try asks.
    data->IsWebViewOpen = false;
    // The wallet counts as a page too, so asking is not tied to the play page.
    views->OpenView(ViewTypes::LAYOUT_WALLET, true, false);
    // About half a second of the 7 s wait has passed already, so this span covers the end of one
    // wait but not of a second, and one request is expected.
    run.RunFor(DEFAULT_WAIT + 0.1);
    ASSERT_TRUE(StepUntil([&] { return Asked() == 1u; }));
    EXPECT_EQ(RequestsTo(OPPONENTS)[0].method, "GET");
}

TEST_F(OpponentFinderPanelTest, OneOfferShowsOneAndTwoShowTwoSlidingUpAndTellingTheDispatcher) {
    // Three players instead of the helper's usual two, so that the text check below cannot pass on
    // a default.
    Answer(Matches({Match("bet-1", 2, 3.5f, false, 3)}));
    ArmAndWaitForAnswer();
    ASSERT_TRUE(panel->IsShown());
    EXPECT_TRUE(PanelActive());
    EXPECT_TRUE(First()->gameObject()->activeSelf());
    EXPECT_FALSE(Second()->gameObject()->activeSelf());
    EXPECT_EQ(notices, (std::vector<bool>{true}));
    EXPECT_NE(First()->_playersText->text().find("players"), std::string::npos);
    EXPECT_EQ(First()->_playersText->text().substr(First()->_playersText->text().size() - 1), "3");
    EXPECT_FALSE(First()->_prizeText->text().empty());
    EXPECT_FALSE(First()->_entryText->text().empty());
    run.RunFor(OpponentFinderPanel::ANIMATION_TIME + 0.1);
    auto* rect = dynamic_cast<Engine::RectTransform*>(panel->transform());
    EXPECT_EQ(rect->anchoredPosition(), panel->ShownPosition());
    // The slider fills over the display time, then the panel goes down and waits the default.
    EXPECT_TRUE(Slider()->IsFilling());
    run.RunFor(DISPLAY_TIME + 0.1);
    // IsShown and the false notice change as soon as the panel starts down. The inactive object
    // and the resting position are checked only after the slide has had its time.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
    run.RunFor(OpponentFinderPanel::ANIMATION_TIME + 0.1);
    EXPECT_FALSE(PanelActive());
    EXPECT_EQ(rect->anchoredPosition(), panel->HiddenPosition());
    EXPECT_EQ(countdown->Duration(), DEFAULT_WAIT);

    Answer(Matches({Match("bet-1", 2, 3.5f, false), Match("bet-2", 5, 9, false)}));
    ArmAndWaitForAnswer();
    ASSERT_TRUE(panel->IsShown());
    EXPECT_TRUE(First()->gameObject()->activeSelf());
    EXPECT_TRUE(Second()->gameObject()->activeSelf());
    // Asserted before use, because a second offer exists only when the answer held two.
    ASSERT_TRUE(panel->SecondOpponent());
    EXPECT_EQ(panel->SecondOpponent()->id, "bet-2");
}

TEST_F(OpponentFinderPanelTest, NoOfferKeepsThePanelDownOrTakesItDown) {
    Answer(Matches({}));
    ArmAndWaitForAnswer();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(PanelActive());
    // The panel never came up, so there is no change to announce.
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(countdown->Duration(), DEFAULT_WAIT);

    // Up with a live offer (asked again every 3 s); then the offers are gone.
    Answer(Matches({Match("live-1", 2, 4, true)}));
    ArmAndWaitForAnswer();
    ASSERT_TRUE(panel->IsShown());
    Answer(Matches({}));
    const int before = panel->AnswersReceived();
    run.RunFor(OpponentFinderPanel::LIVE_REFRESH_SECONDS + 0.05);
    WaitForAnswer(before);
    // An empty answer takes the panel down at once, without waiting for any display time.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(notices, (std::vector<bool>{true, false}));
    run.RunFor(OpponentFinderPanel::ANIMATION_TIME + 0.1);
    EXPECT_FALSE(PanelActive());
    EXPECT_EQ(countdown->Duration(), DEFAULT_WAIT);
}

TEST_F(OpponentFinderPanelTest, ALiveOfferHidesTheSliderStopsItAndIsAskedForEveryThreeSeconds) {
    Answer(Matches({Match("bet-1", 2, 3, false), Match("live-1", 1, 2, true)}));
    ArmAndWaitForAnswer();
    ASSERT_TRUE(panel->IsShown());
    EXPECT_TRUE(panel->IsAnyMatchLive());
    EXPECT_FALSE(Slider()->gameObject()->activeSelf());
    EXPECT_FALSE(Slider()->IsFilling());
    // The countdown that brings the panel up also times the refreshes while a live offer is on
    // show.
    EXPECT_EQ(countdown->Duration(), OpponentFinderPanel::LIVE_REFRESH_SECONDS);
    // Well past the display time the panel is still up, and asked again every 3 s: not sooner.
    for (int refresh = 0; refresh < 3; ++refresh) {
        const int before = panel->AnswersReceived();
        const std::size_t asked = Asked();
        // 2.8 s must pass without a request; the next 0.25 s makes 3.05 and crosses the 3 s mark,
        // so exactly one goes out.
        run.RunFor(OpponentFinderPanel::LIVE_REFRESH_SECONDS - 0.2);
        EXPECT_EQ(Asked(), asked);
        run.RunFor(0.25);
        WaitForAnswer(before);
        EXPECT_EQ(Asked(), asked + 1);
        EXPECT_TRUE(panel->IsShown());
        EXPECT_FALSE(Slider()->IsFilling());
    }
    // Refreshing a panel that is already up sends no further notice.
    EXPECT_EQ(notices, (std::vector<bool>{true}));

    // The live offer ends: the slider shows and fills, and the panel goes down in its time.
    Answer(Matches({Match("bet-1", 2, 3, false)}));
    const int before = panel->AnswersReceived();
    run.RunFor(OpponentFinderPanel::LIVE_REFRESH_SECONDS + 0.05);
    WaitForAnswer(before);
    EXPECT_FALSE(panel->IsAnyMatchLive());
    EXPECT_TRUE(Slider()->gameObject()->activeSelf());
    EXPECT_TRUE(Slider()->IsFilling());
    // The display time counts from the answer that ended the live offer, however long the panel
    // had been up before.
    run.RunFor(DISPLAY_TIME + 0.5);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(OpponentFinderPanelTest, WithLiveHandlingOffALiveOfferIsShownLikeAnyOther) {
    data->GetPlayerData().isLiveHotMatchLogicActive = false;
    Answer(Matches({Match("live-1", 1, 2, true)}));
    ArmAndWaitForAnswer();
    ASSERT_TRUE(panel->IsShown());
    EXPECT_TRUE(Slider()->gameObject()->activeSelf());
    EXPECT_TRUE(Slider()->IsFilling());
    const std::size_t asked = Asked();
    // 4.5 s lies beyond the 3 s at which a live refresh would have asked and beyond the 4 s
    // display time, but short of the 7 s default wait. An unchanged request count therefore shows
    // that no refresh was armed.
    run.RunFor(DISPLAY_TIME + 0.5);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Asked(), asked);
}

TEST_F(OpponentFinderPanelTest, EachInteractionIsReportedWithExactlyOneTrueAndAForcedCloseWithNone) {
    Answer(Matches({Match("bet-1", 2, 3.5f, false), Match("bet-2", 0.5f, 9, false)}));
    ArmAndWaitForAnswer();
    ASSERT_TRUE(panel->IsShown());
    // A forced close takes the panel down like any other, but is not reported as something the
    // player did.
    panel->Close(true);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_TRUE(Interactions().empty());
    EXPECT_EQ(countdown->Duration(), DEFAULT_WAIT);

    ArmAndWaitForAnswer();
    ASSERT_TRUE(panel->IsShown());
    panel->_closeButton->onClick.Invoke();
    EXPECT_FALSE(panel->IsShown());
    // The play buttons report even though the panel has just been closed. Neither offer has a cell
    // in the play list, so reporting is all they do here.
    First()->_playButton->onClick.Invoke();
    Second()->_playButton->onClick.Invoke();
    // A close while down is not reported.
    panel->Close(false);
    const auto sent = Interactions();
    ASSERT_EQ(sent.size(), 3u);
    // Only the three flags vary; the rest is the same for every interaction. The fees are expected
    // as "2" and "0.5", without the trailing zeros the reply carried.
    const auto expected = [](const char* first, const char* second, const char* close) {
        return Properties{{"playerID", "me"},
                          {"playerUsername", "Ana"},
                          {"RMM_Fee1_Entry", "2"},
                          {"RMM_Fee2_Entry", "0.5"},
                          {"clicked_RMM_Fee1_Playbutton", first},
                          {"clicked_RMM_Fee2_Playbutton", second},
                          {"CloseBannerButton", close}};
    };
    // In the order of the clicks: the close button, the first offer, the second offer.
    EXPECT_EQ(sent[0].properties, expected("False", "False", "True"));
    EXPECT_EQ(sent[1].properties, expected("True", "False", "False"));
    EXPECT_EQ(sent[2].properties, expected("False", "True", "False"));
    for (const auto& event : sent) {
        EXPECT_FALSE(event.isCross);
        EXPECT_FALSE(event.sendToServer);
    }

    // With one offer the second fee is reported as 0.
    run.RunFor(1.1);
    Answer(Matches({Match("bet-1", 2, 3.5f, false)}));
    ArmAndWaitForAnswer();
    panel->_closeButton->onClick.Invoke();
    ASSERT_EQ(Interactions().size(), 4u);
    // Index 3 is the second fee, going by the order of the expected list above.
    EXPECT_EQ(Interactions()[3].properties[3], (std::pair<std::string, VEDErire::AnalyticsValue>{"RMM_Fee2_Entry", "0"}));
}

TEST_F(OpponentFinderPanelTest, PlayingAnOfferPlaysItsCellAndAnOfferWithoutACellOnlyReports) {
    auto record = std::make_shared<PlayBaseModeData>();
    // The id is all that links an offer to a mode of the play list.
    record->id = "bet-2";
    auto mode = std::make_shared<CountingMode>(record);
    auto other = std::make_shared<CountingMode>(std::make_shared<PlayBaseModeData>());
    // The unrelated mode stands first, so picking the first cell instead of the matching one would
    // show up in its play count.
    data->GetPlayFacade()->SectionsData[PlaySectionType::AllCompetitions].Cells = {other, mode};
    Answer(Matches({Match("bet-1", 2, 3, false), Match("bet-2", 5, 9, false)}));
    ArmAndWaitForAnswer();
    ASSERT_TRUE(panel->IsShown());

    First()->_playButton->onClick.Invoke();
    // bet-1 has no cell: the click is reported, nothing is played and the hot-match mark stays
    // off. The mark is set only by the second click, which does play a mode.
    EXPECT_EQ(mode->plays + other->plays, 0);
    EXPECT_FALSE(data->IsHotMatches);
    EXPECT_EQ(Interactions().size(), 1u);

    Second()->_playButton->onClick.Invoke();
    EXPECT_EQ(mode->plays, 1);
    EXPECT_EQ(other->plays, 0);
    EXPECT_TRUE(data->IsHotMatches);
    EXPECT_EQ(Interactions().size(), 2u);
}

TEST_F(OpponentFinderPanelTest, AnyLiveMatchIsSeenInEitherOffer) {
    struct Case {
        bool firstLive, secondLive, withSecond, live;
    };
    // The last row also shows that a second offer is not remembered: an earlier row had a live
    // second offer, yet a single offer that is not live must give false.
    const Case cases[] = {
        {false, false, true, false}, {true, false, true, true},    {false, true, true, true},
        {true, false, false, true},  {false, false, false, false},
    };
    // With live handling off, IsAnyMatchLive still has to answer from the offers themselves, as
    // the rows expecting true require.
    data->GetPlayerData().isLiveHotMatchLogicActive = false;
    for (const Case& c : cases) {
        // Reads as three digits: "011" is a first offer that is not live and a second one that is.
        SCOPED_TRACE(std::to_string(c.firstLive) + std::to_string(c.secondLive) +
                     std::to_string(c.withSecond));
        std::vector<std::string> matches = {Match("a", 1, 2, c.firstLive)};
        if (c.withSecond) matches.push_back(Match("b", 1, 2, c.secondLive));
        Answer(Matches(matches));
        ArmAndWaitForAnswer();
        EXPECT_EQ(panel->IsAnyMatchLive(), c.live);
        // Takes the panel down, so the next row starts from a hidden panel again.
        panel->Close(true);
        run.RunFor(1.1);
    }
}

TEST_F(OpponentFinderPanelTest, OverTheGamesGridOfAMultiGameBuildThePanelStaysDownAndKeepsCycling) {
    // Set after the panel was created, so the panel has to read it when needed rather than keep an
    // early copy.
    manager->Settings()->Value.IsMultiGames = true;
    ASSERT_FALSE(panel->IsGameSelected());
    Answer(Matches({Match("bet-1", 2, 3, false)}));
    ArmAndWaitForAnswer();
    // The answer did arrive, as the helper waited for it. An unselected game holds back the
    // showing, not the asking.
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(PanelActive());
    EXPECT_TRUE(countdown->IsRunning());
    EXPECT_EQ(countdown->Duration(), DEFAULT_WAIT);
    // Once a game is chosen the next try brings it up.
    data->SetCurrentGameConfig(GameConfig{});
    ASSERT_TRUE(panel->IsGameSelected());
    const int before = panel->AnswersReceived();
    // One default wait of 7 s is enough, because the countdown kept running while the panel stayed
    // down.
    run.RunFor(DEFAULT_WAIT + 0.1);
    WaitForAnswer(before);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(PanelActive());
}

TEST_F(OpponentFinderPanelTest, AWaitOfNoTimeOrAFractionWaitsWholeSeconds) {
    // Together with a view on which the panel may not ask, this makes it arm itself again and
    // again with a wait of 0.
    data->AppConfig()->hotMatchesDisplayFrequency.defaultWaitingFreq = 0;
    views->OpenView(ViewTypes::MATCHING, true, false);
    run.Step();
    panel->Show(0);
    EXPECT_EQ(panel->ArmedWait(), 1);
    // Several waits end within 3.5 s, and each new one is raised from 0 to 1 s again.
    run.RunFor(3.5);
    EXPECT_EQ(panel->ArmedWait(), 1);
    EXPECT_TRUE(countdown->IsRunning());
    panel->Show(2.25f);
    // Fractions are rounded up: 2.25 becomes 3, not 2.
    EXPECT_EQ(countdown->Duration(), 3);
}

}  // namespace
