// The pool game's two sound managers over the engine audio: named effects at the stored effects
// volume behind the stored sound switch, the music and crowd sources, and the pause panel's
// switches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/PoolPausePanel.h"
#include "Games/Pool/Settings/PEGameSettings.h"
#include "Games/Pool/Settings/PoolPreferences.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {
namespace {

using Pool::PoolPreferences;

// Each test opens its own scene, because some need the whole set of managers and one needs the
// effects manager alone. Until then runner is null and there are no instances to ask for.
class PoolSoundTest : public ::testing::Test {
protected:
    // Volumes and the crowd switch outlive a scene in the preferences, so they are cleared here to
    // let every test start with nothing stored.
    void SetUp() override { Engine::Preferences::DeleteAll(); }
    // The managers with the game's tones, and the stored settings beside them.
    void Open() {
        runner = std::make_unique<FrameRunner>();
        runner->LoadScene("PoolSound", [](Engine::Scene&) {
            Engine::GameObject::Create("Settings")->AddComponent<Pool::PEGameSettings>();
            Pool::MakePoolSound();
        });
    }
    // Gives null both for a name without an entry and for an entry without a source, so Plays can
    // count 0 for either.
    static Engine::AudioSource* Source(const std::string& effect) {
        const Pool::Sound* sound = Pool::PESoundManager::instance()->Find(effect);
        return sound ? sound->source.Get() : nullptr;
    }
    // Counts over the whole life of the source, so a test takes the number before and after and
    // compares the difference.
    static int Plays(const std::string& effect) {
        int n = 0;
        if (Engine::AudioSource* source = Source(effect))
            for (const auto& call : source->calls()) n += call.what == "Play";
        return n;
    }
    std::unique_ptr<FrameRunner> runner;
};

TEST_F(PoolSoundTest, NamedEffectsPlayAtTheStoredEffectsVolumeWhileTheSoundSwitchIsOn) {
    Open();
    Pool::SoundManager& music = *Pool::SoundManager::instance();
    // Woken with nothing stored: music 0.1, effects 1, both kept.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME), 0.1f);
    // The default is written to the preferences as the manager wakes; without a stored value the
    // effects would play at 0, as the next test shows.
    EXPECT_FLOAT_EQ(music.volumenEfectos, 1);
    struct Case {
        float stored;
        bool sound;
        int plays;
    } cases[] = {{1, true, 1}, {0.4f, true, 1}, {0.7f, false, 0}};
    for (const Case& c : cases) {
        Engine::Preferences::SetFloat(PoolPreferences::EFFECTS_VOLUME, c.stored);
        Pool::PEGameSettings::instance()->SetSound(c.sound);
        const int before = Plays("hit_1");
        // The volume asked for gives way to the stored one.
        Pool::PESoundManager::instance()->Play("hit_1", 0.05f);
        // With the switch off the count stays where it was, so the volume is checked only for the
        // cases that play.
        EXPECT_EQ(Plays("hit_1") - before, c.plays) << c.stored;
        if (c.plays) {
            EXPECT_FLOAT_EQ(Source("hit_1")->volume, c.stored);
        }
    }
    // A name the game has no clip for plays nothing and breaks nothing.
    Pool::PESoundManager::instance()->Play("no_such_effect");
}

TEST_F(PoolSoundTest, WithoutAStoredEffectsVolumeTheEffectsPlayAtNothing) {
    runner = std::make_unique<FrameRunner>();
    // No SoundManager is made here, so nobody stores a default effects volume, and no settings
    // component either.
    runner->LoadScene("PoolSound", [](Engine::Scene&) {
        auto* go = Engine::GameObject::Create("Effects");
        auto* effects = go->AddComponent<Pool::PESoundManager>();
        (void)effects;
    });
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->name = "click";
    Pool::PESoundManager* effects = Pool::PESoundManager::instance();
    auto* source = effects->gameObject()->AddComponent<Engine::AudioSource>();
    source->clip = clip;
    // The entry is put in by hand because this scene has no tones of the game; Tap finds it by the
    // clip's name, "click".
    effects->sounds.push_back({clip, false, source, 1});
    effects->Tap();
    EXPECT_EQ(source->volume, 0);
    // Silent is not the same as stopped: the effect starts at volume 0, and the missing settings
    // component does not hold it back.
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(PoolSoundTest, TheApplauseCyclesItsThreeClipsAndFadesOutOverSixSeconds) {
    Open();
    Pool::SoundManager& music = *Pool::SoundManager::instance();
    std::vector<std::string> clips;
    // Two full rounds: the cycle begins with the second clip and wraps after the third, so the
    // sixth call is back at aplauso_1.
    for (int i = 0; i < 6; ++i) {
        music.PlayAplauso();
        clips.push_back(music.aplausoSource->clip ? music.aplausoSource->clip->name : "");
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"aplauso_2", "aplauso_3", "aplauso_1", "aplauso_2",
                                               "aplauso_3", "aplauso_1"}));
    EXPECT_FLOAT_EQ(music.aplausoSource->volume, 1);
    // Slightly over six seconds, so the last step of the fade is surely past when the volume is
    // read.
    runner->RunFor(6.1);
    EXPECT_NEAR(music.aplausoSource->volume, 0, 1e-3f);
    // With the crowd switched off, no applause.
    Engine::Preferences::SetInt(PoolPreferences::CROWD, 0);
    // The counter picks the clip, so an applause that is refused must not move it, or the cycle
    // would skip one later.
    const int count = music.cuentaAplauso;
    music.PlayAplauso();
    EXPECT_EQ(music.cuentaAplauso, count);
}

