/*
 * Drives the bowling HUD, its pause, replay and home screens, the sound manager and the text
 * lookup through simulated frames. The fixture tests build the interface with BuildHud, call a
 * handler on `ui`, `sounds` or a screen, let `runner` advance time where a fade or the clock needs
 * it, and then read the widgets, clock, platform or log. Stored preferences are the state shared
 * by the HUD, the older pause screen and the sounds, so a test that cares about starting values
 * writes them before BuildHud. The localization test stands apart from the fixture and assembles
 * its own manager, table and data folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingScreens.h"
#include "Games/Bowling/PointsBar.h"
#include "Games/Bowling/SceneEffects.h"
#include "Games/Bowling/TimeManager.h"
#include "Tests/Games/Bowling/BowlingHudFixture.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Bowling::TimeManager;
using Bowling::UIManager;

// Adds nothing to the shared fixture; the separate name groups the interface tests in reports and
// lets a gtest filter select them.
class BowlingHudViewTest : public Tests::BowlingHudTest {};

TEST_F(BowlingHudViewTest, TheFollowCameraSwitchTurnedTwiceRestoresThePreference) {
    BuildHud();
    // Both starting values are tried because a tap inverts what is stored: from 0 the first tap
    // turns following on and the second stores 0 again, and from 1 it goes the other way round.
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        Engine::Preferences::SetInt(UIManager::FOLLOW_CAMERA_KEY, start);
        ui->OnCameraButtonTapped(true);
        EXPECT_EQ(ui->IsFollowCameraActive(), start == 0);
        ui->OnCameraButtonTapped(true);
        // The fallback of -1 is neither of the two real values, so a key that was not stored
        // cannot pass for a restored preference.
        EXPECT_EQ(Engine::Preferences::GetInt(UIManager::FOLLOW_CAMERA_KEY, -1), start);
    }
}

TEST_F(BowlingHudViewTest, TheVolumeSlidersSetTheSoundsAndAreStored) {
    BuildHud();
    // The two defaults have to be read before a slider moves. Once 0.25 is stored, the first
    // getter returns that in place of 1.
    EXPECT_FLOAT_EQ(ui->GetInitialStoredMusicVolume(), 1) << "the default";
    EXPECT_FLOAT_EQ(ui->GetStoredMusicVolume(), 0.5f) << "the older pause screen's default";
    ui->OnMusicSliderChangedValue(0.25f);
    ui->OnSoundSliderChangedValue(0.75f);
    EXPECT_FLOAT_EQ(sounds->MusicVolume(), 0.25f);
    // Looks at an audio source itself, to show that the slider reaches the sources and not just
    // the stored number.
    EXPECT_FLOAT_EQ(sounds->sfxSources[0]->volume, 0.75f);
    EXPECT_FLOAT_EQ(ui->GetInitialStoredMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(ui->GetStoredSFXVolume(), 0.75f);
}

TEST_F(BowlingHudViewTest, EndingFromThePauseOpensTheResultsWhileTheClockStaysPaused) {
    BuildHud();
    Throw(4);
    runner.RunFor(3.2);
    // Taken after 3.2 seconds of play, so the clock has already lost time and a later reset to the
    // full time could not be mistaken for a pause.
    const float before = clock->GetRestTime();
    EXPECT_LT(before, TimeManager::GAMEPLAY_TIME);
    ui->OnPauseButtonPressed();
    EXPECT_TRUE(ui->pauseMenu->_pausePanelView->activeSelf());
    runner.RunFor(2.5);
    // An exact comparison is intended: a paused clock must not lose even one frame's time.
    EXPECT_EQ(clock->GetRestTime(), before) << "paused";
    ui->pauseMenu->EndMatch();
    // The results must be open and the pause panel closed within a single frame of ending the
    // match.
    runner.Step();
    EXPECT_TRUE(Results()->activeSelf());
    EXPECT_FALSE(ui->pauseMenu->_pausePanelView->activeSelf());
    runner.RunFor(3);
    EXPECT_EQ(clock->GetRestTime(), before) << "still paused behind the results";
    // Comparing the whole list checks the value and the number of reports: a second report of the
    // same 4 points would make the list longer and fail.
    EXPECT_EQ(platform->finalScores, (std::vector<float>{4}));
}

TEST_F(BowlingHudViewTest, ResumingFromThePauseLetsTheClockRunAgain) {
    BuildHud();
    Throw(4);
    ui->OnPauseButtonPressed();
    runner.RunFor(2.5);
    // The pause comes before the clock has lost anything, so after 2.5 paused seconds it still
    // shows exactly the full time. That makes the drop after Resume attributable to resuming.
    EXPECT_EQ(clock->GetRestTime(), TimeManager::GAMEPLAY_TIME);
    ui->pauseMenu->Resume();
    runner.RunFor(2.5);
    EXPECT_LT(clock->GetRestTime(), TimeManager::GAMEPLAY_TIME);
    EXPECT_FALSE(Results()->activeSelf());
}

TEST_F(BowlingHudViewTest, TheClockRunningOutOpensTheResults) {
    BuildHud();
    Throw(4);
    // Frames of a quarter second get through a whole match in few steps. The extra 1.5 seconds
    // give six more frames for the clock to finish and the results to open.
    runner.RunFor(TimeManager::GAMEPLAY_TIME + 1.5, 0.25);
    EXPECT_TRUE(clock->Finished());
    EXPECT_TRUE(Results()->activeSelf());
    EXPECT_EQ(platform->finalScores, (std::vector<float>{4}));
}

TEST_F(BowlingHudViewTest, TheOilAndPinsFollowTheGame) {
    BuildHud();
    manager->oil = 40;
    // Pin 0 went down with an earlier ball and pins 4 and 9 with the current one. The icons must
    // merge both lists, which hold indices counted from zero.
    manager->fallenBowlsIndicesAtTurnStart = {0};
    manager->fallenBowlsIndices = {4, 9};
    ui->UpdateUI();
    EXPECT_EQ(ui->m_oildLabel->text(), "Lane oil: 40 % ");
    EXPECT_EQ(ui->m_hideLabel->text(), "Hide");
    for (int pin = 0; pin < 10; ++pin) {
        Engine::Transform* icon = ui->m_pinsStatus[static_cast<std::size_t>(pin)]->transform();
        const bool down = pin == 0 || pin == 4 || pin == 9;
        // Children 1 and 2 of an icon disappear for a fallen pin while child 0 stays. The failure
        // message counts pins from one, so index 4 is reported as pin 5.
        EXPECT_EQ(icon->GetChild(1)->gameObject()->activeSelf(), !down) << "pin " << pin + 1;
        EXPECT_EQ(icon->GetChild(2)->gameObject()->activeSelf(), !down) << "pin " << pin + 1;
        EXPECT_TRUE(icon->GetChild(0)->gameObject()->activeSelf());
    }
}

TEST_F(BowlingHudViewTest, ThePinsViewSwitchesTheCameraAndItsHideButton) {
    BuildHud();
    std::vector<bool> camera;
    // Records the requests in order, so the final comparison also catches a missing, doubled or
    // reversed camera switch.
    ui->pinsStatusCamera = [&](bool show) { camera.push_back(show); };
    ui->OnPinsStatusButtonTapped();
    EXPECT_TRUE(ui->m_hidePinsStatusButton->activeSelf());
    ui->OnPinsStatusButtonTapped();
    EXPECT_FALSE(ui->m_hidePinsStatusButton->activeSelf());
    // The third tap shows the view again, giving the hide button something to close. The taps
    // yield true, false, true and the hide button adds the last false.
    ui->OnPinsStatusButtonTapped();
    ui->OnHidePinsStatusTapped();
    EXPECT_EQ(camera, (std::vector<bool>{true, false, true, false}));
}

TEST_F(BowlingHudViewTest, TheScoreBarSlidesAwayAndBackWithItsButtons) {
    BuildHud();
    ui->hidePointsBar();
    runner.RunFor(0.6);
    // The slide is measured on anchoredPosition, which belongs to the RectTransform, hence the
    // cast from the plain transform.
    auto* bar = dynamic_cast<Engine::RectTransform*>(ui->m_topPointsBar->transform());
    // Hidden means shifted sideways by the bar's own sizeDelta.x: a bar 300 wide ends at x 300 and
    // returns to 0. The 0.6 seconds before this must cover the whole slide.
    EXPECT_FLOAT_EQ(bar->anchoredPosition().x, bar->sizeDelta().x);
    // The two buttons swap places, so exactly one of them can be used in either resting position.
    EXPECT_TRUE(ui->showPointsBarButton->activeSelf());
    EXPECT_FALSE(ui->hidePointsBarButton->activeSelf());
    ui->showPointsBar();
    runner.RunFor(0.6);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().x, 0);
    EXPECT_TRUE(ui->hidePointsBarButton->activeSelf());
    EXPECT_FALSE(ui->showPointsBarButton->activeSelf());
}

TEST_F(BowlingHudViewTest, TheHudFadesForTheReplayAndComesBack) {
    BuildHud();
    ui->ShowReplayScreen();
    runner.RunFor(0.5);
    EXPECT_FLOAT_EQ(ui->gameplayUI->alpha(), 0);
    // A faded HUD must also refuse input, or its invisible buttons could still react during the
    // replay.
    EXPECT_FALSE(ui->gameplayUI->interactable());
    EXPECT_TRUE(ui->replayScreen->activeSelf());
    ui->HideReplayScreen();
    runner.RunFor(0.5);
    EXPECT_FLOAT_EQ(ui->gameplayUI->alpha(), 1);
    EXPECT_FALSE(ui->replayScreen->activeSelf());
}

TEST_F(BowlingHudViewTest, TheHomeScreenTapRaisesWelcomeOnceAndStartsTheGame) {
    // The dispatcher and its listener exist before the interface is built, so a notice raised at
    // any point from then on is recorded.
    auto* bus = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
    std::vector<std::string> notices;
    bus->AddListener<std::string>("TUTORIAL", [&](const std::string& n) { notices.push_back(n); });
    BuildHud();
    auto* home = Bowling::BuildBowlingHome(canvas->transform())->GetComponent<Bowling::HomeScreen>();
    runner.RunFor(1);
    EXPECT_TRUE(home->IsBlinking());
    home->OnTapped();
    // The second tap must change nothing: the list below still holds a single WELCOME.
    home->OnTapped();
    EXPECT_EQ(notices, (std::vector<std::string>{"WELCOME"}));
    // The tap alone does not start the game. The start follows within the next 60 frames, with the
    // transition screen showing by then.
    EXPECT_FALSE(manager->IsStarted());
    ASSERT_TRUE(runner.StepUntil([&] { return manager->IsStarted(); }, 60));
    EXPECT_TRUE(home->transitionScreen->gameObject()->activeSelf());
}

TEST_F(BowlingHudViewTest, TheExitConfirmationHidesAfterItsFade) {
    BuildHud();
    Bowling::ConfirmationMessagePopup* exit = ui->exitConfirmation.Get();
    exit->gameObject()->SetActive(true);
    runner.RunFor(0.5);
    EXPECT_FLOAT_EQ(exit->group->alpha(), 1);
    exit->OnCancel();
    // Cancelling blocks input immediately, while the popup stays active until its fade is over.
    EXPECT_FALSE(exit->group->interactable());
    runner.RunFor(0.5);
    EXPECT_FALSE(exit->gameObject()->activeSelf());
    // Input is switched back on once the popup is hidden; otherwise it would be dead the next time
    // it is shown.
    EXPECT_TRUE(exit->group->interactable());
}

TEST_F(BowlingHudViewTest, TheOlderPauseScreenStoresItsSettingsAndResumesWhenClosed) {
    BuildHud();
    Throw(4);
    Engine::GameObject* root = Engine::GameObject::CreateUI("PauseScreen", canvas->transform());
    // Kept inactive while its component and fields are put together, so what the screen does on
    // activation finds its sliders, buttons and group in place.
    root->SetActive(false);
    auto* pause = root->AddComponent<Bowling::PauseScreen>();
    pause->followCameraOnButton = Engine::GameObject::CreateUI("CameraOn", root->transform());
    pause->followCameraOffButton = Engine::GameObject::CreateUI("CameraOff", root->transform());
    pause->m_sfxSlider =
        Engine::GameObject::CreateUI("Effects", root->transform())->AddComponent<Engine::Slider>();
    pause->m_musicSlider =
        Engine::GameObject::CreateUI("Music", root->transform())->AddComponent<Engine::Slider>();
    pause->group = root->AddComponent<Engine::CanvasGroup>();
    std::vector<bool> input;
    // Collects the input switches: off when the screen opens, on again when it closes.
    pause->m_inputManager = [&](bool on) { input.push_back(on); };
    pause->m_sfxSlider->onValueChanged.Add([pause](float v) { pause->OnSfxSliderChanged(v); });
    ui->OnPauseButtonPressed();
    // Hiding the newer menu leaves the clock paused, which makes the older screen's closing the
    // thing that resumes it at the end of the test.
    ui->pauseMenu->Hide();
    root->SetActive(true);
    EXPECT_FALSE(pause->followCameraOnButton->activeSelf());
    EXPECT_FLOAT_EQ(pause->m_musicSlider->value(), 0.5f) << "this screen's own default";
    EXPECT_FLOAT_EQ(pause->m_sfxSlider->value(), 1);
    EXPECT_EQ(input, (std::vector<bool>{false}));
    runner.RunFor(0.5);
    ASSERT_TRUE(pause->IsShown());
    // The preference starts off, as the inactive On button showed, so one tap must leave 1 stored
    // when the screen has closed.
    pause->OnCameraButtonTapped();
    pause->m_musicSlider->SetValue(0.2f);
    pause->m_sfxSlider->SetValue(0.4f);
    // The test connects just the effects slider to a handler, so a frame is stepped before the
    // music volume is read as well.
    runner.Step();
    EXPECT_FLOAT_EQ(sounds->MusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(sounds->EffectsVolume(), 0.4f);
    EXPECT_EQ(sounds->nativeSfxSources[3]->calls().size(), 1u) << "the effects sample";
    // Read while the clock is still paused. The final check compares against it after closing and
    // three more seconds of frames.
    const float before = clock->GetRestTime();
    pause->OnCloseButtonTapped();
    runner.RunFor(0.5);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(input, (std::vector<bool>{false, true}));
    EXPECT_EQ(Engine::Preferences::GetInt(UIManager::FOLLOW_CAMERA_KEY, -1), 1);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(UIManager::MUSIC_VOLUME_KEY, -1), 0.2f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(UIManager::SOUND_VOLUME_KEY, -1), 0.4f);
    runner.RunFor(2.5);
    EXPECT_LT(clock->GetRestTime(), before) << "closing it resumes the clock";
}

TEST_F(BowlingHudViewTest, TheHudFirstAppearsAfterTheStartText) {
    BuildHud();
    auto* control = Engine::GameObject::Create("LaunchControl");
    ui->laneControls = {control};
    // Starts from a hidden HUD, so the alpha of 1 at the end is the work of ShowUIForFirstTime.
    ui->SetGameplayUIVisible(false, false);
    ui->ShowUIForFirstTime();
    runner.Step();
    // The lane controls stay off as long as the start text is up, and their activation is the
    // signal awaited below.
    EXPECT_FALSE(control->activeSelf());
    EXPECT_TRUE(ui->startTextForFirstLaunch->gameObject()->activeSelf());
    ASSERT_TRUE(runner.StepUntil([&] { return control->activeSelf(); }, 120));
    // Tests the reference itself: it turns false when the object is gone, which is more than being
    // inactive.
    EXPECT_FALSE(ui->transitionScreen) << "gone once faded";
    EXPECT_FALSE(ui->startTextForFirstLaunch);
    EXPECT_FLOAT_EQ(ui->gameplayUI->alpha(), 1);
}

class BowlingSoundTest : public Tests::BowlingHudTest {};

TEST_F(BowlingSoundTest, AnIndexPastItsSourcesPlaysNothingAndSaysSo) {
    BuildHud();
    // The ambient sound uses the last source, so removing one puts its index exactly one past the
    // end, the tightest out-of-range case.
    sounds->sfxSources.pop_back();
    Engine::Testing::LogCapture log;
    sounds->PlaySound(Bowling::SFXSound::AmbientSound, 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, Bowling::SoundManager::OUT_OF_BOUNDS));
    // Searches the remaining sources too, because the sound must not fall back to another one.
    // Other kinds of calls on them are allowed.
    for (const auto& source : sounds->sfxSources)
        for (const auto& call : source->calls()) EXPECT_NE(call.what, "PlayOneShot");
    // With no music source at all the request is again logged and skipped, bringing the errors to
    // two.
    sounds->musicSources.clear();
    sounds->PlayAmbientMusic();
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(BowlingSoundTest, ANativeSoundPlaysAtTheEffectsVolume) {
    BuildHud();
    sounds->SetEffectsVolume(0.5f);
    sounds->PlayNativeSound(Bowling::NativeBowlingSound::BallWith5To7Bowls, 1);
    // This sound belongs to source 2, and the single recorded call shows that it played once, at
    // the effects volume of 0.5.
    const auto& calls = sounds->nativeSfxSources[2]->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "PlayOneShot");
    EXPECT_FLOAT_EQ(calls[0].volume, 0.5f);
    sounds->PlaySound(Bowling::SFXSound::ScorePoints, 1);
    EXPECT_FLOAT_EQ(sounds->sfxSources[1]->calls().back().volume, 0.5f);
}

TEST_F(BowlingSoundTest, TheAmbienceStartsAtTheStoredVolumesAndTheRollLoopsUntilStopped) {
    // Stored before BuildHud because the sounds take their starting volumes from the preferences.
    // Neither number equals a default seen elsewhere in these tests.
    Engine::Preferences::SetFloat(UIManager::MUSIC_VOLUME_KEY, 0.3f);
    Engine::Preferences::SetFloat(UIManager::SOUND_VOLUME_KEY, 0.6f);
    BuildHud();
    runner.Steps(3);
    EXPECT_TRUE(sounds->musicSources[0]->isPlaying());
    EXPECT_TRUE(sounds->sfxSources[6]->isPlaying());
    EXPECT_FLOAT_EQ(sounds->MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(sounds->EffectsVolume(), 0.6f);
    sounds->PlayBallRollingOnFloor();
    EXPECT_TRUE(sounds->ballSfxSources[0]->isPlaying());
    // The roll has to loop, since it lasts until StopBallRollingOnFloor is called and not for the
    // length of a clip.
    EXPECT_TRUE(sounds->ballSfxSources[0]->loop);
    sounds->StopBallRollingOnFloor();
    EXPECT_FALSE(sounds->ballSfxSources[0]->isPlaying());
    sounds->SetMusicEnabled(false);
    // Music is silenced by muting its source, and the effects sources must stay unmuted.
    EXPECT_TRUE(sounds->musicSources[0]->mute);
    EXPECT_FALSE(sounds->sfxSources[0]->mute);
}

TEST(BowlingLocalizationTest, TextsReplaceTheMarkAndAMissingKeyIsEmpty) {
    // Declared first and therefore destroyed last, so the folder outlives the runner and the
    // objects used below.
    Engine::Testing::ScratchDataFolder scratch;
    Engine::Preferences::Reload();
    Tests::FrameRunner runner;
    auto* app = Engine::Instantiate(VEDErire::MakeZUVManagerTemplate())->GetComponent<VEDErire::ZUVManager>();
    app->SetSettings(std::make_shared<VEDErire::SO_VedErireSettings>());
    app->Init();
    auto table = std::make_shared<VEDErire::LocalizationManager>();
    table->Localization = std::make_shared<VEDErire::TextsLocalization>();
    table->Localization->LanguageCodes = {"es", "en", "fr"};
    // Repeats one text for the three languages, so the expected strings hold whichever language is
    // selected.
    const auto row = [](const char* text) { return std::vector<std::string>(3, text); };
    table->Localization->KeyValues = {{"#GAMEPLAY_PINS", row("$$$ pins")},
                                      {"#MARKED", row("Oil $$$ and $$$")}};
    auto* texts = Engine::GameObject::Create("Texts")->AddComponent<Bowling::LocalizationGameManager>();
    texts->_manager = table;
    EXPECT_EQ(texts->GetLocalizedValueReplacingText("#GAMEPLAY_PINS", "7"), "7 pins");
    // Both marks in the text are replaced, not just the first.
    EXPECT_EQ(texts->GetLocalizedValueReplacingText("#MARKED", "40"), "Oil 40 and 40");
    EXPECT_EQ(texts->GetLocalizedValue("#MARKED"), "Oil $$$ and $$$") << "no replacement asked";
    EXPECT_EQ(texts->GetLocalizedValue("#NOT_IN_TABLE"), "");
    auto* label = Engine::GameObject::CreateUI("Label")->AddComponent<Engine::Text>();
    // The key is set before the first frame, during which the label's text is filled in. No
    // replacement is given, so the mark stays visible.
    label->gameObject()->AddComponent<Bowling::LocalizedText>()->key = "#GAMEPLAY_PINS";
    runner.Step();
    EXPECT_EQ(label->text(), "$$$ pins");
    // Destroyed at once and by hand, because this test has no fixture to remove the manager before
    // the next one.
    Engine::DestroyImmediate(app->gameObject());
}

}  // namespace
