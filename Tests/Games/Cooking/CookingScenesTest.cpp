// The cooking game's scenes against a recording platform: the entry scene's kitchen draw, the
// kitchen's start, its pause, its score screen that ends the match once, the sound events with
// their seeded variants, and the tutorial kitchen's steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Code/UI/GamePausePopUp.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Text.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Powerups/PowerupController.h"
#include "Games/Cooking/Scene/CookingScenes.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/PauseMenu.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Screens/ScoreScreen.h"
#include "Games/Cooking/Screens/StartScreen.h"
#include "Games/Cooking/Stations/FoodSource.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {
namespace {

using namespace Cooking;

// Builds the game's scenes over a recording platform, works them through their buttons and
// controllers, and checks what reached the platform, the sounds, the preferences and the screens.
// The fixture hands this seed to the platform, and the tests also put it into the shared random
// source to replay the draws a scene made. That source, the preferences, the time scale and the
// current platform are global, so the order of reseeding, opening and tearing down matters.
constexpr int32_t SEED = 4242;

// The value the seeded source gives after `skipped` draws among three from the seed.
int32_t DrawAfter(int skipped) {
    // This restarts the shared source, so a caller must take the value it wants to compare before
    // calling. The skipped draws use a range of three whatever range the scene used, which relies
    // on one draw moving the source by one step for any range. The wide last range makes a chance
    // match very unlikely.
    VEDErire::ZuvRandom::InitState(SEED);
    for (int i = 0; i < skipped; ++i) VEDErire::ZuvRandom::Range(0, 3);
    return VEDErire::ZuvRandom::Range(0, 1000000);
}

// Shared ground for the tests: a platform that records calls, a runner that owns the loaded
// scenes, and helpers that open a kitchen or read its sounds.
class CookingScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Volumes, vibrations and the mark that the rules were shown live in the preferences; left
        // over from another test, they would change what a fresh kitchen shows and how loud it
        // plays.
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<RecordingPlatform>();
        platform->seed = SEED;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        runner = std::make_unique<FrameRunner>();
    }
    void TearDown() override {
        // A test may end while paused with the scale at 0, and the scale is global, so the next
        // test would stand still.
        Engine::Time::SetTimeScale(1);
        // The scenes go while the platform is still set, so anything they call on their way out
        // finds it.
        runner.reset();
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
    }
    // The step after loading runs the first frame, in which the power-ups are drawn, so the
    // returned parts belong to a kitchen that has already started up.
    KitchenSceneParts OpenKitchen(KitchenSceneOptions options = {}) {
        KitchenSceneParts parts;
        runner->LoadScene("Kitchen", [&](Engine::Scene&) { parts = BuildKitchenScene(options); });
        runner->Step();
        return parts;
    }
    static Engine::AudioSource* Source(const std::string& name) {
        // Null when the scene has no audio manager, when the name is unknown or when the event has
        // no source.
        AudioEvent* ev = AudioManager::Instance() ? AudioManager::Instance()->Find(name) : nullptr;
        return ev ? ev->source.Get() : nullptr;
    }
    // Counts the play calls logged by the source since it was made, not whether it sounds now; a
    // missing source counts as 0.
    static int Plays(const std::string& name) {
        int n = 0;
        if (Engine::AudioSource* source = Source(name))
            for (const auto& call : source->calls()) n += call.what == "Play";
        return n;
    }
    // The kitchen's score as the match left it: tips, complex dishes and the total they make.
    static void Open(KitchenSceneParts& parts, int tips, int complexCount, int complexScore) {
        // The fields are written directly, with no play needed, and must be set before the score
        // screen opens and reads them. The kitchen must have been built with its data, or there is
        // no score to write to.
        ScoreController& score = *parts.world.score;
        score.customersTipsScore = tips;
        score.countByFoodKind[FoodKind::COMPLEX] = complexCount;
        score.scoreByFoodKind[FoodKind::COMPLEX] = complexScore;
        parts.kitchen->ShowScoreScreen();
    }

    std::shared_ptr<RecordingPlatform> platform;
    std::unique_ptr<FrameRunner> runner;
};

