// The HUD's labels and parts through played rounds: the countdown, the clocks, the flying points,
// the outcome banners, the multiplier and the busts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ZuvEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/Hud/HudParts.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"

namespace {

using Logic::GameplayPanel;
using Tests::Active;
using Tests::Shown;

// Checks read the panel's members directly. Text that an answer or event writes at once is
// compared right after the call, while anything that moves or fades is given frames first through
// StepUntil or RunFor.
class LogicHudViewTest : public Tests::LogicTest {
protected:
    float HudOpacity() const { return panel->_gameplayHudCanvasGroup->alpha(); }
    // Also false when the panel has no _addedPoints, so a wait for the flight to end returns at
    // once in that case. Tests that need a flight check that it is shown before they wait.
    bool FlyingShown() const { return panel->_addedPoints && panel->_addedPoints->gameObject()->activeInHierarchy(); }
};

TEST_F(LogicHudViewTest, TheCountdownShowsThreeTwoOneOverTheSkyWhileTheHudIsInvisible) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({2, 5});
    ASSERT_TRUE(runner->StepUntil([&] { return panel->CountdownRunning(); }, 200));
    EXPECT_TRUE(Active(panel->_countdown));
    EXPECT_TRUE(Active(panel->_cloudsBackground));
    // The HUD is hidden through the alpha of its canvas group during the countdown, so this reads
    // the alpha and not an active flag.
    EXPECT_EQ(HudOpacity(), 0.f);
    std::vector<std::string> numbers;
    while (panel->CountdownRunning()) {
        const std::string n = Shown(panel->_countdownText);
        // The same number stays up for many frames, so only a change is recorded. Frames with an
        // empty label are skipped.
        if (!n.empty() && (numbers.empty() || numbers.back() != n)) {
            numbers.push_back(n);
            // Each number starts its effect again.
            EXPECT_TRUE(panel->_countdownAnimation->Playing()) << n;
        }
        runner->Step();
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_FALSE(Active(panel->_countdown));
    EXPECT_FALSE(Active(panel->_cloudsBackground));
    EXPECT_EQ(HudOpacity(), 1.f);
    // By the end of the countdown the platform has received exactly one score, the -1 that marks
    // the start of play.
    EXPECT_EQ(platform->runningScores, (std::vector<float>{-1}));
}

TEST_F(LogicHudViewTest, ARightAnswerFliesItsPointsToTheScoreAndShowsTheBannerThenTheMultiplier) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({2, 5, 1});
    ASSERT_TRUE(UntilPlaying());
    // Fixing the clock at 7.25 seconds makes the score exact: a time bonus of 725 on top of the
    // 1000 round points at x1 gives 1725.
    Sequence().SetRemainingMinigameTime(7.25f);
    Current()->CorrectAnswer();
    EXPECT_TRUE(FlyingShown());
    EXPECT_EQ(Shown(panel->_addedPoints->_pointsText), "+1725");
    // The score label keeps its old value while the points are in flight and takes the new total
    // only when they have landed. The flying label has no thousands separator, the score label
    // does.
    EXPECT_EQ(Shown(panel->_pointsText), "0");
    EXPECT_EQ(Shown(panel->_timeBonusText), "725");
    EXPECT_TRUE(Active(panel->_fadePanel));
    EXPECT_TRUE(panel->_correctBanner->gameObject()->activeSelf());
    EXPECT_EQ(Shown(panel->_correctBannerMultiplierText), "x2");
    ASSERT_TRUE(runner->StepUntil([&] { return !FlyingShown(); }, 300));
    EXPECT_EQ(Shown(panel->_pointsText), "1,725");
    // The banner outlasts the flight or ends with it, and the multiplier label is checked only
    // after the banner has gone.
    ASSERT_TRUE(runner->StepUntil([&] { return !panel->_correctBanner->gameObject()->activeSelf(); }, 300));
    EXPECT_FALSE(Active(panel->_fadePanel));
    EXPECT_TRUE(Active(panel->_minigameMultiplierTextParent));
    EXPECT_EQ(Shown(panel->_minigameMultiplierText), "(x2)");
    // The round points are 1000 times the multiplier, so x2 offers 2000 for the next round.
    EXPECT_EQ(Shown(panel->_roundPointsText), "2000");
    ASSERT_TRUE(UntilPlaying());
    EXPECT_EQ(Shown(panel->_roundText), "ROUND 2");
    // A wrong answer at x2 shows its banner, and the multiplier label goes with the fall to x1.
    Current()->IncorrectAnswer();
    EXPECT_TRUE(panel->_incorrectBanner->gameObject()->activeSelf());
    EXPECT_TRUE(Active(panel->_fadePanel));
    // The label goes some frames after the answer, and by then the banner must be gone too and the
    // round points back at 1000.
    ASSERT_TRUE(runner->StepUntil([&] { return !Active(panel->_minigameMultiplierTextParent); }, 300));
    EXPECT_FALSE(panel->_incorrectBanner->gameObject()->activeSelf());
    EXPECT_EQ(Shown(panel->_minigameMultiplierText), "");
    EXPECT_EQ(Shown(panel->_roundPointsText), "1000");
    // Faint icons stand for the busts still left: three at the start, less the one just lost.
    EXPECT_EQ(Tests::FaintBustIcons(*panel), 2);
    EXPECT_EQ(runner->ErrorCount(), 0);
}

