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
#include "Games/Cooking/Scene/CookingScenes.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Scene/PauseMenu.h"
#include "Games/Cooking/Scene/SceneSelector.h"
#include "Games/Cooking/Screens/ScoreScreen.h"
#include "Games/Cooking/Screens/StartScreen.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {
namespace {

using namespace Cooking;

constexpr int32_t SEED = 4242;

// The value the seeded source gives after `skipped` draws among three from the seed.
int32_t DrawAfter(int skipped) {
    VEDErire::ZuvRandom::InitState(SEED);
    for (int i = 0; i < skipped; ++i) VEDErire::ZuvRandom::Range(0, 3);
    return VEDErire::ZuvRandom::Range(0, 1000000);
}

class CookingScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<RecordingPlatform>();
        platform->seed = SEED;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        runner = std::make_unique<FrameRunner>();
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        runner.reset();
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
    }
    KitchenSceneParts OpenKitchen(KitchenSceneOptions options = {}) {
        KitchenSceneParts parts;
        runner->LoadScene("Kitchen", [&](Engine::Scene&) { parts = BuildKitchenScene(options); });
        runner->Step();
        return parts;
    }
    static Engine::AudioSource* Source(const std::string& name) {
        AudioEvent* ev = AudioManager::Instance() ? AudioManager::Instance()->Find(name) : nullptr;
        return ev ? ev->source.Get() : nullptr;
    }
    static int Plays(const std::string& name) {
        int n = 0;
        if (Engine::AudioSource* source = Source(name))
            for (const auto& call : source->calls()) n += call.what == "Play";
        return n;
    }
    static void Open(ScoreScreen& screen, const ScoreBreakdown& breakdown) {
        screen.readScore = [breakdown] { return breakdown; };
        screen.gameObject()->SetActive(true);
    }

    std::shared_ptr<RecordingPlatform> platform;
    std::unique_ptr<FrameRunner> runner;
};

// ---- the score screen

TEST_F(CookingScenesTest, TheScoreScreenSendsTheFinalScoreAndEndsTheMatchByItselfOnceAfterItsReveal) {
    KitchenSceneParts parts = OpenKitchen();
    RecorderLog recorder;
    ScoreBreakdown breakdown;
    breakdown.rows[0] = {4, 400};
    breakdown.rows[4] = {2, 1000};
    breakdown.total = 1200;
    platform->bestToday = 900;
    platform->bestAllTime = 1500;
    Open(*parts.scoreScreen, breakdown);
    EXPECT_EQ(platform->finalScores, std::vector<float>{1200});
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"end"});
    EXPECT_EQ(parts.scoreScreen->_countTexts[0]->text(), "4 Tips");
    EXPECT_EQ(parts.scoreScreen->_scoreTexts[0]->text(), "400");
    EXPECT_EQ(parts.scoreScreen->_bestTodayScore->text(), "1200");
    EXPECT_EQ(parts.scoreScreen->_bestAllTimesScore->text(), "1500");

    runner->RunFor(12.0);
    EXPECT_TRUE(platform->gameEnds.empty()) << "the send waits for the reveal, the bar and three seconds";
    EXPECT_EQ(parts.scoreScreen->_totalScore->text(), "1200");
    runner->RunFor(0.6);
    EXPECT_EQ(platform->gameEnds, std::vector<float>{1200});
    parts.sendButton->onClick.Invoke();
    runner->RunFor(5);
    EXPECT_EQ(platform->gameEnds.size(), 1u);
}

TEST_F(CookingScenesTest, ATapOnSendDuringTheRevealEndsAtOnceAndNoAutomaticSendFollows) {
    KitchenSceneParts parts = OpenKitchen();
    ScoreBreakdown breakdown;
    breakdown.total = 500;
    Open(*parts.scoreScreen, breakdown);
    runner->RunFor(1);
    parts.sendButton->onClick.Invoke();
    parts.sendButton->onClick.Invoke();
    EXPECT_EQ(platform->gameEnds, std::vector<float>{500});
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
        platform = std::make_shared<RecordingPlatform>();
        platform->present = c.present;
        Kits::MatchPlatform::SetPlatformForTests(platform);
        runner.reset();
        runner = std::make_unique<FrameRunner>();
        KitchenSceneParts parts = OpenKitchen({.tutorial = c.tutorial, .rulesPages = false});
        ScoreBreakdown breakdown;
        breakdown.total = 700;
        Open(*parts.scoreScreen, breakdown);
        parts.sendButton->onClick.Invoke();
        EXPECT_EQ(platform->finalScores.size(), c.finals);
        EXPECT_EQ(platform->gameEnds.size(), c.ends);
        EXPECT_EQ(platform->skippedTutorials.size(), c.skipped);
        runner->Steps(3);
    }
}