// ---- the score screen

TEST_F(CookingScenesTest, TheScoreScreenSendsTheFinalScoreAndEndsTheMatchByItselfOnceAfterItsReveal) {
    KitchenSceneParts parts = OpenKitchen();
    RecorderLog recorder;
    // With a final score of 1200, the best of today rises from 900 to 1200, while the all-time
    // best of 1500 stands.
    platform->bestToday = 900;
    platform->bestAllTime = 1500;
    // Three tips, one of them during double points: four tips' worth.
    Open(parts, 400, 2, 800);
    // The final score goes out as the screen opens; the end of the match is a separate, later
    // call.
    EXPECT_EQ(platform->finalScores, std::vector<float>{1200});
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"end"});
    // The count is worked out from the score: 400 at 100 a tip reads as 4, although only three
    // customers tipped.
    EXPECT_EQ(parts.scoreScreen->_countTexts[0]->text(), "4 Tips");
    EXPECT_EQ(parts.scoreScreen->_scoreTexts[0]->text(), "400");
    EXPECT_EQ(parts.scoreScreen->_countTexts[4]->text(), "2 Complex dishes");
    EXPECT_EQ(parts.scoreScreen->_scoreTexts[4]->text(), "800");
    EXPECT_EQ(parts.scoreScreen->_bestTodayScore->text(), "1200");
    EXPECT_EQ(parts.scoreScreen->_bestAllTimesScore->text(), "1500");

    // The two runs bracket the automatic send between 12.0 and 12.6 seconds after opening.
    runner->RunFor(12.0);
    EXPECT_TRUE(platform->gameEnds.empty()) << "the send waits for the reveal, the bar and three seconds";
    EXPECT_EQ(parts.scoreScreen->_totalScore->text(), "1200");
    runner->RunFor(0.6);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{1200});
    // A tap after the automatic send must not end the match a second time.
    parts.sendButton->onClick.Invoke();
    runner->RunFor(5);
    EXPECT_EQ(platform->gameEnds.size(), 1u);
}

TEST_F(CookingScenesTest, ATapOnSendDuringTheRevealEndsAtOnceAndNoAutomaticSendFollows) {
    KitchenSceneParts parts = OpenKitchen();
    Open(parts, 0, 1, 500);
    // One second in, the reveal is still running, so these taps come well before the automatic
    // send.
    runner->RunFor(1);
    parts.sendButton->onClick.Invoke();
    parts.sendButton->onClick.Invoke();
    EXPECT_EQ(platform->gameEnds, std::vector<float>{500});
    // Fifteen more seconds go past the moment the automatic send would have come, so a timer left
    // running would show as a second end.
    runner->RunFor(15);
    EXPECT_EQ(platform->gameEnds.size(), 1u);
}

