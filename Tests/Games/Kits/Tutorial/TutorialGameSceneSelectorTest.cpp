/*
 * Drives a scene selector through real scene loads and checks what is left loaded. The fixture
 * registers a game and a tutorial scene under test names and puts a recording platform behind the
 * static adapter. The selector scene is registered by the test itself, because its callback
 * carries that test's settings. Loading it makes the selector seed the match where there is one,
 * then choose a scene or leave the loading alone. The game scene draws one random number as it
 * loads, which shows whether the seed was in place by then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/TutorialGameSceneSelector.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace {

constexpr const char* SELECTOR = "SelectorUnderTest";
constexpr const char* GAME = "GameUnderTest";
constexpr const char* TUTORIAL = "TutorialUnderTest";
constexpr const char* SEEN_KEY = "INTERACTIVE_TUTORIAL_UNDER_TEST";

struct SelectorCase {
    const char* name;
    bool platformPresent;
    bool platformOpensTutorial;
    bool tutorialSeen;
    bool tutorialRegistered;
    bool loadAutomatically;
    // Expected.
    bool seeded;
    bool gameLoaded;
    bool tutorialLoaded;
    int seenAfter;
};

class TutorialGameSceneSelectorTest : public ::testing::TestWithParam<SelectorCase> {
protected:
    void SetUp() override {
        // A seen mark left over from an earlier case would change which scene the selector picks:
        // the first two cases below differ in their input by that mark alone.
        Engine::Preferences::DeleteKey(SEEN_KEY);
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        VEDErire::ZuvRandom::ResetForTests();
        Engine::SceneManager::Register(GAME, [this](Engine::Scene&) {
            // What the game draws first when it wakes.
            firstDraws.push_back(VEDErire::ZuvRandom::Range(0, 1000000));
        });
        Engine::SceneManager::Register(TUTORIAL, [](Engine::Scene&) {});
    }
    void TearDown() override {
        // The registry is static and the game's callback captures this fixture, so the names must
        // go before the fixture does. One case has already unregistered the tutorial, so this
        // relies on Unregister accepting an unknown name.
        for (const char* scene : {SELECTOR, GAME, TUTORIAL}) Engine::SceneManager::Unregister(scene);
        Kits::VedErireAdapter::ResetForTests();
        Engine::Preferences::DeleteKey(SEEN_KEY);
    }
    // The callback runs at LoadScene, after this method has returned, hence the flags are captured
    // by copy. The component exists from then on, so its fields can't be set any earlier.
    void RegisterSelector(bool loadAutomatically, bool storePostLoading = false) {
        Engine::SceneManager::Register(SELECTOR, [=, this](Engine::Scene&) {
            selector = Engine::GameObject::Create("Selector")->AddComponent<Kits::TutorialGameSceneSelector>();
            selector->_gameName = "UnderTest";
            selector->_selectorScene = SELECTOR;
            selector->_gameScene = GAME;
            selector->_interactiveTutorialScene = TUTORIAL;
            selector->_tutorialSeenKey = SEEN_KEY;
            selector->_loadAutomatically = loadAutomatically;
            selector->_storePostLoadingScene = storePostLoading;
        });
    }
    // Tells a loaded scene from one that is merely registered, since the lookup gives null until
    // the scene is loaded.
    static bool Loaded(const char* scene) { return Engine::SceneManager::GetSceneByName(scene) != nullptr; }

    Tests::FrameRunner run;
    std::shared_ptr<Tests::RecordingPlatform> platform;
    Kits::TutorialGameSceneSelector* selector = nullptr;
    std::vector<int32_t> firstDraws;
};

TEST_P(TutorialGameSceneSelectorTest, SeedsAMatchAndLoadsTheGameOrItsFirstTutorial) {
    const SelectorCase& c = GetParam();
    platform->present = c.platformPresent;
    // Both flags come from one column, so the cases cover a platform with a match or no platform,
    // not a platform outside a match.
    platform->zuvGame = c.platformPresent;
    platform->opensTutorial = c.platformOpensTutorial;
    if (c.tutorialSeen) Engine::Preferences::SetInt(SEEN_KEY, 1);
    if (!c.tutorialRegistered) Engine::SceneManager::Unregister(TUTORIAL);
    RegisterSelector(c.loadAutomatically);

    Engine::SceneManager::LoadScene(SELECTOR);
    // The selector scene has to come up first and may then load another one, so several frames
    // pass before the end state is read.
    run.Steps(4);

    EXPECT_EQ(Kits::MatchPlatform::SeededWith().has_value(), c.seeded);
    EXPECT_EQ(platform->seedRequests > 0, c.seeded);
    EXPECT_EQ(Loaded(GAME), c.gameLoaded);
    EXPECT_EQ(Loaded(TUTORIAL), c.tutorialLoaded);
    EXPECT_EQ(Engine::Preferences::GetInt(SEEN_KEY, 0), c.seenAfter);
    // Reseeding and drawing from the same range must repeat the number the game scene drew. Had
    // the selector seeded after loading the game, or drawn a number in between, the two would
    // differ. The range has to match the one in SetUp.
    if (c.seeded && c.gameLoaded) {
        // The game's first draw is the match seed's first value.
        VEDErire::ZuvRandom::InitState(platform->seed);
        ASSERT_EQ(firstDraws.size(), 1u);
        EXPECT_EQ(firstDraws[0], VEDErire::ZuvRandom::Range(0, 1000000));
    }
    EXPECT_TRUE(platform->postLoadingScenes.empty());
}

// The values are positional and mostly bools, so a swapped pair still compiles: four inputs and
// the automatic flag come first, then the expectations. When the platform opens the tutorial,
// neither scene is loaded, yet the mark becomes 1. Without a tutorial scene the game loads and the
// mark stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialGameSceneSelectorTest,
    ::testing::Values(
        SelectorCase{"MatchAfterTheTutorial", true, false, true, true, true, true, true, false, 1},
        SelectorCase{"FirstMatchShowsTheTutorial", true, false, false, true, true, true, false, true, 1},
        SelectorCase{"NoTutorialInTheBuild", true, false, false, false, true, true, true, false, 0},
        SelectorCase{"PlatformOpensTheTutorial", true, true, false, true, true, true, false, false, 1},
        SelectorCase{"StandAloneLeavesTheSource", false, false, true, true, true, false, true, false, 1},
        SelectorCase{"LoadingLeftToTheScene", true, false, true, true, false, true, false, false, 1}),
    [](const ::testing::TestParamInfo<SelectorCase>& info) { return std::string(info.param.name); });

// Being a TEST_F on a parameterized fixture, this test has no parameter, and GetParam must not be
// called in it.
TEST_F(TutorialGameSceneSelectorTest, TheGameSceneGoesWithTheSelectorScene) {
    Engine::Preferences::SetInt(SEEN_KEY, 1);
    // Taken before the selector exists, so the check at the end is relative and handlers
    // registered elsewhere don't matter.
    const std::size_t handlers = Engine::SceneManager::sceneUnloaded().Count();
    RegisterSelector(true, true);
    // The platform's own scene stays under the game's.
    Engine::SceneManager::Register("PlatformUnderTest", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("PlatformUnderTest");
    Engine::SceneManager::LoadSceneAsync(SELECTOR, Engine::LoadSceneMode::Additive);
    run.Steps(4);
    ASSERT_TRUE(Loaded(GAME));
    EXPECT_EQ(platform->postLoadingScenes, (std::vector<std::string>{GAME}));

    // The test unloads the selector scene alone; the game scene must follow through the selector's
    // own unload handler.
    Engine::SceneManager::UnloadSceneAsync(SELECTOR);
    run.Steps(4);
    EXPECT_FALSE(Loaded(SELECTOR));
    EXPECT_FALSE(Loaded(GAME));
    // The handler dropped itself.
    EXPECT_EQ(Engine::SceneManager::sceneUnloaded().Count(), handlers);
    Engine::SceneManager::Unregister("PlatformUnderTest");
}

}  // namespace
