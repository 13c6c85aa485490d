// The block puzzle's sound channels, board clips, haptics, profile switches and themes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/Audio.h"
#include "Games/Blocks/Feedback.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/PrefsController.h"
#include "Games/Blocks/ProfileManager.h"
#include "Games/Blocks/SceneEffects.h"
#include "Games/Blocks/Themes.h"
#include "Games/Blocks/TweenManager.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Engine::Preferences;
using QNU::AudioController;
using QNU::SoundController;

// Preferences, the AppConfig switches, the selected block id and the haptics record are all
// static, so they outlive a single test. The fixture puts them back before each test, and restores
// the switches, the block id and the input gate afterwards, so no test depends on the order in
// which the others ran.
class BlocksFeelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Several expectations depend on a key being absent, such as the effects volume of 0 or a
        // profile switch that starts on. A new test that stores under another key must add it here
        // or delete it itself, as the stored-theme test does with ThemeUnlockStatus_Forest.
        for (const char* key : {QNU::UIControllerBase::EFFECTS_VOLUME_KEY, QNU::PrefsController::IS_SOUND,
                                QNU::PrefsController::IS_MUSIC, QNU::ProfileManager::SOUND_KEY,
                                QNU::ProfileManager::MUSIC_KEY, QNU::ProfileManager::VIBRATION_KEY,
                                QNU::ProfileManager::NOTIFICATION_KEY, QNU::ThemeManager::CURRENT_THEME_KEY,
                                "ThemeUnlockStatus_Night", "ThemeUnlockStatus_Sea"})
            Preferences::DeleteKey(key);
        QNU::AppConfig::IS_SOUND_ON = true;
        QNU::AppConfig::IS_MUSIC_ON = true;
        QNU::GameData::SELECTED_BLOCK_ID = 0;
        Engine::Haptics::ClearRecorded();
    }
    void TearDown() override {
        // A press closes the input gate for a moment; the next test starts with it open.
        QNU::InputManager::isTouchAvailable = true;
        QNU::AppConfig::IS_SOUND_ON = true;
        QNU::AppConfig::IS_MUSIC_ON = true;
        QNU::GameData::SELECTED_BLOCK_ID = 0;
    }

    // Counts the impacts of one strength since SetUp cleared the record. The count runs over the
    // whole test, so later expectations include the earlier impacts.
    static int Impacts(Engine::HapticImpact impact) {
        const auto& events = Engine::Haptics::recorded();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [impact](const Engine::Haptics::Event& e) {
            return e.kind == Engine::Haptics::Event::Kind::Impact && e.impact == impact;
        }));
    }
    // A missing source or one without calls gives an empty string, so the comparison fails with a
    // readable message instead of reading past an empty list.
    static std::string LastClip(Engine::AudioSource* source) {
        return source && !source->calls().empty() ? source->calls().back().clip : std::string();
    }

    Tests::FrameRunner run;
};

