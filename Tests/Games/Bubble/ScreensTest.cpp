// The results, start, pause and settings screens over the match's models and the bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Code/UI/GamePausePopUp.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Screens/HudPresenter.h"
#include "Games/Bubble/Screens/PausePresenter.h"
#include "Games/Bubble/Screens/ResultsScreenPresenter.h"
#include "Games/Bubble/Screens/SettingsPresenter.h"
#include "Games/Bubble/Screens/StartScreenPresenter.h"
#include "Tests/Games/Bubble/ScreensFixture.h"

namespace {

using Bubble::State;
using Kits::Presenter::GameAudioController;

// Adds the five screens and their presenters to the shared fixture. The build is left to each
// test, because the platform's presence and the stored preferences have to be set before the
// screens are made.
class BubbleScreensTest : public Tests::BubbleScreensFixture {
protected:
    // Builds the scene and looks up the presenters, so a test calls it before touching them. It
    // returns void because ASSERT_TRUE leaves the function without a value.
    void BuildAll(bool tutorial = false) {
        Build({Bubble::HudPresenter::PlaceholderTemplate(), Bubble::StartScreenPresenter::PlaceholderTemplate(), Bubble::PausePresenter::PlaceholderTemplate(),
               Bubble::SettingsPresenter::PlaceholderTemplate(), Bubble::ResultsScreenPresenter::PlaceholderTemplate()},
              tutorial);
        start = Find<Bubble::StartScreenPresenter>();
        pause = Find<Bubble::PausePresenter>();
        settings = Find<Bubble::SettingsPresenter>();
        results = Find<Bubble::ResultsScreenPresenter>();
        ASSERT_TRUE(start && pause && settings && results);
        // Possible only after Build, since the bus is reached through the main object that Build
        // sets.
        Bus()->AddListener(Kits::Presenter::SEND_END_SCORE, [this] { ++sendNotices; });
    }
    Bubble::ResultsScreenView* Results() const { return results->View(); }
    // A missing label reads "?", so a comparison fails with a message instead of dereferencing
    // null.
    static std::string Text(const Engine::Ref<Engine::Text>& label) { return label ? label->text() : "?"; }
    // Invokes the button's handler directly, with no pointer input involved, so it works however
    // often it is called in a row.
    void PressSend() { Results()->_sendButton->onClick.Invoke(); }

    // Null until BuildAll has found them in the scene under the canvas.
    Bubble::StartScreenPresenter* start = nullptr;
    Bubble::PausePresenter* pause = nullptr;
    Bubble::SettingsPresenter* settings = nullptr;
    Bubble::ResultsScreenPresenter* results = nullptr;
    int sendNotices = 0;
};

// ---------------------------------------------------------------- start

TEST_F(BubbleScreensTest, TheStartPopupShowsTheMatchsAnimalsAndItsStartBeginsPlay) {
    BuildAll();
    ASSERT_EQ(states->CurrentState(), State::InitScreen);
    EXPECT_TRUE(start->View()->IsShown());
    const auto& drawn = animals->GameAnimals();
    // Fixed before the loop, which uses the same index for the drawn animals and for the popup's
    // slots.
    ASSERT_EQ(drawn.size(), 4u);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Bubble::StartAnimalItem* slot = start->View()->_animalItems[i].Get();
        EXPECT_EQ(slot->_animalValueTxt->text(), std::to_string(drawn[i]->Value));
        ASSERT_NE(slot->_animalImage->sprite(), nullptr);
        EXPECT_EQ(slot->_animalImage->sprite()->name, drawn[i]->Image.name);
    }
    // The fixture's platform is absent by default, and the title then reads "TEST".
    EXPECT_EQ(start->View()->_titleTxt->text(), "TEST");
    EXPECT_TRUE(runner.Logged(Engine::LogType::Log, "StartScreenView  InitializeView"));

    start->View()->_startButton->onClick.Invoke();
    EXPECT_EQ(states->CurrentState(), State::WaitFirstShoot);
    // The notice goes out in an ordinary match too, not just in a tutorial. The list holds what
    // was raised after the scene's first frame.
    EXPECT_EQ(TutorialSteps(), std::vector<std::string>{"START"});
    // The state changes at the click itself, while the popup is given a second of frames to go
    // away.
    runner.RunFor(1);
    EXPECT_FALSE(start->View()->IsShown());
}

// ---------------------------------------------------------------- pause

