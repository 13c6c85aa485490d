/*
 * Follows Play() from a match or tournament mode to the screen where it ends: the matching view, a
 * prompt, the "See Videos" popup or the rules view. The fixture registers a scene of test screens,
 * loads it and launches the UI, and a fake advert provider stands in for the real ones. A test
 * first sets funds, season pass, challenged friend and adverts, because Play() decides by them,
 * and then looks at the current view and popup. Roads that wait for an advert finish over later
 * steps; the others open their screen within the call.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AdController.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/PlayModes/PlayModesFixture.h"
#include "Tests/Support/FakeAdverts.h"

using namespace VEDErire;

namespace {

constexpr const char* SCENE = "zUvUI";

// The pot amount of 500 and the panel prize of 450 differ on purpose, so the matching view's
// arguments show which of the two was passed.
std::shared_ptr<MatchModeData> Bet(float fee, const std::string& currency) {
    auto data = std::make_shared<MatchModeData>();
    data->id = "bet-7";
    data->fee = Fee("", fee, currency);
    data->pot.amount = 500;
    data->pot.currency = "GG";
    data->pot.leftPanelPrize = AmountType(450, "GG");
    data->title = {{"en", "Quick duel"}};
    return data;
}

// The lobby with test views and popups, and the real "See Videos".
class PlayRoadsTest : public Tests::PlayModesFixture {
protected:
    void SetUp() override {
        PlayModesFixture::SetUp();
        Tests::LobbyScreens screens;
        screens.views = {ViewTypes::MATCHING, ViewTypes::RULES_AND_REWARDS, ViewTypes::REGISTER};
        screens.popups = {PopupTypes::ALERT, PopupTypes::CONFIRM, PopupTypes::WATCH_AD, PopupTypes::NO_FUNDS};
        std::shared_ptr<Tests::ScreenJournal> journal = lobby.journal();
        // The builder runs when the scene loads, so it holds its own copies of the screen list and
        // the journal pointer and no references to locals.
        Engine::SceneManager::Register(SCENE, [screens, journal](Engine::Scene&) {
            UIManager* built = Tests::TestLobby::Build(screens, journal);
            built->popupsDatabase->PopupIds.emplace_back(PopupTypes::SEE_VIDEOS,
                                                         SeeVideosPopUp::MakeTemplate());
        });
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        // The scene must be fully loaded before the manager takes up its UI. The pointers to the
        // views and popups are read after the launch.
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        manager->SetUI();
        manager->LaunchUI();
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        views = ui->viewManager();
        pops = ui->popsManager();
        adverts = manager->adController();
        ASSERT_NE(adverts, nullptr);
    }
    void TearDown() override {
        // The network override is global and would leak into later tests if it were not taken back
        // here, as would the registered scene.
        Engine::Reachability::SetForTests(std::nullopt);
        Engine::SceneManager::Unregister(SCENE);
        PlayModesFixture::TearDown();
    }

    // Fills the fake balance alone, which is the one that bets in GG are checked against.
    void Funds(float fake) {
        PlayerBalance balance;
        balance.fake = fake;
        Data()->SetPlayerBalance(balance, PlayerData(), false);
    }
    void SeasonPass(bool active) {
        WalletData wallet;
        wallet.seasonPass.active = active;
        Data()->SetWalletData(wallet, false);
    }
    void ChallengeAFriend() { Data()->StartNewChallengeProcess("friend-1", "Ann"); }
    void AdvertsOn() {
        fake.interstitials = true;
        fake.RegisterWith(*adverts);
        // A failed ASSERT in a helper leaves just the helper, so the test that called it would
        // still go on.
        ASSERT_TRUE(adverts->HasAds());
    }
    // Answers an empty string when no popup is open, so tests can compare without a null check.
    std::string OpenPopup() const { return pops->Current() ? pops->Current()->Type : std::string(); }
    SeeVideosPopUp* Videos() const {
        return dynamic_cast<SeeVideosPopUp*>(pops->GetPopup(PopupTypes::SEE_VIDEOS));
    }
    View* Matching() const { return views->GetView(ViewTypes::MATCHING); }
    bool MatchingOpen() const { return views->CurrentType() == ViewTypes::MATCHING; }

    // The seven arguments of the matching view for the bet.
    void ExpectMatchingFor(const std::shared_ptr<MatchModeData>& data) {
        ASSERT_TRUE(MatchingOpen());
        const std::vector<std::any>& args = Matching()->populateInfo;
        // Checked first because the lines below index up to args[6].
        ASSERT_EQ(args.size(), 7u);
        // any_cast throws when the stored type is not exactly the one named, so these lines check
        // the types of the arguments as well as their values.
        EXPECT_EQ(std::any_cast<std::string>(args[0]), "bet-7");
        EXPECT_FLOAT_EQ(std::any_cast<float>(args[1]), data->fee.amount);
        EXPECT_FLOAT_EQ(std::any_cast<float>(args[2]), 450);
        EXPECT_EQ(std::any_cast<std::string>(args[3]), "GG");
        EXPECT_TRUE(std::any_cast<bool>(args[4]));
        EXPECT_EQ(std::any_cast<std::vector<Localization>>(args[5]), data->title);
        // The argument must be stored as a pointer to the base record, since any_cast does not
        // convert from the derived one. It must also be the bet's own record, not a copy.
        EXPECT_EQ(std::any_cast<std::shared_ptr<PlayBaseModeData>>(args[6]).get(), data.get());
    }

    Tests::FakeAdverts fake;
    ViewsManager* views = nullptr;
    PopsManager* pops = nullptr;
    AdController* adverts = nullptr;
};

TEST_F(PlayRoadsTest, AMatchThatPassesItsChecksOpensMatchingWithItsSevenArguments) {
    // 300 covers the fee of 100, so no prompt may come up. The next test has 50 for the same fee
    // and must stop at the watch-an-advert prompt.
    Funds(300);
    auto data = Bet(100, "GG");
    auto mode = std::make_shared<MatchMode>(data, PlaySectionType::OneVsOne);
    mode->Play();
    ExpectMatchingFor(data);
    EXPECT_EQ(OpenPopup(), "");
}

TEST_F(PlayRoadsTest, AMatchThatFailsItsChecksStopsAtTheirPrompt) {
    Funds(50);
    auto mode = std::make_shared<MatchMode>(Bet(100, "GG"), PlaySectionType::OneVsOne);
    mode->Play();
    EXPECT_FALSE(MatchingOpen());
    EXPECT_EQ(OpenPopup(), PopupTypes::WATCH_AD);
}

TEST_F(PlayRoadsTest, TheRoadsPastTheChecksOpenMatchingEvenWithoutFunds) {
    Funds(0);
    for (void (MatchMode::*road)() : {&MatchMode::PlayWithoutValidation, &MatchMode::PlayFromOneClickPayment,
                                      &MatchMode::GoMatchAfterVideos}) {
        // Leaves the matching view from the turn before, so each road has to open it again by
        // itself.
        views->OpenView(ViewTypes::REGISTER, true, true);
        auto data = Bet(100, "GG");
        auto mode = std::make_shared<MatchMode>(data, PlaySectionType::AllCompetitions);
        ((*mode).*road)();
        ExpectMatchingFor(data);
        EXPECT_EQ(OpenPopup(), "");
    }
}

TEST_F(PlayRoadsTest, AVideoMatchWatchesItsVideosWithoutAFundsCheckThenOpensMatching) {
    fake.rewardedVideos = true;
    fake.RegisterWith(*adverts);
    Funds(0);  // a funds check would open a prompt
    // For a VID fee the amount is a number of videos, so 3 means three videos to watch.
    auto data = Bet(3, "VID");
    auto mode = std::make_shared<MatchMode>(data, PlaySectionType::OneVsOne);
    mode->Play();
    ASSERT_EQ(OpenPopup(), PopupTypes::SEE_VIDEOS);
    SeeVideosPopUp* videos = Videos();
    ASSERT_NE(videos, nullptr);
    EXPECT_EQ(videos->Total(), 3);
    EXPECT_EQ(videos->header->text(), "Videos to watch: 3");
    EXPECT_EQ(videos->message->text(), "0/3");
    EXPECT_TRUE(pops->BackGroundFade()->activeSelf());
    EXPECT_FALSE(MatchingOpen());

    // Stops at two of three videos to show that matching does not open early.
    ASSERT_TRUE(run.StepUntil([&] { return videos->Seen() == 2; }));
    EXPECT_EQ(videos->message->text(), "2/3");
    EXPECT_FALSE(MatchingOpen());
    ASSERT_TRUE(run.StepUntil([&] { return MatchingOpen(); }));
    // Three placements in total: no video was asked for twice and none came after the last.
    EXPECT_EQ(fake.rewardedPlacements.size(), 3u);
    ExpectMatchingFor(data);
    EXPECT_EQ(OpenPopup(), "");
}

TEST_F(PlayRoadsTest, AVideoEntryOfPartOfAVideoOpensNothing) {
    // One and a half videos cannot be watched. The entry is refused with an error line and is not
    // rounded to 1 or 2.
    auto mode = std::make_shared<MatchMode>(Bet(1.5f, "VID"), PlaySectionType::OneVsOne);
    mode->Play();
    EXPECT_EQ(OpenPopup(), "");
    EXPECT_FALSE(MatchingOpen());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "whole number of videos"));
}

TEST_F(PlayRoadsTest, ASkippedVideoSetsTheCountBackAndClosesWithoutMatching) {
    fake.rewardedVideos = true;
    fake.RegisterWith(*adverts);
    // The first video counts and the second is skipped, so the popup has a count of 1 to set back.
    fake.rewardedScript = {VEDErire::ShowAdResult::Finished, VEDErire::ShowAdResult::Skipped};
    auto mode = std::make_shared<MatchMode>(Bet(2, "VID"), PlaySectionType::OneVsOne);
    mode->Play();
    // Fetched while the popup is open, because its count is read after it has closed.
    SeeVideosPopUp* videos = Videos();
    ASSERT_TRUE(run.StepUntil([&] { return OpenPopup().empty(); }));
    EXPECT_EQ(videos->Seen(), 0);
    EXPECT_EQ(fake.rewardedPlacements.size(), 2u);
    // Extra steps would bring out a third video or a late opening of matching.
    run.Steps(5);
    EXPECT_FALSE(MatchingOpen());
    EXPECT_EQ(fake.rewardedPlacements.size(), 2u);
}

TEST_F(PlayRoadsTest, AFailedVideoShowsTheAlertWhichClosesEveryPopupAndEntersNothing) {
    fake.rewardedVideos = true;
    fake.RegisterWith(*adverts);
    // The first video finishes and the second fails. A failure ends in an alert, where a skip just
    // closes the popup.
    fake.rewardedScript = {VEDErire::ShowAdResult::Finished, VEDErire::ShowAdResult::Failed};
    auto mode = std::make_shared<MatchMode>(Bet(2, "VID"), PlaySectionType::OneVsOne);
    mode->Play();
    ASSERT_TRUE(run.StepUntil([&] { return OpenPopup() == PopupTypes::ALERT; }));
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    EXPECT_EQ(alert->Text(0), Tests::UpperTextOf("#OPS"));
    EXPECT_EQ(alert->Text(1), Tests::TextOf("#VIDEO_AD_NOT_AVAILABLE"));
    EXPECT_FALSE(MatchingOpen());

    // Its dismissal closes every popup, "See Videos" with it.
    EXPECT_TRUE(alert->useForceClose);
    run.Steps(5);
    EXPECT_EQ(fake.rewardedPlacements.size(), 2u);
    EXPECT_FALSE(MatchingOpen());
}

TEST_F(PlayRoadsTest, ChallengingWithAnActiveSeasonPassShowsNoAdvertAndKeepsTheFriend) {
    Funds(300);
    AdvertsOn();
    // Adverts are ready at this point, so it is the pass alone that keeps them from showing.
    SeasonPass(true);
    ChallengeAFriend();
    auto data = Bet(0, "GG");
    auto mode = std::make_shared<MatchMode>(data, PlaySectionType::OneVsOne);
    mode->Play();
    ExpectMatchingFor(data);
    EXPECT_TRUE(Data()->IsChallengingFriend());
    EXPECT_TRUE(fake.interstitialPlacements.empty());
}

TEST_F(PlayRoadsTest, ChallengingWithoutASeasonPassOpensMatchingWhenTheAdvertCloses) {
    Funds(300);
    AdvertsOn();
    SeasonPass(false);
    ChallengeAFriend();
    auto data = Bet(0, "GG");
    auto mode = std::make_shared<MatchMode>(data, PlaySectionType::OneVsOne);
    mode->Play();
    // The advert opens some steps after Play() returns, and matching has to wait until it is
    // closed.
    ASSERT_TRUE(run.StepUntil([&] { return fake.OpenInterstitials() == 1; }));
    EXPECT_EQ(fake.interstitialPlacements, std::vector<std::string>{"video_challenge"});
    EXPECT_FALSE(MatchingOpen());
    fake.CloseInterstitial();
    ASSERT_TRUE(run.StepUntil([&] { return MatchingOpen(); }));
    ExpectMatchingFor(data);
    EXPECT_TRUE(Data()->IsChallengingFriend());
}

TEST_F(PlayRoadsTest, ChallengingWithAFailedNetworkCheckShowsNoAdvertAndOpensNothing) {
    Funds(300);
    AdvertsOn();
    SeasonPass(false);
    ChallengeAFriend();
    run.RunFor(1.0, 0.5);  // past the reuse of the last connection check
    // Adverts and funds are both in order, so the failed connection check is the one thing that
    // stops this road.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    auto mode = std::make_shared<MatchMode>(Bet(0, "GG"), PlaySectionType::OneVsOne);
    mode->Play();
    run.Steps(5);
    EXPECT_TRUE(fake.interstitialPlacements.empty());
    EXPECT_FALSE(MatchingOpen());
}

TEST_F(PlayRoadsTest, ChallengingWithoutASeasonPassOrAdvertsOpensMatchingAtOnce) {
    // No provider was registered, so there is nothing to wait for and matching must be open when
    // Play() returns, without a step in between.
    ASSERT_FALSE(adverts->HasAds());
    Funds(300);
    SeasonPass(false);
    ChallengeAFriend();
    auto data = Bet(0, "GG");
    auto mode = std::make_shared<MatchMode>(data, PlaySectionType::OneVsOne);
    mode->Play();
    ExpectMatchingFor(data);
    EXPECT_TRUE(Data()->IsChallengingFriend());
    // No advert is coming, so nothing is left waiting for one.
    EXPECT_FALSE(static_cast<bool>(adverts->HideInterstitial));
}

TEST_F(PlayRoadsTest, ATournamentOpensRulesAndRewardsWithItself) {
    auto record = std::make_shared<TournamentModeData>();
    record->id = "t-3";
    record->pot.type = "R";
    // The fee of 1000 against a balance of 0 would fail a funds check, so an open rules view
    // proves that none ran.
    record->fee = Fee("", 1000, "GG");
    Funds(0);  // no funds check here: it runs on the rules view
    auto mode = std::make_shared<MoneyTournament>(record);
    mode->Play();
    ASSERT_EQ(views->CurrentType(), ViewTypes::RULES_AND_REWARDS);
    const std::vector<std::any>& args = views->Current()->populateInfo;
    ASSERT_EQ(args.size(), 1u);
    // The view gets a shared pointer to this same mode, not to a new one. It is stored as the base
    // class pointer, which any_cast needs to match exactly.
    EXPECT_EQ(std::any_cast<std::shared_ptr<TournamentBaseMode>>(args[0]).get(), mode.get());
    EXPECT_EQ(OpenPopup(), "");
}

}  // namespace