// Follows one SoundController through its music channel and two effect channels. The order
// matters: each SetMusic or SetSound call flips the current state, which SetUp left on.
TEST_F(BlocksFeelTest, TheChannelsPlayByFileNameAndTheSwitchesStopAndRestartTheMusic) {
    SoundController* sounds = SoundController::PlaceholderTemplate()->GetComponent<SoundController>();
    run.Step();
    Engine::AudioSource* music = sounds->Channel(sounds->BGMManager);
    Engine::AudioSource* effects = sounds->Channel(sounds->SEManager);
    Engine::AudioSource* second = sounds->Channel(sounds->SEManager2);
    // The rest dereferences all three channels, so the test stops here if one is missing.
    ASSERT_TRUE(music && effects && second);

    EXPECT_EQ(SoundController::GetBGM(), "animals");
    sounds->PlayBGM(SoundController::GetBGM());
    EXPECT_EQ(LastClip(music), "Sounds/BGM/animals");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(QNU::AppConfig::SOUND_CLIP, "animals");

    // Never written, the effects volume is 0; a name the asset lacks plays nothing.
    sounds->PlaySE("BUTTON1");
    // The call is recorded even though the volume is 0: the silence comes from the volume, not
    // from skipping the play.
    EXPECT_EQ(LastClip(effects), "Sounds/SE/BUTTON1");
    EXPECT_FLOAT_EQ(effects->volume, 0);
    // The stored volume is read when an effect is played. No setter is called between this write
    // and PlaySE2, yet the second channel ends up at 0.6.
    Preferences::SetFloat(QNU::UIControllerBase::EFFECTS_VOLUME_KEY, 0.6f);
    // The number of calls is taken first because an unknown name must add none; looking at the
    // last clip alone could not show that.
    const std::size_t before = second->calls().size();
    sounds->PlaySE2("NoSuchSound");
    EXPECT_EQ(second->calls().size(), before);
    sounds->PlaySE2("SWISH");
    EXPECT_EQ(LastClip(second), "Sounds/SE/SWISH");
    EXPECT_FLOAT_EQ(second->volume, 0.6f);
    sounds->SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(music->volume, 0.25f);

    // Music off stops it and stores 0; on again it plays from the beginning; twice is where it began.
    Engine::GameObject* button = Engine::GameObject::CreateUI("BTN_MUSIC");
    auto* look = button->AddComponent<Engine::Image>();
    // The button is passed only for its look: SetMusic flips the switch and then tints the
    // button's Image with colorOff or colorOn.
    sounds->SetMusic(button);
    EXPECT_FALSE(music->isPlaying());
    // The fallback 7 is neither on nor off, so reading 0 proves that the key was really written
    // and not merely missing.
    EXPECT_EQ(Preferences::GetInt(QNU::PrefsController::IS_MUSIC, 7), 0);
    EXPECT_EQ(look->color(), sounds->colorOff);
    sounds->SetMusic(button);
    EXPECT_TRUE(music->isPlaying());
    // Time 0 tells a fresh start from a resume, which would continue from where the music was
    // stopped.
    EXPECT_FLOAT_EQ(music->time(), 0);
    EXPECT_EQ(Preferences::GetInt(QNU::PrefsController::IS_MUSIC, 7), 1);
    EXPECT_EQ(look->color(), sounds->colorOn);

    // Sound off silences both effect channels.
    sounds->SetSound(nullptr);
    EXPECT_EQ(Preferences::GetInt(QNU::PrefsController::IS_SOUND, 7), 0);
    const std::size_t heard = effects->calls().size();
    sounds->PlaySE("BUTTON1");
    EXPECT_EQ(effects->calls().size(), heard);
    SoundController::PauseAudio(button);  // no source there: nothing happens
    // PauseAudio and ResumeAudio look for the AudioSource on the object they are given, so the
    // channel's own object is passed here. Resuming works with the sound switch off, as that
    // switch governs the effects and not the music.
    SoundController::PauseAudio(music->gameObject());
    EXPECT_FALSE(music->isPlaying());
    SoundController::ResumeAudio(music->gameObject());
    EXPECT_TRUE(music->isPlaying());
}