TEST_F(PoolSoundTest, TheMusicSliderSetsTheStoredVolumeButNotTheManagersOwn) {
    Open();
    Pool::SoundManager& music = *Pool::SoundManager::instance();
    // Kept to show that the slider changes the preference and the playing source but not this
    // field.
    const float field = music.volumenMusica;
    music.SetMusicVolume(0);
    EXPECT_EQ(Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME), 0);
    EXPECT_EQ(music.principalMusic->volume, 0);
    EXPECT_EQ(music.volumenMusica, field);
    // The jingle of a loss still plays on the effects source.
    music.PlayGameOver();
    // Must stop the test when there are no calls, since back() on an empty list is undefined.
    ASSERT_FALSE(music.audiosource->calls().empty());
    EXPECT_EQ(music.audiosource->calls().back().clip, "game_over");
    // Muting and unmuting the music: stored, kept and the gameplay song restarts.
    music.MuteaMusica(false);
    EXPECT_EQ(music.volumenMusica, 0);
    music.DesMuteaMusica(false);
    // The volume comes back as 0.1, not as the 0 that the slider stored above.
    EXPECT_FLOAT_EQ(music.volumenMusica, 0.1f);
    EXPECT_TRUE(music.principalMusic->isPlaying());
    EXPECT_EQ(music.principalMusic->clip->name, "gameplay");
}

TEST_F(PoolSoundTest, TheSoundSwitchSilencesTheTrickAndBonusButNotTheCrowd) {
    Open();
    Pool::SoundManager& music = *Pool::SoundManager::instance();
    Pool::PEGameSettings::instance()->SetSound(false);
    // The source logs its calls, so an unchanged length proves that neither sound was started, not
    // just that it was quiet.
    const std::size_t effects = music.audiosource->calls().size();
    music.PlayTrickyShot();
    music.PlayBonus();
    EXPECT_EQ(music.audiosource->calls().size(), effects);
    // Applause has its own source and answers to the crowd preference, not to the sound switch.
    music.PlayAplauso();
    EXPECT_TRUE(music.aplausoSource->isPlaying());
    Pool::PEGameSettings::instance()->SetSound(true);
    music.PlayBonus();
    ASSERT_EQ(music.audiosource->calls().size(), effects + 1);
    // The bonus is played at half the source's volume, read from the call and not from the source.
    EXPECT_FLOAT_EQ(music.audiosource->calls().back().volume, music.audiosource->volume / 2);
}

TEST_F(PoolSoundTest, ThePausePanelsSwitchesFlipTheirStoredValuesAndPictures) {
    Open();
    Engine::GameObject* panel = Engine::GameObject::Create("PausePanel");
    // Kept inactive until the four pictures are set, so the panel finds them when it is switched
    // on and can colour them from the stored values.
    panel->SetActive(false);
    auto* pause = panel->AddComponent<Pool::PauseManager>();
    auto picture = [panel] {
        return Engine::GameObject::CreateUI("Picture", panel->transform())->AddComponent<Engine::Image>();
    };
    pause->vibrateButton = picture();
    pause->aimGuidesButton = picture();
    pause->crowdButton = picture();
    pause->musicButton = picture();
    panel->SetActive(true);
    // Pointers to members let one loop press three buttons and look at the picture that belongs to
    // each.
    struct Case {
        void (Pool::PauseManager::*press)();
        const char* key;
        Engine::Ref<Engine::Image> Pool::PauseManager::*picture;
    } cases[] = {
        {&Pool::PauseManager::VibrateButton, PoolPreferences::VIBRATE, &Pool::PauseManager::vibrateButton},
        {&Pool::PauseManager::AimGuidesButton, PoolPreferences::GUIDES, &Pool::PauseManager::aimGuidesButton},
        {&Pool::PauseManager::CrowdButton, PoolPreferences::CROWD, &Pool::PauseManager::crowdButton}};
    for (const Case& c : cases) {
        // Absent counts as on; each press flips it.
        EXPECT_EQ(((*pause).*c.picture)->color(), pause->toggleOn) << c.key;
        ((*pause).*c.press)();
        // The default given is the opposite of the value expected, here 1 and below 0, so a key
        // that was never written fails the check.
        EXPECT_EQ(Engine::Preferences::GetInt(c.key, 1), 0) << c.key;
        EXPECT_EQ(((*pause).*c.picture)->color(), pause->toggleOff) << c.key;
        ((*pause).*c.press)();
        EXPECT_EQ(Engine::Preferences::GetInt(c.key, 0), 1) << c.key;
    }
    // Music at its stored 0.1 counts as on; the button mutes it, and again brings it back.
    pause->MusicButton();
    // Music has no on/off key of its own here: a stored volume of 0 counts as off.
    EXPECT_EQ(Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME), 0);
    EXPECT_EQ(pause->musicButton->color(), pause->toggleOff);
    pause->MusicButton();
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME), 0.1f);
}

TEST_F(PoolSoundTest, TheSoundButtonFlipsTheStoredSwitchEachTimeItShows) {
    Open();
    Engine::GameObject* go = Engine::GameObject::Create("SoundButton");
    // Inactive while the label is attached, because switching the button on already flips the
    // setting and writes the text.
    go->SetActive(false);
    auto* button = go->AddComponent<Pool::PESoundButton>();
    button->_text = Engine::GameObject::CreateUI("Label", go->transform())->AddComponent<Engine::Text>();
    go->SetActive(true);
    // The setting starts on, so the first showing turns it off.
    EXPECT_FALSE(Pool::PEGameSettings::instance()->sound());
    EXPECT_EQ(button->_text->text(), "Sound Off");
    // Hiding does not flip it; if it did, two more flips would leave the sound off at the end.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(Pool::PEGameSettings::instance()->sound());
    EXPECT_EQ(button->_text->text(), "Sound On");
}

}  // namespace
}  // namespace Tests