TEST_F(LogicHudViewTest, InTheTutorialTheMiniGameClockShowsItsPracticeTimeAndStandsStill) {
    StartGame(Tests::TestMinigameList(7), true);
    runner->Step();
    EXPECT_EQ(Shown(panel->_minigameTimerText), "00:01:23");
    Sequence().LoadMiniGame(0);
    Sequence().StartCountDown(0);
    // Started by hand with a zero countdown, because the tutorial does not load or start a
    // mini-game by itself.
    ASSERT_TRUE(runner->StepUntil([&] { return Sequence().MinigameState() == Logic::Enums::MinigameState::Started; }, 60));
    // The text is taken once play has started and compared after two more seconds; a clock that
    // ran would have changed it.
    const std::string clock = Shown(panel->_timerText);
    runner->RunFor(2.0);
    EXPECT_EQ(Shown(panel->_timerText), clock);
    // Unlike a real match, the tutorial does not send the -1 at the start of play.
    EXPECT_TRUE(platform->runningScores.empty());
}

TEST_F(LogicHudViewTest, ThreeRightAnswersShowTheBannersX2X3X4AndTheLabelEndsAtX4) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2, 3, 4});
    std::vector<std::string> banners;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(UntilPlaying());
        Current()->CorrectAnswer();
        // The banner's text is already set when CorrectAnswer returns, so it is read without a
        // step in between. It names the multiplier just earned, hence x2 after the first answer.
        banners.push_back(Shown(panel->_correctBannerMultiplierText));
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"x2", "x3", "x4"}));
    // The label beside the score follows later than the banner, so it is awaited. At x4 the round
    // points are 4 times 1000.
    ASSERT_TRUE(runner->StepUntil([&] { return Shown(panel->_minigameMultiplierText) == "(x4)"; }, 300));
    EXPECT_EQ(Shown(panel->_roundPointsText), "4000");
}

TEST_F(LogicHudViewTest, TheClocksTakeTheEndColourNearTheirEnds) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2});
    // The match clock starts at 90 seconds, so a threshold of 85 is crossed after five seconds
    // instead of near the end of a match.
    panel->_secondsToChangeTimerColor = 85;
    ASSERT_TRUE(UntilPlaying());
    EXPECT_EQ(panel->_timerText->color(), panel->_timerMinigameColor);
    EXPECT_EQ(panel->_minigameTimerText->color(), panel->_timerMinigameColor);
    // After 5.5 seconds the match clock is at about 84.5, just under 85, while the ten-second
    // mini-game clock still has about 4.5 and keeps its colour.
    runner->RunFor(5.5);
    EXPECT_EQ(panel->_timerText->color(), panel->_timerEndMinigameColor);
    EXPECT_EQ(panel->_minigameTimerText->color(), panel->_timerMinigameColor);
    // In all 7.1 seconds have now passed, which leaves the mini-game clock about 2.9 and puts it
    // past its own threshold.
    runner->RunFor(1.6);
    EXPECT_EQ(panel->_minigameTimerText->color(), panel->_timerEndMinigameColor);
    // A new match puts the sequence clock's colour back.
    panel->ResetData();
    EXPECT_EQ(panel->_timerText->color(), panel->_timerMinigameColor);
}

