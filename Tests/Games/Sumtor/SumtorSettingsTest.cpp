// The twenty-one game's pause popup, its settings menu and the customization, in the scene's table.
#include <gtest/gtest.h>

#include "Engine/Native/Haptics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Games/Sumtor/CustomizePopup.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/MessagePopup.h"
#include "Games/Sumtor/PauseMenu.h"
#include "Games/Sumtor/PointsImageAnimationController.h"
#include "Games/Sumtor/SoundSettingsPopup.h"
#include "Games/Sumtor/SoundsManager.h"
#include "Games/Sumtor/TrackSelectorPopup.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Sumtor/SumtorSceneTable.h"

namespace {

using Sumtor::CustomizePopup;
using Sumtor::MessagePopup;
using Sumtor::PauseMenu;
using Sumtor::SoundSettingsPopup;
using Sumtor::TrackSelectorPopup;
using Tests::PokerCard;
using Tests::PokerSuit;
using Tests::SumtorSceneTable;

// The scene table with shorthand for the menus. It inherits the constructors, so a test can still
// pass a play order.
struct Scene : SumtorSceneTable {
    using SumtorSceneTable::SumtorSceneTable;
    // The cast is unchecked: it relies on the scene's pause popup being a MessagePopup.
    MessagePopup* Popup() const { return static_cast<MessagePopup*>(table.pause); }
    template <class T>
    T* In(const char* name) const {
        // Null means either no such object or no such component. The tests use the result
        // directly, so a renamed object stops them there.
        Engine::GameObject* go = Named(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Click(const char* name) {
        Engine::GameObject* go = Named(name);
        // A fatal assertion leaves only this helper, not the calling test, which goes on after the
        // failure is recorded.
        ASSERT_NE(go, nullptr) << name;
        ui.Click(go);
    }
    void Pause() {
        // Goes through the button, so the press is counted in the match's record; calling the
        // manager's ShowConfirmationMessage directly bypasses the button.
        Click("PauseButton");
        run.Steps(2);
    }
    // The popup's fade and one frame more.
    void AfterTheFade() { run.RunFor(MessagePopup::FADE_OUT_ANIMATION_DURATION + 0.1); }
    // Returns "?" for a key the record does not hold, which keeps a missing entry apart from a
    // counter that stands at "0".
    std::string Record(const char* key) const {
        for (const auto& [name, value] : table.manager->GameplayInfo().GetDictionary())
            if (name == key) return value.Text();
        return "?";
    }
};

TEST(SumtorSettingsTest, WithNothingStoredEverythingIsOnAtItsDefaultVolumeInShuffle) {
    // Preferences outlive a scene, so each test clears them first or it would start from what an
    // earlier test stored.
    Engine::Preferences::DeleteAll();
    // These static getters are asked before a scene exists, so the defaults must come from the
    // getters and not from something the scene stored while it was built.
    EXPECT_TRUE(PauseMenu::IsHapticEnabled());
    EXPECT_TRUE(PauseMenu::IsNewLayoutEnabled());
    EXPECT_EQ(SoundSettingsPopup::GetStoredSFXVolume(), 1.0f);
    EXPECT_EQ(SoundSettingsPopup::GetStoredMusicVolume(), 0.5f);
    EXPECT_TRUE(SoundSettingsPopup::GetStoredSFXEnabled());
    EXPECT_TRUE(SoundSettingsPopup::GetStoredMusicEnabled());
    // -1 stands for shuffle; real tracks are numbered from 1.
    EXPECT_EQ(TrackSelectorPopup::GetMusicTrackSelected(), -1);

    Scene scene;
    EXPECT_TRUE(scene.Named("NewLayout")->activeSelf());
    EXPECT_FALSE(scene.Named("OldLayout")->activeSelf());
    EXPECT_EQ(scene.table.sounds->_cardsAudioSource->volume, 1.0f);
    EXPECT_EQ(scene.table.sounds->_combosAudioSource->volume, 1.0f);
    EXPECT_EQ(scene.table.sounds->_musicAudioSource->volume, 0.5f);
    scene.Pause();
    // The switches and sliders have to show the same defaults the getters gave above, so a menu
    // that opened in a different state would fail here.
    for (const char* name : {"SoundSwitch", "MusicSwitch", "VibrationSwitch", "LayoutSwitch"})
        EXPECT_TRUE(scene.In<Engine::Toggle>(name)->isOn()) << name;
    EXPECT_EQ(scene.In<Engine::Slider>("SoundVolume")->value(), 1.0f);
    EXPECT_EQ(scene.In<Engine::Slider>("MusicVolume")->value(), 0.5f);
    // The menu speaks the player's words.
    EXPECT_EQ(scene.In<Engine::Text>("Header")->text(), "SETTINGS");
    EXPECT_EQ(scene.In<Engine::Text>("VibrationCaption")->text(), "VIBRATION");
    EXPECT_EQ(scene.Named("EndNow")->GetComponentInChildren<Engine::Text>()->text(), "END NOW");
}

TEST(SumtorSettingsTest, PausingPausesTheRecordingTheClockRunsOnAndContinuingResumesAfterTheFade) {
    Engine::Preferences::DeleteAll();
    Scene scene;
    Tests::RecorderLog recorder;
    scene.Place(0);
    // Drops whatever the start and the first placement sent, so the list below holds only what
    // pausing and continuing cause.
    recorder.calls.clear();
    scene.Pause();
    EXPECT_TRUE(scene.Popup()->gameObject()->activeSelf());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"pause"});
    const float before = scene.table.hud->GetTimeRemaining();
    scene.run.RunFor(1.0);
    // One second has run with the popup open, so the clock must have lost about 1; the 0.1 of
    // slack allows for frame steps.
    EXPECT_LT(scene.table.hud->GetTimeRemaining(), before - 0.9f);