// Shows that two independent switches are at work: IS_SOUND_ON gates the clips, and the profile's
// vibration status gates the haptics. Turning one off must leave the other alone.
TEST_F(BlocksFeelTest, BoardClipsFollowTheSoundSwitchWhileHapticsFollowOnlyVibration) {
    // The line-break clip plays on the SoundController's second effects channel, so that
    // controller has to exist beside the AudioController.
    SoundController::PlaceholderTemplate();
    AudioController* audio = AudioController::PlaceholderTemplate()->GetComponent<AudioController>();
    run.Step();
    EXPECT_EQ(AudioController::Live(), audio);
    Engine::AudioSource* effects = audio->audioSource.Get();
    Engine::AudioSource* second = SoundController::Instance()->Channel(SoundController::Instance()->SEManager2);
    ASSERT_TRUE(effects && second);

    // Each of these four calls adds one clip to the AudioController's source and one light impact,
    // which is why the clips can be checked by index and the impacts add up to 4.
    QNU::UIFeedback::PlayButtonPressEffect();
    QNU::UIFeedback::PlayBlockShapePickEffect();
    QNU::UIFeedback::PlayBlockShapePlaceEffect();
    QNU::UIFeedback::PlayBlockShapeResetEffect();
    ASSERT_EQ(effects->calls().size(), 4u);
    EXPECT_EQ(effects->calls()[0].clip, "Sounds/SE/ButtonPress");
    EXPECT_EQ(effects->calls()[1].clip, "Sounds/SE/BlockPick");
    // A reverse search limited to position 0 is a starts-with test. The name may go on after
    // BlockPlace, so only the prefix is fixed.
    EXPECT_EQ(effects->calls()[2].clip.rfind("Sounds/SE/BlockPlace", 0), 0u);
    EXPECT_EQ(effects->calls()[3].clip, "Sounds/SE/BlockReset");
    EXPECT_EQ(Impacts(Engine::HapticImpact::Light), 4);

    // The line break follows the dragged colour, whatever the number of lines.
    for (int lines : {1, 3}) {
        // SetUp left the selected block id at 0, and id 0 gives FootStep2. One line and three
        // lines sound the same because the count does not enter into the choice.
        audio->PlayLineBreakSound(lines);
        EXPECT_EQ(LastClip(second), "Sounds/SE/FootStep2");
    }
    // The second number, 0 or 1, picks between two clips for the ids that have a pair: id 3 gives
    // PandaRoll for 1 and Leaves for 0, id 5 gives Wave for 1 and Whale for 0. Passing it in keeps
    // chance out of the check.
    struct Case {
        int id;
        int r01;
        const char* clip;
    };
    for (const Case& c : {Case{1, 0, "Gorilla"}, Case{2, 1, "Roar1"}, Case{3, 1, "PandaRoll"}, Case{3, 0, "Leaves"},
                          Case{4, 0, "ColdWind"}, Case{5, 1, "Wave"}, Case{5, 0, "Whale"}, Case{6, 0, "Frog1"},
                          Case{7, 0, "FootStep2"}, Case{0, 1, "FootStep2"}})
        EXPECT_STREQ(AudioController::LineBreakSoundFor(c.id, c.r01), c.clip) << c.id << " " << c.r01;

    // Sound off: no clip at all, the haptics still play.
    QNU::AppConfig::IS_SOUND_ON = false;
    // Both channels are counted, since button and place effects use the first and the line break
    // uses the second.
    const std::size_t heard = effects->calls().size();
    const std::size_t heardSecond = second->calls().size();
    QNU::UIFeedback::PlayButtonPressEffect();
    QNU::UIFeedback::PlayBlockShapePlaceEffect();
    audio->PlayLineBreakSound(2);
    audio->PlayClip(audio->btnPressSound);
    audio->PlayClipLow(audio->btnPressSound);
    EXPECT_EQ(effects->calls().size(), heard);
    EXPECT_EQ(second->calls().size(), heardSecond);
    // The 4 impacts from before plus one each for the button press and the block placement make 6.
    // The line break and the two direct clip calls add no light impact.
    EXPECT_EQ(Impacts(Engine::HapticImpact::Light), 6);

    // The quiet source plays at a tenth of the effects volume.
    QNU::AppConfig::IS_SOUND_ON = true;
    Preferences::SetFloat(QNU::UIControllerBase::EFFECTS_VOLUME_KEY, 0.5f);
    audio->PlayClipLow(audio->btnPressSound);
    // Without a second argument the factor is 0.1, so 0.5 x 0.1 = 0.05. The call below passes 0.5
    // instead, giving 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(audio->lowSoundSource->volume, 0.05f);
    audio->PlayClipLow(audio->btnPressSound, 0.5f);
    EXPECT_FLOAT_EQ(audio->lowSoundSource->volume, 0.25f);

    // Vibration off in the profile: no haptic.
    auto* profile = Engine::GameObject::Create("Profile")->AddComponent<QNU::ProfileManager>();
    // SetUp deleted the vibration key, so the switch starts on and this single toggle turns it
    // off.
    profile->TogglVibrationStatus();
    QNU::UIFeedback::PlayHapticHeavy();
    QNU::UIFeedback::PlayHapticMedium();
    // Nothing earlier in this test asks for a heavy or medium impact, so 0 means that these two
    // calls were held back.
    EXPECT_EQ(Impacts(Engine::HapticImpact::Heavy), 0);
    EXPECT_EQ(Impacts(Engine::HapticImpact::Medium), 0);
}