// Platform match, stand-alone and the tutorial kitchen: only the first reaches the platform.
TEST_F(CookingScenesTest, TheScoreScreenReachesThePlatformOnlyInAMatch) {
    struct Case {
        const char* name;
        bool present;
        bool tutorial;
        std::size_t finals;
        std::size_t ends;
        std::size_t skipped;
    } cases[] = {{"match", true, false, 1, 1, 0},
                 {"stand-alone", false, false, 0, 0, 0},
                 {"tutorial", true, true, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new platform for each row starts its lists empty, so the sizes below belong to that
        // row alone.
        platform = std::make_shared<RecordingPlatform>();
        platform->present = c.present;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        runner.reset();
        runner = std::make_unique<FrameRunner>();
        KitchenSceneParts parts = OpenKitchen({.tutorial = c.tutorial, .rulesPages = false});
        Open(parts, 200, 1, 500);
        parts.sendButton->onClick.Invoke();
        EXPECT_EQ(platform->finalScores.size(), c.finals);
        EXPECT_EQ(platform->gameEnds.size(), c.ends);
        // In the tutorial kitchen the send button reports a skipped tutorial in place of a score
        // and an end.
        EXPECT_EQ(platform->skippedTutorials.size(), c.skipped);
        runner->Steps(3);
    }
}

// ---- the kitchen's start and its pause

TEST_F(CookingScenesTest, TheKitchenStartsWithItsMusicThenItsPowerUpsAndShowsItsRulesOnce) {
    VEDErire::ZuvRandom::InitState(SEED);
    KitchenSceneParts parts = OpenKitchen();
    // The music has variants: its one draw comes first, then the twenty power-ups, in one order.
    const int32_t got = VEDErire::ZuvRandom::Range(0, 1000000);
    // The list is read here, but the value above had to be drawn first, straight after opening:
    // the next line reseeds the source.
    const std::vector<PowerUpEntry> list = parts.world.powerups->PowerUpList();
    // One draw for the music and twenty for the power-ups make 21, so a draw added or dropped
    // anywhere in the kitchen's start changes this value.
    EXPECT_EQ(got, DrawAfter(1 + PowerupController::POWER_UPS_PER_MATCH));
    VEDErire::ZuvRandom::InitState(SEED);
    // Passes over the music's draw, so that the loop below starts where the power-ups did.
    VEDErire::ZuvRandom::Range(0, 3);
    // The loop would pass on an empty list, so the size is settled first.
    ASSERT_EQ(list.size(), static_cast<std::size_t>(PowerupController::POWER_UPS_PER_MATCH));
    const int32_t kinds = static_cast<int32_t>(parts.world.powerups->powerUps.size());
    for (const PowerUpEntry& entry : list)
        EXPECT_EQ(entry.action, parts.world.powerups
                                    ->powerUps[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, kinds))]
                                    .action);
    EXPECT_EQ(Plays("BackgroundMusic"), 1);
    EXPECT_TRUE(parts.rulesPages->activeSelf());
    EXPECT_EQ(parts.startButton->GetComponentInChildren<Engine::Text>()->text(), "Start");

    // A new runner drops the scene but not the preferences, as on a second visit from the same
    // device.
    runner.reset();
    runner = std::make_unique<FrameRunner>();
    KitchenSceneParts again = OpenKitchen();
    EXPECT_FALSE(again.rulesPages->activeSelf()) << "the rules show once per kitchen on a device";

    again.startButton->onClick.Invoke();
    EXPECT_TRUE(again.world.clients->IsRunning());
    EXPECT_TRUE(again.kitchen->IsRunning());
    EXPECT_FALSE(again.kitchen->startGamePanel->activeSelf());
}