TEST_F(BubbleScreensTest, PauseStopsTheClocksResumeRestartsThemAndHowToPlayLeavesTheFrameOpen) {
    BuildAll();
    states->ClickedStartGame();
    // With one shot played, resuming leads to WaitShoot; without it the match would go back to
    // WaitFirstShoot, as the next test shows.
    PlayAShot();
    // Stopping at 5.5 seconds keeps the clock half a second from a whole one, so a quarter-second
    // frame more or less does not change the reading.
    runner.RunFor(5.5, 0.25);
    const int left = timerData->GameTimeRemaining();
    ASSERT_EQ(left, 85);
    states->RequestPause();
    EXPECT_TRUE(pause->View()->IsShown());
    // Ten seconds of frames pass under pause, and the remaining time must not move.
    runner.RunFor(10, 0.25);
    EXPECT_EQ(timerData->GameTimeRemaining(), left);

    // The rules open as a state of their own over the pause popup, which stays shown beneath them.
    pause->_pausePopup->_howToPlayButton->onClick.Invoke();
    EXPECT_EQ(states->CurrentState(), State::Tutorial);
    EXPECT_TRUE(pause->View()->IsShown());
    states->RequestPause();  // the rules pages close
    EXPECT_EQ(states->CurrentState(), State::Pause);

    pause->_pausePopup->_resumeMatchButton->onClick.Invoke();
    EXPECT_EQ(states->CurrentState(), State::WaitShoot);
    runner.RunFor(2, 0.25);
    EXPECT_FALSE(pause->View()->IsShown());
    // From 5.5 to 7.5 seconds of play two whole seconds go by, so 85 becomes 83; the ten paused
    // seconds do not count.
    EXPECT_EQ(timerData->GameTimeRemaining(), left - 2);
}

// Pause has to return to the state it was opened from, here the wait for the first shot, and
// ending the match from it goes straight to GameOver. Both are called on the objects directly
// rather than through buttons.
TEST_F(BubbleScreensTest, PausingBeforeTheFirstShotResumesToTheFirstShotAndEndingFromPauseEndsTheMatch) {
    BuildAll();
    states->ClickedStartGame();
    states->RequestPause();
    pause->ClickedResume();
    EXPECT_EQ(states->CurrentState(), State::WaitFirstShoot);
    states->RequestPause();
    pause->_pausePopup->EndMatch();  // confirmed in the shared popup's exit panel
    EXPECT_EQ(states->CurrentState(), State::GameOver);
    runner.RunFor(1);
    EXPECT_FALSE(pause->View()->IsShown());
}

TEST_F(BubbleScreensTest, TheSlidersStartFromTheStoredVolumesAndStoreEveryChange) {
    // Stored before the build, since the sliders take their starting values when the screens are
    // made.
    Engine::Preferences::SetFloat(VEDErire::AudioController::SOUNDS_VOLUME, 0.25f);
    BuildAll();
    EXPECT_FLOAT_EQ(pause->_pausePopup->_effectSlider->value(), 0.25f);
    EXPECT_EQ(pause->_pausePopup->_titleText->text(), "TEST");
    // The "sound" slider stores the music volume and the "effects" slider the sounds volume. The
    // two different values would show it if the keys were exchanged.
    pause->OnSoundSliderChangedValue(0.5f);
    pause->OnEffectsSliderChangedValue(0.75f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(VEDErire::AudioController::MUSIC_VOLUME), 0.5f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(VEDErire::AudioController::SOUNDS_VOLUME), 0.75f);
}

// ---------------------------------------------------------------- settings

