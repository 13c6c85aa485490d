// The road from a play cell to the game's start through the matching view, on the loopback back
// end: the countdown, the match request, the opponent, the versus pause and the start; challenges
// sent and answered; the failures on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Account/SocialFacade.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/FriendsRecords.h"
#include "Code/Core/GeolocationGPS.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/MatchingCarousel.h"
#include "Code/Lobby/Matching/PlayerMatch.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/LocationService.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Matching/MatchingFixture.h"

using namespace VEDErire;

namespace {

// Builds the data of one play cell: bet "bet-7", an entry fee of 1 and a left prize of 1.8 in the
// given currency. The id has to agree with the end of BET_PATH, or the request checks would look
// at the wrong path. The currency decides the game mode the view sets: "GG" gives GameMode::GG and
// "EUR" gives GameMode::REAL.
std::shared_ptr<MatchModeData> Cell(const char* currency = "GG", int players = 2) {
    auto cell = std::make_shared<MatchModeData>();
    cell->id = "bet-7";
    cell->fee = Fee("F", 1, currency);
    cell->pot.leftPanelPrize = AmountType(1.8f, currency);
    cell->multiplayer = players;
    cell->boxColor = "blue";
    cell->title = {{"en", "Quick duel"}, {"es", "Duelo"}, {"fr", "Duel"}};
    return cell;
}

// Adds the clock times of OnMatchReady and OnStartGame to the lobby fixture, so that a test can
// measure the pause between the two. It also holds the MatchMode, which therefore lives on after
// OpenFromCell returns.
class MatchViewOnLoopbackTest : public Tests::MatchingOnLoopback {
protected:
    void SetUp() override {
        MatchingOnLoopback::SetUp();
        // The replies name the picture ana.png and the player's avatar base is the back end's
        // avatars folder, so a decodable PNG is served at that path. Without it the strip would
        // have no texture to stop on.
        Engine::Texture2D picture(4, 4);
        const std::vector<std::uint8_t> png = picture.EncodeToPNG();
        backEnd.ServeFile("/avatars/ana.png", std::string(png.begin(), png.end()), "image/png");
        // A ready event without a match is ignored, so readyAt stays at -1 until an opponent was
        // found and a test can tell the two apart.
        readyId = ZuvEvents::OnMatchReady.Add([this](bool found) {
            if (found) readyAt = Engine::Time::time();
        });
        startId = ZuvEvents::OnStartGame.Add([this] { startAt = Engine::Time::time(); });
    }
    void TearDown() override {
        // Both handlers capture this fixture, so they have to go before it is destroyed.
        ZuvEvents::OnMatchReady.Remove(readyId);
        ZuvEvents::OnStartGame.Remove(startId);
        // The challenge state is cleared while the data manager is still up, before the base class
        // takes the platform down.
        data->ResetChallenge();
        data->respondingChallenge = false;
        MatchingOnLoopback::TearDown();
    }

    // What a play cell does with its cell.
    MatchView* OpenFromCell(std::shared_ptr<MatchModeData> cell) {
        // A second call in one test replaces the earlier mode. The result is null when the
        // matching view is not the current one, so callers assert on it before use.
        mode = std::make_unique<MatchMode>(std::move(cell), PlaySectionType::OneVsOne);
        mode->GoToMatching();
        return Matching();
    }
    InfoPanelMatch* Info(MatchView* view) const { return view ? view->GetInfoPanelMatch() : nullptr; }
    // A missing view, info panel or timer text gives an empty string, which CountdownUntilStart
    // skips instead of recording it as a tick.
    std::string Timer(MatchView* view) const {
        InfoPanelMatch* info = Info(view);
        return info && info->TimerText() ? info->TimerText()->text() : std::string();
    }
    PlayerMatchPanel* Panel(MatchView* view) const {
        return view && view->_playerMatch ? view->_playerMatch->GetPlayerMatchPanel() : nullptr;
    }
    // Steps until the game starts, writing down each new countdown text on the way.
    std::vector<std::string> CountdownUntilStart(MatchView* view) {
        std::vector<std::string> ticks;
        // The outcome of the stepping is not checked here, so the caller has to assert starts
        // itself.
        StepTimedUntil([&] {
            const std::string shown = Timer(view);
            // The same text stays up for many frames, so a text is written down when it differs
            // from the last one: "03", "03", "02" becomes two entries.
            if (!shown.empty() && (ticks.empty() || ticks.back() != shown)) ticks.push_back(shown);
            // With "03", "02" and "01" written down the size is 3 and no bet request may have gone
            // out yet. On the frame that adds "00" the size is 4 and the check ends.
            if (ticks.size() < 4) {
                EXPECT_TRUE(RequestsTo(BET_PATH).empty()) << "asked before the countdown ended";
            }
            return starts > 0;
        });
        return ticks;
    }

