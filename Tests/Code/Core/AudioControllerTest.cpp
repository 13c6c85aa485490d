/*
 * Drives the controller with AudioSource components in a stepped scene and reads the outcome from
 * each source's volume, clip and recorded calls. Stored slider values set the volumes, effects are
 * spread over a main source and two extra ones, and music fades over several frames, so time has
 * to be advanced with RunFor before a fade or a delay can be checked. The last two tests use the
 * app's own fixture, where the language comes from the player data and the switches from the local
 * preferences.
 */
#include "Code/Core/AudioController.h"

#include <gtest/gtest.h>

#include "Code/Core/ZuvAudioController.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;
using Engine::AudioClip;
using Engine::AudioSource;

namespace {

// Replaces the two on/off queries with plain fields, so that the controller can be tested without
// the app manager.
class SwitchedAudio : public AudioController {
public:
    bool musicOn = true;
    bool soundsOn = true;
    bool IsMusicOn() const override { return musicOn; }
    bool IsSoundsOn() const override { return soundsOn; }
};

// The default length of one second is what the waits of 1.1 seconds in the tests rely on to let an
// effect end.
std::shared_ptr<AudioClip> Clip(const std::string& name, float length = 1) {
    return std::make_shared<AudioClip>(AudioClip{name, length});
}

// Counts how often the source was started, not whether it is sounding: a source started again
// while busy goes from 1 to 2.
int Plays(const AudioSource* source) {
    int n = 0;
    for (const auto& call : source->calls()) n += call.what == "Play";
    return n;
}

class AudioControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scratch folder already exists here, since members are built before SetUp runs.
        Engine::Preferences::Reload();
        run.LoadScene("Audio", [&](Engine::Scene&) {
            Engine::GameObject* go = Engine::GameObject::Create("Audio");
            audio = go->AddComponent<SwitchedAudio>();
            music = go->AddComponent<AudioSource>();
            main = go->AddComponent<AudioSource>();
            extra1 = go->AddComponent<AudioSource>();
            extra2 = go->AddComponent<AudioSource>();
            audio->_musicSource = music;
            audio->_soundEffectsSource = main;
            // The order matters to the tests: overlapping effects take extra1 before extra2.
            audio->_soundsSource = {extra1, extra2};
            // Long enough that the theme cannot end by itself during a test, so a stop seen there
            // comes from the controller.
            music->clip = Clip("Theme", 100);
        });
        auto db = std::make_shared<SoundsData>();
        db->SoundIds.push_back({});
        db->SoundIds.back().Name = "Coin";
        db->SoundIds.back().Clip = Clip("coin.wav");
        db->SoundIds.back().volume = 0.5f;
        SoundIdLocalized intro;
        intro.Name = "Intro";
        intro.Audio_EN = Clip("intro_en");
        intro.Audio_ES = Clip("intro_es");
        intro.Audio_FR = Clip("intro_fr");
        db->SoundIdsLocalized.push_back(intro);
        audio->_soundsDatabase = db;
    }

    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    SwitchedAudio* audio = nullptr;
    AudioSource *music = nullptr, *main = nullptr, *extra1 = nullptr, *extra2 = nullptr;
};

}  // namespace

// Both sliders default to 1. GetMusicVolume also applies the music share, 1 × 0.8 = 0.8, while
// GetMusicRealVolume gives the slider position.
TEST_F(AudioControllerTest, VolumesWithoutStoredValuesAreTheDefaults) {
    EXPECT_FLOAT_EQ(audio->GetMusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio->GetMusicRealVolume(), 1.f);
    EXPECT_FLOAT_EQ(audio->GetSoundsVolume(), 1.f);
}

