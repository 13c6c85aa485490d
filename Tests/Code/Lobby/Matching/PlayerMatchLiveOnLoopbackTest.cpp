// A live match from its play cell on the loopback back end: the camera and microphone, the live
// match, the scripted video channel, the opponent, the server's start time and the game's start;
// the wait popup, the tips and the pause rules.
#include <gtest/gtest.h>

#include <any>
#include <atomic>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/PlayerMatchLive.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Native/Permission.h"
#include "Engine/Native/VideoChannel.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Matching/MatchingFixture.h"
#include "Tests/Support/FakePermission.h"
#include "Tests/Support/FakeVideoChannel.h"

using namespace VEDErire;
using Engine::Permission;
using Tests::FakePermission;

namespace {

// Ends in the id that OpenLive gives its cell; a change to one needs the same change in the other,
// or the request count in the first test drops to zero.
constexpr const char* LIVE_BET_PATH = "/v1/player/matches/live/bet/bet-live";
// Served in the reply, expected when the channel is joined, then searched for in the log, so it
// has to be a text that no ordinary log line would contain.
constexpr const char* TOKEN_TEXT = "tok-never-logged";
constexpr int64_t BASE_MICROS = 1'767'225'600'000'000;  // 2026-01-01T00:00:00Z

// Puts the match id in twice, once for the match and once for the channel data. The list of
// players holds just the player; the opponent's name comes later, from the reply that SetStartIn
// builds.
std::string LiveReply(const std::string& matchId) {
    return R"({"matchResponse":{"id":")" + matchId +
           R"(","status":"M","gameId":"game-1","token":"seed-1","date":"2026-01-01T00:00:00.000Z",)"
           R"("players":[{"id":"me","nickname":"Mia","country":"ES"}]},)"
           R"("matchLiveBeginData":{"agoraToken":")" +
           std::string(TOKEN_TEXT) + R"(","matchId":")" + matchId + R"("}})";
}

// Gives the three languages the same text, so an expectation holds whichever of them is in use.
std::vector<Localization> Texts(const std::string& text) {
    return {{"en", text}, {"es", text}, {"fr", text}};
}