// The profile's stored values run opposite to those of PrefsController: here 0 means on, while 1
// and 2 both read as off. Music therefore starts off with 1 stored, and switching it on writes 0.
TEST_F(BlocksFeelTest, TheProfileReadsItsSwitchesOnceAndEachToggleStoresAndTellsItsNewValue) {
    Preferences::SetInt(QNU::ProfileManager::MUSIC_KEY, 1);
    Preferences::SetInt(QNU::ProfileManager::NOTIFICATION_KEY, 2);
    auto* profile = Engine::GameObject::Create("Profile")->AddComponent<QNU::ProfileManager>();
    // Before it initialises every switch reads on.
    EXPECT_TRUE(profile->IsMusicEnabled());
    std::vector<std::string> told;
    auto a = QNU::ProfileManager::OnMusicStatusChangedEvent.Add([&](bool on) { told.push_back(on ? "music on" : "music off"); });
    auto b = QNU::ProfileManager::OnNotificationStatusChangedEvent.Add(
        [&](bool on) { told.push_back(on ? "notification on" : "notification off"); });
    // The settings have to be in place before Initialise, which takes its defaults from them. No
    // vibration key is stored, so this false is what turns vibration off.
    profile->appSettings.enableVibrations = false;
    // The list is split at the commas: the blank before 5 is tolerated and x, not being a number,
    // is dropped, which leaves 2, 5 and 9.
    profile->appSettings.reviewPopupAppLaunchCount = "2, 5,x,9";
    profile->appSettingsSet = true;
    profile->Initialise();
    // Initialise announces the values it read, music before notification. Sound and vibration have
    // no listener here, so they leave no entry.
    EXPECT_EQ(told, (std::vector<std::string>{"music off", "notification off"}));
    EXPECT_TRUE(profile->IsSoundEnabled());
    EXPECT_FALSE(profile->IsMusicEnabled());
    EXPECT_FALSE(profile->IsVibrationEnabled());
    EXPECT_EQ(profile->appLaunchReviewSessions, (std::vector<int>{2, 5, 9}));
    // A second call returns without announcing anything again, so the list stays at two entries.
    profile->Initialise();
    EXPECT_EQ(told.size(), 2u);

    profile->ToggleMusicStatus();
    EXPECT_EQ(Preferences::GetInt(QNU::ProfileManager::MUSIC_KEY, 7), 0);
    profile->ToggleSoundStatus();
    // Sound had no stored key and was on, so the toggle turns it off and writes 1.
    EXPECT_EQ(Preferences::GetInt(QNU::ProfileManager::SOUND_KEY, 7), 1);
    // The sound toggle came after the music toggle, yet the last entry is still the music's: a
    // change of sound does not go out through the music or notification event.
    EXPECT_EQ(told.back(), "music on");
    // The events are static and the handlers hold a reference to the local list, so both must be
    // removed before that list goes out of scope.
    QNU::ProfileManager::OnMusicStatusChangedEvent.Remove(a);
    QNU::ProfileManager::OnNotificationStatusChangedEvent.Remove(b);

    QNU::ProfileManager::SetBestScore(1234, QNU::GameMode::Classic);
    EXPECT_EQ(Preferences::GetInt("bestScore_Classic"), 1234);
    EXPECT_EQ(QNU::ProfileManager::GetBestScore(QNU::GameMode::Classic), 1234);
    // The key is made of bestScore_ and the mode's name. A mode without a stored score reads 0.
    Preferences::DeleteKey("bestScore_Blast");
    EXPECT_EQ(QNU::ProfileManager::GetBestScore(QNU::GameMode::Blast), 0);

    // A switch button shows its switch and follows it.
    Engine::GameObject* object = Engine::GameObject::CreateUI("SoundButton");
    // The object stays inactive until its image is assigned, so the button finds the image when it
    // first wakes up.
    object->SetActive(false);
    auto* button = object->AddComponent<QNU::SoundButton>();
    button->image = object->AddComponent<Engine::Image>();
    object->SetActive(true);
    // Sound was toggled off above, so the button must show off as soon as it is activated, before
    // any further change is announced.
    EXPECT_FALSE(button->shownOn);
    profile->ToggleSoundStatus();
    EXPECT_TRUE(button->shownOn);
}

