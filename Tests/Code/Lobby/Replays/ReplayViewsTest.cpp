#include "Code/Lobby/Replays/ReplayLandscapeView.h"

#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Replays/ReplaysOnLoopback.h"

namespace VEDErire {
namespace {

using Tests::ReplaysOnLoopback;

TEST(ReplayAddress, ADoubledSlashBeforeTheGamesPathIsMadeOne) {
    struct Case {
        const char* given;
        const char* played;
    } cases[] = {{"https://s3.test//games/m1/p.mp4", "https://s3.test/games/m1/p.mp4"},
                 {"https://s3.test/games/m1/p.mp4", "https://s3.test/games/m1/p.mp4"},
                 {"https://s3.test//games//game-2.mp4", "https://s3.test/games/game-2.mp4"},
                 {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(ReplayVideo::CorrectedAddress(c.given), c.played) << c.given;
}

class ReplayViewTest : public ReplaysOnLoopback {
protected:
    ReplayLandscapeView* OpenReplay(const std::vector<Player>& players, const char* type = ViewTypes::REPLAY_LANDSCAPE) {
        return Open<ReplayLandscapeView>(type, {players, 1.8f, std::string("EUR")});
    }
    static std::string Text(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "?"; }
    // Both checks have answered (one each) once these have been asked of the storage.
    bool Answered(ReplayLandscapeView* view, bool player, bool opponent) {
        return StepTimedUntil([&] {
            return (!player || view->m_existPlayer || Shown(view->notReadyPlayerGO)) &&
                   (!opponent || view->m_existOpponent || Shown(view->notReadyOponetGO));
        });
    }
};

// Who is on which side: the signed-in player first, the opponent second; a list without the
// signed-in player of exactly two shows both in order, with the scores left alone.
TEST_F(ReplayViewTest, PlayerListsFillTheSidesAndSharingNeedsBoth) {
    struct Case {
        const char* what;
        std::vector<Player> players;
        const char* first;
        const char* second;
        const char* firstScore;
        const char* secondScore;
        bool share;
        bool secondChecked;
    } cases[] = {
        {"one: only me", {Someone("me", "Mia", 900, VideoAddress("m-me"))}, "Mia", "", "900", "", false, false},
        {"two", {Someone("rival", "Ana", 700.5f, VideoAddress("m-ana")), Someone("me", "Mia", 900, VideoAddress("m-me"))},
         "Mia", "Ana", "900", "700.5", true, true},
        {"two without me", {Someone("a", "Ana", 700, VideoAddress("m-ana")), Someone("b", "Bo", 650, VideoAddress("m-bo"))},
         // The scores stay as the last list left them.
         "Ana", "Bo", "900", "700.5", false, true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        backEnd.ClearRequests();
        ReplayLandscapeView* view = OpenReplay(c.players);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Text(view->playerNameText), c.first);
        EXPECT_EQ(Text(view->playerNameInfo), c.first);
        EXPECT_EQ(Text(view->oponentNameText), c.second);
        EXPECT_EQ(Text(view->playerScoreText), c.firstScore);
        EXPECT_EQ(Text(view->oponentScoreText), c.secondScore);
        EXPECT_EQ(Text(view->prizeText), "1.80" + manager->GetLocalizationManager()->currencySymbols->GetSymbol("EUR", false));
        EXPECT_EQ(view->shareButton->interactable(), c.share);
        // Nothing is in storage: each checked side turns to its notice, the spinner still there.
        ASSERT_TRUE(Answered(view, true, c.secondChecked));
        EXPECT_TRUE(Shown(view->notReadyPlayerGO));
        EXPECT_TRUE(Shown(view->spinnerPlayerGO));
        EXPECT_EQ(Shown(view->notReadyOponetGO), c.secondChecked);
        EXPECT_TRUE(Shown(view->spinnerOponentGO));
        EXPECT_FALSE(Shown(view->outPutPlayer));
        EXPECT_EQ(RequestsTo("/cdn/games/m-me.mp4").size() + RequestsTo("/cdn/games/m-ana.mp4").size() +
                      RequestsTo("/cdn/games/m-bo.mp4").size(),
                  c.secondChecked ? 2u : 1u);
        EXPECT_EQ(Text(view->m_noVideo1), "#POP_WATCH_VIDEO_NOT_READY");
        view->GoBack();
        EXPECT_EQ(views->CurrentType(), "Previous");
    }
}

// Both recordings in storage: each side prepares, shows its picture and plays; at its end it
// holds on its last picture. Each answer goes to the side whose address it names.
TEST_F(ReplayViewTest, BothRecordingsPlayAndHoldAtTheirEnd) {
    Store("m-me");
    Store("m-ana");
    ReplayLandscapeView* view =
        OpenReplay({Someone("me", "Mia", 900, VideoAddress("m-me")), Someone("rival", "Ana", 700, VideoAddress("m-ana"))});
    EXPECT_EQ(view->urlPlayerVideo, StoredAddress("m-me"));
    EXPECT_EQ(view->urlOponentVideo, StoredAddress("m-ana"));
    Engine::VideoPlayer* own = ReplayVideo::PlayerOn(view->videoPlayerGO);
    Engine::VideoPlayer* other = ReplayVideo::PlayerOn(view->videoOponentGO);
    ASSERT_TRUE(StepTimedUntil([&] { return own->isPlaying() && other->isPlaying(); }));
    EXPECT_EQ(own->url(), StoredAddress("m-me"));
    EXPECT_EQ(other->url(), StoredAddress("m-ana"));
    EXPECT_TRUE(view->m_existPlayer && view->m_existOpponent);
    EXPECT_TRUE(Shown(view->outPutPlayer) && Shown(view->outPutOponent));
    EXPECT_FALSE(Shown(view->spinnerPlayerGO) || Shown(view->spinnerOponentGO));
    EXPECT_FALSE(Shown(view->notReadyPlayerGO) || Shown(view->notReadyOponetGO));
    // An answer for an address of another screen changes no side.
    EventsManager::ResultCheckUrl(VideoAddress("elsewhere"), false);
    EXPECT_FALSE(Shown(view->notReadyPlayerGO) || Shown(view->notReadyOponetGO));
    run.RunFor(2.5);
    EXPECT_FALSE(own->isPlaying());
    EXPECT_FALSE(other->isPlaying());
    EXPECT_EQ(own->frame(), own->frameCount() - 1);
}

// A recording the player cannot decode: the error is logged and the side shows its notice.
TEST_F(ReplayViewTest, APlaybackErrorShowsTheNoticeAndIsLogged) {
    // The platform's log writes while debugging.
    Log::SetConfigSource([] {
        static const ErrorMonitorConfig debug{true, "debug"};
        return &debug;
    });
    Store("m-me", "not a video at all");
    ReplayLandscapeView* view = OpenReplay({Someone("me", "Mia", 900, VideoAddress("m-me"))});
    const bool noticed = StepTimedUntil([&] { return Shown(view->notReadyPlayerGO); });
    Log::SetConfigSource({});
    ASSERT_TRUE(noticed);
    EXPECT_TRUE(view->m_existPlayer);
    EXPECT_FALSE(Shown(view->spinnerPlayerGO));
    EXPECT_TRUE(run.Logged(Engine::LogType::Log, "Video Error = "));
}

TEST_F(ReplayViewTest, TheShareTextNamesBothPlayersAndTheStore) {
    data->AppConfig()->storeUrl = "https://store.test/app";
    ReplayLandscapeView* view =
        OpenReplay({Someone("me", "Mia", 900, VideoAddress("m-me")), Someone("rival", "Ana", 700.5f, VideoAddress("m-ana"))});
    const std::string format = "{0}|{1} {2}|{3} {4}";
    auto table = std::make_shared<TextsLocalization>();
    table->ImportFromTSV({"KEY", "es", "en", "fr"}, {{"#SHARE_RESULTS", format, format, format}});
    manager->GetLocalizationManager()->Localization = table;
    view->shareButton->onClick.Invoke();
    ASSERT_EQ(shareSheet.shared.size(), 1u);
    const std::string& text = shareSheet.shared[0];
    EXPECT_NE(text.find("|Mia 900|Ana 700.5\n https://store.test/app"), std::string::npos) << text;
}

// On a phone the view turns the screen first and fills itself once it is turned; leaving turns
// back to portrait before the previous view returns. The portrait view stays upright.
TEST_F(ReplayViewTest, OnAPhoneTheViewTurnsBeforeItFillsAndBeforeItLeaves) {
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    Engine::Screen::SetTurnFrames(3);
    ReplayLandscapeView* view = OpenReplay({Someone("me", "Mia", 900, VideoAddress("m-me"))});
    EXPECT_TRUE(Shown(view->rotateWait));
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
    ASSERT_TRUE(run.StepUntil([&] { return Engine::Screen::width() > Engine::Screen::height(); }, 60));
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
    ASSERT_TRUE(run.StepUntil([&] { return !Shown(view->rotateWait); }, 120));
    auto* scaler = ui->GetComponent<Engine::CanvasScaler>();
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);  // a wide screen follows its height

    view->GoBack();
    EXPECT_EQ(views->CurrentType(), ViewTypes::REPLAY_LANDSCAPE);
    ASSERT_TRUE(run.StepUntil([&] { return views->CurrentType() == "Previous"; }, 120));
    EXPECT_GE(Engine::Screen::height(), Engine::Screen::width());
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);

    ReplayLandscapeView* upright = OpenReplay({Someone("me", "Mia", 900, VideoAddress("m-me"))}, ViewTypes::REPLAY_PORTRAIT);
    ASSERT_TRUE(run.StepUntil([&] { return !Shown(upright->rotateWait); }, 120));
    EXPECT_GE(Engine::Screen::height(), Engine::Screen::width());
}

// Once the network is lost, or the platform's screens are put away, a late answer changes nothing
// and the close button does nothing more.
TEST_F(ReplayViewTest, AfterTheNetworkIsLostOrTheScreensArePutAwayLateAnswersChangeNothing) {
    for (bool networkLost : {true, false}) {
        SCOPED_TRACE(networkLost ? "network lost" : "screens put away");
        ReplayLandscapeView* view = OpenReplay({Someone("me", "Mia", 900, VideoAddress("m-late"))});
        if (networkLost)
            view->OnNetworkConnectionTurnedOff();
        else
            EventsManager::Trigger_Unsuscribe();
        EventsManager::ResultCheckUrl(view->urlPlayerVideo, false);
        EXPECT_FALSE(Shown(view->notReadyPlayerGO));
        EXPECT_TRUE(view->closeButton->onClick.Empty());
        views->OpenView("Previous", true, true);
    }
}

// Off a phone nothing turns: the view fills at once and leaves at once.
TEST_F(ReplayViewTest, OffAPhoneNothingTurns) {
    ReplayLandscapeView* view = OpenReplay({Someone("me", "Mia", 900, VideoAddress("m-me"))});
    EXPECT_TRUE(Shown(view->spinnerPlayerGO));
    EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
    view->GoBack();
    EXPECT_EQ(views->CurrentType(), "Previous");
}

}  // namespace
}  // namespace VEDErire