// Fixture that plays a live match without a network service or a device: the loopback back end
// answers the requests, the fakes stand in for permissions and the video channel, and the clock
// follows the frame time. A test usually changes the set-up first, calls OpenLive, waits in
// Joined, then makes the channel report peers. The wait helpers run frames, so state that depends
// on a reply has to be awaited and not read straight after the call that causes it.
class LiveMatchOnLoopback : public Tests::MatchingOnLoopback {
protected:
    void SetUp() override {
        MatchingOnLoopback::SetUp();
        // The tests compare labels with these keys, so a key that a new expectation names has to
        // be in this list too.
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#MATCH_VIEW_PLAY_NOW", "#PLAY_ITEM_ENTRY", "#PLAYERS", "#MATCH_VIEW_GARANTED_REWARD",
             "#POP_GAME_RESULT_LOOKING_FOR_OPONENT", "#YOU", "#ERROR", "#ERROR_GENERAL", "#ACCEPT", "#OPS",
             "#CRITICAL_ERROR", "#SEARCH_OPPONENT", "#TIME_TO_START", "#WAITING", "#PERMISSIONS_REQUIRED",
             "#PERMISSIONS_REQUIRED_DESCRIPTION", "#ERROR_JOIN_MATCH_LIVE"});
        // The server's dates are read against the frame clock.
        Engine::DateTime::SetUtcNowSource([] {
            // Seconds since the start become microseconds: 2.5 s after the start reads as the base
            // plus 2,500,000. Running frames therefore moves the server's dates closer.
            return BASE_MICROS + static_cast<int64_t>(Engine::Time::realtimeSinceStartupAsDouble() * 1e6);
        });
        permissions = FakePermission::Install();
        // Both are held by default, so a test reaches the channel without a dialog; the permission
        // tests replace this before they open the match.
        permissions->held = {Permission::CAMERA, Permission::MICROPHONE};
        channels = Tests::FakeVideoChannels::Install();
        ConfigAppData* config = data->AppConfig();
        ASSERT_NE(config, nullptr);
        // Every log line reaches the log, so that a test can read them.
        config->errorMonitorConfig.isEnabled = true;
        config->errorMonitorConfig.severityLevel = "debug";
        // Seconds of countdown before the game; the first test measures its length, so the 3 there
        // has to follow this value.
        config->liveMatchesLobbyConfig.liveMatchesLobbyCountdown = 3;
        LobbyPopupConfig& popup = config->liveMatchesLobbyConfig.lobbyPopupConfig;
        // Seconds alone in the channel before the popup. The four texts below differ, so that a
        // test can tell which popup argument holds which of them.
        popup.secondsToShow = 20;
        popup.title.localizedTexts = Texts("Still there?");
        popup.message.localizedTexts = Texts("Nobody yet");
        popup.confirmButton.localizedTexts = Texts("Stay");
        popup.declineButton.localizedTexts = Texts("Leave");
        // Two tips are the shortest list that shows a change and a wrap. The single hot tip below
        // covers the list that can only repeat itself.
        config->gameTips.tips = {{Texts("Tip one")}, {Texts("Tip two")}};
        config->gameTips.hotMatchesTips = {{Texts("Hot tip")}};

        // The routes run on the back end's thread.
        backEnd.Route("GET", "/v1/player/matches/live/bet/*", [this](const Tests::LoopbackRequest&) {
            // Counts from 1, so the first match is m-live-1 and the one after a rejoin is
            // m-live-2. The local copy keeps the id tied to this very request.
            const int number = ++liveMatches;
            return Tests::LoopbackReply::Json(200, LiveReply("m-live-" + std::to_string(number)));
        });
        // The pattern also takes in the start request below a match, which is what brings the
        // opponents' state. The lock is needed because SetStartIn may rewrite the reply from the
        // test's thread.
        backEnd.Route("GET", "/v1/player/matches/live/m-live-*", [this](const Tests::LoopbackRequest&) {
            std::lock_guard lock(replyMutex);
            return Tests::LoopbackReply::Json(200, opponentsReply);
        });
        // The running score of 0 sent when the opponent arrives.
        backEnd.RouteJson("POST", "/v1/player/matches/m-live-*", 200, "{}");
        // Has to follow the clock source above, since the start is worked out from UtcNow.
        SetStartIn(5);
        // The ids are kept because both handlers capture this fixture and have to be removed
        // before it goes away.
        beginRecording = ZuvEvents::OnBeginLiveVideoRecording.Add([this] { ++recordingsBegun; });
        endRecording = ZuvEvents::OnEndLiveVideoRecording.Add([this] { ++recordingsEnded; });
    }
    void TearDown() override {
        // The collected log is printed for a failed test alone, and before the base fixture is
        // torn down.
        if (HasFailure())
            for (const auto& [type, line] : run.logs()) std::cerr << "LOG " << line << "\n";
        ZuvEvents::OnBeginLiveVideoRecording.Remove(beginRecording);
        ZuvEvents::OnEndLiveVideoRecording.Remove(endRecording);
        // The source set in SetUp is taken out again so that the shifted clock does not outlast
        // the fixture.
        Engine::DateTime::SetUtcNowSource({});
        data->IsHotMatches = false;
        MatchingOnLoopback::TearDown();
    }

    // The opponents' state with a start this many seconds from now.
    void SetStartIn(double seconds, bool ready = true, bool ownNameFirst = true) {
        // The date is fixed at this call and not when the request is answered: with 5 seconds
        // asked for and 1 second spent joining, 4 remain.
        const std::string start = Engine::DateTime::UtcNow().AddSeconds(seconds).ToRoundTrip();
        const std::string own = R"({"nickname":"Mia","country":"ES"})";
        const std::string other = R"({"nickname":"Ana","country":"FR"})";
        // Taken once the pieces are ready, so the back end's thread reads either the whole old
        // reply or the whole new one.
        std::lock_guard lock(replyMutex);
        opponentsReply = R"({"players":[)" + (ownNameFirst ? own + "," + other : other + "," + own) +
                         R"(],"startCountDownTime":")" + start + R"(","allPlayersReady":)" +
                         (ready ? "true" : "false") + "}";
    }

    // Opens the matching view the way a play cell does, through MatchMode, and points live at the
    // view's live match. Both the result and live are null when no matching view opened. The reply
    // has not been handled yet when this returns, so a test can still change the live match first.
    MatchView* OpenLive() {
        // The server layer blocks the same request repeated within its window.
        if (opened) run.RunFor(ServerDataManager::REPEAT_WINDOW_SECONDS + 0.1);
        opened = true;
        auto cell = std::make_shared<MatchModeData>();
        cell->id = "bet-live";
        cell->isLive = true;
        cell->fee = Fee("F", 1, "GG");
        cell->pot.leftPanelPrize = AmountType(1.8f, "GG");
        cell->multiplayer = 2;
        cell->title = Texts("Live duel");
        // The mode takes over the cell and replaces the one from an earlier opening, so a test may
        // open several matches in a row.
        mode = std::make_unique<MatchMode>(std::move(cell), PlaySectionType::OneVsOne);
        mode->GoToMatching();
        MatchView* view = Matching();
        live = view ? view->_playerMatchLive.Get() : nullptr;
        return view;
    }
    // Finds the live item of one side. Null when there is no live match, no panel or an item of
    // another type, since a dynamic_cast of null is null as well.
    PlayerMatchLiveItem* Item(bool opponent) const {
        PlayerMatchPanel* panel = live ? live->GetPlayerMatchPanel() : nullptr;
        return panel ? dynamic_cast<PlayerMatchLiveItem*>(opponent ? panel->Opponent() : panel->Player())
                     : nullptr;
    }
    Engine::VideoSurface* Surface(bool opponent) const {
        PlayerMatchLiveItem* item = Item(opponent);
        return item && item->VideoSource()
                   ? item->VideoSource()->gameObject()->GetComponent<Engine::VideoSurface>()
                   : nullptr;
    }
    // Also false when the matching view is gone, so a false answer means a hidden button only
    // while that view is open.
    bool BackShown() const {
        MatchView* view = Matching();
        return view && view->BackButton()->gameObject()->activeSelf();
    }
    // Runs frames until the newest channel is joined. A timeout is recorded with EXPECT, because
    // ASSERT cannot be used in a function that returns a value; callers check the pointer
    // themselves before going on.
    Tests::FakeVideoChannel* Joined() {
        EXPECT_TRUE(StepTimedUntil([&] { return channels->Last() && channels->Last()->joined; }));
        return channels->Last();
    }
    // Tells that another view is current; whether the channel was given up has to be checked on
    // the channel.
    bool Left() const { return views->CurrentType() != ViewTypes::MATCHING; }
    // Null when there is no popup and also when the current one is of another type, such as an
    // alert, so it can serve as a wait condition.
    Tests::TestPopup* Confirm() const {
        auto* popup = dynamic_cast<Tests::TestPopup*>(pops->Current());
        return popup && popup->Type == PopupTypes::CONFIRM ? popup : nullptr;
    }
    // Runs the function stored in a popup's arguments: index 3 is the confirm action and 7 the
    // decline action. The action is copied out first, so it stays alive if the call closes the
    // popup. A failed ASSERT leaves this helper but not the test that called it.
    static void Press(Tests::TestPopup* popup, std::size_t index) {
        ASSERT_NE(popup, nullptr);
        ASSERT_GT(popup->args.size(), index);
        auto action = std::any_cast<std::function<void()>>(popup->args[index]);
        ASSERT_TRUE(action);
        action();
    }

    std::shared_ptr<FakePermission> permissions;
    std::shared_ptr<Tests::FakeVideoChannels> channels;
    std::unique_ptr<MatchMode> mode;
    // Borrowed from the current matching view and set again by each OpenLive.
    PlayerMatchLive* live = nullptr;
    bool opened = false;
    // Guards opponentsReply, which the test writes and the back end's thread reads.
    std::mutex replyMutex;
    std::string opponentsReply;
    // Raised on the back end's thread and read by the test, hence atomic. It counts the answers of
    // the route from SetUp, so a test that replaces that route leaves it alone.
    std::atomic<int> liveMatches = 0;
    int recordingsBegun = 0;
    int recordingsEnded = 0;
    Engine::Event<>::Id beginRecording = 0;
    Engine::Event<>::Id endRecording = 0;
};

}  // namespace