// ---- the kitchen's start and its pause

TEST_F(CookingScenesTest, TheKitchenStartsWithItsMusicTakingOneSeededDrawAndShowsItsRulesOnce) {
    VEDErire::ZuvRandom::InitState(SEED);
    KitchenSceneParts parts = OpenKitchen();
    // The music has variants: one draw, before anything else of the kitchen draws.
    const int32_t got = VEDErire::ZuvRandom::Range(0, 1000000);
    EXPECT_EQ(got, DrawAfter(1));
    EXPECT_EQ(Plays("BackgroundMusic"), 1);
    EXPECT_TRUE(parts.rulesPages->activeSelf());
    EXPECT_EQ(parts.startButton->GetComponentInChildren<Engine::Text>()->text(), "Start");

    runner.reset();
    runner = std::make_unique<FrameRunner>();
    KitchenSceneParts again = OpenKitchen();
    EXPECT_FALSE(again.rulesPages->activeSelf()) << "the rules show once per kitchen on a device";

    int started = 0;
    again.kitchen->startClients = [&] { ++started; };
    again.startButton->onClick.Invoke();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(again.kitchen->IsRunning());
    EXPECT_FALSE(again.kitchen->startGamePanel->activeSelf());
}

TEST_F(CookingScenesTest, PausingStopsTheClockAndTheRecordingAndTheLoopsOnlyTheFirstTime) {
    KitchenSceneParts parts = OpenKitchen({.rulesPages = false});
    std::vector<std::string> clients;
    parts.kitchen->setClientsRunning = [&](bool on) { clients.push_back(on ? "run" : "stop"); };
    parts.kitchen->setClientsPaused = [&](bool on) { clients.push_back(on ? "paused" : "unpaused"); };
    parts.kitchen->PlayGame();
    RecorderLog recorder;
    ASSERT_TRUE(Source("BackgroundMusic")->isPlaying());

    parts.pauseButton->onClick.Invoke();
    runner->Step();
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_FALSE(parts.kitchen->IsRunning());
    EXPECT_FALSE(Source("BackgroundMusic")->isPlaying());
    EXPECT_EQ(Plays("Pause"), 1);
    EXPECT_EQ(parts.popup->_titleText->text(), "Pause");

    parts.pause->Resume();
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_TRUE(Source("BackgroundMusic")->isPlaying());
    EXPECT_TRUE(parts.kitchen->IsRunning());
    EXPECT_FALSE(parts.pause->gameObject()->activeSelf());

    parts.kitchen->ShowPauseMenu();
    runner->Step();
    EXPECT_TRUE(Source("BackgroundMusic")->isPlaying()) << "a later pause leaves the looping sounds alone";
    EXPECT_EQ(Plays("Pause"), 1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pause", "resume", "pause"}));
    EXPECT_EQ(clients, (std::vector<std::string>{"paused", "run", "unpaused", "paused"}));

    // Ending from the pause opens the score screen at once and stops the clock.
    parts.pause->EndMatch();
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_TRUE(parts.scoreScreen->gameObject()->activeSelf());
    EXPECT_FALSE(parts.pause->gameObject()->activeSelf());
    EXPECT_EQ(clients.back(), "stop");
}

TEST_F(CookingScenesTest, ThePauseStoresTheVolumesOnceReadyAndAppliesThem) {
    KitchenSceneParts parts = OpenKitchen({.rulesPages = false});
    parts.pause->UpdateMusicVolume(0.9f);
    EXPECT_FALSE(Engine::Preferences::HasKey(AudioManager::MUSIC_VOLUME)) << "not before the first pause";
    parts.kitchen->ShowPauseMenu();
    runner->Step();
    parts.pause->UpdateMusicVolume(0.25f);
    parts.pause->UpdateSoundEffectsVolume(1);
    parts.pause->UpdateVibrations(false);
    EXPECT_FLOAT_EQ(Source("BackgroundMusic")->volume, 0.6f * 0.25f);
    EXPECT_FLOAT_EQ(Source("Trash")->volume, 0.8f);
    EXPECT_EQ(Engine::Preferences::GetInt(PauseMenu::VIBRATIONS, 1), 0);
}

// ---- the entry scene

TEST_F(CookingScenesTest, TheEntrySceneSeedsAMatchDrawsAKitchenAndLoadsItUnlessTheTutorialComesFirst) {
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
        Engine::SceneManager::Register(KITCHEN_SCENES[0], [](Engine::Scene&) { BuildKitchenScene(); });
        EntrySceneParts entry;
        runner->LoadScene(ENTRY_SCENE, [&](Engine::Scene&) { entry = BuildEntryScene(); });
        runner->Steps(5);
        EXPECT_EQ(platform->seedRequests, c.seeds);
        // The draw is made in every setting; only a match loads what it drew.
        EXPECT_EQ(entry.selector->_loadedScene, KITCHEN_SCENES[0]);
        EXPECT_EQ(Engine::SceneManager::GetSceneByName(KITCHEN_SCENES[0]) != nullptr, c.loads);
        EXPECT_EQ(entry.start.Get() != nullptr, !c.present);
        if (c.loads) {
            EXPECT_EQ(platform->postLoadingScenes, std::vector<std::string>{KITCHEN_SCENES[0]});
            EXPECT_FALSE(entry.camera->gameObject()->activeSelf());
        }
        Engine::SceneManager::Unregister(KITCHEN_SCENES[0]);
    }
}

