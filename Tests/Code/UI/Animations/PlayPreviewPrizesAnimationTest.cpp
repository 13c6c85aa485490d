/*
 * Follows the celebration that flies a won match's prizes to the balance bar, from the request
 * flags to the final clean-up. The fixture builds a small lobby and connects the component to two
 * fakes, one for the coins bar and one for the layout animator, which record calls and hold back
 * the completion callbacks. A test files a request, calls ExecuteAnimation, advances time by the
 * length of each stage and releases the held callbacks when a flight should end. Prize conversion
 * and burst sizes are static functions and are tested without a scene.
 */
#include "Code/UI/Animations/PlayPreviewPrizesAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Animations/FadeAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Engine::GameObject;

namespace {

// Serves both as the local player id in SetUp and as the id of the first player in WonMatch, so
// the match can be read from that player's side.
constexpr const char* ME = "player-me";

// The balance bar as the celebration sees it: what it was asked, and the landings it still owes.
struct FakeCoinsBar {
    struct Launch {
        std::string currency;
        float target = 0;
        float current = 0;
        bool showText = true;
        const MultipleAnimation* asset = nullptr;
    };
    std::vector<std::vector<float>> customBalances;
    std::vector<Launch> launches;
    std::vector<std::function<void()>> pendingLandings;
    std::vector<bool> currentBalanceCalls;

    // The lambdas capture this, so the fake must stay at the same address for as long as the
    // component may call them.
    CoinsBarCalls Calls() {
        CoinsBarCalls calls;
        calls.SetCustomBalance = [this](float r, float p, float s) { customBalances.push_back({r, p, s}); };
        calls.LaunchCoinsAnimation = [this](const std::string& currency, Engine::RectTransform*, float target,
                                            float current, std::function<void()> done,
                                            const MultipleAnimation* asset, bool showText) {
            launches.push_back({currency, target, current, showText, asset});
            pendingLandings.push_back(std::move(done));
        };
        calls.SetCurrentBalance = [this](bool counting) { currentBalanceCalls.push_back(counting); };
        return calls;
    }
    void LandAll() {
        // The list is moved out first because a landing may launch the next prize, which appends
        // to pendingLandings and would invalidate the loop. Flights launched in this way wait for
        // the next LandAll.
        auto landings = std::move(pendingLandings);
        pendingLandings.clear();
        for (auto& land : landings)
            if (land) land();
    }
};

struct FakeLayoutAnimator {
    std::function<void()> skip;
    bool blocker = false;
    std::vector<int> burstSizes;
    std::vector<std::function<void()>> pendingEnds;
    std::vector<std::function<void()>> ticks;