TEST_F(LiveMatchOnLoopback, ALiveCellJoinsTheChannelMeetsTheOpponentAndStartsAtTheServersTime) {
    MatchView* view = OpenLive();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(BackShown()) << "hidden until the channel tells how many are in it";
    EXPECT_EQ(live->_searchingOpponentText->text(), "#SEARCH_OPPONENT");
    EXPECT_EQ(live->_timeLabelText->text(), "#TIME_TO_START");
    EXPECT_EQ(Item(true)->WaitingPlayerText()->text(), "#WAITING ...");
    EXPECT_FALSE(live->_countdownPanel->activeSelf());

    Tests::FakeVideoChannel* channel = Joined();
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(RequestsTo(LIVE_BET_PATH).size(), 1u);
    // More than ten characters is the length below which no channel is joined, as the application
    // id test shows.
    EXPECT_EQ(channel->context.appId.size() > 10, true);
    EXPECT_EQ(channel->context.channelProfile, Engine::VideoChannelProfile::LiveBroadcasting);
    EXPECT_EQ(channel->context.audioScenario, Engine::VideoAudioScenario::GameStreaming);
    EXPECT_EQ(channel->context.areaCode, Engine::VIDEO_AREA_GLOBAL);
    EXPECT_EQ(channel->encoder.width, 480);
    EXPECT_EQ(channel->encoder.height, 480);
    EXPECT_EQ(channel->encoder.frameRate, 30);
    EXPECT_EQ(channel->encoder.bitrate, 0);
    EXPECT_EQ(channel->encoder.orientation, Engine::VideoOrientation::FixedPortrait);
    EXPECT_EQ(channel->encoder.mirrorMode, Engine::VideoMirrorMode::Enabled);
    EXPECT_EQ(channel->role, Engine::VideoClientRole::Broadcaster);
    EXPECT_EQ(channel->token, TOKEN_TEXT);
    EXPECT_EQ(channel->channel, "m-live-1") << "the channel is named by the match";
    EXPECT_EQ(channel->joinUid, 0u);
    EXPECT_EQ(channel->joinInfo, "");
    // The own camera at once, flipped for the picture; the own cover gone.
    ASSERT_NE(Surface(false), nullptr);
    EXPECT_EQ(Surface(false)->Caption(), "CAMERA");
    EXPECT_FLOAT_EQ(Surface(false)->transform()->localScale().y, -1);
    EXPECT_FALSE(Item(false)->WaitingPlayerPanel()->activeSelf());
    // The wait that leads to the popup runs from the join until an opponent turns up.
    EXPECT_TRUE(live->_timerWaitInLobby->IsRunning());

    // Alone in the channel: the player may leave.
    channel->SendStats();
    ASSERT_TRUE(StepTimedUntil([&] { return BackShown(); }));

    channel->PeerJoins(42);
    // The peer's arrival makes the lobby ask the server for the opponents' state; the recording
    // and the start both build on that answer.
    ASSERT_TRUE(StepTimedUntil([&] { return live->OpponentsData().has_value(); }));
    EXPECT_EQ(RequestsTo("/v1/player/matches/live/m-live-1/start").size(), 1u);
    ASSERT_TRUE(StepTimedUntil([&] { return recordingsBegun == 1; }));
    EXPECT_FALSE(BackShown());
    EXPECT_FALSE(live->_timerWaitInLobby->IsRunning());
    ASSERT_EQ(channel->remoteRender.size(), 1u);
    EXPECT_EQ(channel->remoteRender[0].uid, 42u);
    EXPECT_EQ(channel->remoteRender[0].renderMode, Engine::VideoRenderMode::Fit);
    EXPECT_EQ(Surface(true)->Caption(), "USER 42");
    EXPECT_EQ(Surface(true)->channelId(), "m-live-1");
    EXPECT_FALSE(Item(true)->WaitingPlayerPanel()->activeSelf());
    // The own nickname comes first in the list: the opponent is the other one.
    EXPECT_EQ(Item(true)->PlayerName()->text(), "Ana");
    // A hidden button stays hidden once the recording runs, whatever the channel says.
    channel->PeerGoesOffline(42);
    // A few frames give a late reaction to the peer's leaving time to show before the button is
    // checked again.
    run.Steps(3);
    EXPECT_FALSE(BackShown());

    // Nothing starts before the server's time; then the countdown and the game.
    EXPECT_FALSE(live->_countdownPanel->activeSelf());
    EXPECT_EQ(starts, 0);
    ASSERT_TRUE(StepTimedUntil([&] { return live->_countdownPanel->activeSelf(); }));
    // Read on the frame where the panel is first seen, as the base for the length of the
    // countdown.
    const float countdownAt = Engine::Time::time();
    EXPECT_FALSE(live->_tipsPanel->activeSelf());
    ASSERT_TRUE(StepTimedUntil([&] { return starts > 0; }));
    EXPECT_EQ(starts, 1);
    // The margin allows for frame steps: a start 2.97 s after the panel passes, one after 2.90 s
    // does not.
    EXPECT_GE(Engine::Time::time() - countdownAt, 3 - 0.05f);
    EXPECT_EQ(live->_counterDownText->text(), "<size=95%><sprite name=\"clock\"> 00:00");
    // Searched last, so that the lines of the join, the opponent's arrival and the start are all
    // covered.
    for (const auto& [type, line] : run.logs())
        EXPECT_EQ(line.find(TOKEN_TEXT), std::string::npos) << "the channel token reached the log: " << line;
}