TEST_F(CookingScenesTest, TheStartScreenLoadsThePickedKitchenInPlaceOfTheMenuAfterItsBar) {
    platform->present = false;
    Engine::SceneManager::Register(KITCHEN_SCENES[0], [](Engine::Scene&) { BuildKitchenScene({.rulesPages = false}); });
    EntrySceneParts entry;
    runner->LoadScene(ENTRY_SCENE, [&](Engine::Scene&) { entry = BuildEntryScene(); });
    runner->Step();
    EXPECT_EQ(entry.start->currentGroup, StartScreenGroup::DEFAULT);
    entry.pickKitchen->onClick.Invoke();
    EXPECT_EQ(entry.start->currentGroup, StartScreenGroup::SELECT_KITCHEN);
    entry.kitchenButtons[0]->onClick.Invoke();
    EXPECT_EQ(entry.start->currentGroup, StartScreenGroup::LOADING_KITCHEN);
    runner->RunFor(2.9);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(KITCHEN_SCENES[0]), nullptr);
    ASSERT_TRUE(runner->StepUntil([] { return Engine::SceneManager::GetSceneByName(ENTRY_SCENE) == nullptr; }, 60));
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
    std::vector<std::string> heard;
    for (int i = 0; i < 12; ++i) {
        audio.Play("ClientUnhappy_Woman");
        heard.push_back(Source("ClientUnhappy_Woman")->clip->name);
    }
    VEDErire::ZuvRandom::InitState(SEED);
    const char* clips[] = {"ClientUnhappy1", "ClientUnhappy2"};
    for (int i = 0; i < 12; ++i) {
        const int32_t k = VEDErire::ZuvRandom::Range(0, 2);
        EXPECT_EQ(heard[static_cast<std::size_t>(i)], clips[k]);
    }
    // A sound without variants takes no draw.
    const int32_t next = VEDErire::ZuvRandom::Range(0, 1000000);
    VEDErire::ZuvRandom::InitState(SEED);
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
    EXPECT_FALSE(Source("BackgroundMusic")->isPlaying());
    EXPECT_FLOAT_EQ(Source("BackgroundMusic")->volume, 0.6f) << "stop-all leaves the event's own volume";
    audio.UpdateAllVolumes();
    EXPECT_FLOAT_EQ(Source("BackgroundMusic")->volume, 0.3f);

    audio.Play("NoSuchSound");
    EXPECT_TRUE(runner->Logged(Engine::LogType::Error, "SoundEvent 'NoSuchSound' not found!"));
}

// ---- the tutorial kitchen

TEST_F(CookingScenesTest, TheTutorialKitchenStepsOnTheKitchensNoticesAndHandsBackToThePlatform) {
    KitchenSceneParts parts;
    runner->LoadScene(TUTORIAL_KITCHEN_SCENE, [&](Engine::Scene&) { parts = BuildTutorialKitchenScene(); });
    int started = 0;
    parts.kitchen->startClients = [&] { ++started; };
    runner->Steps(3);
    Kits::GameTutorialManager& guide = *parts.tutorial;
    EXPECT_TRUE(parts.kitchen->IsRunning()) << "the stations take taps from the start";
    ASSERT_EQ(guide.CurrentStepIndex(), 0);
    guide.Next();
    runner->Step();
    EXPECT_EQ(guide.CurrentStepIndex(), 1);
    EXPECT_EQ(started, 1) << "the client step starts the match";
    parts.kitchen->SendTutorialEvent("CLIENT");
    EXPECT_EQ(guide.CurrentStepIndex(), 1) << "only the step's own notice ends it";
    parts.kitchen->SendTutorialEvent("SETUP_CLIENT");
    runner->Step();
    EXPECT_EQ(guide.CurrentStepIndex(), 2);
    parts.kitchen->SendTutorialEvent("CLIENT");
    runner->Step();
    EXPECT_EQ(guide.CurrentStepIndex(), 3);
    guide.Next();
    runner->Step();
    EXPECT_TRUE(guide.IsFinished());
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Cooking"});
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->runningScores.empty());
}

}  // namespace
}  // namespace Tests