TEST_F(BubbleScreensTest, SettingsOpenWithTheStoredSwitchesFlipThemAndCloseBackToPause) {
    // One switch on and one off, so that faces wired to the wrong key would fail the checks below.
    // Both are written before the build.
    Engine::Preferences::SetInt(GameAudioController::MUSIC_ON, 1);
    Engine::Preferences::SetInt(GameAudioController::SOUNDS_ON, 0);
    BuildAll();
    states->ClickedStartGame();
    states->RequestPause();
    states->RequestSettings();
    Bubble::SettingsView* view = settings->View();
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(view->_swapperMusic->ShowsEnabled());
    EXPECT_FALSE(view->_swapperSounds->ShowsEnabled());
    // Each press: the stored switch and the face shown.
    struct Press {
        Engine::Button* button;
        const char* key;
        int stored;
        Bubble::SpritesSwapper* face;
    };
    // The order counts, because each press starts from what the one before left: music goes 1, 0,
    // 1 and sounds 0, 1, 0. Both end as they began.
    const Press presses[] = {{view->_musicButton.Get(), GameAudioController::MUSIC_ON, 0, view->_swapperMusic.Get()},
                             {view->_musicButton.Get(), GameAudioController::MUSIC_ON, 1, view->_swapperMusic.Get()},
                             {view->_soundButton.Get(), GameAudioController::SOUNDS_ON, 1, view->_swapperSounds.Get()},
                             {view->_soundButton.Get(), GameAudioController::SOUNDS_ON, 0, view->_swapperSounds.Get()}};
    for (const Press& p : presses) {
        // Names the key and the expected value, because each button appears twice in the table.
        SCOPED_TRACE(std::string(p.key) + " " + std::to_string(p.stored));
        p.button->onClick.Invoke();
        EXPECT_EQ(Engine::Preferences::GetInt(p.key), p.stored);
        EXPECT_EQ(p.face->ShowsEnabled(), p.stored == 1);
    }
    view->_closeButton->onClick.Invoke();
    // Closing returns to Pause at once; the settings view is checked a second later, when the
    // pause popup must still be there.
    EXPECT_EQ(states->CurrentState(), State::Pause);
    runner.RunFor(1);
    EXPECT_FALSE(view->IsShown());
    EXPECT_TRUE(pause->View()->IsShown());
}

// Follows one swapper through its faces: a fresh one swaps to enabled, a second swap disables it,
// and SetEnabled picks a face whatever was shown before.
TEST(SpritesSwapperTest, SwapShowsTheOtherFace) {
    Tests::FrameRunner runner;
    Engine::GameObject* object = Engine::GameObject::CreateUI("Switch");
    object->AddComponent<Engine::Image>();
    auto* swapper = object->AddComponent<Bubble::SpritesSwapper>();
    swapper->_enabledSprite = Engine::Sprite::Create("on", {10, 10});
    swapper->_disabledSprite = Engine::Sprite::Create("off", {10, 10});
    swapper->SwapSprite();  // nothing shown yet counts as not enabled
    EXPECT_TRUE(swapper->ShowsEnabled());
    swapper->SwapSprite();
    EXPECT_FALSE(swapper->ShowsEnabled());
    swapper->SetEnabled(true);
    EXPECT_TRUE(swapper->ShowsEnabled());
}

// ---------------------------------------------------------------- results

