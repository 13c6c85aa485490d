/*
 * Checks the game's sound at three levels: the controller that owns the music source and a growing
 * set of effect sources, the manager that forwards calls to it, and the play scene that joins the
 * two. StartSound builds a scene with the controller alone, and the tests then read which sources
 * play which clip. The last test loads the managers first and the play scene after them, since the
 * scene's sound is handed to a manager that must already exist. It then follows the music through
 * a whole match.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Games/LogicChallenge/AudioSourcesController.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/Scenes/LogicScenes.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"

namespace {

using Logic::AudioSourcesController;

class LogicAudioTest : public Tests::LogicTest {
protected:
    // A scene with the game's sound alone, past its first frame.
    AudioSourcesController* StartSound() {
        // A fresh runner for each call, so no scene or playing clip is carried over from an
        // earlier one.
        runner = std::make_unique<Tests::FrameRunner>();
        AudioSourcesController* made = nullptr;
        // The controller is created inside the scene builder and handed out through the captured
        // pointer, which is null until the builder has run.
        runner->LoadScene("LogicSound", [&](Engine::Scene&) { made = AudioSourcesController::Create(); });
        runner->Step();
        return made;
    }
    static int Playing(const AudioSourcesController& audio) {
        int playing = 0;
        // Empty entries are skipped, so the count covers only sources that exist and are sounding
        // now.
        for (const auto& source : audio.SoundSources()) playing += source && source->isPlaying() ? 1 : 0;
        return playing;
    }
    static std::string MusicClip(const AudioSourcesController& audio) {
        const Engine::AudioSource* music = audio.MusicSource();
        // An empty name stands for silence, whether the source, the clip or the playback is
        // missing. Tests compare with "" to check that the music has stopped.
        return music && music->clip && music->isPlaying() ? music->clip->name : std::string();
    }
};

TEST_F(LogicAudioTest, TheEffectSourcesGrowToTheMostHeardAtOnceAndTheMusicGoesOn) {
    AudioSourcesController* audio = StartSound();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(MusicClip(*audio), "MainMenuMusic") << "from the first frame";
    EXPECT_TRUE(audio->MusicSource()->loop);
    // Music and effects go to separate mixer groups, which is what lets their volumes be set apart
    // in the next test.
    EXPECT_EQ(audio->MusicSource()->outputGroup, AudioSourcesController::MUSIC_GROUP);
    ASSERT_EQ(audio->SoundSources().size(), 2u);
    for (const auto& source : audio->SoundSources()) {
        EXPECT_FALSE(source->loop);
        EXPECT_EQ(source->outputGroup, AudioSourcesController::SOUND_GROUP);
    }

    // A clip that is not set is silent and takes no source.
    audio->PlayClip(nullptr);
    // Clearing the clip by hand stands for a sound that was not assigned. Playing it must be
    // harmless and must not make a new source.
    audio->_clickPinClip = nullptr;
    audio->PlayClickPin();
    EXPECT_EQ(Playing(*audio), 0);
    EXPECT_EQ(audio->SoundSources().size(), 2u);

    // Three at once: the two sources and a third, which stays.
    audio->PlayEndMinigame();
    audio->PlayStartStreak();
    audio->PlayStreakParticlesSound();
    EXPECT_EQ(Playing(*audio), 3);
    ASSERT_EQ(audio->SoundSources().size(), 3u);
    // Two seconds outlast the three clips. Their sources fall free but stay in the list, so the
    // next sound reuses one instead of adding a fourth.
    runner->RunFor(2.0);
    EXPECT_EQ(Playing(*audio), 0);
    audio->PlayCountdown();
    EXPECT_EQ(audio->SoundSources().size(), 3u);
    EXPECT_EQ(audio->SoundSources()[0]->clip->name, "Countdown") << "the first free source, in order";

    audio->PlayEndStreak();
    // Called while effects are sounding; the music must come through untouched, as it has its own
    // StopMusic.
    audio->StopAllSounds();
    EXPECT_EQ(Playing(*audio), 0);
    EXPECT_EQ(MusicClip(*audio), "MainMenuMusic");
    audio->SwitchToMinigameMusic();
    EXPECT_EQ(MusicClip(*audio), "MinigameMusic");
    EXPECT_EQ(audio->MusicSource()->time(), 0.f) << "from the start";
    audio->StopMusic();
    EXPECT_EQ(MusicClip(*audio), "");
}

TEST_F(LogicAudioTest, VolumesReachTheMixerInDecibelsUnchanged) {
    AudioSourcesController* audio = StartSound();
    Engine::AudioMixer& mixer = Engine::AudioMixer::Get();
    // Covers values below, at and above 0 dB, so a clamp to a range such as 0 to 1 would be
    // noticed.
    for (float decibels : {-40.f, -12.5f, 0.f, 20.f}) {
        SCOPED_TRACE(decibels);
        audio->TurnMusicVolume(decibels);
        // One decibel apart from the music, so that mixing up the two parameters can't pass
        // unseen.
        audio->TurnSoundVolume(decibels - 1);
        // A start value outside the tested range, so an output that was not written can't look
        // like a result.
        float music = 99;
        float sound = 99;
        ASSERT_TRUE(mixer.GetFloat(AudioSourcesController::MUSIC_VOLUME, music));
        ASSERT_TRUE(mixer.GetFloat(AudioSourcesController::SOUND_VOLUME, sound));
        EXPECT_EQ(music, decibels);
        EXPECT_EQ(sound, decibels - 1);
        // The mixer stores decibels but the gain is linear, so the conversion is expected here and
        // nowhere earlier.
        EXPECT_FLOAT_EQ(mixer.EffectiveGain(AudioSourcesController::MUSIC_GROUP),
                        Engine::AudioMixer::DecibelsToLinear(decibels));
    }
}

TEST_F(LogicAudioTest, TheManagersFacadeForwardsAndIsSilentBeforeTheSceneHandsItsSound) {
    AudioSourcesController* audio = StartSound();
    auto* facade = Engine::GameObject::Create("Facade")->AddComponent<Logic::GameAudioManager>();
    // Nothing has been assigned yet. The calls must neither fail nor reach the controller, whose
    // music plays on and whose effects stay silent.
    facade->PlayStartStreak();
    facade->StopMusic();
    // With a single clip in the array the random choice is certain. The returned 0 tells a caller
    // waiting for the clip that there is nothing to wait for.
    EXPECT_EQ(facade->PlayRandomClipFromArray({audio->_endStreakClip}), 0.f);
    EXPECT_EQ(Playing(*audio), 0);
    EXPECT_EQ(MusicClip(*audio), "MainMenuMusic");

    facade->AudioSourcesController = audio;
    facade->PlayClickMinigameBadge();
    EXPECT_EQ(audio->SoundSources()[0]->clip->name, "ClickMinigameBadge");
    // Once connected, the same call returns the length of the clip it started.
    EXPECT_FLOAT_EQ(facade->PlayRandomClipFromArray({audio->_endStreakClip}), audio->_endStreakClip->length);
    EXPECT_EQ(Playing(*audio), 2);
    facade->StopAllSounds();
    facade->SwitchToMinigameMusic();
    EXPECT_EQ(Playing(*audio), 0);
    EXPECT_EQ(MusicClip(*audio), "MinigameMusic");
    audio->_countDownOnlyOneClip = true;
    EXPECT_TRUE(facade->CountDownOnlyOneClip());
}

// The game's own keys hold decibels; another game's linear volume under the plain name is not read.
TEST_F(LogicAudioTest, ThePlaySceneHandsItsSoundOverWithTheGamesStoredVolumes) {
    // Stored before any scene is loaded, because the volumes are read while the play scene is set
    // up.
    Engine::Preferences::SetFloat(Logic::Const::MUSIC_VOLUME, -20.f);
    Engine::Preferences::SetFloat(Logic::Const::SOUND_VOLUME, 5.f);
    // A decoy: if the plain key were read, the mixer would hold 0.5 instead of -20.
    Engine::Preferences::SetFloat("MusicVolume", 0.5f);
    runner = std::make_unique<Tests::FrameRunner>();
    runner->LoadScene("Logic", [](Engine::Scene&) {
        auto* entry = Engine::GameObject::Create("Managers")->AddComponent<Logic::ManagerController>();
        entry->_minigameDataList = Tests::TestMinigameList(7);
        // Keeps the managers from loading scenes on their own, so the test decides when the play
        // scene comes.
        entry->_loadScenes = false;
    });
    runner->Step();
    Logic::PlayScene play;
    runner->LoadScene("GameScene", [&](Engine::Scene&) { play = Logic::BuildPlayScene(false); });
    ASSERT_NE(play.audio, nullptr);
    // The managers were made in the previous scene and must still be there after the play scene
    // has replaced it.
    Logic::ManagerController* root = Logic::ManagerController::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->AudioManager()->AudioSourcesController.Get(), play.audio);
    float music = 0;
    float sound = 0;
    ASSERT_TRUE(Engine::AudioMixer::Get().GetFloat(AudioSourcesController::MUSIC_VOLUME, music));
    ASSERT_TRUE(Engine::AudioMixer::Get().GetFloat(AudioSourcesController::SOUND_VOLUME, sound));
    EXPECT_EQ(music, -20.f);
    EXPECT_EQ(sound, 5.f);

    // The music across the match: the menu's until play starts, the mini-games' from the end of
    // the countdown to the end of the sequence, the menu's again after the game-over screen.
    ScriptDraws({2, 3, 4});
    EXPECT_EQ(MusicClip(*play.audio), "MainMenuMusic");
    // The menu music stops first and there is silence during the countdown; the mini-game music
    // starts only in the longer run that follows.
    runner->RunFor(1.1);
    EXPECT_EQ(MusicClip(*play.audio), "");
    runner->RunFor(3.1);
    EXPECT_EQ(MusicClip(*play.audio), "MinigameMusic");
    // Ends the sequence directly instead of playing it out. One frame later the music is silent,
    // and it stays so until the game-over panel is closed.
    root->MinigameManager()->EndMinigameSequenceForTime(false);
    runner->Step();
    EXPECT_EQ(MusicClip(*play.audio), "");
    play.controller->EndGameOverPanel();
    EXPECT_EQ(MusicClip(*play.audio), "MainMenuMusic");
}

}  // namespace