TEST_F(LiveMatchOnLoopback, TheOpponentIsTheFirstEntryWhenItIsNotThePlayer) {
    // Puts Ana ahead of Mia. Picking the second entry regardless would pass the first test and
    // show the player's own name here, so the two tests together pin the choice to the nickname.
    SetStartIn(5, true, false);
    OpenLive();
    Tests::FakeVideoChannel* channel = Joined();
    ASSERT_NE(channel, nullptr);
    channel->PeerJoins(7);
    ASSERT_TRUE(StepTimedUntil([&] { return recordingsBegun == 1; }));
    EXPECT_EQ(Item(true)->PlayerName()->text(), "Ana");
}

TEST_F(LiveMatchOnLoopback, ACameraHeldWithoutTheMicrophoneAsksForTheCameraThenTheMicrophone) {
    // Replaced before the opening, because the permissions are looked at when the match opens.
    permissions->held = {Permission::CAMERA};
    OpenLive();
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(live->PermissionObtained());
    ASSERT_NE(Joined(), nullptr);
    // The camera is asked for again although it is held: one absent permission sends both through
    // the request, in this order.
    EXPECT_EQ(permissions->requests, (std::vector<std::string>{Permission::CAMERA, Permission::MICROPHONE}));
    EXPECT_TRUE(live->PermissionObtained());
    EXPECT_EQ(liveMatches, 1);
}