TEST_F(CookingScenesTest, PausingStopsTheClockAndTheRecordingAndTheLoopsOnlyTheFirstTime) {
    KitchenSceneParts parts = OpenKitchen({.rulesPages = false});
    ClientsController& clients = *parts.world.clients;
    parts.kitchen->PlayGame();
    runner->RunFor(1);
    const float clock = clients.timer;
    // Made only now, after play has begun, so its list starts with the first pause.
    RecorderLog recorder;
    ASSERT_TRUE(Source("BackgroundMusic")->isPlaying());

    parts.pauseButton->onClick.Invoke();
    runner->Step();
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_FALSE(parts.kitchen->IsRunning());
    EXPECT_FALSE(Source("BackgroundMusic")->isPlaying());
    EXPECT_EQ(Plays("Pause"), 1);
    EXPECT_EQ(parts.popup->_titleText->text(), "Pause");
    EXPECT_TRUE(clients.IsPaused());
    // Five seconds of frames pass with the time scale at 0, and the match clock must not move.
    runner->RunFor(5);
    EXPECT_FLOAT_EQ(clients.timer, clock) << "the clock stands still while paused";

    parts.pause->Resume();
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_TRUE(Source("BackgroundMusic")->isPlaying());
    EXPECT_TRUE(parts.kitchen->IsRunning());
    EXPECT_FALSE(parts.pause->gameObject()->activeSelf());
    EXPECT_FALSE(clients.IsPaused());
    EXPECT_TRUE(clients.IsRunning());

    // The recording is paused again this time, as the call list below shows, but the music plays
    // on and the pause sound is not repeated.
    parts.kitchen->ShowPauseMenu();
    runner->Step();
    EXPECT_TRUE(Source("BackgroundMusic")->isPlaying()) << "a later pause leaves the looping sounds alone";
    EXPECT_EQ(Plays("Pause"), 1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pause", "resume", "pause"}));

    // Ending from the pause opens the score screen at once and stops the clock.
    parts.pause->EndMatch();
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_TRUE(parts.scoreScreen->gameObject()->activeSelf());
    EXPECT_FALSE(parts.pause->gameObject()->activeSelf());
    EXPECT_FALSE(clients.IsRunning());
}

TEST_F(CookingScenesTest, ThePauseStoresTheVolumesOnceReadyAndAppliesThem) {
    KitchenSceneParts parts = OpenKitchen({.rulesPages = false});
    // Before the first pause the menu is not ready, and a volume change is dropped without being
    // stored.
    parts.pause->UpdateMusicVolume(0.9f);
    EXPECT_FALSE(Engine::Preferences::HasKey(AudioManager::MUSIC_VOLUME)) << "not before the first pause";
    parts.kitchen->ShowPauseMenu();
    runner->Step();
    parts.pause->UpdateMusicVolume(0.25f);
    parts.pause->UpdateSoundEffectsVolume(1);
    parts.pause->UpdateVibrations(false);
    // An event's own volume is multiplied by the player's setting: 0.6 times 0.25 for the music,
    // and 0.8 times 1 for the trash sound.
    EXPECT_FLOAT_EQ(Source("BackgroundMusic")->volume, 0.6f * 0.25f);
    EXPECT_FLOAT_EQ(Source("Trash")->volume, 0.8f);
    // The default passed is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(Engine::Preferences::GetInt(PauseMenu::VIBRATIONS, 1), 0);
}

TEST_F(CookingScenesTest, AKitchenWhoseDataIsMissingSaysSoAndItsScreensStillWork) {
    KitchenSceneParts parts = OpenKitchen({.kitchen = "NoSuchKitchen", .rulesPages = false});
    EXPECT_TRUE(runner->Logged(Engine::LogType::Error, "NoSuchKitchen"));
    EXPECT_FALSE(parts.world.clients);
    // With no clients in the world, the start, the pause and the end of the match must all work
    // without them.
    parts.startButton->onClick.Invoke();
    parts.pauseButton->onClick.Invoke();
    runner->Step();
    parts.pause->EndMatch();
    // Thirteen seconds are enough for the automatic send, which ends the match with a score of 0.
    runner->RunFor(13);
    EXPECT_EQ(platform->finalScores, std::vector<float>{0});
    EXPECT_EQ(platform->gameEnds, std::vector<float>{0});
}

// ---- the entry scene

TEST_F(CookingScenesTest, TheEntrySceneSeedsAMatchDrawsAKitchenAndLoadsItUnlessTheTutorialComesFirst) {
    // A seed is asked for whenever the platform is present, even if the tutorial then opens in
    // place of the kitchen. With no platform there is neither a seed nor a load.
    struct Case {
        const char* name;
        bool present;
        bool tutorialFirst;
        bool loads;
        int seeds;
    } cases[] = {{"match", true, false, true, 1},
                 {"first entry", true, true, false, 1},
                 {"stand-alone", false, false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform = std::make_shared<RecordingPlatform>();
        platform->present = c.present;
        platform->opensTutorial = c.tutorialFirst;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        runner.reset();
        runner = std::make_unique<FrameRunner>();
        // The scene registry is global, so each row registers the kitchen and takes it out again
        // at its end.
        Engine::SceneManager::Register(KITCHEN_SCENES[0], [](Engine::Scene&) { BuildKitchenScene(); });
        EntrySceneParts entry;
        runner->LoadScene(ENTRY_SCENE, [&](Engine::Scene&) { entry = BuildEntryScene(); });
        runner->Steps(5);
        EXPECT_EQ(platform->seedRequests, c.seeds);
        // The draw is made in every setting; only a match loads what it drew.
        EXPECT_EQ(entry.selector->_loadedScene, KITCHEN_SCENES[0]);
        EXPECT_EQ(Engine::SceneManager::GetSceneByName(KITCHEN_SCENES[0]) != nullptr, c.loads);
        // The start screen exists only when there is no platform to choose the match.
        EXPECT_EQ(entry.start.Get() != nullptr, !c.present);
        if (c.loads) {
            EXPECT_EQ(platform->postLoadingScenes, std::vector<std::string>{KITCHEN_SCENES[0]});
            // The entry scene stays loaded beside the kitchen, so its camera has to be switched
            // off.
            EXPECT_FALSE(entry.camera->gameObject()->activeSelf());
        }
        Engine::SceneManager::Unregister(KITCHEN_SCENES[0]);
    }
}

TEST_F(CookingScenesTest, TheStartScreenLoadsThePickedKitchenInPlaceOfTheMenuAfterItsBar) {
    platform->present = false;
    Engine::SceneManager::Register(KITCHEN_SCENES[0],
                                   [](Engine::Scene&) { BuildKitchenScene({.rulesPages = false}); });
    EntrySceneParts entry;
    runner->LoadScene(ENTRY_SCENE, [&](Engine::Scene&) { entry = BuildEntryScene(); });
    runner->Step();
    EXPECT_EQ(entry.start->currentGroup, StartScreenGroup::DEFAULT);
    entry.pickKitchen->onClick.Invoke();
    EXPECT_EQ(entry.start->currentGroup, StartScreenGroup::SELECT_KITCHEN);
    entry.kitchenButtons[0]->onClick.Invoke();
    EXPECT_EQ(entry.start->currentGroup, StartScreenGroup::LOADING_KITCHEN);
    // The loading bar takes about three seconds: at 2.9 the kitchen must not be there yet.
    runner->RunFor(2.9);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(KITCHEN_SCENES[0]), nullptr);
    // Waiting for the menu to go, and not just for the kitchen to come, covers the whole exchange
    // of scenes.
    ASSERT_TRUE(
        runner->StepUntil([] { return Engine::SceneManager::GetSceneByName(ENTRY_SCENE) == nullptr; }, 60));
    ASSERT_NE(Engine::SceneManager::GetSceneByName(KITCHEN_SCENES[0]), nullptr);
    ASSERT_NE(KitchenController::Instance(), nullptr);
    EXPECT_EQ(KitchenController::Instance()->KitchenDifficulty(), KitchenDiffulty::NORMAL);
    EXPECT_NE(AudioManager::Instance(), nullptr) << "the kitchen's own sounds, not the menu's";
    EXPECT_TRUE(platform->finalScores.empty());
    Engine::SceneManager::Unregister(KITCHEN_SCENES[0]);
}

// ---- sounds

TEST_F(CookingScenesTest, SoundEventsDrawTheirVariantFromTheSeedCountLoopsAndLogUnknownNames) {
    OpenKitchen({.rulesPages = false});
    AudioManager& audio = *AudioManager::Instance();
    // Two variants: one draw per play, 0 the main clip, k the variant k - 1.
    VEDErire::ZuvRandom::InitState(SEED);
    // The clip is noted after each play, because the next play may change it on the same source.
    std::vector<std::string> heard;
    for (int i = 0; i < 12; ++i) {
        audio.Play("ClientUnhappy_Woman");
        heard.push_back(Source("ClientUnhappy_Woman")->clip->name);
    }
    VEDErire::ZuvRandom::InitState(SEED);
    const char* clips[] = {"ClientUnhappy1", "ClientUnhappy2"};
    // Replays the twelve draws from the same seed; a draw of 0 means the first clip and 1 the
    // second.
    for (int i = 0; i < 12; ++i) {
        const int32_t k = VEDErire::ZuvRandom::Range(0, 2);
        EXPECT_EQ(heard[static_cast<std::size_t>(i)], clips[k]);
    }
    // A sound without variants takes no draw.
    const int32_t next = VEDErire::ZuvRandom::Range(0, 1000000);
    VEDErire::ZuvRandom::InitState(SEED);
    // Brings the source back to the point where the value above was drawn. If the trash sound took
    // a draw, the next value would be a different one.
    for (int i = 0; i < 12; ++i) VEDErire::ZuvRandom::Range(0, 2);
    audio.Play("Trash");
    EXPECT_EQ(VEDErire::ZuvRandom::Range(0, 1000000), next);

    // Played at the kitchen's start, and twice more: three stops silence it.
    audio.Play("BackgroundMusic");
    audio.Play("BackgroundMusic");
    audio.Stop("BackgroundMusic");
    audio.Stop("BackgroundMusic");
    EXPECT_TRUE(Source("BackgroundMusic")->isPlaying()) << "played three times, stopped twice";
    audio.Stop("BackgroundMusic");
    EXPECT_FALSE(Source("BackgroundMusic")->isPlaying());
    audio.Play("BackgroundMusic");
    audio.StopAll();
    // The event was stopped down to zero and played once more, so this stop-all ends a single
    // play.
    EXPECT_FALSE(Source("BackgroundMusic")->isPlaying());
    EXPECT_FLOAT_EQ(Source("BackgroundMusic")->volume, 0.6f) << "stop-all leaves the event's own volume";
    audio.UpdateAllVolumes();
    // No volume is stored in this test, so the music setting is its default of 0.5, and 0.6 times
    // 0.5 gives 0.3.
    EXPECT_FLOAT_EQ(Source("BackgroundMusic")->volume, 0.3f);

    // An unknown name is logged as an error and does not stop the game.
    audio.Play("NoSuchSound");
    EXPECT_TRUE(runner->Logged(Engine::LogType::Error, "SoundEvent 'NoSuchSound' not found!"));
}

// ---- the tutorial kitchen

TEST_F(CookingScenesTest, TheTutorialKitchenStepsOnTheKitchensNoticesAndHandsBackToThePlatform) {
    KitchenSceneParts parts;
    runner->LoadScene(TUTORIAL_KITCHEN_SCENE, [&](Engine::Scene&) { parts = BuildTutorialKitchenScene(); });
    runner->Steps(3);
    Kits::GameTutorialManager& guide = *parts.tutorial;
    EXPECT_TRUE(parts.kitchen->IsRunning()) << "the stations take taps from the start";
    ASSERT_EQ(guide.CurrentStepIndex(), 0);
    // The notice belongs to the next step, so sending it early must neither end this one nor be
    // remembered.
    parts.kitchen->SendTutorialEvent("CLIENT");
    runner->Step();
    EXPECT_EQ(guide.CurrentStepIndex(), 0) << "only the step's own notice ends it";
    // The first step ends by hand. The one after it waits for a client's notice, which can only
    // come once the clients run.
    guide.Next();
    runner->Step();
    EXPECT_TRUE(parts.world.clients->IsRunning()) << "the client step starts the match";
    // The first client sits down on the first frame of play and says so.
    ASSERT_TRUE(runner->StepUntil([&] { return guide.CurrentStepIndex() == 2; }, 600));
    // A food into the cook's hand is the next notice.
    parts.world.sources[0]->OnFoodStorageClick();
    ASSERT_TRUE(runner->StepUntil([&] { return guide.CurrentStepIndex() == 3; }, 600));
    guide.Next();
    runner->Step();
    EXPECT_TRUE(guide.IsFinished());
    // Finishing the guide is reported through the same call as skipping it, under the game's name,
    // and no score goes to the platform.
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Cooking"});
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->runningScores.empty());
}

}  // namespace
}  // namespace Tests