// Builds a theme whose sprite tag b1 appears twice, the second time in white, so that a lookup
// taking the wrong entry shows up. A nameless theme with status 1 still gets its tags and is
// therefore passed over for its name alone.
QNU::ThemeConfig Theme(const std::string& name, int status, bool enabled = true, const std::string& b1 = "#112233") {
    QNU::ThemeConfig config;
    config.themeName = name;
    config.defaultStatus = status;
    config.isEnabled = enabled;
    config.demoSprite = b1;
    if (!name.empty() || status >= 0) {
        config.uiTheme.spriteTags = {{"b1", b1}, {"b1", "#FFFFFF"}};
        config.uiTheme.colorTags = {{"GPBG", "#102030"}};
    }
    return config;
}

// Activating the object is what makes the manager choose its theme, so the settings are assigned
// while it is inactive. They are taken by value, and the caller's own copy stays usable after the
// move.
QNU::ThemeManager* Themes(QNU::UIThemeSettings settings) {
    Engine::GameObject* object = Engine::GameObject::Create("Themes");
    object->SetActive(false);
    auto* themes = object->AddComponent<QNU::ThemeManager>();
    themes->uiThemeSettings = std::move(settings);
    object->SetActive(true);
    return themes;
}

TEST_F(BlocksFeelTest, TheFirstQualifyingThemeAtTheDefaultIndexBecomesCurrentAndCardsSwitchOnlyUnlockedThemes) {
    // Available, enabled and named, but with its tags removed, so the lack of assets is the sole
    // reason to skip it.
    QNU::ThemeConfig assetLess = Theme("Bare", 1);
    assetLess.uiTheme = {};
    QNU::UIThemeSettings settings;
    // The index counts only the themes that qualify: Night is 0 and Sea is 1, so Sea is chosen. In
    // the full list, index 1 would be the nameless theme.
    settings.defaultTheme = 1;
    settings.allThemeConfigs = {Theme("Off", 1, false), Theme("", 1), assetLess, Theme("Locked", 0),
                                Theme("Night", 1, true, "#FF0000"), Theme("Sea", 1, true, "#0000FF")};
    std::vector<std::string> initialised;
    // The event fires while Themes() activates the object, so the listener has to be added before
    // that call. It is removed straight after because it refers to a local list.
    auto id = QNU::ThemeManager::OnThemeInitializedEvent.Add([&](const std::string& name) { initialised.push_back(name); });
    QNU::ThemeManager* themes = Themes(settings);
    QNU::ThemeManager::OnThemeInitializedEvent.Remove(id);
    // Skipped: disabled, nameless, asset-less and not available; the count is 0-based.
    EXPECT_EQ(themes->GetCurrentThemeName(), "Sea");
    EXPECT_EQ(Preferences::GetString(QNU::ThemeManager::CURRENT_THEME_KEY), "Sea");
    EXPECT_EQ(initialised, std::vector<std::string>{"Sea"});
    // The first tag of that name answers.
    ASSERT_TRUE(themes->GetBlockSpriteWithTag("b1"));
    // Sea's #0000FF becomes blue with full alpha. Taking the second b1 would give white.
    EXPECT_EQ(*themes->GetBlockSpriteWithTag("b1"), (Engine::Color{0, 0, 1, 1}));
    EXPECT_FALSE(themes->GetThemeColorWithTag("Missing"));
    EXPECT_EQ(QNU::ThemeManager::BlockColour("b1"), themes->GetBlockSpriteWithTag("b1"));

    // A tagged image takes the theme's colour now and at every change.
    Engine::GameObject* tagged = Engine::GameObject::CreateUI("Tagged");
    tagged->SetActive(false);
    auto* image = tagged->AddComponent<Engine::Image>();
    tagged->AddComponent<QNU::ImageSpriteTag>()->tag = "b1";
    tagged->SetActive(true);

    // The card of a theme without its unlock key changes nothing; with it, the theme switches.
    Engine::GameObject* cardObject = QNU::ThemeButton::PlaceholderTemplate();
    auto* card = cardObject->GetComponent<QNU::ThemeButton>();
    // Index 4 is Night, shown as unlocked but not active: the select button is visible and the
    // border is hidden.
    card->SetTheme(settings.allThemeConfigs[4], true, false);
    EXPECT_TRUE(card->btnSelect->gameObject()->activeSelf());
    EXPECT_FALSE(card->imgBorder->gameObject()->activeSelf());
    // The card was told that its theme is unlocked, but the press goes by the stored key, which
    // SetUp deleted, so Sea stays.
    card->OnThemeButtonPressed();
    EXPECT_EQ(themes->GetCurrentThemeName(), "Sea");
    Preferences::SetInt("ThemeUnlockStatus_Night", 1);
    // The first press closed the input gate. Without this wait the second press would be dropped
    // and the theme would not change.
    run.RunFor(0.3);
    card->OnThemeButtonPressed();
    EXPECT_EQ(themes->GetCurrentThemeName(), "Night");
    EXPECT_EQ(Preferences::GetString(QNU::ThemeManager::CURRENT_THEME_KEY), "Night");
    EXPECT_EQ(image->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(card->imgBorder->gameObject()->activeSelf());
    EXPECT_TRUE(card->btnActive->gameObject()->activeSelf());
    EXPECT_FALSE(card->btnSelect->gameObject()->activeSelf());

    // A locked card shows its price and a faint sample.
    card->SetTheme(settings.allThemeConfigs[3], false, false);
    // Index 3 has status 0 and is passed as not unlocked. The Theme helper sets no price, hence
    // the 0 shown below.
    EXPECT_TRUE(card->btnUnlock->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(card->imgBlockSample->color().a, 0.1f);
    EXPECT_EQ(card->txtUnlockPrice->text(), "0");
}

// The name must be stored before the manager is activated, since that is when it picks the current
// theme.
TEST_F(BlocksFeelTest, AStoredThemeNameWinsAndTheShippedSelectionOffersItsThemes) {
    Preferences::SetString(QNU::ThemeManager::CURRENT_THEME_KEY, "Forest");
    QNU::ThemeManager* themes = Themes(QNU::UIThemeSettings::Load());
    EXPECT_EQ(themes->GetCurrentThemeName(), "Forest");
    ASSERT_TRUE(themes->UIThemeEnabled);
    QNU::SelectTheme* screen = QNU::SelectTheme::Open(nullptr);
    run.Step();
    ASSERT_EQ(screen->cards.size(), 3u);
    EXPECT_TRUE(screen->cards[1]->isActiveTheme);
    EXPECT_FALSE(screen->cards[2]->isUnlockedTheme);
    // SetUp deleted this key, so the 1 was written while the manager or the selection screen was
    // being set up.
    EXPECT_EQ(Preferences::GetInt("ThemeUnlockStatus_Night"), 1);
    Preferences::DeleteKey("ThemeUnlockStatus_Forest");
}

// Each tween call writes its start value at once, before any frame has run, and takes over from a
// tween of the same kind still running on the object.
TEST_F(BlocksFeelTest, TweensRestartFromTheirStartValueAndReplaceTheRunningOne) {
    Engine::GameObject* panel = Engine::GameObject::CreateUI("Panel");
    auto* image = panel->AddComponent<Engine::Image>();
    bool finished = false;
    QNU::TweenManager::TweenScale(panel, 0, 1, 0, 1, true, [&finished] { finished = true; });
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 0);
    // The extra 0.05 seconds carries the run past the tween's last frame, so that the end value
    // and the callback are both due.
    run.RunFor(QNU::TweenManager::DEFAULT_SECONDS + 0.05);
    EXPECT_TRUE(finished);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().y, 1);

    QNU::TweenManager::TweenAlpha(panel, 0, 1, 0.5f, true);
    run.RunFor(0.25);
    // The first tween is halfway through its 0.5 seconds and rising. If it were not replaced, it
    // would go on writing alpha against the falling one, and neither the immediate 1 nor the final
    // 0 would be reliable.
    QNU::TweenManager::TweenAlpha(panel, 1, 0, 0.5f, true);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    run.RunFor(0.55);
    EXPECT_NEAR(image->color().a, 0, 1e-4);
    // Not enabled: the start value only.
    QNU::TweenManager::TweenPos2(panel, 10, 500, 20, 600, 0.2f, false);
    run.RunFor(0.3);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().x, 10);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 20);
    // Moves x alone; y keeps the 20 left by the call above.
    QNU::TweenManager::UIAnimPosX(panel, 0, 100);
    run.RunFor(QNU::TweenManager::DEFAULT_SECONDS + 0.05);
    EXPECT_NEAR(panel->transform()->localPosition().x, 100, 1e-3);
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, 20);
}

}  // namespace