TEST_F(BubbleScreensTest, TheFinalScoreGoesAtGameOverAndTheResultsOpenWithTheBreakdownOneAndAHalfSecondsLater) {
    // Set before the build: with the platform absent no final score would be sent and the best
    // scores would read "-".
    platform->present = true;
    BuildAll();
    states->ClickedStartGame();
    // The steps of a shot are written out so that the score can rise between the collision and the
    // return to waiting.
    states->ShootBubble();
    states->BubbleCollision();
    gameData->IncreaseScore(1200);
    states->WaitingForShoot();
    animals->GetPanelAnimal();
    // Frees the second animal, so that just slot 1 differs from the others in the results.
    animals->SetCollectedAnimal(animals->GameAnimals()[1]->Id);
    // Read before the match ends, to prove that the total sent to the platform is the one reached
    // in play.
    const int total = gameData->TotalScore();
    states->GameOver();
    ASSERT_EQ(states->CurrentState(), State::GameOver);
    // No frame has run since GameOver, so the score is sent by the state change itself and does
    // not wait for the popup.
    EXPECT_EQ(platform->finalScores, std::vector<float>{static_cast<float>(total)});
    // The two runs bracket the delay of 1.5 seconds: still hidden at 1.4, shown at 1.6.
    runner.RunFor(1.4);
    EXPECT_FALSE(Results()->IsShown());
    runner.RunFor(0.2);
    ASSERT_TRUE(Results()->IsShown());

    // The lines of the breakdown, each as the models or the platform give it.
    const std::pair<const Engine::Ref<Engine::Text>*, std::string> lines[] = {
        {&Results()->_animalsScoreTxt, std::to_string(animals->TotalAnimalsScore())},
        {&Results()->_bubblesScoreTxt, std::to_string(gameData->ExplodedBubblesScore())},
        {&Results()->_bubblesScoreX2Txt, std::to_string(gameData->X2ExplodedBubblesScore())},
        {&Results()->_bonusTimeScoreTxt, std::to_string(gameData->TotalTimeBonusScore())},
        {&Results()->_missedBubblesTxt, std::to_string(gameData->FailBubblesScore())},
        {&Results()->_bestTodayTxt, "350"},
        {&Results()->_bestEverTxt, "600"},
    };
    // The table holds pointers to the labels, and the object's name in the message tells which
    // line is wrong.
    for (const auto& [label, value] : lines) EXPECT_EQ(Text(*label), value) << (*label)->gameObject()->name();
    EXPECT_EQ(animals->TotalAnimalsScore(), 500);
    // The freed animal shows its points; the others an empty place.
    for (std::size_t i = 0; i < 4; ++i) {
        Bubble::ResultsAnimalItem* slot = Results()->AnimalItems()[i].Get();
        // Slot 1 shows its points and hides the empty image, the other three the reverse; the x2
        // label stays hidden in all four.
        EXPECT_EQ(slot->_emptyImage->gameObject()->activeSelf(), i != 1) << i;
        EXPECT_EQ(slot->_scoreTxt->gameObject()->activeSelf(), i == 1) << i;
        EXPECT_FALSE(slot->_x2Txt->gameObject()->activeSelf()) << i;
    }
    EXPECT_EQ(Results()->AnimalItems()[1]->_scoreTxt->text(), "500");
    // The total reads 0 for a second, then counts up to the total.
    runner.RunFor(0.5);
    // About 2.1 seconds after GameOver the popup has been open for some 0.6, still within the
    // second in which the total reads 0.
    EXPECT_EQ(Text(Results()->_totalScoreText), "0");
    runner.RunFor(3);
    // The text is compared with the animation's own final text, so the test does not depend on how
    // the number is formatted; the amount behind it is checked against the total below.
    EXPECT_EQ(Text(Results()->_totalScoreText), Results()->_totalScoreAnimation->FinalText());
    EXPECT_FLOAT_EQ(Results()->_totalScoreAnimation->GetFinalAmount(), static_cast<float>(total));
    // The results alone do not end the match on the platform; that waits for SEND.
    EXPECT_TRUE(platform->gameEnds.empty());
}

// The notice follows every press, but the platform hears of the end just once, with 0 because
// nothing was scored. The final score was sent at GameOver and SEND does not repeat it.
TEST_F(BubbleScreensTest, SendPressedTwiceRaisesTheNoticeTwiceAndEndsTheMatchOnce) {
    platform->present = true;
    BuildAll();
    states->ClickedStartGame();
    states->RequestPause();
    states->GameOver();
    // Longer than the 1.5 seconds the results take to open.
    runner.RunFor(2);
    ASSERT_TRUE(Results()->IsShown());
    PressSend();
    PressSend();
    EXPECT_EQ(sendNotices, 2);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{0});
    EXPECT_EQ(platform->finalScores.size(), 1u);
}

// Neither a tutorial match nor a run without the platform manager calls the platform; the best
// scores it cannot tell read "-".
class ResultsWithoutPlatformTest : public BubbleScreensTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultsWithoutPlatformTest, NoPlatformCallInATutorialOrWithoutTheManager) {
    const bool tutorial = GetParam();
    // Each run has one reason for silence: the tutorial run has the platform present, and the
    // other is an ordinary match with the platform absent.
    platform->present = tutorial;
    BuildAll(tutorial);
    states->ClickedStartGame();
    states->RequestPause();
    states->GameOver();
    runner.RunFor(2);
    ASSERT_TRUE(Results()->IsShown());
    PressSend();
    // The notice is still raised inside the game; it is the calls to the platform that must not
    // happen.
    EXPECT_EQ(sendNotices, 1);
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_EQ(Text(Results()->_bestTodayTxt), "-");
    EXPECT_EQ(Text(Results()->_bestEverTxt), "-");
    // This caption reads "TEST" in the tutorial as well, although the platform is present there.
    EXPECT_EQ(Text(Results()->_bestTodayTitleTxt), "TEST");
}

// Bool() supplies false and true, and the lambda turns them into readable test names in place of
// numbers.
INSTANTIATE_TEST_SUITE_P(TutorialOrStandalone, ResultsWithoutPlatformTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tutorial" : "Standalone"; });

}  // namespace