    std::unique_ptr<MatchMode> mode;
    float readyAt = -1;
    float startAt = -1;
    Engine::Event<bool>::Id readyId = 0;
    Engine::Event<>::Id startId = 0;
};

}  // namespace

TEST_F(MatchViewOnLoopbackTest, APlayCellCountsDownAsksForTheMatchStopsOnTheOpponentAndStartsTheGameOnce) {
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, MATCH_REPLY);
    MatchView* view = OpenFromCell(Cell("GG"));
    ASSERT_NE(view, nullptr);
    // The seven arguments as the cell passes them.
    EXPECT_EQ(view->BetId(), "bet-7");
    EXPECT_FLOAT_EQ(view->Amount(), 1);
    EXPECT_FLOAT_EQ(view->Coin(), 1.8f);
    EXPECT_EQ(view->Currency(), "GG");
    EXPECT_TRUE(view->ComeFromVersus());
    // The cell's English title "Quick duel" appears in capitals.
    EXPECT_EQ(view->_headerText->text(), "QUICK DUEL");
    EXPECT_EQ(data->gameMode, DataManager::GameMode::GG);
    PlayerMatchPanel* panel = Panel(view);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Player()->PlayerName()->text(), "Mia");
    // Localized texts come out as their keys here, so this is the waiting text that stands in the
    // opponent's box until an answer names somebody.
    EXPECT_EQ(panel->Opponent()->PlayerName()->text(), "#POP_GAME_RESULT_LOOKING_FOR_OPONENT");
    EXPECT_TRUE(view->BackButton()->gameObject()->activeSelf());

    EXPECT_EQ(CountdownUntilStart(view), (std::vector<std::string>{"03", "02", "01", "00"}));
    ASSERT_EQ(starts, 1);
    ASSERT_EQ(RequestsTo(BET_PATH).size(), 1u);
    // The opponent of the answer, and the strip stopped on the opponent's picture.
    EXPECT_EQ(panel->Opponent()->PlayerName()->text(), "Ana");
    EXPECT_TRUE(panel->Opponent()->FlagImage()->gameObject()->activeSelf());
    auto* carousel = dynamic_cast<MatchingCarousel*>(panel->MatchingCarousel());
    ASSERT_NE(carousel, nullptr);
    // A stopPoint of -1 means that no slot has been chosen, so any other value shows that the
    // opponent's picture was handed to the strip.
    EXPECT_NE(carousel->stopPoint, -1);
    EXPECT_NE(carousel->finalPlayer.texture, nullptr) << carousel->finalPlayer.name;
    // Two seconds of versus between the answer and the start.
    ASSERT_GE(readyAt, 0);
    // Both times are taken on frames, so the lower bound allows a rounding error of 0.001 and the
    // upper one 0.2 seconds of delay.
    EXPECT_GE(startAt - readyAt, MatchView::SHOW_OPPONENT - 0.001f);
    EXPECT_LT(startAt - readyAt, MatchView::SHOW_OPPONENT + 0.2f);
    EXPECT_EQ(data->PlayData()->id, "bet-7");
    // The engagement event of the match: its type and its start.
    bool matchInfo = false;
    // Each "MatchInfo" event overwrites the flag, so the last one sent decides; with none sent it
    // stays false.
    for (const AnalyticsConnector::SentEvent& sent : manager->analytics()->sent())
        if (sent.eventName == "MatchInfo")
            matchInfo = sent.properties == VEDErire::AnalyticsProperties{
                                               {"type", "GG"}, {"Status", "Started"}};
    EXPECT_TRUE(matchInfo);
    // Three more seconds of frames would bring out a second start.
    run.RunFor(3);
    EXPECT_EQ(starts, 1);
}

