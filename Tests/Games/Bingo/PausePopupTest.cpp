/*
 * Drives the pause popup in a built scene: pausing and resuming, the volume sliders, the vibration
 * switch, the question before ending, the way to the tutorial and the loss of focus. Build finds
 * the popup, PauseAfter brings play to a pause, and the tests then press the popup's own buttons.
 * Results are read from the state machine, the stored preferences, the match's analytics record
 * and the log of recorder calls, whose order matters as much as its content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Games/Bingo/MatchFrame.h"
#include "Games/Bingo/PausePopup.h"
#include "Tests/Games/Bingo/BingoSceneFixture.h"
#include "Tests/Games/Kits/RecorderLog.h"

namespace {

using Bingo::State;

class PausePopupTest : public Tests::BingoSceneTest {
protected:
    // Hides the fixture's Build to fetch the popup as well. The popup starts hidden, so the search
    // passes true to reach inactive objects. Tests that run several cases call it again, which
    // renews pause and popup; pointers kept from an earlier build must not be used.
    void Build(const std::string& topic = "", bool tutorial = false) {
        BingoSceneTest::Build(topic, tutorial);
        pause = Engine::FindObjectOfType<Bingo::PausePresenterBingo>(true);
        ASSERT_NE(pause, nullptr);
        ASSERT_NE(pause->View(), nullptr);
        popup = pause->View()->_popup.Get();
        ASSERT_NE(popup, nullptr);
    }
    bool Shown() const { return pause->View()->gameObject()->activeInHierarchy(); }
    // Needs a state from which Play() can start. The pause is asserted at once, before the extra
    // frame, because the state changes within RequestPause itself.
    void PauseAfter(double seconds) {
        Play();
        runner.RunFor(seconds);
        scene.states->RequestPause();
        ASSERT_EQ(scene.states->CurrentState(), State::Pause);
        // The switches take the player's touch from the next frame.
        runner.Step();
    }
    // What the end-of-match record says of the pauses.
    VEDErire::AnalyticsValue PauseClicks() const { return scene.game->GetGameplayInfo().GetDictionary()[13].second; }

    Bingo::PausePresenterBingo* pause = nullptr;
    VEDErire::GamePausePopUp* popup = nullptr;
    // Gathers the recorder calls in order over the whole test, so a test with several builds has
    // to clear it between them.
    Tests::RecorderLog recorder;
};

TEST_F(PausePopupTest, APauseStopsTheClocksAndResumeTakesThemOnWithTheRecording) {
    Build();
    EXPECT_FALSE(Shown());
    PauseAfter(2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->_titleText->text(), "#AJUSTES");
    EXPECT_EQ(PauseClicks(), VEDErire::AnalyticsValue(1));
    const float left = scene.timers->GameTimeRemainingMiliseconds();
    runner.RunFor(5);
    // Five seconds of frames pass and the value must stay the same, which shows the match clock
    // stands still and not merely runs slower.
    EXPECT_FLOAT_EQ(scene.timers->GameTimeRemainingMiliseconds(), left);
    popup->_resumeMatchButton->onClick.Invoke();
    EXPECT_EQ(scene.states->CurrentState(), State::Play);
    EXPECT_FALSE(Shown());
    runner.RunFor(1);
    // The bound only asks that the clock moves again: a second of play has to take more than 0.5
    // off the value held during the pause.
    EXPECT_LT(scene.timers->GameTimeRemainingMiliseconds(), left - 0.5f);
    // The bridge pauses the recording; the popup resumes it before play goes on.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "pause", "resume"}));
}

TEST_F(PausePopupTest, TheVolumesAreTheGamesOwnAndShowAsWholePercents) {
    // Set before Build, since the sliders take their first values from storage while the scene is
    // built. The plain musicVolume key gets a different value, 0.9, so reading the wrong key would
    // show 90 and not 30.
    storedFloats = {{"Bingo.musicVolume", 0.3f}, {"Bingo.soundsVolume", 0.75f}, {"musicVolume", 0.9f}};
    Build();
    Bingo::PauseViewBingo* view = pause->View();
    EXPECT_FLOAT_EQ(popup->_musicSlider->value(), 0.3f);
    EXPECT_FLOAT_EQ(popup->_effectSlider->value(), 0.75f);
    EXPECT_EQ(view->_musicValue->text(), "30");
    EXPECT_EQ(view->_effectsValue->text(), "75");
    PauseAfter(1);
    struct Case {
        float value;
        const char* shown;
    };
    // The percent is cut, not rounded: 0.457 gives 45.7 and shows 45, where rounding would show
    // 46. 1 and 0 are the ends of the range.
    for (const Case& c : {Case{0.457f, "45"}, Case{1, "100"}, Case{0, "0"}}) {
        popup->_musicSlider->SetValue(c.value);
        popup->_effectSlider->SetValue(c.value);
        EXPECT_EQ(view->_musicValue->text(), c.shown);
        EXPECT_EQ(view->_effectsValue->text(), c.shown);
        // The default of -1 is no possible volume, so a key that was never written cannot pass,
        // not even in the case of 0.
        EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Bingo.musicVolume", -1), c.value);
        EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Bingo.soundsVolume", -1), c.value);
        EXPECT_FLOAT_EQ(scene.audio->GetMusicRealVolume(), c.value);
    }
    // The lobby's keys are not the game's.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("musicVolume", -1), 0.9f);
    // This key was not among the stored floats, so finding it would mean the effects slider had
    // written it.
    EXPECT_FALSE(Engine::Preferences::HasKey("soundsVolume"));
}

TEST_F(PausePopupTest, TheVibrationSwitchIsOnAtFirstAndStoresThePlayersChoice) {
    Build();
    // Building the scene already stores the 1, before the popup is opened; the default of -1 tells
    // a missing key from a switch that is off.
    EXPECT_EQ(Engine::Preferences::GetInt(Bingo::PauseViewBingo::VIBRATION_KEY, -1), 1);
    PauseAfter(1);
    Engine::Toggle* toggle = popup->_vibrationToggle->_toogle.Get();
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOn(false);
    EXPECT_EQ(Engine::Preferences::GetInt(Bingo::PauseViewBingo::VIBRATION_KEY, -1), 0);
    toggle->SetIsOn(true);
    EXPECT_EQ(Engine::Preferences::GetInt(Bingo::PauseViewBingo::VIBRATION_KEY, -1), 1);
}

TEST_F(PausePopupTest, EndingAsksFirstBackFadesTheQuestionAwayAndEndOpensTheFinalScreen) {
    Build();
    PauseAfter(2);
    Bingo::PauseViewBingo* view = pause->View();
    EXPECT_FALSE(view->ConfirmationShown());
    popup->_endMatchButton->onClick.Invoke();
    EXPECT_TRUE(view->ConfirmationShown());
    // The question is active from the tap on but starts fully transparent; it takes a second to
    // fade in, which the 1.05 s below covers.
    EXPECT_FLOAT_EQ(view->_confirmPanel->alpha(), 0);
    runner.RunFor(1.05);
    EXPECT_FLOAT_EQ(view->_confirmPanel->alpha(), 1);
    popup->_exitPopup->_exitResumeMatchButton->onClick.Invoke();
    // Back is not resume: the popup stays, the question fades over a second and goes.
    EXPECT_EQ(scene.states->CurrentState(), State::Pause);
    runner.RunFor(0.5);
    EXPECT_TRUE(view->ConfirmationShown());
    // 1.1 s since the tap on back, just past the one-second fade, so the panel must now be
    // inactive and not only transparent.
    runner.RunFor(0.6);
    EXPECT_FALSE(view->ConfirmationShown());
    EXPECT_TRUE(Shown());

    // Asked a second time, to show that the question opens again after it has faded away.
    popup->_endMatchButton->onClick.Invoke();
    runner.RunFor(1.05);
    popup->_exitPopup->_exitEndMatchButton->onClick.Invoke();
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
    EXPECT_FALSE(Shown());
    auto* final = Engine::FindObjectOfType<Bingo::FinalScreenPresenter>();
    ASSERT_NE(final, nullptr);
    EXPECT_TRUE(final->View()->gameObject()->activeInHierarchy());
    // One resume in all: back added none, and ending from the pause resumes the recording just as
    // the resume button does.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "pause", "resume"}));
    EXPECT_EQ(platform->finalScores.size(), 1u);
}

TEST_F(PausePopupTest, HowToPlayLeavesThePopupOpenAndTheReturnCountsAnotherPause) {
    Build();
    PauseAfter(1);
    popup->_howToPlayButton->onClick.Invoke();
    EXPECT_EQ(scene.states->CurrentState(), State::Tutorial);
    EXPECT_TRUE(Shown());
    // Comes back from the tutorial state, not from play, and still counts as a pause: the record
    // goes from 1 to 2.
    scene.states->RequestPause();
    EXPECT_EQ(scene.states->CurrentState(), State::Pause);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(PauseClicks(), VEDErire::AnalyticsValue(2));
}

TEST_F(PausePopupTest, LosingTheFocusPausesPlayOnlyOutsideTheTutorial) {
    struct Case {
        bool tutorial;
        bool playing;
        State expected;
    };
    // Focus loss turns play into a pause, leaves the countdown running, and in a tutorial match
    // leaves even play as it is.
    for (const Case& c : {Case{false, true, State::Pause}, Case{false, false, State::CountDown},
                          Case{true, true, State::Play}}) {
        Build("", c.tutorial);
        runner.Step();
        if (c.playing) {
            scene.states->StartCoundDown();
            Play();
        } else {
            ASSERT_EQ(scene.states->CurrentState(), State::CountDown);
        }
        runner.app().SetFocus(false);
        EXPECT_EQ(scene.states->CurrentState(), c.expected) << c.tutorial << c.playing;
        // Gives the focus back so that the next case starts with it and its own loss is a real
        // change.
        runner.app().SetFocus(true);
    }
}

TEST_F(PausePopupTest, ARunAloneAndTheTutorialResumeNoRecording) {
    for (const bool tutorial : {false, true}) {
        // The two cases have different grounds for silence: first an ordinary match with no
        // platform present, then a tutorial match with the platform there. Both values are set
        // before Build, and the log is cleared first so that calls made while building count too.
        platform->present = tutorial;
        recorder.calls.clear();
        Build("", tutorial);
        if (tutorial) scene.states->StartCoundDown();
        PauseAfter(1);
        popup->_resumeMatchButton->onClick.Invoke();
        EXPECT_EQ(scene.states->CurrentState(), State::Play);
        EXPECT_TRUE(recorder.calls.empty()) << tutorial;
    }
}

}  // namespace