namespace {

// The limit is long side divided by short side: 1750/1000 is exactly 1.75 and gives 0.5, while
// 1740/1000 = 1.74 falls below it and gives 1, which is height only.
TEST_F(BlocksFeelTest, TheCanvasFollowsTheHeightBelowOneToOneSeventyFive) {
    struct Case {
        float longSide;
        float shortSide;
        float match;
    };
    for (const Case& c : {Case{1750, 1000, 0.5f}, Case{1740, 1000, 1.0f}, Case{1920, 1080, 0.5f}, Case{1024, 768, 1.0f}})
        EXPECT_FLOAT_EQ(QNU::CanvasScaleHandler::MatchFor(c.longSide, c.shortSide), c.match) << c.longSide;
}

// The fade starts fully dark, clearing at 0.8 a second: 1 - 0.5 x 0.8 = 0.6, and two more seconds
// would reach -1.0 but stop at 0. BeginFade(1) turns it towards dark and returns the speed, so one
// second gives 0.8 and the next stops at 1.
TEST_F(BlocksFeelTest, TheFadeDarkensAndClearsAtItsSpeedWithinZeroAndOne) {
    auto* fade = QNU::SceneFadeEffect::PlaceholderTemplate()->GetComponent<QNU::SceneFadeEffect>();
    fade->Advance(0.5f);
    EXPECT_FLOAT_EQ(fade->alpha, 0.6f);
    fade->Advance(2.0f);
    EXPECT_FLOAT_EQ(fade->alpha, 0);
    EXPECT_FLOAT_EQ(fade->BeginFade(1), 0.8f);
    fade->Advance(1.0f);
    EXPECT_FLOAT_EQ(fade->alpha, 0.8f);
    EXPECT_FLOAT_EQ(fade->fadeOutTexture->color().a, 0.8f);
    fade->Advance(1.0f);
    EXPECT_FLOAT_EQ(fade->alpha, 1);
}

TEST_F(BlocksFeelTest, AStageRequestWhileOneLoadsIsDropped) {
    std::vector<std::string> built;
    Engine::SceneManager::Register("BlocksStageA", [&built](Engine::Scene&) { built.push_back("A"); });
    Engine::SceneManager::Register("BlocksStageB", [&built](Engine::Scene&) { built.push_back("B"); });
    Engine::GameObject* object = Engine::GameObject::Create("SceneController");
    auto* stages = object->AddComponent<QNU::SceneController>();
    // Loading a stage replaces the scene. The controller must survive that so its loading flag can
    // be read afterwards, and for the same reason it has to be destroyed by hand at the end.
    Engine::DontDestroyOnLoad(object);
    stages->LoadStage("BlocksStageA");
    stages->LoadStage("BlocksStageB");
    EXPECT_TRUE(stages->isloading);
    ASSERT_TRUE(run.StepUntil([&] { return !built.empty(); }, 200));
    // A few more frames give a wrongly queued second stage the chance to be built and be noticed.
    run.Steps(3);
    EXPECT_EQ(built, std::vector<std::string>{"A"});
    EXPECT_FALSE(stages->isloading);
    // The registered builders refer to the local list, so they must not stay registered after the
    // test.
    Engine::SceneManager::Unregister("BlocksStageA");
    Engine::SceneManager::Unregister("BlocksStageB");
    Engine::Destroy(object);
}

}  // namespace