TEST_F(MatchViewOnLoopbackTest, PlayNowEndsTheCountdownAtItsNextCheck) {
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, MATCH_REPLY);
    MatchView* view = OpenFromCell(Cell("GG"));
    ASSERT_NE(view, nullptr);
    run.Steps(2);
    Engine::Button* playNow = Info(view)->PlayNowButton();
    ASSERT_TRUE(playNow->interactable());
    const float pressedAt = Engine::Time::time();
    playNow->onClick.Invoke();
    // The button is disabled within the click itself, before any frame has run.
    EXPECT_FALSE(playNow->interactable());
    // The versus starts at the countdown's next check: at most one of its steps later.
    ASSERT_TRUE(run.StepUntil([&] { return view->VersusRunning(); }, 120));
    // The wait can last a full one-second step, and the two frames leave room for stepping in
    // whole frames.
    EXPECT_LE(Engine::Time::time() - pressedAt, 1.0f + 2 * Tests::FrameRunner::FRAME);
    EXPECT_EQ(Timer(view), "00");
    ASSERT_TRUE(StepTimedUntil([&] { return !RequestsTo(BET_PATH).empty(); }));
    ASSERT_TRUE(StepTimedUntil([&] { return starts == 1; }));
}

TEST_F(MatchViewOnLoopbackTest, AChallengeToAFriendSendsTheChallengeAndStartsTheGame) {
    // The bet reply is reused on purpose for this check: it calls player r-1 "Ana" while the
    // friend's record and info say "Bea", so the name on screen tells which source filled the box.
    backEnd.RouteJson("POST", "/v1/player/challenges", 200, MATCH_REPLY);
    backEnd.RouteJson("GET", "/v1/player/info/*", 200,
                      R"({"nickname":"Bea","country":"IT","avatarUrl":"bea.png"})");
    FriendsData bea;
    bea.friendId = "r-1";
    bea.nickname = "Bea";
    bea.country = "IT";
    // Points at the picture that SetUp serves, not at the bea.png of the info reply.
    bea.avatarUrl = "ana.png";
    // The friends model only keeps lists it has asked for: the friend is put in directly.
    data->GetSocialFacade()->AddFriend(bea, false);
    // The challenge must be under way before the view opens, because the header and the hidden
    // back button are checked straight after opening, with no frame in between.
    data->StartNewChallengeProcess("r-1", "Bea");
    MatchView* view = OpenFromCell(Cell("GG"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_headerText->text(), "#ACHALLENGE");
    EXPECT_FALSE(view->BackButton()->gameObject()->activeSelf());
    PlayerMatchPanel* panel = Panel(view);
    // The friend's own data fills the opponent's box while the countdown runs.
    ASSERT_TRUE(StepTimedUntil([&] { return panel->Opponent()->PlayerName()->text() == "Bea"; }));
    EXPECT_EQ(RequestsTo("/v1/player/info/r-1").size(), 1u);
    // Bea's name comes from her own data while the countdown is still running, so the challenge
    // itself must not have been sent yet.
    EXPECT_TRUE(RequestsTo("/v1/player/challenges").empty());
    ASSERT_TRUE(StepTimedUntil([&] { return starts == 1; }));
    const auto posts = RequestsTo("/v1/player/challenges");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].body.find("r-1"), std::string::npos) << posts[0].body;
    EXPECT_NE(posts[0].body.find("bet-7"), std::string::npos) << posts[0].body;
    // The challenge takes the place of the bet request; sending both would ask for two matches.
    EXPECT_TRUE(RequestsTo(BET_PATH).empty());
    // The name of the answer; the friend's picture stays.
    EXPECT_EQ(panel->Opponent()->PlayerName()->text(), "Ana");
}