TEST_F(LogicHudViewTest, TheResetTextsStandUntilTheFirstClockStep) {
    StartGame(Tests::TestMinigameList(7));
    // No frame runs between the reset and the checks, since the first clock step would write over
    // the timer texts.
    panel->ResetData();
    const std::pair<const Engine::Ref<Engine::Text>*, const char*> labels[] = {
        {&panel->_pointsText, "0"},        {&panel->_roundText, "ROUND 1"},   {&panel->_roundPointsText, "1000"},
        {&panel->_timerText, "00:60"},     {&panel->_minigameTimerText, "10.00"},
        {&panel->_minigameMultiplierText, ""},
    };
    for (auto [label, text] : labels) EXPECT_EQ(Shown(*label), text) << text;
    EXPECT_TRUE(panel->_cloudsBackground->activeSelf());
    EXPECT_FALSE(panel->_minigameMultiplierTextParent->activeSelf());
}

TEST_F(LogicHudViewTest, TheTipIconShowsOnlyWithAColourAndTheBustIconsLightFromTheEnd) {
    StartGame(Tests::TestMinigameList(7));
    // The icon is shown and hidden through its parent object, so the checks look at the parent's
    // active flag.
    Engine::GameObject* iconParent = panel->_tipIngameIcon->transform()->parent()->gameObject();
    panel->SetInGameTip("Tap the odd one", "badge", {0, 1, 0, 1});
    EXPECT_EQ(Shown(panel->_tipIngameText), "Tap the odd one");
    EXPECT_TRUE(iconParent->activeSelf());
    EXPECT_EQ(panel->_tipIngameIcon->color(), (Engine::Color{0, 1, 0, 1}));
    panel->SetInGameTip("Pick the result", "", {0, 0, 0, 0});
    EXPECT_FALSE(iconParent->activeSelf());
    // The tint of the earlier tip must not stay behind, so the hidden icon goes back to white.
    EXPECT_EQ(panel->_tipIngameIcon->color(), Engine::Color::White());
    panel->DisplayIngameTip(false);
    EXPECT_FALSE(Active(panel->_tipIngame));

    // With three busts and one lost, icons 0 and 1 are faint and icon 2 is lit.
    panel->UpdateBustCounter(2);
    // Stops the test before the indexing below if the panel does not hold exactly three icons.
    ASSERT_EQ(panel->_bustIcons.size(), 3u);
    EXPECT_EQ(panel->_bustIcons[0]->color(), (Engine::Color{0, 0, 0, 0.3f}));
    EXPECT_EQ(panel->_bustIcons[1]->color(), (Engine::Color{0, 0, 0, 0.3f}));
    EXPECT_EQ(panel->_bustIcons[2]->color(), Engine::Color::White());
}

TEST_F(LogicHudViewTest, TheMascotTakesTheLookOfEachMiniGameThatIsSelected) {
    // The mascot object exists before the controller wakes, as it does in a scene.
    auto list = Tests::TestMinigameList(7);
    // Only mini-game 1 gets this type, and it has to be the number of OrangeDino for the sprite
    // entry below to match. It is set before StartGame receives the list.
    list->List[1]->CharacterType = 3;
    StartGame(list);
    Engine::GameObject* go = Engine::GameObject::CreateUI("Mascot");
    auto* mascot = go->AddComponent<Logic::CharacterAnimation>();
    Engine::GameObject* ears = Engine::GameObject::CreateUI("Ears", go->transform());
    mascot->_head = Engine::GameObject::CreateUI("Head", go->transform())->AddComponent<Engine::Image>();
    mascot->_ears = ears;
    Logic::CharacterSprite orange;
    orange.Type = Logic::CharacterType::OrangeDino;
    orange.Head = Engine::Sprite::Create("orange-head", {64, 64});
    orange.UseEars = false;
    mascot->_characterSprites = {orange};
    // From here on LoadMiniGame passes each selected mini-game's type to this mascot.
    Sequence().SetCharacterAnimation(mascot);
    // A type with no entry changes nothing; the orange one puts its parts on.
    Sequence().LoadMiniGame(0);
    EXPECT_EQ(mascot->_head->sprite(), nullptr);
    EXPECT_TRUE(ears->activeSelf());
    Sequence().LoadMiniGame(1);
    // The name is read through the pointer next, so a missing sprite has to end the test here.
    ASSERT_NE(mascot->_head->sprite(), nullptr);
    EXPECT_EQ(mascot->_head->sprite()->name, "orange-head");
    EXPECT_FALSE(ears->activeSelf());
}

