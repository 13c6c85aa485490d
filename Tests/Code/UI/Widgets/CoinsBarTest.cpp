/*
 * Drives the coins bar of a lobby built by the base fixture and checks its numbers, sounds, coin
 * flights and panel clicks. Balances enter through the data manager, with or without a
 * notification, and the bar picks them up from events, from a refresh or from a flight. Expected
 * texts are built with the same converters the bar's formats are compared to, so the tests hold no
 * formatted strings of their own. Time moves only when a test advances the frame runner, which is
 * why counts and flights are checked after a run of frames.
 */
#include "Code/UI/Widgets/CoinsBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ControlAppFocus.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Widgets/BalanceBarCalls.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

// Leaves the bar fetched but not initialised, so a test picks the first-log state itself through
// the second argument of Init.
class CoinsBarTest : public Tests::LobbyTestBase {
protected:
    // The lobby must be entered before the bar can be fetched from its layout. The balance of 10
    // real, 100 practice and 5 stars is stored without a notification, so it is the state that a
    // later Init reads.
    void SetUp() override {
        LobbyTestBase::SetUp();
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT};
        screens.views = {ViewTypes::PRIZES};
        Enter(screens);
        bar = ui->layoutManager()->GetCoinsBar();
        ASSERT_NE(bar, nullptr);
        Data()->GetLocalData()->SetSounds(true, false);
        // CoinSounds finds plays by this clip name, so the two strings must stay equal.
        bar->_coinSound = std::make_shared<Engine::AudioClip>(Engine::AudioClip{"coin"});
        SetBalance(10, 100, 5, false);
        // The handler captures this fixture, so its id is kept and TearDown removes it before the
        // fixture goes away.
        goLayout = UIEvents::OnGoLayout.Add([this](int page) { pagesOpened.push_back(page); });
    }
    void TearDown() override {
        // Unsubscribing comes before the base teardown, while the fixture's members are still
        // alive for the handler.
        UIEvents::OnGoLayout.Remove(goLayout);
        LobbyTestBase::TearDown();
    }

    // With notify false the stored balance changes while the bar goes on showing the old one.
    // Tests use that gap to tell a refresh, which brings the new number, from no refresh.
    void SetBalance(float real, float fake, float stars, bool notify) {
        PlayerBalance balance;
        balance.real = real;
        balance.fake = fake;
        balance.stars = stars;
        Data()->SetPlayerBalance(balance, PlayerData(), notify);
    }
    static std::string Shown(TextNumberAnimationController* text) { return text->m_text->text(); }
    // Adds up the recorded Play calls of the coin clip over the audio manager's sources. It counts
    // from the start of the test, so a later expectation of the same number means that no further
    // sound was played.
    int CoinSounds() const {
        int count = 0;
        ZuvAudioController* audio = manager->audioManager.Get();
        std::vector<Engine::AudioSource*> sources;
        if (audio->_soundEffectsSource) sources.push_back(audio->_soundEffectsSource.Get());
        // The effects source may also be in this list; skipping it there keeps its plays from
        // being counted twice.
        for (const auto& source : audio->_soundsSource)
            if (source && source.Get() != audio->_soundEffectsSource.Get()) sources.push_back(source.Get());
        for (Engine::AudioSource* source : sources)
            for (const auto& call : source->calls())
                if (call.clip == "coin" && call.what == "Play") {
                    // The volume is checked on every counted play, so a test that counts sounds
                    // also fails on a wrong volume.
                    EXPECT_FLOAT_EQ(call.volume, CoinsBar::COIN_SOUND_VOLUME);
                    ++count;
                }
        return count;
    }

    CoinsBar* bar = nullptr;
    // Page numbers in the order in which they were requested; an empty vector means that a click
    // opened no page.
    std::vector<int> pagesOpened;
    Engine::Event<int>::Id goLayout = 0;
};

// The steps are half-open: nothing for zero or less, 5 coins below 20, 10 from 20 to just under
// 50, and 20 from 50 up. So 19.99 gives 5 and 20 gives 10, while 5000 stays at 20.
TEST(CoinsBarCoins, TheNumberOfCoinsFollowsTheAmount) {
    struct Case {
        float amount;
        int coins;
    };
    for (const Case& c : std::vector<Case>{{-3, 0},
                                           {0, 0},
                                           {0.01f, 5},
                                           {19.99f, 5},
                                           {20, 10},
                                           {49, 10},
                                           {49.99f, 10},
                                           {50, 20},
                                           {5000, 20}}) {
        EXPECT_EQ(CoinsBar::CoinsFor(c.amount), c.coins) << c.amount;
    }
}