TEST_F(MatchViewOnLoopbackTest, AFriendsChallengeAnsweredFromTheViewAcceptsItAndStartsTheGame) {
    backEnd.RouteJson("PUT", "/v1/player/challenges/response", 200, "{}");
    MatchBeginData challenge;
    challenge.id = "chl-1";
    challenge.token = "tok-3";
    challenge.tokenDate = "20240501102030123";
    data->SetMatchData(&challenge, false);
    // With the received challenge stored and this flag set before the view opens, the countdown
    // ends in an answer to that challenge and not in a new bet. TearDown clears the flag again.
    data->respondingChallenge = true;
    // The view is opened directly, not through a MatchMode; the fifth argument is what
    // ComeFromVersus returns.
    views->OpenNewMatching("bet-7", 1, 1.8f, "GG", false, {{"en", "Duel"}}, Cell("GG"));
    MatchView* view = Matching();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->ComeFromVersus());
    ASSERT_TRUE(StepTimedUntil([&] { return starts == 1; }));
    const auto answers = RequestsTo("/v1/player/challenges/response");
    ASSERT_EQ(answers.size(), 1u);
    // The answer carries the challenge's id "chl-1", not the bet's "bet-7". The whole body is
    // compared, so field order and spacing count too.
    EXPECT_EQ(answers[0].body, R"({"matchId":"chl-1","action":"A"})");
    EXPECT_TRUE(RequestsTo(BET_PATH).empty());
    EXPECT_TRUE(manager->isZuvGame);
}

TEST_F(MatchViewOnLoopbackTest, AServerErrorShowsTheErrorAndStartsNoGame) {
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 500, R"({"message":"no","code":"500"})");
    MatchView* view = OpenFromCell(Cell("GG"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepTimedUntil([&] { return view->MatchError(); }));
    run.Steps(5);
    Tests::TestPopup* alert = Alert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->Type, PopupTypes::ALERT);
    EXPECT_EQ(alert->Text(0), "#ERROR");
    // Four seconds outlast the two-second versus pause, so a start still pending would show up,
    // and so would a repeated request in the count below.
    run.RunFor(4);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(RequestsTo(BET_PATH).size(), 1u);
    // The alert's OK leaves the view for the page it was opened from.
    UIEvents::Trigger_AlertOK();
    run.Steps(3);
    EXPECT_EQ(Matching(), nullptr);
    EXPECT_EQ(views->CurrentType(), ViewTypes::LAYOUT_PLAY);
    EXPECT_EQ(starts, 0);
}