    LayoutAnimatorCalls Calls() {
        LayoutAnimatorCalls calls;
        // There is room for one action only: registering another replaces it, and removal empties
        // it, which lets a test check that it was removed.
        calls.AddSkipAnimationAction = [this](const void*, std::function<void()> action) {
            skip = std::move(action);
        };
        calls.RemoveSkipAnimationAction = [this](const void*) { skip = nullptr; };
        calls.ActiveRaycastBlocker = [this](bool on) { blocker = on; };
        calls.MakeAnimation = [this](const MultipleAnimation& asset, std::function<void()> tick,
                                     std::function<void()> end) {
            // The size is copied at the moment of the call, so a later change to the same asset
            // does not alter what was recorded.
            burstSizes.push_back(asset.NumberItems);
            ticks.push_back(std::move(tick));
            pendingEnds.push_back(std::move(end));
        };
        return calls;
    }
    void EndAll() {
        auto ends = std::move(pendingEnds);
        pendingEnds.clear();
        for (auto& end : ends)
            if (end) end();
    }
};

// Builds a match that the local player won, with one prize position. That player is players[0],
// which the conversion test and the lost-match test rely on.
MatchEndData WonMatch(std::vector<PotPrize> firstPlace, int32_t extraSpins = 0, int32_t starsPayment = 0) {
    MatchEndData match;
    match.id = "m1";
    match.bet.id = "bet-1";
    match.bet.name = "DUEL";
    match.bet.prizesPot.push_back(PrizePosition{std::move(firstPlace), 1});
    match.extraSpins = extraSpins;
    Player me;
    me.id = ME;
    me.result = Player::WON_RESULT;
    me.totalStarsPayment = starsPayment;
    Player rival;
    rival.id = "rival";
    rival.result = Player::LOST_RESULT;
    match.players = {me, rival};
    return match;
}

class PlayPreviewPrizesAnimationTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        // The base goes first, since the canvas, the player data and the stepping below depend on
        // what it prepares.
        LobbyTestBase::SetUp();
        // Fixes the picture size that the pixel coordinates in the last test are worked out from.
        Engine::Screen::SetResolution(400, 600);
        canvas = ui.CreateCanvas("Lobby");
        // Something light behind the celebration, so the dimmer shows.
        Tests::UiDriver::CreateElement("Page", canvas->transform(), {400, 600})
            ->AddComponent<Engine::Image>()
            ->SetColor(Engine::Color::White());
        GameObject* stage = Tests::UiDriver::CreateElement("PrizesPreview", canvas->transform(), {400, 600});
        GameObject* dimmer = Tests::UiDriver::CreateElement("Dimmer", stage->transform(), {400, 600});
        auto* dim = dimmer->AddComponent<Engine::Image>();
        dim->SetColor({0, 0, 0, 0.6f});
        fade = dimmer->AddComponent<FadeAnimation>();
        fade->_loop = BaseAnimation::LoopType::None;
        fade->_animationTime = 0.5f;
        preview = stage->AddComponent<PlayPreviewPrizesAnimation>();
        preview->_backgroundImage = dim;
        preview->_fadeBackgroundAnimation = fade;
        // The card is 320 wide, so centred at -500 it reaches only to -340, well outside the
        // visible -200 to 200. The end position mirrors this on the right.
        preview->_startPositionPlayCell =
            Tests::UiDriver::CreateElement("Start", stage->transform(), {1, 1}, {-500, 0})->transform();
        preview->_middlePositionPlayCell =
            Tests::UiDriver::CreateElement("Middle", stage->transform(), {1, 1}, {0, 0})->transform();
        preview->_endPositionPlayCell =
            Tests::UiDriver::CreateElement("End", stage->transform(), {1, 1}, {500, 0})->transform();
        // The fakes are connected before the first step, so nothing the component does in a frame
        // can meet an empty call.
        preview->coinsBar = bar.Calls();
        preview->layoutAnimator = animator.Calls();
        preview->SetCallbackOnCompleted([this] { ++completed; });

        Data()->SetLocalPlayerId(ME, false);
        // With an unfinished tutorial ExecuteAnimation drops the request, so the other tests need
        // this step.
        Data()->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);
        Data()->SetPlayerBalance(PlayerBalance{20, 1000, 0, 40, 0, 0, "EUR"}, false);
        run.Step();
    }

    // The match is handed over by address, so the tests pass a local variable that lives until the
    // end of the test.
    void Request(const MatchEndData& match) {
        Data()->SetLastMatchEndData(&match);
        Data()->SetShowPrizesPlayAnimation(true);
    }
    // Entrance: 1 s before the slide, the slide, the pause after it.
    void RunEntrance() { run.RunFor(1 + 0.75 + 0.5 + 0.05); }

    Tests::UiDriver ui{run};
    Engine::Canvas* canvas = nullptr;
    FadeAnimation* fade = nullptr;
    PlayPreviewPrizesAnimation* preview = nullptr;
    FakeCoinsBar bar;
    FakeLayoutAnimator animator;
    int completed = 0;
};

}  // namespace