    scene.Click("Resume");
    scene.run.RunFor(0.25);
    // Halfway through the fade the popup is still there, faded out.
    EXPECT_TRUE(scene.Popup()->gameObject()->activeSelf());
    EXPECT_LT(scene.Popup()->GetComponent<Engine::CanvasGroup>()->alpha(), 0.5f);
    // A second tap during the fade does nothing more.
    scene.Popup()->OnContinueGameButtonPressed();
    scene.AfterTheFade();
    EXPECT_FALSE(scene.Popup()->gameObject()->activeSelf());
    // The fade took alpha down, and it must be back at 1 once the popup is hidden, or the next
    // opening would be invisible.
    EXPECT_EQ(scene.Popup()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    // A single "resume" is what shows that the second tap was ignored.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(scene.table.manager->IsGameFinished());
    EXPECT_EQ(scene.Record("PauseButton"), "1");
}

// Leaving is delayed: the button only starts the fade, and the match finishes when the fade is
// over. The repeated press in between must not finish it twice.
TEST(SumtorSettingsTest, EndingTheMatchFromThePopupFinishesItOnceWithYesInTheRecord) {
    Engine::Preferences::DeleteAll();
    Scene scene;
    Tests::RecorderLog recorder;
    scene.Place(0);
    scene.Pause();
    // Forgets the "pause" from opening the popup, so only the calls of the ending are compared.
    recorder.calls.clear();
    scene.Click("EndNow");
    // The handler is called directly while the popup is already fading, as a quick second tap
    // would do.
    scene.Popup()->OnConfirmLeavingGameButtonPressed();
    EXPECT_FALSE(scene.table.manager->IsGameFinished());
    scene.AfterTheFade();
    EXPECT_FALSE(scene.Popup()->gameObject()->activeSelf());
    EXPECT_TRUE(scene.table.manager->IsGameFinished());
    EXPECT_EQ(scene.Record("MatchEndedButton"), "Yes");
    // Another second of frames gives a late second "end" time to show up before the list is
    // compared.
    scene.run.RunFor(1.0);
    // The order matters too: the paused recording is resumed before it is ended.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"resume", "end"}));
}

// A scripted tutorial still running, its deck the full one in order; it counts the times its
// elements were put away.
struct RunningTutorial : Sumtor::ITutorialFlow {
    // Kept as a member because CustomPokerCardList hands out a reference to it, which must stay
    // valid as long as the game uses the tutorial.
    Sumtor::CustomListCards list;
    int disabled = 0;
    RunningTutorial() {
        for (const PokerCard& card : PokerCard::CreateFullDeck())
            list.NewTutorialCardsList.push_back({card.GetCardName(), card.Suit(), card.Number()});
    }
    // Stays false, so the game sees a tutorial in progress from the deal to the end of the match.
    bool IsTutorialDone() const override { return false; }
    bool IsPreparingBoard() const override { return false; }
    const Sumtor::CustomListCards& CustomPokerCardList() const override { return list; }
    void PlayerInputDone() override {}
    void StepAfterUndo() override {}
    void FinishTutorial() override {}
    void DisableAllElements() override { ++disabled; }
};

// Uses the headless table because its constructor accepts a tutorial. The tutorial is declared
// first and so outlives the table that points to it.
TEST(SumtorSettingsTest, LeavingFromThePopupDuringTheTutorialPutsItsElementsAway) {
    Engine::Preferences::DeleteAll();
    RunningTutorial tutorial;
    Tests::SumtorTable table({}, &tutorial);
    auto* popup = Engine::Instantiate(MessagePopup::PlaceholderTemplate(), table.root->transform())
                      ->GetComponent<MessagePopup>();
    // The headless table has no popup of its own, so one is made from the placeholder template and
    // wired in before the manager is asked to show it.
    table.manager->_messagePopup = popup;
    table.manager->ShowConfirmationMessage();
    table.run.Step();
    popup->OnContinueGameButtonPressed();
    table.run.RunFor(MessagePopup::FADE_OUT_ANIMATION_DURATION + 0.1);
    // Continuing must leave the tutorial alone; this also proves that the count of 1 below comes
    // from leaving.
    EXPECT_EQ(tutorial.disabled, 0);
    table.manager->ShowConfirmationMessage();
    table.run.Step();
    popup->OnConfirmLeavingGameButtonPressed();
    // Checked before the fade has run: the elements go away on the press itself, while the match
    // finishes only afterwards.
    EXPECT_EQ(tutorial.disabled, 1);
    table.run.RunFor(MessagePopup::FADE_OUT_ANIMATION_DURATION + 0.1);
    EXPECT_TRUE(table.manager->IsGameFinished());
}

TEST(SumtorSettingsTest, HowToPlayAndTipsOpenTheQuickTutorialAndCustomizeIsCounted) {
    Engine::Preferences::DeleteAll();
    Scene scene;
    scene.Pause();
    scene.Click("HowToPlay");
    scene.Click("AdvancedTips");
    // Both buttons lead to the same request on the platform, so two clicks count 2.
    EXPECT_EQ(scene.platform->quickTutorials, 2);
    // The entry is present at "0" before the first click, not missing, which Record would report
    // as "?".
    EXPECT_EQ(scene.Record("CustomizeButton"), "0");
    scene.Click("Customize");
    EXPECT_EQ(scene.Record("CustomizeButton"), "1");
    EXPECT_TRUE(scene.table.customize->gameObject()->activeSelf());
    // The music's row does nothing of its own.
    scene.Popup()->OnVolumeMusicPressed();
    EXPECT_TRUE(scene.Popup()->gameObject()->activeSelf());
}

// The two switches differ in timing. The layout changes on the table at once, while the vibration
// preference keeps its old value until the menu has closed; both are then stored.
TEST(SumtorSettingsTest, VibrationAndLayoutAreStoredWhenTheMenuClosesAndTheLayoutShowsAtOnce) {
    Engine::Preferences::DeleteAll();
    {
        // Low cards keep the column far from 21: the two placements below put 2 and 3 into column
        // 0, a sum of 5, so nothing is completed and no scoring mixes with the placement.
        Scene scene({PokerCard(PokerSuit::HEARTS, 2), PokerCard(PokerSuit::HEARTS, 3), PokerCard(PokerSuit::HEARTS, 4)});
        scene.Pause();
        scene.Click("LayoutSwitch");
        EXPECT_FALSE(scene.Named("NewLayout")->activeSelf());
        EXPECT_TRUE(scene.Named("OldLayout")->activeSelf());
        scene.Click("VibrationSwitch");
        // The switch is already off, but the getter still reads the stored preference, which has
        // not been written yet.
        EXPECT_TRUE(PauseMenu::IsHapticEnabled());
        scene.Click("Resume");
        scene.AfterTheFade();
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(Engine::Preferences::GetInt(PauseMenu::PLAYER_PREFS_HAPTIC_ENABLED_STRING, -1), 0);
        EXPECT_EQ(Engine::Preferences::GetInt(PauseMenu::PLAYER_PREFS_NEW_LAYOUT_ENABLED_STRING, -1), 0);
        Engine::Haptics::ClearRecorded();
        scene.Place(0);
        EXPECT_TRUE(Engine::Haptics::recorded().empty());

        // Switched on again: a placement taps lightly.
        scene.Pause();
        scene.Click("VibrationSwitch");
        scene.Click("Resume");
        scene.AfterTheFade();
        scene.Place(0);
        // The list was last cleared before the silent placement, so a single entry also shows that
        // the menu clicks in between recorded nothing.
        ASSERT_EQ(Engine::Haptics::recorded().size(), 1u);
        EXPECT_EQ(Engine::Haptics::recorded()[0].kind, Engine::Haptics::Event::Kind::Impact);
        EXPECT_EQ(Engine::Haptics::recorded()[0].impact, Engine::HapticImpact::Light);
    }
    // The next scene starts in the stored layout; the old layout's undo serves as the new one's.
    Scene next;
    // Preferences are deliberately not cleared between the two scenes; the first one is destroyed
    // at the end of its block, and only the stored layout carries over.
    EXPECT_TRUE(next.Named("OldLayout")->activeSelf());
    next.Place(1);
    EXPECT_TRUE(next.table.hud->IsRollBackButtonEnabled());
    next.ui.Click(next.table.hud->_rollBackButton->gameObject());
    next.Settle();
    // The card placed just before was the column's only one, so the undo must leave the column
    // empty.
    EXPECT_TRUE(next.table.columns[1]->GetAllCards().empty());
}

TEST(SumtorSettingsTest, EffectsSwitchedOffAreStoredAtZeroAndComeBackAtZero) {
    Engine::Preferences::DeleteAll();
    Scene scene;
    scene.Pause();
    auto* effects = scene.In<Engine::Slider>("SoundVolume");
    auto* music = scene.In<Engine::Slider>("MusicVolume");
    // Moves the music off its default so that the checks below can tell it was left alone when the
    // effects were switched off.
    music->SetValue(0.8f);
    scene.Click("SoundSwitch");
    EXPECT_EQ(effects->value(), 0.0f);
    EXPECT_FALSE(scene.Named("SoundVolume")->transform()->Find("HandleArea/Handle")->gameObject()->activeSelf());
    // The sources are read after two more frames, which gives the new volumes time to reach them.
    scene.run.Steps(2);
    // The one effects switch governs three sources: cards, general effects and combos. The music
    // source is separate and keeps its 0.8.
    EXPECT_EQ(scene.table.sounds->_cardsAudioSource->volume, 0.0f);
    EXPECT_EQ(scene.table.sounds->_sfxAudioSource->volume, 0.0f);
    EXPECT_EQ(scene.table.sounds->_combosAudioSource->volume, 0.0f);
    EXPECT_FLOAT_EQ(scene.table.sounds->_musicAudioSource->volume, 0.8f);
    scene.Click("Resume");
    scene.AfterTheFade();
    EXPECT_EQ(SoundSettingsPopup::GetStoredSFXVolume(), 0.0f);
    EXPECT_FALSE(SoundSettingsPopup::GetStoredSFXEnabled());
    EXPECT_FLOAT_EQ(SoundSettingsPopup::GetStoredMusicVolume(), 0.8f);

    scene.Pause();
    EXPECT_FALSE(scene.In<Engine::Toggle>("SoundSwitch")->isOn());
    scene.Click("SoundSwitch");
    // The earlier volume is gone: the slider comes back at the stored 0.
    EXPECT_EQ(effects->value(), 0.0f);
    // The value is still 0 here, yet the handle shows: its visibility follows the switch, not the
    // volume.
    EXPECT_TRUE(scene.Named("SoundVolume")->transform()->Find("HandleArea/Handle")->gameObject()->activeSelf());
}

TEST(SumtorSettingsTest, TheEffectsSliderPlaysTheDealAsASample) {
    Engine::Preferences::DeleteAll();
    Scene scene;
    scene.Pause();
    // Counts what this source has already been asked to play, so the test looks only at the play
    // added by moving the slider.
    const std::size_t before = Scene::Played(scene.table.sounds->_cardsAudioSource.Get()).size();
    scene.In<Engine::Slider>("SoundVolume")->SetValue(0.4f);
    const std::vector<std::string> played = Scene::Played(scene.table.sounds->_cardsAudioSource.Get());
    // One change of value must give exactly one sample.
    ASSERT_EQ(played.size(), before + 1);
    EXPECT_EQ(played.back(), "InitialCards");
}

TEST(SumtorSettingsTest, ChoosingATrackStoresItColoursItsIconAndPlaysItAtOnce) {
    Engine::Preferences::DeleteAll();
    Scene scene;
    scene.Pause();
    scene.Click("PickMusic");
    auto* tracks = scene.In<TrackSelectorPopup>("TrackSelector");
    ASSERT_TRUE(tracks->gameObject()->activeSelf());
    EXPECT_EQ(tracks->_shuffleTracksIcon->color(), tracks->_selectedColor);
    // Remembers how many random requests were made so far. Later requests show up as growth of
    // this list, whatever the deal itself needed.
    const std::size_t draws = scene.bounds.size();
    scene.Click("Track2");
    EXPECT_EQ(TrackSelectorPopup::GetMusicTrackSelected(), 2);
    // Icons are indexed from 0 and tracks numbered from 1, so track 2 lights icon 1 and the other
    // two must be unselected.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tracks->_trackIcons[static_cast<std::size_t>(i)]->color(),
                  i == 1 ? tracks->_selectedColor : tracks->_unselectedColor);
    EXPECT_EQ(tracks->_shuffleTracksIcon->color(), tracks->_unselectedColor);
    Engine::AudioSource* music = scene.table.sounds->_musicAudioSource.Get();
    EXPECT_EQ(music->clip->name, "Music2");
    EXPECT_TRUE(music->isPlaying());
    // A chosen track takes nothing of the match's draws; shuffle takes one.
    EXPECT_EQ(scene.bounds.size(), draws);
    scene.Click("Shuffle");
    EXPECT_EQ(TrackSelectorPopup::GetMusicTrackSelected(), -1);
    ASSERT_EQ(scene.bounds.size(), draws + 1);
    // The log holds the range that was asked for. No play order was given, so the source answers
    // with min, here 1.
    EXPECT_EQ(scene.bounds.back(), (std::pair<int32_t, int32_t>{1, 4}));
    // A tap beside the choices folds them away.
    scene.ui.Click(tracks->gameObject());
    EXPECT_FALSE(tracks->gameObject()->activeSelf());
}

TEST(SumtorSettingsTest, OpeningTheMenuEndsAPlayingScoreBadge) {
    Engine::Preferences::DeleteAll();
    // A king and then an ace in the same column make 10 + 11 = 21, which brings up the score
    // badge.
    Scene scene({PokerCard(PokerSuit::HEARTS, 13), PokerCard(PokerSuit::HEARTS, 1)});
    scene.table.columns[0]->Tap();
    scene.Settle();
    // Tapped without Settle, which would run on until no animation plays and so could miss the
    // badge. The loop below stops on the first frame that has one.
    scene.table.columns[0]->Tap();
    ASSERT_TRUE(scene.run.StepUntil(
        [] { return Engine::FindObjectOfType<Sumtor::PointsImageAnimationController>() != nullptr; }, 300));
    scene.table.manager->ShowConfirmationMessage();
    scene.run.Steps(2);
    // The badge must be gone from the scene, not merely hidden behind the menu.
    EXPECT_EQ(Engine::FindObjectOfType<Sumtor::PointsImageAnimationController>(), nullptr);
}

TEST(SumtorSettingsTest, ASavedLookIsShownOnTheTableAndEveryCardAndKeptForThePlayer) {
    Engine::Preferences::DeleteAll();
    {
        Scene scene;
        EXPECT_EQ(scene.table.background->sprite()->name, "GreenFelt");
        scene.Pause();
        scene.Click("Customize");
        // The mark is one image that moves between the buttons, so its parent tells which choice
        // is selected.
        CustomizePopup* look = scene.table.customize;
        // The stored choice is marked: the first felt.
        EXPECT_EQ(look->_selectedImage->transform()->parent(), look->_backgroundButtons[0]->transform());
        scene.Click("BlueFelt");
        EXPECT_EQ(look->_backgroundImage->sprite()->name, "BlueFelt");
        EXPECT_EQ(look->_selectedImage->transform()->parent(), look->_backgroundButtons[1]->transform());
        scene.Click("CardsTabOff");
        ASSERT_TRUE(look->_cardChoices->activeSelf());
        scene.Click("BlackBack");
        // The preview cards inside the popup change at once, while the cards on the table wait for
        // the save.
        for (const auto& card : look->_reverseCards) EXPECT_EQ(card->sprite()->name, "BlackBack");
        // Nothing on the table changes before it is saved.
        EXPECT_EQ(scene.table.background->sprite()->name, "GreenFelt");
        scene.Click("Save");
        EXPECT_FALSE(look->gameObject()->activeSelf());
        // The key is a fixed prefix followed by the player's nickname, and the value is the index
        // of the choice: BlueFelt is 1.
        EXPECT_EQ(Engine::Preferences::GetInt(std::string(CustomizePopup::PLAYER_PREFS_BACKGROUND_SPRITE_STRING) + "Ana"), 1);
        EXPECT_EQ(Engine::Preferences::GetInt(std::string(CustomizePopup::PLAYER_PREFS_CARD_SPRITE_STRING) + "Ana"), 2);
        EXPECT_EQ(scene.table.background->sprite()->name, "BlueFelt");
        int cards = 0;
        for (Sumtor::CardView* card : scene.table.board->AllCardsInGame()) {
            ASSERT_NE(card->CardReverseSprite(), nullptr);
            EXPECT_EQ(card->CardReverseSprite()->name, "BlackBack");
            ++cards;
        }
        // Without this count, an empty list of cards would let the loop above pass with nothing
        // checked.
        EXPECT_EQ(cards, 52);
    }
    {
        // The next match opens in the saved look; a cancelled choice keeps it.
        Scene scene;
        EXPECT_EQ(scene.table.background->sprite()->name, "BlueFelt");
        EXPECT_EQ(scene.table.board->_drawingDeck->GetTopCard()->CardReverseSprite()->name, "BlackBack");
        // Opens the popup directly, without the pause menu in between.
        scene.table.customize->gameObject()->SetActive(true);
        scene.Click("RedFelt");
        scene.Click("Cancel");
        // Still the index saved by the first scene: trying the red felt and cancelling wrote
        // nothing.
        EXPECT_EQ(Engine::Preferences::GetInt(CustomizePopup::BackgroundKey()), 1);
        EXPECT_EQ(scene.table.background->sprite()->name, "BlueFelt");
    }
    // Another player, and an index the lists do not hold, get the first entries.
    Engine::Preferences::SetInt(std::string(CustomizePopup::PLAYER_PREFS_BACKGROUND_SPRITE_STRING) + "Ana", 7);
    // One index lies past the end of its list and the other below 0. Both are set before the scene
    // is built, so building it must cope with them as well.
    Engine::Preferences::SetInt(std::string(CustomizePopup::PLAYER_PREFS_CARD_SPRITE_STRING) + "Ana", -2);
    Scene scene;
    EXPECT_EQ(scene.table.background->sprite()->name, "GreenFelt");
    EXPECT_EQ(scene.table.customize->GetStoredCardReverseSprite()->name, "RedBack");
    // Changed on the running platform, and the getter below follows it, so the nickname is read at
    // the time of the call.
    scene.platform->nickname = "Bea";
    // Ana's choice changes after the switch to Bea, yet Bea gets the first felt, since nothing is
    // stored under her name.
    Engine::Preferences::SetInt(std::string(CustomizePopup::PLAYER_PREFS_BACKGROUND_SPRITE_STRING) + "Ana", 2);
    EXPECT_EQ(scene.table.customize->GetStoredBackgroundSprite()->name, "GreenFelt");
}

}  // namespace