TEST_F(LiveMatchOnLoopback, ARefusedPermissionAsksToAcceptAndLeaves) {
    // The refusal and the never-ask-again answer lead to the same popup.
    for (FakePermission::Answer answer :
         {FakePermission::Answer::Deny, FakePermission::Answer::DenyAndDontAskAgain}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // Both are taken away in each round, whatever the round before left behind.
        permissions->held.clear();
        permissions->answers[Permission::MICROPHONE] = answer;
        OpenLive();
        ASSERT_TRUE(StepTimedUntil([&] { return Confirm() != nullptr; }));
        EXPECT_EQ(Confirm()->Text(0), "#PERMISSIONS_REQUIRED");
        EXPECT_EQ(Confirm()->Text(1), "#PERMISSIONS_REQUIRED_DESCRIPTION");
        EXPECT_FALSE(std::any_cast<bool>(Confirm()->args[6])) << "no decline button";
        Press(Confirm(), 3);
        // Press runs the action alone. Closing the popup here keeps the second round from finding
        // this one and ending its wait too early.
        pops->ClosePopUp();
        EXPECT_TRUE(Left());
        run.Steps(3);
        // No live match is requested until the permissions are settled, so a refusal costs nothing
        // on the server.
        EXPECT_EQ(liveMatches, 0);
        EXPECT_TRUE(channels->created.empty());
    }
}