TEST(PlayPreviewPrizesConversion, AmountsCupsExtraSpinsAndStarsAsTheCelebrationShowsThem) {
    struct Case {
        const char* name;
        std::vector<PotPrize> pot;
        int32_t extraSpins;
        int32_t starsPayment;
        std::vector<AmountType> expected;
    };
    // Extra spins are added to practice money only: 100 + 50 gives 150 GG, while the 9 spins
    // beside 5 USD change nothing. For stars the player's payment replaces the pot's amount, 7
    // instead of 3, and a payment of 0 drops the entry. Cups follow as an entry of their own, real
    // beside USD and fake beside GG or ST.
    const std::vector<Case> cases = {
        {"practice money gains the extra spins", {{{100, "GG"}, 0}}, 50, 0, {{150, "GG"}}},
        {"stars come from the player's payment", {{{3, "ST"}, 0}}, 0, 7, {{7, "ST"}}},
        {"stars without payment leave only their cups", {{{3, "ST"}, 12}}, 0, 0, {{12, "FAKE_CUP"}}},
        {"money of another currency keeps it, its cups are real",
         {{{5, "USD"}, 30}},
         9,
         0,
         {{5, "USD"}, {30, "REAL_CUP"}}},
        {"practice cups follow practice money", {{{10, "GG"}, 4}}, 0, 0, {{10, "GG"}, {4, "FAKE_CUP"}}},
        {"nothing for amount 0 without cups", {{{0, "EUR"}, 0}}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const MatchEndData match = WonMatch(c.pot, c.extraSpins, c.starsPayment);
        EXPECT_EQ(PlayPreviewPrizesAnimation::ConvertPrizes(c.pot, match, &match.players[0]), c.expected)
            << c.name;
    }
}

TEST(PlayPreviewPrizesConversion, CupBurstsGrowWithTheCupsWon) {
    // The pairs sit on both sides of each threshold: 19 still gives 5, 20 gives 10, 49 still gives
    // 10 and 50 gives 20.
    const std::vector<std::pair<int, int>> cases = {{0, 5}, {19, 5}, {20, 10}, {49, 10}, {50, 20}, {500, 20}};
    for (auto [cups, items] : cases) EXPECT_EQ(PlayPreviewPrizesAnimation::GetRangeCups(cups), items) << cups;
    EXPECT_EQ(PlayPreviewPrizesAnimation::CurrencyCode("GG"), "F");
    EXPECT_EQ(PlayPreviewPrizesAnimation::CurrencyCode("ST"), "ST");
    EXPECT_EQ(PlayPreviewPrizesAnimation::CurrencyCode("USD"), "R");
}

TEST_F(PlayPreviewPrizesAnimationTest, AWonMatchFliesEachPrizeInTurnThenSlidesAwayAndCompletesOnce) {
    // Becomes three flights in this order: 5 USD, its 19 cups, then 100 + 50 = 150 GG. Money goes
    // through the coins bar and cups through the layout animator, so the two fakes have to be
    // released in turn.
    const MatchEndData match = WonMatch({{{5, "USD"}, 19}, {{100, "GG"}, 0}}, 50);
    Request(match);
    ASSERT_TRUE(preview->CheckIfShowAnimation());
    EXPECT_TRUE(preview->CheckIfIsNotChallenge());
    preview->ExecuteAnimation(nullptr);
    EXPECT_TRUE(Data()->IsPrizesPlayAnimationPlaying());
    EXPECT_TRUE(animator.blocker);
    ASSERT_TRUE(animator.skip);
    ASSERT_NE(preview->PlayCellPrizesCopy(), nullptr);
    // Only practice money and euros come off the balance shown first: the dollars stay.
    ASSERT_EQ(bar.customBalances.size(), 1u);
    EXPECT_EQ(bar.customBalances[0], (std::vector<float>{20, 1000 - 150, 40}));

    RunEntrance();
    EXPECT_NEAR(preview->PlayCellPrizesCopy()->transform()->localPosition().x, 0, 0.5f);
    run.RunFor(0.5 + 0.05);  // the pop, then the delay before the flight
    ASSERT_EQ(bar.launches.size(), 1u);
    EXPECT_EQ(bar.launches[0].currency, "R");
    EXPECT_FLOAT_EQ(bar.launches[0].target, 5);
    // Here the prize does come off, 20 - 5 = 15, although the balance set at the beginning kept
    // the full 20.
    EXPECT_FLOAT_EQ(bar.launches[0].current, 20 - 5);
    EXPECT_FALSE(bar.launches[0].showText);
    EXPECT_EQ(bar.launches[0].asset, &preview->_animationReal);

    bar.LandAll();
    run.RunFor(0.5 + 0.5 + 0.05);                         // text out, then the next pop
    ASSERT_EQ(animator.burstSizes, std::vector<int>{5});  // 19 cups fly as 5
    // The burst size is written into the component's own asset before the launch, replacing
    // whatever number of items it held.
    EXPECT_EQ(preview->_animationCupsReal.NumberItems, 5);
    animator.EndAll();
    run.RunFor(0.5 + 0.5 + 0.05);
    ASSERT_EQ(bar.launches.size(), 2u);
    EXPECT_EQ(bar.launches[1].currency, "F");
    EXPECT_FLOAT_EQ(bar.launches[1].target, 150);
    EXPECT_EQ(completed, 0);

    bar.LandAll();
    // The waits follow the stages, each with 0.05 s to spare. Together the spare time is 0.1 s,
    // which keeps the check on the playing flag inside its extra quarter of a second.
    run.RunFor(0.5 + 0.5 + 0.5 + 0.05);  // text out, slide out, pause
    run.RunFor(0.5 + 0.05);              // fade out
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Data()->GetShowPrizesPlayAnimation());
    EXPECT_TRUE(Data()->IsPrizesPlayAnimationPlaying());  // a quarter of a second longer
    EXPECT_EQ(bar.currentBalanceCalls, std::vector<bool>{false});
    EXPECT_FALSE(animator.blocker);
    run.RunFor(0.3);
    EXPECT_FALSE(Data()->IsPrizesPlayAnimationPlaying());
    EXPECT_EQ(preview->PlayCellPrizesCopy(), nullptr);
    EXPECT_EQ(GameObject::Find("PlayCellPrizesCopy"), nullptr);
    // Two more seconds give a second completion time to show itself, should one have been
    // scheduled.
    run.RunFor(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(PlayPreviewPrizesAnimationTest, PrizesOfAmountZeroSlideTheCellInAndOutWithoutAFlight) {
    const MatchEndData match = WonMatch({{{0, "GG"}, 0}});
    Request(match);
    preview->ExecuteAnimation(nullptr);
    // The entrance takes 1 + 0.75 + 0.5 s, then come the slide out, the pause and the fade at 0.5
    // s each, the last 0.25 s of the playing flag and 0.2 s to spare. No callback is released, so
    // the sequence must finish without waiting for a flight.
    run.RunFor(1 + 0.75 + 0.5 + 0.5 + 0.5 + 0.5 + 0.25 + 0.2);
    EXPECT_TRUE(bar.launches.empty());
    EXPECT_TRUE(animator.burstSizes.empty());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Data()->IsPrizesPlayAnimationPlaying());
}

TEST_F(PlayPreviewPrizesAnimationTest, ALostMatchOrAnUnfinishedTutorialDropsTheRequest) {
    MatchEndData lost = WonMatch({{{100, "GG"}, 0}});
    lost.players[0].result = Player::LOST_RESULT;
    Request(lost);
    EXPECT_FALSE(preview->CheckIfShowAnimation());
    // Called in spite of the failed check, to show that ExecuteAnimation tests the conditions
    // itself and clears the request, so it does not linger for a later call.
    preview->ExecuteAnimation(nullptr);
    EXPECT_FALSE(Data()->GetShowPrizesPlayAnimation());
    EXPECT_FALSE(Data()->IsPrizesPlayAnimationPlaying());

    const MatchEndData won = WonMatch({{{100, "GG"}, 0}});
    Request(won);
    Data()->GetLocalData()->SetTutorialStep("STEP_2", false);
    preview->ExecuteAnimation(nullptr);
    EXPECT_FALSE(Data()->GetShowPrizesPlayAnimation());
    // Longer than a whole celebration without flights, which takes about 4 s, so a delayed start
    // would be noticed.
    run.RunFor(5);
    EXPECT_EQ(preview->PlayCellPrizesCopy(), nullptr);
    EXPECT_TRUE(bar.customBalances.empty());
    EXPECT_EQ(completed, 0);
}

TEST_F(PlayPreviewPrizesAnimationTest, AChallengeIsNotAPlainMatch) {
    // False does not by itself mean a challenge: it is also the answer when there is no match
    // data.
    EXPECT_FALSE(preview->CheckIfIsNotChallenge());  // no match yet
    MatchEndData challenge = WonMatch({{{100, "GG"}, 0}});
    challenge.chl = true;
    Request(challenge);
    EXPECT_FALSE(preview->CheckIfIsNotChallenge());
}

TEST_F(PlayPreviewPrizesAnimationTest, SkipGoesStraightToTheExitOnceAndALateLandingStartsNothing) {
    const MatchEndData match = WonMatch({{{5, "EUR"}, 0}, {{100, "GG"}, 0}});
    Request(match);
    preview->ExecuteAnimation(nullptr);
    RunEntrance();
    run.RunFor(0.55);
    ASSERT_EQ(bar.launches.size(), 1u);
    animator.skip();
    // The second call needs the action to be still registered, as calling an empty std::function
    // throws. It must add no further balance update, so the list below holds a single true.
    animator.skip();
    EXPECT_TRUE(preview->SkippingAnimation());
    EXPECT_EQ(bar.currentBalanceCalls, std::vector<bool>{true});
    bar.LandAll();  // the flight already launched keeps flying and lands
    // Slide out, pause and fade take 1.5 s, and the remaining 0.3 s covers the quarter second for
    // which the playing flag stays set.
    run.RunFor(0.5 + 0.5 + 0.5 + 0.3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bar.launches.size(), 1u);  // the second prize never flies
    // The skip itself asks for true, and the normal end of the sequence then adds false.
    EXPECT_EQ(bar.currentBalanceCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Data()->IsPrizesPlayAnimationPlaying());
    EXPECT_FALSE(animator.skip);
}

TEST_F(PlayPreviewPrizesAnimationTest, DisablingTheElementClearsBothFlags) {
    const MatchEndData match = WonMatch({{{100, "GG"}, 0}});
    Request(match);
    preview->ExecuteAnimation(nullptr);
    ASSERT_TRUE(Data()->IsPrizesPlayAnimationPlaying());
    // Disabled in the middle of the entrance, when both flags are set and no later stage is left
    // to clear them.
    preview->SetEnabled(false);
    EXPECT_FALSE(Data()->GetShowPrizesPlayAnimation());
    EXPECT_FALSE(Data()->IsPrizesPlayAnimationPlaying());
}

TEST_F(PlayPreviewPrizesAnimationTest, MidCelebrationTheCardRestsOverTheDimmedLobbyWithItsPrize) {
    const MatchEndData match = WonMatch({{{100, "GG"}, 0}});
    Request(match);
    preview->ExecuteAnimation(nullptr);
    RunEntrance();
    // The flight is never landed here, so the prize text has not begun to leave and is still at
    // full scale when the frame is drawn.
    run.RunFor(1.0);  // the prize has popped and is flying
    ASSERT_EQ(bar.launches.size(), 1u);
    const Engine::Texture2D& frame = Engine::Window::Get().RenderToTexture();
    // Outside the card, the white page under the 0.6 black dimmer.
    const Engine::Color32 dimmed = frame.GetPixel(20, 20);
    // White under black at 0.6 keeps 0.4 of its brightness: 255 * 0.4 = 102.
    EXPECT_NEAR(dimmed.r, 102, 4);
    EXPECT_EQ(dimmed.r, dimmed.b);
    // The card (320 by 120) rests in the middle: its blue at its top corner, clear of the labels.
    const Engine::Color32 card = frame.GetPixel(200 - 150, 300 + 55);
    EXPECT_GT(card.b, 150);
    EXPECT_LT(card.r, 60);
    // The prize label's yellow glyphs, at full size, on the card's lower half.
    int yellow = 0;
    for (int y = 255; y < 315; ++y)
        for (int x = 50; x < 350; ++x) {
            const Engine::Color32 p = frame.GetPixel(x, y);
            if (p.r > 200 && p.g > 170 && p.b < 80) ++yellow;
        }
    EXPECT_GT(yellow, 40);
    EXPECT_FLOAT_EQ(preview->PrizeText()->transform()->localScale().x, 1);
}