namespace {

TEST_F(BlocksFeelTest, TheSecondMusicStartsASecondInAndFollowsTheProfilesMusicSwitch) {
    auto* profile = Engine::GameObject::Create("Profile")->AddComponent<QNU::ProfileManager>();
    Engine::GameObject* object = Engine::GameObject::Create("BackgroundMusic");
    object->SetActive(false);
    auto* source = object->AddComponent<Engine::AudioSource>();
    auto* music = object->AddComponent<QNU::BackgroundMusic>();
    music->BGMusicMain = SoundController::LoadClip("Sounds/BGM/animals");
    ASSERT_TRUE(music->BGMusicMain);
    object->SetActive(true);
    // 0.9 and then 1.1 seconds lie on either side of the one-second delay, which pins it down
    // without depending on an exact frame.
    run.RunFor(0.9);
    EXPECT_FALSE(source->isPlaying());
    run.RunFor(0.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    profile->ToggleMusicStatus();
    EXPECT_FALSE(source->isPlaying());
    // Switching the music back on plays at once; the opening delay is not repeated.
    profile->ToggleMusicStatus();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(BlocksFeelTest, ACutOutAtTheTopGivesTheCanvasItsOffsets) {
    Engine::Screen::SetResolution(1080, 1920);
    for (const bool cutOut : {false, true}) {
        SCOPED_TRACE(cutOut);
        // With the cut-out, the safe area ends at 1850 of 1920, leaving 70 at the top, which
        // matches the offset of -70 given to the handler.
        Engine::Screen::SetSafeArea({0, 0, 1080, cutOut ? 1850.0f : 1920.0f});
        Engine::GameObject* object = Engine::GameObject::CreateUI("SafeArea");
        object->SetActive(false);
        auto* handler = object->AddComponent<QNU::CanvasSafeAreaHandler>();
        handler->offsetMin = {0, 0};
        handler->offsetMax = {0, -70};
        auto* rect = dynamic_cast<Engine::RectTransform*>(object->transform());
        ASSERT_NE(rect, nullptr);
        // Read before activation, since the handler adjusts the rectangle when it wakes. Without a
        // cut-out this value must remain.
        const float before = rect->offsetMax().y;
        object->SetActive(true);
        EXPECT_FLOAT_EQ(rect->offsetMax().y, cutOut ? -70.0f : before);
    }
    // The safe area is shared by everything that reads Screen, so the full screen is put back.
    Engine::Screen::SetSafeArea({0, 0, 1080, 1920});
}

}  // namespace