TEST_F(AudioControllerTest, StoredVolumesAreAppliedAndShared) {
    audio->SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(AudioController::MUSIC_VOLUME), 0.5f);
    // The slider value 0.5 is stored as it is; only the volume given to the source is scaled, 0.5
    // × 0.8 = 0.4.
    EXPECT_FLOAT_EQ(audio->GetMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->GetMusicRealVolume(), 0.5f);
    EXPECT_FLOAT_EQ(music->volume, 0.4f);

    audio->SetEffectsVolume(0.3f);
    EXPECT_FLOAT_EQ(audio->GetSoundsVolume(), 0.3f);
    // Effects have no share: the slider value reaches the main source and both extras unscaled.
    for (AudioSource* s : {main, extra1, extra2}) {
        EXPECT_FLOAT_EQ(s->volume, 0.3f);
    }

    // A share of zero still gives the slider back instead of a division by zero.
    audio->_musicAudioPercentage = 0;
    EXPECT_FLOAT_EQ(audio->GetMusicRealVolume(), 0.5f);
}

TEST_F(AudioControllerTest, AGamesKeyPrefixKeepsItsVolumesApartFromTheLobbys) {
    // Neither value equals the default of 1, so reading the lobby's keys by mistake would show in
    // the checks below.
    Engine::Preferences::SetFloat(AudioController::MUSIC_VOLUME, 0.9f);
    Engine::Preferences::SetFloat(AudioController::SOUNDS_VOLUME, 0.6f);
    audio->_keyPrefix = "Game.";
    // Nothing of its own stored yet: the defaults, not the lobby's values.
    EXPECT_FLOAT_EQ(audio->GetMusicRealVolume(), 1.f);
    EXPECT_FLOAT_EQ(audio->GetSoundsVolume(), 1.f);
    audio->SetMusicVolume(0.25f);
    audio->SetEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Game.musicVolume"), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Game.soundsVolume"), 0.5f);
    EXPECT_FLOAT_EQ(audio->GetMusicRealVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(AudioController::MUSIC_VOLUME), 0.9f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(AudioController::SOUNDS_VOLUME), 0.6f);
    // Without a prefix the keys are the lobby's as they stand.
    audio->_keyPrefix.clear();
    EXPECT_FLOAT_EQ(audio->GetMusicRealVolume(), 0.9f);
    EXPECT_FLOAT_EQ(audio->GetSoundsVolume(), 0.6f);
}

TEST_F(AudioControllerTest, OverlappingEffectsGoToIdleExtraSourcesThenShareTheMain) {
    auto clip = Clip("hit", 1);
    // No frame runs between these calls, so each clip is still playing when the next one comes:
    // main takes the first, extra1 the second and extra2 the third.
    audio->PlaySoundEffect(clip, 0, 1);
    audio->PlaySoundEffect(clip, 0, 1);
    audio->PlaySoundEffect(clip, 0, 1);
    EXPECT_EQ(Plays(main), 1);
    EXPECT_EQ(Plays(extra1), 1);
    EXPECT_EQ(Plays(extra2), 1);
    audio->PlaySoundEffect(clip, 0, 0.7f);  // all busy
    EXPECT_EQ(Plays(main), 2);
    EXPECT_FLOAT_EQ(main->volume, 0.7f);

    // Once all are idle the main source is preferred again, so its count rises to 3 while extra1
    // stays at 1.
    run.RunFor(1.1);  // every source has finished
    audio->PlaySoundEffect(clip, 0, 1);
    EXPECT_EQ(Plays(main), 3);
    EXPECT_EQ(Plays(extra1), 1);
}

TEST_F(AudioControllerTest, DelayedEffectWaitsAndSwitchedOffEffectsNeverPlay) {
    audio->PlaySoundEffect(Clip("late"), 0.5f, 1);
    // The delay is 0.5 seconds: nothing may have started at 0.4, and the effect must have started
    // by 0.6.
    run.RunFor(0.4);
    EXPECT_EQ(Plays(main), 0);
    run.RunFor(0.2);
    EXPECT_EQ(Plays(main), 1);

    audio->soundsOn = false;
    audio->PlaySoundEffect("Coin");
    audio->PlaySoundEffect(Clip("x"), 0, 1);
    // The one play is the delayed effect from before; the switch stops effects given by name as
    // well as by clip.
    EXPECT_EQ(Plays(main) + Plays(extra1) + Plays(extra2), 1);
}