// No frame is run between Init and the checks, so the numbers must be in place when Init returns,
// without counting up.
TEST_F(CoinsBarTest, InitShowsTheBalancesInTheirFormatsAtOnce) {
    bar->Init(Data(), false);
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(10.f));
    EXPECT_EQ(Shown(bar->GGText()), Converters::NumberLocalized(100.f, "n0"));
    EXPECT_EQ(Shown(bar->StarsText()), Converters::ConvertToKMB(5.0, true));
    EXPECT_FALSE(bar->RealText()->IsCounting());
}

// The real balance goes from 10 to 30, which counts with one sound, then from 30 to 12, which is
// set at once with none.
TEST_F(CoinsBarTest, ARisingRealBalanceCountsWithTheCoinSoundAndAFallingOneJumpsSilently) {
    bar->Init(Data(), false);
    SetBalance(30, 100, 5, true);
    EXPECT_TRUE(bar->RealText()->IsCounting());
    EXPECT_FLOAT_EQ(bar->RealText()->AnimationDuration(), TextNumberAnimationController::EXTRA_TIME_DURATION);
    EXPECT_EQ(CoinSounds(), 1);
    run.RunFor(1.6);
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(30.f));
    EXPECT_FLOAT_EQ(bar->LastReal(), 30);

    // The practice balance drops from 100 to 60 in the same event and shows without a frame. The
    // stars go from 5 to 7: the bar remembers 7 but its text still says 5.
    SetBalance(12, 60, 7, true);
    EXPECT_FALSE(bar->RealText()->IsCounting());
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(12.f));
    EXPECT_EQ(Shown(bar->GGText()), Converters::NumberLocalized(60.f, "n0"));
    EXPECT_EQ(CoinSounds(), 1);
    // Stars change through flights and full refreshes only.
    EXPECT_FLOAT_EQ(bar->LastStars(), 7);
    EXPECT_EQ(Shown(bar->StarsText()), Converters::ConvertToKMB(5.0, true));
}

// Same rise from 10 to 30 as in the counting test, but with the alert up first. Only the sound is
// held back; the number still counts.
TEST_F(CoinsBarTest, TheCoinSoundStaysSilentWhileAnAlertIsOnScreen) {
    bar->Init(Data(), false);
    ui->popsManager()->ShowAlertPopupLocalized("Title", "Text", "OK", true);
    ASSERT_NE(ui->popsManager()->Current(), nullptr);
    SetBalance(30, 100, 5, true);
    EXPECT_TRUE(bar->RealText()->IsCounting());
    EXPECT_EQ(CoinSounds(), 0);
}

// Init with true starts the first log, in which even a rise is set without counting or sound. The
// sign-in event ends it, so the next rise, from 30 to 40, counts again.
TEST_F(CoinsBarTest, UntilTheFirstSignInBalanceChangesShowAtOnce) {
    bar->Init(Data(), true);
    EXPECT_TRUE(bar->IsFirstLog());
    SetBalance(30, 200, 5, true);
    EXPECT_FALSE(bar->RealText()->IsCounting());
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(30.f));
    EXPECT_EQ(CoinSounds(), 0);
    EventsManager::UserLogged();
    EXPECT_FALSE(bar->IsFirstLog());
    SetBalance(40, 200, 5, true);
    EXPECT_TRUE(bar->RealText()->IsCounting());
}

TEST_F(CoinsBarTest, AMatchResultAlsoEndsTheFirstLog) {
    bar->Init(Data(), true);
    // The event carries no result here, so ending the first log must not depend on one.
    EventsManager::MatchEnd(nullptr);
    EXPECT_FALSE(bar->IsFirstLog());
}

// Saving the balance freezes the bar at 10. The event with 35 is ignored, and AnimateBalance then
// lifts the freeze and flies the difference of 25, which falls in the 10-coin step.
TEST_F(CoinsBarTest, AFrozenBarIgnoresBalanceEventsUntilItFliesTheDifference) {
    bar->Init(Data(), false);
    bar->SaveLastBalanceForAnimation();
    EXPECT_FALSE(bar->CanUpdateBalance());
    SetBalance(35, 100, 5, true);
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(10.f));
    EXPECT_FALSE(bar->RealText()->IsCounting());

    int done = 0;
    bar->AnimateBalance(true, false, [&] { ++done; });
    EXPECT_TRUE(bar->CanUpdateBalance());
    EXPECT_EQ(bar->NumOfCoinsToSpawn(), 10);
    LayoutAnimator* animator = ui->layoutManager()->GetAnimator();
    ASSERT_TRUE(run.StepUntil([&] { return done == 1; }, 600));
    EXPECT_EQ(animator->SpawnedItems().size(), 10u);
    // The end callback must not come before the last coin has reported to the text, so no
    // notification may be outstanding here.
    EXPECT_EQ(bar->RealText()->NumberOfNotifications(), 0);
    run.RunFor(0.5);
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(35.f));
    // Checked again after the extra half second: the callback comes once, not once per coin.
    EXPECT_EQ(done, 1);
}