TEST_F(LiveMatchOnLoopback, AnApplicationIdOfTenCharactersOrFewerJoinsNothing) {
    struct Case {
        const char* appId;
        bool joins;
    };
    for (const Case& c :
         {Case{"", false}, Case{"123456789", false}, Case{"1234567890", false}, Case{"12345678901", true}}) {
        SCOPED_TRACE(c.appId);
        OpenLive();
        ASSERT_NE(live, nullptr);
        // Set after the opening but before the reply is handled, which is when the id's length
        // counts. The cases sit around the limit: 10 characters join nothing, 11 do.
        live->_appIdInput = c.appId;
        // Without this wait the absence of a channel would prove nothing, as none can exist before
        // the match data arrives.
        ASSERT_TRUE(StepTimedUntil([&] { return live->GetMatchBeginData().has_value(); }));
        run.Steps(3);
        EXPECT_EQ(!channels->created.empty(), c.joins);
        EXPECT_EQ(live->GetEngine() != nullptr, c.joins);
        // Without a channel the player can still leave.
        if (!c.joins) {
            EXPECT_TRUE(BackShown());
        }
        Matching()->BackButton()->onClick.Invoke();
        EXPECT_TRUE(Left());
        // Emptied so that the next round's check sees its own channels alone.
        channels->created.clear();
    }
}

TEST_F(LiveMatchOnLoopback, TipsRotateAndWrapAroundTheirList) {
    OpenLive();
    ASSERT_NE(live, nullptr);
    Engine::Text* tip = live->_tipsText.Get();
    EXPECT_EQ(tip->text(), "Tip one");
    EXPECT_TRUE(live->_tipsPanel->activeSelf());
    std::vector<std::string> shown{tip->text()};
    // The condition doubles as a recorder: it adds the text whenever it differs from the last one
    // kept. Starting from one tip, two changes give three entries and end the wait.
    ASSERT_TRUE(StepTimedUntil([&] {
        if (shown.back() != tip->text()) shown.push_back(tip->text());
        return shown.size() == 3;
    }));
    EXPECT_EQ(shown, (std::vector<std::string>{"Tip one", "Tip two", "Tip one"}));
    // Two steps through a list of two lead back to index 0.
    EXPECT_EQ(live->GameTipIndex(), 0);
    live->LeaveChannel();
}

TEST_F(LiveMatchOnLoopback, APlayerFromTheHotMatchesReadsTheirTipsAndNoTipsHideThePanel) {
    data->IsHotMatches = true;
    OpenLive();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->_tipsText->text(), "Hot tip");
    run.RunFor(6);
    EXPECT_EQ(live->_tipsText->text(), "Hot tip") << "a single tip comes again";
    Matching()->BackButton()->onClick.Invoke();

    // The hot list keeps its entry, so a hidden panel also shows that the second opening no longer
    // takes its tips from there.
    data->AppConfig()->gameTips.tips.clear();
    OpenLive();
    EXPECT_FALSE(live->_tipsPanel->activeSelf());
}