TEST_F(AudioControllerTest, NamedEffectTakesTheDatabaseVolumeTimesTheSlider) {
    audio->PlaySoundEffect("Coin", 0, 0.9f);
    ASSERT_EQ(Plays(main), 1);
    EXPECT_EQ(main->clip->name, "coin.wav");
    EXPECT_FLOAT_EQ(main->volume, 0.5f);  // the argument is replaced

    // The first Coin has to end, or the second would go to extra1 and the main source would keep
    // its 0.5.
    run.RunFor(1.1);
    audio->_controlBySlider = true;
    Engine::Preferences::SetFloat(AudioController::SOUNDS_VOLUME, 0.5f);
    audio->PlaySoundEffect("Coin", 0, 1);
    // With _controlBySlider set, the database volume is multiplied by the stored slider value: 0.5
    // × 0.5 = 0.25.
    EXPECT_FLOAT_EQ(main->volume, 0.25f);
    // An unknown name gives full volume, not silence. For Coin the result is the plain database
    // value, without the slider, although _controlBySlider is still on.
    EXPECT_FLOAT_EQ(audio->GetAudioVolume("Missing"), 1.f);
    EXPECT_FLOAT_EQ(audio->GetAudioVolume("Coin"), 0.5f);
}

TEST_F(AudioControllerTest, MissingDatabaseOrClipIsReportedAndNothingPlays) {
    audio->PlaySoundEffect("coin");  // names are case-sensitive
    EXPECT_TRUE(
        run.Logged(Engine::LogType::Error, "ERROR: NO clip found with id 'coin'  in sounds database"));
    audio->_soundsDatabase = nullptr;
    audio->PlaySoundEffect("Coin");
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "ERROR: NO Sounds database configured!"));
    EXPECT_EQ(Plays(main), 0);
}

TEST_F(AudioControllerTest, GetConstantsListsPlainSoundsThenLocalizedOnes) {
    auto all = audio->_soundsDatabase->GetConstants();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->GetConstantValue(), "Coin");
    EXPECT_EQ(all[1]->GetConstantValue(), "Intro");
    // The database holds one plain and one localized sound, so TotalItems is no bound for the list
    // that GetConstants returns.
    EXPECT_EQ(audio->_soundsDatabase->TotalItems(), 1);
}

TEST_F(AudioControllerTest, PlayMusicStartsSilentAndFadesInAfterTheDelay) {
    audio->PlayMusic(0.5f, 1.f);
    // The track starts at once at volume 0; the delay holds back only the fade.
    EXPECT_EQ(Plays(music), 1);
    EXPECT_FLOAT_EQ(music->volume, 0.f);
    run.RunFor(0.45);
    EXPECT_FLOAT_EQ(music->volume, 0.f);
    // That makes 1.65 seconds in all, past the end of delay and fade at 0.5 + 1 = 1.5.
    run.RunFor(1.2);
    EXPECT_FLOAT_EQ(music->volume, 0.1f);  // not driven by the sliders

    audio->_controlBySlider = true;
    Engine::Preferences::SetFloat(AudioController::MUSIC_VOLUME, 0.5f);
    audio->PlayMusicWithTrack(Clip("Boss", 100), 0, 0.5f);
    EXPECT_EQ(music->clip->name, "Boss");
    run.RunFor(0.6);
    // Under slider control the fade ends at the slider value times the music share, 0.5 × 0.8 =
    // 0.4.
    EXPECT_FLOAT_EQ(music->volume, 0.4f);
}

TEST_F(AudioControllerTest, StopMusicFadesOutThenStops) {
    audio->PlayMusic(0, 0.1f);
    run.RunFor(0.2);
    audio->StopMusic();
    run.RunFor(0.3);
    // The source has to keep playing while the volume falls. After 0.3 seconds the fade is still
    // under way, and by 0.6 it has reached 0 and Stop has been called.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(music->volume, 0.f);
    run.RunFor(0.3);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume, 0.f);
    EXPECT_EQ(music->calls().back().what, "Stop");
}