TEST_F(MatchViewOnLoopbackTest, AnUnansweredMatchShowsTheGeneralErrorAndReloadsTheBalance) {
    // The status is 200 and the failure lies in the body alone, so this takes another path than
    // the 500 reply and ends in #ERROR_GENERAL.
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, "ERROR");
    MatchView* view = OpenFromCell(Cell("GG"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(StepTimedUntil([&] { return Alert() != nullptr; }));
    run.Steps(3);
    EXPECT_EQ(Alert()->Text(1), "#ERROR_GENERAL");
    EXPECT_TRUE(StepTimedUntil([&] { return !RequestsTo("/v1/player").empty(); }));
    run.RunFor(3);
    EXPECT_EQ(starts, 0);
}

TEST_F(MatchViewOnLoopbackTest, LeavingDuringTheCountdownSendsNoRequest) {
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, MATCH_REPLY);
    MatchView* view = OpenFromCell(Cell("GG"));
    ASSERT_NE(view, nullptr);
    // Stops inside the countdown, which needs about three seconds to get from "03" to "00".
    run.RunFor(1.2);
    EXPECT_TRUE(view->CountdownRunning());
    view->BackButton()->onClick.Invoke();
    // Checked with no frame stepped after the click: leaving stops the countdown and closes the
    // view at once.
    EXPECT_FALSE(view->CountdownRunning());
    EXPECT_EQ(Matching(), nullptr);
    run.RunFor(5);
    EXPECT_TRUE(RequestsTo(BET_PATH).empty());
    EXPECT_EQ(starts, 0);
    // No handler of the view is left: a late answer changes nothing.
    MatchBeginData late;
    late.id = "m-9";
    // Two players, as many as in MATCH_REPLY, make this look like a found match that a leftover
    // handler could act on.
    late.players.resize(2);
    data->SetMatchData(&late, true);
    run.RunFor(3);
    EXPECT_EQ(starts, 0);
}

TEST_F(MatchViewOnLoopbackTest, ARealMoneyMatchAfterADepositWaitsForTheLocationAndARefusalClosesTheView) {
    backEnd.RouteJson("GET", "/v1/player/matches/bet/*", 200, MATCH_REPLY);
    // The deposit, the platform and the denied location are all set before the view opens, because
    // the view starts waiting for the location on opening.
    data->GetPlayerData().depositDone = true;
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::IPhonePlayer);
    Engine::LocationService::SetForTests(Engine::LocationScript::Denied());
    GeolocationGPS* gps = manager->geoLocalization();
    ASSERT_NE(gps, nullptr);
    MatchView* view = OpenFromCell(Cell("EUR"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(data->gameMode, DataManager::GameMode::REAL);
    // Play now stays disabled during the wait for the location, so the player cannot skip ahead of
    // it.
    EXPECT_FALSE(Info(view)->PlayNowButton()->interactable());
    // A refused location: the service's alert, and the view closes without asking for a match.
    ASSERT_TRUE(StepTimedUntil([&] { return gps->shownPopup().has_value(); }));
    EXPECT_FALSE(view->CountdownRunning());
    EXPECT_EQ(Matching(), nullptr);
    run.RunFor(4);
    EXPECT_TRUE(RequestsTo(BET_PATH).empty());
    EXPECT_EQ(starts, 0);
    // These overrides are set through static calls, not on the fixture, so they are lifted here
    // for the tests that follow.
    Engine::LocationService::SetForTests(std::nullopt);
    Engine::Device::SetPlatformForTests(std::nullopt);
}

TEST_F(MatchViewOnLoopbackTest, TheCellsTopicIsTheOneThePlayDataFilesItsBetUnder) {
    // Not in the play data: no topic, whatever the cell carried.
    std::shared_ptr<MatchModeData> stale = Cell("GG");
    stale->topicId = "stale";
    MatchView* view = OpenFromCell(stale);
    ASSERT_NE(view, nullptr);
    // The topic is looked up by the bet's id. Nothing is filed under "bet-7" yet, so the cell's
    // own "stale" is replaced by an empty topic.
    EXPECT_EQ(view->ModeData()->topicId, "");
    view->GoBack();
    run.Steps(2);

    BetDefinition bet;
    bet.id = "bet-7";
    bet.multiPlayer = 2;
    bet.boxColor = "blue";
    bet.topicId = "topic-duels";
    bet.entry = {1, "GG"};
    // The definition shares the id "bet-7" with the next cell, which sets no topic of its own, so
    // "topic-duels" can have come from the play data alone.
    data->GetPlayFacade()->AddMatches({bet}, false);
    view = OpenFromCell(Cell("GG"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ModeData()->topicId, "topic-duels");
    view->GoBack();
    run.Steps(2);
}