TEST_F(LogicHudViewTest, TheServersTimeAfterAFocusReachesTheClockUntilTheHudIsGone) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2});
    ASSERT_TRUE(UntilPlaying());
    VEDErire::ZuvEvents::UpdateDataGameFromServer(42.5f, 900);
    // The clock shows whole seconds rounded up, so 42.5 reads 00:43. The label changes within the
    // event call, without a frame.
    EXPECT_EQ(Shown(panel->_timerText), "00:43");
    EXPECT_NEAR(Sequence().GetRemainingTime(), 42.5f, 0.05f);
    VEDErire::ZuvEvents::UpdateDataGameFromServer(0, 900);
    EXPECT_EQ(Shown(panel->_timerText), "00:00");
    // A remaining time of zero ends the sequence at once, with no step needed.
    EXPECT_TRUE(Sequence().SequenceEnded());
    // Once the play screen is gone the event reaches nothing.
    runner.reset();
    VEDErire::ZuvEvents::UpdateDataGameFromServer(10, 0);
}

TEST(LogicAddedPointsTest, TheLabelSignsOnlyGains) {
    // Only values above zero get a plus: 0 stays bare and -5 carries just its own minus.
    const std::pair<int, const char*> cases[] = {{1725, "+1725"}, {1, "+1"}, {0, "0"}, {-5, "-5"}};
    for (auto [points, text] : cases) EXPECT_EQ(Logic::AddedPoints::PointsLabel(points), text) << points;
}

TEST_F(LogicHudViewTest, EachFlightStartsFromWhereTheLabelRests) {
    StartGame(Tests::TestMinigameList(7));
    ScriptDraws({0, 1, 2, 3});
    Engine::Vector3 starts[2];
    for (auto& start : starts) {
        ASSERT_TRUE(UntilPlaying());
        Current()->CorrectAnswer();
        // Read directly after the answer, while the label is still at the start of its flight. Had
        // the first flight left the label at the score, the second start would lie far from the
        // first.
        start = panel->_addedPoints->transform()->position();
        ASSERT_TRUE(runner->StepUntil([&] { return !FlyingShown(); }, 300));
    }
    EXPECT_LT(Engine::Vector3::Distance(starts[0], starts[1]), 0.5f);
}

TEST_F(LogicHudViewTest, TheDifficultyBannerFadesAndBouncesInThenFadesOut) {
    StartGame(Tests::TestMinigameList(7));
    Engine::GameObject* go = Engine::GameObject::CreateUI("Difficulty");
    // The object stays inactive until all fields are assigned, and activating it must already
    // leave the banner hidden, with the label at scale 0 and the background at alpha 0.
    go->SetActive(false);
    auto* own = go->AddComponent<Engine::CanvasGroup>();
    auto* background = Engine::GameObject::CreateUI("Background", go->transform())->AddComponent<Engine::CanvasGroup>();
    Engine::GameObject* label = Engine::GameObject::CreateUI("Label", go->transform());
    auto* display = go->AddComponent<Logic::DifficultyDisplay>();
    display->_backgroundPanel = background;
    display->_canvasGroup = own;
    display->_textTransform = label->transform();
    display->_fadeInSeconds = 0.3f;
    display->_staySeconds = 0.5f;
    display->_fadeOutSeconds = 0.3f;
    go->SetActive(true);
    EXPECT_EQ(label->transform()->localScale().x, 0.f);
    EXPECT_EQ(background->alpha(), 0.f);
    display->Display();
    // The fade in takes 0.3 seconds and the stay 0.5, so at 0.4 the banner stands fully shown. At
    // 1.2 the whole 1.1 seconds are over and it has faded out.
    runner->RunFor(0.4);
    EXPECT_NEAR(label->transform()->localScale().x, 1.f, 1e-3);
    EXPECT_NEAR(background->alpha(), 1.f, 1e-3);
    EXPECT_EQ(own->alpha(), 1.f);
    runner->RunFor(0.8);
    EXPECT_NEAR(own->alpha(), 0.f, 1e-3);
    // The fade in works on the background and the label, the fade out on the banner's own group.
    // Hiding therefore sets the own group back to 1, or the next display would stay invisible.
    display->InstantHide();
    EXPECT_EQ(own->alpha(), 1.f);
    EXPECT_EQ(background->alpha(), 0.f);
    EXPECT_EQ(label->transform()->localScale().x, 0.f);
}

}  // namespace