TEST_F(AudioControllerTest, PlayMusicWhileSwitchedOffNeitherStartsNorFades) {
    audio->musicOn = false;
    // A start would set the volume to 0, so an unchanged 0.6 shows that the source was not
    // touched.
    music->volume = 0.6f;
    audio->PlayMusic(0, 0.2f);
    run.RunFor(0.5);
    EXPECT_TRUE(music->calls().empty());
    EXPECT_FLOAT_EQ(music->volume, 0.6f);
}

TEST_F(AudioControllerTest, PitchAndStopSoundEffect) {
    audio->ChangeMusicPitch(1.5f);
    EXPECT_FLOAT_EQ(music->pitch, 1.5f);
    audio->PlaySoundEffect(Clip("a"), 0, 1);
    audio->StopSoundEffect();
    EXPECT_FALSE(main->isPlaying());
    // Stopping also takes the clip off the source, so code that reads main->clip afterwards must
    // expect null.
    EXPECT_EQ(main->clip, nullptr);
    EXPECT_EQ(audio->GetSoundEffectsSource(), main);
}

// ---------------------------------------------------------------- with the app manager

class ZuvAudioControllerTest : public Tests::InGameFixture {};

TEST_F(ZuvAudioControllerTest, LocalizedSoundFollowsThePlayersLanguage) {
    LoadScreen();
    auto* audio = Engine::GameObject::Create("Audio")->AddComponent<ZuvAudioController>();
    auto db = std::make_shared<SoundsData>();
    SoundIdLocalized intro;
    intro.Name = "Intro";
    intro.Audio_EN = Clip("intro_en");
    intro.Audio_ES = Clip("intro_es");
    intro.Audio_FR = Clip("intro_fr");
    db->SoundIdsLocalized.push_back(intro);
    audio->_soundsDatabase = db;

    struct Case {
        const char* language;
        const char* clip;
    };
    // A table with a German column, so that a German player keeps the language.
    auto table = std::make_shared<TextsLocalization>();
    table->ImportFromTSV({"KEY", "es", "en", "fr", "de"}, {});
    manager->GetLocalizationManager()->Localization = table;
    // The German row keeps its language but the sound has no clip for it, so the lookup gives
    // null, with no fallback to English. The check turns null into an empty name.
    for (Case c : {Case{"en", "intro_en"}, Case{"es", "intro_es"}, Case{"fr", "intro_fr"}, Case{"de", ""}}) {
        Data()->GetPlayerData().language = c.language;
        auto clip = audio->GetAudioClip("Intro");
        EXPECT_EQ(clip ? clip->name : "", c.clip) << c.language;
    }
    auto* source = audio->gameObject()->AddComponent<AudioSource>();
    audio->_soundEffectsSource = source;
    // Sounds are on, so the silence below comes from the missing clip and not from the switch. The
    // player's language is still de from the last row.
    Local()->SetSounds(true, false);
    audio->PlaySoundEffect("Intro");
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "ERROR: NO clip found with id 'Intro'"));
    EXPECT_TRUE(source->calls().empty());
}

TEST_F(ZuvAudioControllerTest, SwitchesComeFromTheStoredPreferences) {
    LoadScreen();
    auto* audio = Engine::GameObject::Create("Audio")->AddComponent<ZuvAudioController>();
    // The two switches get opposite values and are then swapped, so a query that read the other
    // one's preference would fail.
    Local()->SetAppMusic(false, false);
    Local()->SetSounds(true, false);
    EXPECT_FALSE(audio->IsMusicOn());
    EXPECT_TRUE(audio->IsSoundsOn());
    Local()->SetAppMusic(true, false);
    Local()->SetSounds(false, false);
    EXPECT_TRUE(audio->IsMusicOn());
    EXPECT_FALSE(audio->IsSoundsOn());
}