// With no difference there is no flight to end, so the callback must run inside the call and the
// freeze must be lifted there too. Otherwise a caller waiting for the end would hang.
TEST_F(CoinsBarTest, AnimateBalanceWithNothingChangedCallsBackAtOnce) {
    bar->Init(Data(), false);
    bar->SaveLastBalanceForAnimation();
    int done = 0;
    bar->AnimateBalance(true, false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(bar->CanUpdateBalance());
    EXPECT_FALSE(ui->layoutManager()->GetAnimator()->IsRunningAnimation());
}

TEST_F(CoinsBarTest, AMatchEndUpdateFromTheSocketLiftsTheFreezeAndRefreshes) {
    bar->Init(Data(), false);
    bar->SaveLastBalanceForAnimation();
    // Stored without a notification, so the 20 can reach the bar only through the refresh made by
    // the socket event.
    SetBalance(20, 100, 5, false);
    EventsManager::MatchEndSocketUpdate(false);
    EXPECT_FALSE(bar->CanUpdateBalance());
    EventsManager::MatchEndSocketUpdate(true);
    EXPECT_TRUE(bar->CanUpdateBalance());
    EXPECT_FLOAT_EQ(bar->LastReal(), 20);
    EXPECT_TRUE(bar->RealText()->IsCounting());
}

// The change is -40 on a base of 100, so the practice text must end at 60. No coin flies, yet the
// end callback still has to arrive.
TEST_F(CoinsBarTest, ANegativeFlightSpawnsNoCoinsAndTheNumberJumps) {
    bar->Init(Data(), false);
    int done = 0;
    bar->LaunchCoinsAnimation(
        "F", nullptr, -40, 100, [&] { ++done; }, nullptr, true);
    // The launch itself freezes balance updates, without a call to SaveLastBalanceForAnimation.
    EXPECT_FALSE(bar->CanUpdateBalance());
    EXPECT_EQ(bar->NumOfCoinsToSpawn(), 0);
    run.RunFor(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown(bar->GGText()), Converters::NumberLocalized(60.f, "n0"));
}

// Adds 15 stars to a base of 5, which must end at 20. The text is told to expect five
// notifications, and they must be used up by the time the animator stops.
TEST_F(CoinsBarTest, AStarsRewardFliesFiveCoinsAndCountsOneStepPerCoin) {
    bar->Init(Data(), false);
    bar->LaunchCoinsAnimation("ST", nullptr, 15, 5, {}, nullptr, false);
    EXPECT_EQ(bar->StarsText()->NumberOfNotifications(), 5);
    LayoutAnimator* animator = ui->layoutManager()->GetAnimator();
    ASSERT_TRUE(run.StepUntil([&] { return !animator->IsRunningAnimation(); }, 600));
    EXPECT_EQ(bar->StarsText()->NumberOfNotifications(), 0);
    run.RunFor(0.2);
    EXPECT_EQ(Shown(bar->StarsText()), Converters::ConvertToKMB(20.0, true));
}

TEST_F(CoinsBarTest, ARedeemedPracticeAmountBringsThePracticePanelToItsTotalAndLeavesTheRealOne) {
    bar->Init(Data(), false);
    // A practice-money code closed before its coins flew: 50 more on a practice balance of 100.
    bar->UpdateBarRealCoin(50, 100, "F");
    // The practice total is 50 + 100 = 150, while the real panel stays at its 10.
    run.RunFor(0.2);
    EXPECT_EQ(Shown(bar->GGText()), Converters::NumberLocalized(150.f, "n0"));
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(10.f));
    EXPECT_FLOAT_EQ(bar->LastReal(), 10);
    EXPECT_FLOAT_EQ(bar->LastFake(), 150);
    // Real money and bonus cash still go to the real panel.
    bar->UpdateBarRealCoin(5, 10);
    // The base is the total left by the call before: 5 + 10 = 15, then 2.5 + 15 = 17.5.
    bar->UpdateBarRealCoin(2.5f, 15, "B");
    run.RunFor(0.2);
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(17.5f));
    // Below what is shown, the number is set at once.
    bar->UpdateBarRealCoin(0, 3, "R");
    // The total of 0 + 3 is below the 17.5 on show, and no frame is run before this check.
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(3.f));
}