TEST_F(LiveMatchOnLoopback, AStartTimeAlreadyPastStartsTheCountdownOnTheNextFrame) {
    SetStartIn(-30);
    OpenLive();
    Tests::FakeVideoChannel* channel = Joined();
    ASSERT_NE(channel, nullptr);
    channel->PeerJoins(9);
    ASSERT_TRUE(StepTimedUntil([&] { return live->OpponentsData().has_value(); }));
    // The frame on which the answer is seen. The difference below is 0 when the panel is already
    // up on that frame and 1 when it comes on the next.
    const int answeredAt = Engine::Time::frameCount();
    ASSERT_TRUE(StepTimedUntil([&] { return live->_countdownPanel->activeSelf(); }));
    EXPECT_LE(Engine::Time::frameCount() - answeredAt, 1);
}

TEST_F(LiveMatchOnLoopback, StayingInTheLobbyRejoinsWithANewLiveMatchAndLeavingGoesBack) {
    OpenLive();
    Tests::FakeVideoChannel* first = Joined();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Confirm(), nullptr);
    ASSERT_TRUE(StepTimedUntil([&] { return Confirm() != nullptr; }));
    EXPECT_EQ(Confirm()->Text(0), "Still there?");
    EXPECT_EQ(Confirm()->Text(1), "Nobody yet");
    EXPECT_EQ(Confirm()->Text(2), "Stay");
    EXPECT_EQ(Confirm()->Text(8), "Leave");
    EXPECT_TRUE(std::any_cast<bool>(Confirm()->args[6]));

    Press(Confirm(), 3);
    // Checked with no frame in between: pressing the button gives up the old channel during the
    // call itself. With its handler cleared, a late event of that channel can no longer reach the
    // lobby.
    EXPECT_TRUE(first->disposed);
    EXPECT_EQ(first->handler, nullptr);
    // The count is part of the condition because Last() remains the first channel until a second
    // one is created.
    ASSERT_TRUE(StepTimedUntil([&] { return channels->created.size() == 2 && channels->Last()->joined; }));
    EXPECT_EQ(liveMatches, 2);
    EXPECT_EQ(channels->Last()->channel, "m-live-2");
    EXPECT_TRUE(live->_timerWaitInLobby->IsRunning());
    EXPECT_FALSE(Left());

    // The second wait ends in the decline: back to the play tab, the channel left.
    ASSERT_TRUE(StepTimedUntil([&] { return Confirm() != nullptr; }));
    Press(Confirm(), 7);
    EXPECT_TRUE(Left());
    EXPECT_TRUE(channels->Last()->disposed);
}

TEST_F(LiveMatchOnLoopback, LeavingAfterTheRecordingBeganEndsIt) {
    OpenLive();
    Tests::FakeVideoChannel* channel = Joined();
    ASSERT_NE(channel, nullptr);
    channel->PeerJoins(3);
    ASSERT_TRUE(StepTimedUntil([&] { return live->IsRecording(); }));
    live->LeaveChannel();
    EXPECT_EQ(recordingsEnded, 1);
    EXPECT_FALSE(live->IsRecording());
    // Disposing comes last, so nothing is called on the channel after it.
    EXPECT_EQ(channel->calls.back(), "Dispose");
    EXPECT_FALSE(Surface(false)->streaming());
    EXPECT_FALSE(Surface(true)->streaming());
}

