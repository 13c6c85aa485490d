// The twenty-one game's sounds, music, vibrations and frame rate.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Native/Haptics.h"
#include "Games/Kits/ToneClips.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SoundsManager.h"
#include "Games/Sumtor/TrackSelectorPopup.h"
#include "Tests/Games/Sumtor/SumtorSceneTable.h"

namespace {

using Sumtor::SoundsManager;
using Sumtor::TrackSelectorPopup;
using Tests::PokerCard;
using Tests::PokerSuit;
using Tests::SumtorSceneTable;
using Played = std::vector<std::string>;

// Short names keep the dealt hands readable on one line.
constexpr PokerSuit H = PokerSuit::HEARTS;
constexpr PokerSuit S = PokerSuit::SPADES;

TEST(SumtorAudioTest, EachMomentOfTheMatchPlaysItsSoundOnItsSource) {
    // Stored preferences outlive a single test, so they are cleared before the scene reads its
    // sound and vibration settings.
    Engine::Preferences::DeleteAll();
    // King and ace make twenty-one on column 0; a ten, a nine and a five bust column 1.
    SumtorSceneTable scene({PokerCard(H, 13), PokerCard(H, 1), PokerCard(H, 10), PokerCard(H, 9), PokerCard(H, 5)});
    SoundsManager* sounds = scene.table.sounds;
    Engine::AudioSource* cards = sounds->_cardsAudioSource.Get();
    Engine::AudioSource* sfx = sounds->_sfxAudioSource.Get();
    Engine::AudioSource* combos = sounds->_combosAudioSource.Get();
    // The deal, then the first card turning up in its slot.
    EXPECT_EQ(SumtorSceneTable::Played(cards), (Played{"InitialCards", "DrawCard"}));

    // Remembers how many sounds the deal made, so that the slice below starts at the first
    // placement.
    const std::size_t before = SumtorSceneTable::Played(cards).size();
    scene.Place(0);
    scene.Place(0);
    // Gives the badge time to appear; its sound is expected between the second placement and the
    // next card.
    scene.run.RunFor(3);
    const Played all = SumtorSceneTable::Played(cards);
    const Played after(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    // Each placement, then the next card; the badge of the twenty-one as it shows.
    EXPECT_EQ(after, (Played{"MoveCard", "DrawCard", "MoveCard", "Sum21Points", "DrawCard"}));

    // Ten and nine make 19, and the five takes the column to 24, over the limit of 21.
    scene.Place(1);
    scene.Place(1);
    scene.Place(1);
    EXPECT_EQ(SumtorSceneTable::Played(cards).back(), "DrawCard");
    // The bust sound is searched for in the whole list because the next card's DrawCard has
    // already followed it.
    const Played bust = SumtorSceneTable::Played(cards);
    EXPECT_NE(std::find(bust.begin(), bust.end(), "Exceeded"), bust.end());
    // A tap on a card refuses with its sound.
    scene.table.board->OnCardHasBeenClicked(scene.table.current->GetCard());
    EXPECT_EQ(SumtorSceneTable::Played(cards).back(), "CardError");
    // Neither the twenty-one nor the bust used the combo source, so the single entry expected at
    // the end comes from the direct call there.
    EXPECT_TRUE(SumtorSceneTable::Played(combos).empty());

    // The minute notices tick, the end notices each sound their end.
    scene.table.hud->ShowMinutesRemaining(2);
    EXPECT_EQ(SumtorSceneTable::Played(sfx).back(), "ClockTicking");
    scene.table.hud->ShowGameFinishedByOutOfMoves();
    EXPECT_EQ(SumtorSceneTable::Played(sfx).back(), "EndGameOutOfMovements");
    scene.table.hud->ShowGameFinishedByCompletion();
    EXPECT_EQ(SumtorSceneTable::Played(sfx).back(), "EndGameComplete");
    scene.table.hud->OnTimeFinished();
    EXPECT_EQ(SumtorSceneTable::Played(sfx).back(), "EndGameOutOfTime");
    // Streaks sound on their own source.
    sounds->PlayComboSound();
    EXPECT_EQ(SumtorSceneTable::Played(combos), Played{"ComboCards"});
}

TEST(SumtorAudioTest, VibrationsFollowTheirMomentsAndTheSetting) {
    using Kind = Engine::Haptics::Event::Kind;
    // The same five cards are played with vibrations on and then off, so the only difference
    // between the passes is the setting.
    for (int enabled : {1, 0}) {
        SCOPED_TRACE(enabled);
        Engine::Preferences::DeleteAll();
        // Written after the clearing and before the scene is built, so that the whole match is
        // played under this value.
        Engine::Preferences::SetInt("zUvsumtor_haptic_enabled", enabled);
        SumtorSceneTable scene({PokerCard(H, 13), PokerCard(H, 1), PokerCard(H, 10), PokerCard(H, 9), PokerCard(H, 5)});
        // The recorded list is shared by the process; clearing it drops events from the set-up and
        // from the previous pass.
        Engine::Haptics::ClearRecorded();
        scene.Place(0);
        scene.Place(0);
        scene.run.RunFor(3);
        scene.Place(1);
        scene.Place(1);
        scene.Place(1);
        std::vector<Kind> kinds;
        for (const Engine::Haptics::Event& e : Engine::Haptics::recorded()) kinds.push_back(e.kind);
        if (enabled == 0) {
            EXPECT_TRUE(kinds.empty());
            continue;
        }
        // A light tap per placement, two pulses for the twenty-one, three knocks for the bust.
        ASSERT_EQ(kinds, (std::vector<Kind>{Kind::Impact, Kind::Impact, Kind::Pattern, Kind::Impact, Kind::Impact,
                                            Kind::Impact, Kind::Pattern}));
        const auto& events = Engine::Haptics::recorded();
        // Index 2 is the twenty-one's pattern, right after the first two placements; index 6 is
        // the bust's, after three more. Each pulse takes two entries, so two pulses give 4 and
        // three knocks give 6.
        EXPECT_EQ(events[2].pattern.size(), 4u);
        EXPECT_EQ(events[6].pattern.size(), 6u);
        scene.table.sounds->DoComboVibration();
        EXPECT_EQ(Engine::Haptics::recorded().back().impact, Engine::HapticImpact::Medium);
    }
}

// Each entry of bounds is the range of one draw from the seeded source. A music draw made before
// or during the deal would shift the later draws and change the deck that a seed gives.
TEST(SumtorAudioTest, TheShuffledMusicDrawsFromTheSeededSourceOnlyAfterTheDeal) {
    Engine::Preferences::DeleteAll();
    SumtorSceneTable scene;
    scene.run.Steps(2);
    ASSERT_EQ(scene.bounds.size(), 53u);
    // The shuffle draws for position i from i up to, but not including, 52: the first range is 0
    // to 52 and the last, 51 to 52, leaves one choice.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(scene.bounds[static_cast<std::size_t>(i)], (std::pair<int32_t, int32_t>{i, 52}));
    // The 53rd draw picks the track. The upper bound is excluded, so 1 to 4 means tracks 1, 2 and
    // 3.
    EXPECT_EQ(scene.bounds[52], (std::pair<int32_t, int32_t>{1, 4}));
    Engine::AudioSource* music = scene.table.sounds->_musicAudioSource.Get();
    EXPECT_EQ(music->clip->name, "Music1");
    // Each track's end picks the next.
    scene.run.RunFor(music->clip->length + 0.2);
    // One track end adds one draw, 53 to 54.
    EXPECT_EQ(scene.bounds.size(), 54u);
    EXPECT_TRUE(music->isPlaying());

    // After the results the music stays silent and draws nothing more.
    scene.table.sounds->StopMusicAfterFinishGame();
    // Twice the clip's length would pass a track's end, where a live shuffle would draw again.
    scene.run.RunFor(music->clip->length * 2);
    EXPECT_FALSE(music->gameObject()->activeSelf());
    EXPECT_EQ(scene.bounds.size(), 54u);
}

TEST(SumtorAudioTest, AChosenTrackTakesNoDrawOfTheMatch) {
    Engine::Preferences::DeleteAll();
    // Stored before the scene is built, so the music starts on track 3 without a choice to make.
    Engine::Preferences::SetInt(TrackSelectorPopup::PLAYER_PREFS_TRACK_SELECTED_OPTION_STRING, 3);
    SumtorSceneTable scene;
    scene.run.Steps(2);
    // Just the 52 draws of the deal, with no 53rd for the music.
    EXPECT_EQ(scene.bounds.size(), 52u);
    EXPECT_EQ(scene.table.sounds->_musicAudioSource->clip->name, "Music3");
    // A damaged stored track plays nothing, says so once, and draws nothing.
    Engine::Preferences::SetInt(TrackSelectorPopup::PLAYER_PREFS_TRACK_SELECTED_OPTION_STRING, 9);
    // Asks for the music again so that the new stored value is read; there are three tracks, so 9
    // matches none.
    scene.table.sounds->PlayMusic();
    scene.run.Steps(5);
    EXPECT_TRUE(scene.run.Logged(Engine::LogType::Warning, "no music track 9"));
    EXPECT_EQ(scene.bounds.size(), 52u);
}

// A scripted tutorial still to be played, its deck the full one in order.
struct RunningTutorial : Sumtor::ITutorialFlow {
    Sumtor::CustomListCards list;
    RunningTutorial() {
        for (const PokerCard& card : PokerCard::CreateFullDeck())
            list.NewTutorialCardsList.push_back({card.GetCardName(), card.Suit(), card.Number()});
    }
    bool IsTutorialDone() const override { return false; }
    bool IsPreparingBoard() const override { return false; }
    const Sumtor::CustomListCards& CustomPokerCardList() const override { return list; }
    void PlayerInputDone() override {}
    void StepAfterUndo() override {}
    void FinishTutorial() override {}
};

// Here the music must still shuffle, but from the engine's own random source. The two sources are
// counted separately: bounds for the seeded one, ownDraws for the engine's.
TEST(SumtorAudioTest, WhileTheTutorialRunsTheShuffledMusicLeavesTheSeededSourceAlone) {
    Engine::Preferences::DeleteAll();
    RunningTutorial tutorial;
    Tests::SumtorTable table({}, &tutorial);
    // Taken before the sounds exist, so any later growth would come from the music.
    const std::size_t seeded = table.bounds.size();
    int ownDraws = 0;
    // Counts the engine's draws and answers each with zero. It captures a local by reference, so
    // it must be removed before the test returns.
    Engine::Random::SetSource([&ownDraws] {
        ++ownDraws;
        return 0u;
    });
    Engine::GameObject* object = Engine::Instantiate(SoundsManager::PlaceholderTemplate(), table.root->transform());
    // This table is built without the scene, so the sounds object is made by hand and handed to
    // the manager before the frames that start the music.
    table.manager->_soundManager = object->GetComponent<SoundsManager>();
    table.run.Steps(3);
    // Puts the engine's default source back, so that later tests do not call into a finished one.
    Engine::Random::SetSource({});
    EXPECT_EQ(table.bounds.size(), seeded);
    // Shows that a draw really took place; an unchanged seeded count alone would also fit music
    // that never chose a track.
    EXPECT_GT(ownDraws, 0);
    EXPECT_TRUE(object->GetComponent<SoundsManager>()->_musicAudioSource->isPlaying());
}

TEST(SumtorAudioTest, EverySoundTheGameAsksForIsInItsTonesFile) {
    // Created first so that it catches errors logged while the sounds object is being built.
    Tests::FrameRunner run;
    Engine::GameObject* object = Engine::Instantiate(SoundsManager::PlaceholderTemplate());
    auto* sounds = object->GetComponent<SoundsManager>();
    // Checked before the damaged file is parsed below, because that step logs an error that also
    // contains this name.
    EXPECT_FALSE(run.Logged(Engine::LogType::Error, "Sumtor"));
    // A name absent from the tones file would leave its clip null, so each field is compared with
    // null.
    for (const auto& clip : {sounds->_initialCardsSound, sounds->_moveCardSound, sounds->_drawCardSound,
                             sounds->_cardErrorSound, sounds->_exceededSound, sounds->_sum21PointsSound,
                             sounds->_blackJackSound, sounds->_complete5CardsSound, sounds->_buttonClickSound,
                             sounds->_cardCompleteSound, sounds->_gameOverScreenPointsSound,
                             sounds->_gameOverScreenTotalPointsSound, sounds->_gameOverScreenUsedCardsSound,
                             sounds->_endGameOutOfTime, sounds->_endGameOutOfMovements, sounds->_endGameComplete,
                             sounds->_clockTicking, sounds->_comboCardsSound})
        EXPECT_NE(clip, nullptr);
    // Three clips match the 1 to 4 range of the track draw; a different count here would put that
    // range out of step.
    ASSERT_EQ(sounds->_musicClips.size(), 3u);
    for (const auto& clip : sounds->_musicClips) {
        // Stops the test here on a missing clip, since the next line reads its length.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 3.0f);
    }
    // A damaged file leaves the game silent, and says so.
    EXPECT_TRUE(Kits::ParseToneClips("{\"clips\": [", "test", "Sumtor").empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "Sumtor: the sounds test cannot be read"));
}

TEST(SumtorAudioTest, TheSceneHoldsItsFrameRate) {
    Engine::Preferences::DeleteAll();
    SumtorSceneTable scene;
    EXPECT_EQ(Engine::Application::Current().targetFrameRate, 30);
    // Overwrites the rate after the scene has set it, as another part of the app could.
    Engine::Application::Current().targetFrameRate = 60;
    scene.run.Step();
    // One frame is enough to bring back 30, so the scene applies its rate while running and not
    // just at the start.
    EXPECT_EQ(Engine::Application::Current().targetFrameRate, 30);
}

}  // namespace