// These calls take the type first, then the amount and the base, whereas the bar's own method
// takes the type last. The same 50 on 100 must give 150 in both.
TEST_F(CoinsBarTest, ThePromoCallsReachTheBarAndDoNothingOnceItIsGone) {
    bar->Init(Data(), false);
    CoinsBarCalls calls = CoinsBarCallsFor(bar);
    calls.UpdateBarCoin("F", 50, 100);
    run.RunFor(0.2);
    EXPECT_FLOAT_EQ(bar->LastFake(), 150);
    EXPECT_FLOAT_EQ(bar->LastReal(), 10);
    calls.SetCanUpdateBalance(false);
    EXPECT_FALSE(bar->CanUpdateBalance());
    Engine::Destroy(bar->gameObject());
    // A frame passes after the destroy, so the calls below meet a bar that is gone.
    run.Step();
    bool ended = false;
    calls.UpdateBarCoin("R", 1, 2);
    calls.LaunchCoinsAnimation(
        "R", nullptr, 5, 10, [&] { ended = true; }, nullptr, false);
    // The end callback runs even without a bar and without waiting for a frame, so whatever
    // follows the flight still goes on.
    EXPECT_TRUE(ended);
}

// A click on the real panel asks for a page through OnGoLayout, while one on the practice panel
// opens a view and sends an analytics event. The event is checked as the last one sent.
TEST_F(CoinsBarTest, TheFullBuildOpensTheWalletAndThePrizes) {
    bar->Init(Data(), false);
    bar->GetRealPanel()->onClick.Invoke();
    EXPECT_EQ(pagesOpened, std::vector<int>{3});
    bar->GetFakePanel()->onClick.Invoke();
    ASSERT_NE(ui->viewManager()->Current(), nullptr);
    EXPECT_EQ(ui->viewManager()->Current()->Type, ViewTypes::PRIZES);
    const auto& sent = manager->analytics()->sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().eventName, "StarsScreen");
    EXPECT_EQ(sent.back().properties.front(), (std::pair<std::string, VEDErire::AnalyticsValue>{"StarsIcon", "Pressed"}));
}

TEST_F(CoinsBarTest, TheBuildWithoutPaymentsOpensTheOffersFromPracticeMoneyAndNothingFromRealMoney) {
    // Set before Init, so that both the set-up of the panels and the clicks run under this build
    // type.
    manager->Settings()->Value.BuildType = BUILD_TYPE::NoPayments;
    bar->Init(Data(), false);
    bar->GetRealPanel()->onClick.Invoke();
    EXPECT_TRUE(pagesOpened.empty());
    bar->GetFakePanel()->onClick.Invoke();
    EXPECT_EQ(pagesOpened, std::vector<int>{1});
    bar->GetStarsPanel()->onClick.Invoke();
    EXPECT_EQ(ui->viewManager()->Current()->Type, ViewTypes::PRIZES);
}

// The silent 99 is the probe: the text must still say 10 after the focus round trip, which shows
// that switching the bar off and on did not refresh it.
TEST_F(CoinsBarTest, RegainingFocusOnThePlayPageSwitchesTheBarOffAndOnWithoutARefresh) {
    bar->Init(Data(), false);
    SetBalance(99, 100, 5, false);
    auto* focus = manager->GetComponent<ControlAppFocus>();
    ASSERT_NE(focus, nullptr);
    ui->viewManager()->OpenView(ViewTypes::LAYOUT_PLAY, false, false);
    run.Steps(2);
    ASSERT_EQ(ui->viewManager()->Current()->Type, ViewTypes::LAYOUT_PLAY);
    focus->OnApplicationFocus(false);
    EXPECT_TRUE(focus->Closed());
    focus->OnApplicationFocus(true);
    run.RunFor(0.5);
    EXPECT_TRUE(focus->Closed());  // the page settles for a second first
    run.RunFor(1);
    EXPECT_FALSE(focus->Closed());
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    // The cancel mark must be cleared by now, or the plain return below would skip its refresh as
    // well and keep showing 10.
    EXPECT_FALSE(bar->_cancelUpdateOnReset);
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(10.f));
    // A plain return of the bar refreshes it.
    bar->gameObject()->SetActive(false);
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(bar->RealText()), Converters::NumberLocalizedAutodecimals(99.f));
}

// The layer is a canvas component on the bar itself, present only between the two calls. Neither
// call needs Init first.
TEST_F(CoinsBarTest, OnTopAddsAndRemovesItsDrawingLayer) {
    bar->ShowOnTop();
    auto* layer = bar->GetComponent<Engine::Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->sortingOrder(), 2);
    bar->QuitOnTop();
    EXPECT_EQ(bar->GetComponent<Engine::Canvas>(), nullptr);
}

}  // namespace