TEST_F(LiveMatchOnLoopback, NoLiveMatchShowsTheErrorAndGoesToThePlayPage) {
    // Takes the place of the route from SetUp and has to be set before the match is opened.
    backEnd.RouteJson("GET", "/v1/player/matches/live/bet/*", 500, R"({"code":"500","message":"no"})");
    // A value that is no page, so an event that never came is not mistaken for page 0.
    int pageShown = -1;
    auto shown = UIEvents::OnLayoutItemShown.Add([&](int page) { pageShown = page; });
    OpenLive();
    ASSERT_TRUE(StepTimedUntil([&] { return Alert() && Alert()->Text(1) == "#ERROR_JOIN_MATCH_LIVE"; }));
    EXPECT_EQ(Alert()->Text(0), "#OPS");
    UIEvents::OnAlertOk.Invoke();
    EXPECT_EQ(pageShown, 2);
    // The handler refers to a local variable and must not outlive this test.
    UIEvents::OnLayoutItemShown.Remove(shown);
    EXPECT_TRUE(channels->created.empty());
}

TEST_F(LiveMatchOnLoopback, PausingTheAppLeavesTheLobbyUnderItsRules) {
    // Pausing while waiting for the opponent leaves.
    OpenLive();
    ASSERT_NE(Joined(), nullptr);
    // The lobby is left during the call, with no frame run before the check.
    run.app().SetPaused(true);
    EXPECT_TRUE(Left());
    run.app().SetPaused(false);

    // The opponents' state says not everyone is ready: leaving on the pause or the return.
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        // A start a minute away keeps the countdown out of the way, so that readiness alone
        // decides.
        SetStartIn(60, false);
        OpenLive();
        Tests::FakeVideoChannel* channel = Joined();
        ASSERT_NE(channel, nullptr);
        channel->PeerJoins(5);
        ASSERT_TRUE(StepTimedUntil([&] { return live->OpponentsData().has_value(); }));
        // In the second round the app reports a return with no pause before it, which is enough to
        // leave.
        run.app().SetPaused(paused);
        EXPECT_TRUE(Left());
        run.app().SetPaused(false);
    }

    // Everyone ready: a pause keeps the lobby.
    SetStartIn(60, true);
    OpenLive();
    Tests::FakeVideoChannel* channel = Joined();
    ASSERT_NE(channel, nullptr);
    channel->PeerJoins(5);
    ASSERT_TRUE(StepTimedUntil([&] { return live->OpponentsData().has_value(); }));
    run.app().SetPaused(true);
    run.app().SetPaused(false);
    EXPECT_FALSE(Left());
    // Leaves the lobby that the pause kept, so the next opening starts from outside it.
    Matching()->BackButton()->onClick.Invoke();

    // The system's permission dialog pauses the app: that pause keeps the lobby.
    permissions->held.clear();
    // With no answer the request stays open, which is the state the app is in while the system's
    // dialog covers it.
    permissions->answers[Permission::CAMERA] = FakePermission::Answer::NoAnswer;
    OpenLive();
    run.app().SetPaused(true);
    run.app().SetPaused(false);
    EXPECT_FALSE(Left());
}

TEST_F(LiveMatchOnLoopback, TheLiveRecordingDrawsTheInterfaceThroughTheCameraOnlyWhenThePlayerDataAsksForIt) {
    OpenLive();
    ASSERT_NE(live, nullptr);
    Engine::Canvas* canvas = ui->canvas.Get();
    ASSERT_NE(canvas, nullptr);
    for (bool recordInterface : {false, true}) {
        SCOPED_TRACE(recordInterface);
        data->GetPlayerData().isLiveMatchRecordingActive = recordInterface;
        // Each round starts from the overlay, so the mode found afterwards comes from this round's
        // event.
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
        // Raised directly, so the rule is tested without a channel or an opponent.
        ZuvEvents::BeginRecordLiveVideo();
        EXPECT_EQ(canvas->renderMode(), recordInterface ? Engine::RenderMode::ScreenSpaceCamera
                                                        : Engine::RenderMode::ScreenSpaceOverlay);
        ZuvEvents::EndRecordLiveVideo();
    }
    // Puts the overlay back whatever the last round left.
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
}
