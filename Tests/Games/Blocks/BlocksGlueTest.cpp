/*
 * Plays short matches against a recording platform and checks what passes between the block game
 * and its surroundings: the seed, the scores, the recorder calls, the input gate and the stored
 * volumes. The main test runs a single script through a table of run modes and compares what the
 * platform received. The seed has to be requested before the match starts, because the first
 * shapes are dealt at the start. Static state such as the gamePlay pointer and the random source
 * is reset by the shared fixture.
 */
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Blocks/VedErireController.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Blocks/BlocksFixture.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using QNU::AppConfig;
using QNU::VedErireController;

using BlocksGlueTest = Tests::BlocksTest;

// The four flags after the name set up the run; the last three say what the platform and the
// recorder should see from it.
struct RunMode {
    const char* name;
    bool present;
    bool zuvGame;
    bool tutorial;
    bool sdk;
    // What reaches the platform.
    bool seeded;
    bool scores;
    bool recording;
};

// The rows separate the conditions: a seed needs the platform, its match and the kit, scores also
// need a game that is not a tutorial, and recording needs the kit and no tutorial but works
// without a platform.
const RunMode MODES[] = {
    {"platform match", true, true, false, true, true, true, true},
    {"free play", true, false, false, true, false, false, true},
    {"standalone", false, false, false, true, false, false, true},
    {"tutorial in a match", true, true, true, true, true, false, false},
    {"without the platform kit", true, true, false, false, false, false, false},
};

TEST_F(BlocksGlueTest, EachRunModeReachesOnlyWhatItMay) {
    for (const RunMode& mode : MODES) {
        SCOPED_TRACE(mode.name);
        // The fixture's own SetUp covers the test just once, so it is called again here, with
        // TearDown at the end of the loop, to give every mode a new platform with empty records.
        SetUp();
        // An empty list makes each draw return its lowest bound, so every mode is dealt the same
        // pieces.
        ScriptDraws({});
        platform->present = mode.present;
        platform->zuvGame = mode.zuvGame;
        AppConfig::IS_ZUV_SDK = mode.sdk;
        QNU::GamePlaySettings settings;
        settings.shapeTemplates = {{"One", {"X"}}};
        settings.standardBlockShapesInfo = {{"One", "b1", 3}};
        settings.classicModeSettings.boardSize = 9;
        QNU::GamePlayUI match(settings);
        match.gamePlay.IsTutorial = mode.tutorial;
        // A static pointer to a local match; TearDown sets it back to null before the match is
        // destroyed.
        VedErireController::gamePlay = &match.gamePlay;
        QNU::UIControllerBase shell(match);
        Tests::RecorderLog recorder;

        VedErireController::SeedFromMatch();
        shell.Start();
        match.StartGamePlay(QNU::GameMode::Classic);
        VedErireController::InitVedErire();
        match.OnPointerDown(0);
        EXPECT_TRUE(AppConfig::IS_PLAYING);
        // A second touch, which must not send another -1 to the platform.
        match.OnPointerDown(1);
        ASSERT_TRUE(match.OnPointerUp(0, 4, 4));
        shell.InitPause();
        shell.OnContinueGameButtonPressed();
        shell.OnGameOver(0);
        shell.SendScore();
        // Sending twice must still leave one final score and one game end.
        shell.SendScore();
        // 200 steps of 0.01 are two seconds of game time, so that delayed calls come out before
        // the records are compared.
        for (int i = 0; i < 200; ++i) {
            match.Step(0.01f);
            shell.Step(0.01);
        }

        EXPECT_EQ(platform->seedRequests, mode.seeded ? 1 : 0);
        if (mode.scores) {
            // The first touch once, the drop, the final score at game over and again at Send.
            EXPECT_EQ(platform->runningScores, (std::vector<float>{-1.0f, 10.0f, 10.0f, 10.0f}));
            EXPECT_EQ(platform->finalScores, std::vector<float>{10.0f});
            EXPECT_EQ(platform->gameEnds, std::vector<float>{10.0f});
        } else {
            EXPECT_TRUE(platform->runningScores.empty());
            EXPECT_TRUE(platform->finalScores.empty());
            EXPECT_TRUE(platform->gameEnds.empty());
        }
        std::vector<std::string> expected;
        if (mode.recording) expected = {"begin", "pause", "resume"};
        if (mode.scores) expected.push_back("end");
        EXPECT_EQ(recorder.calls, expected);
        TearDown();
    }
}

TEST_F(BlocksGlueTest, TheMatchSeedSeedsTheSharedSourceSoTwoClientsDrawAlike) {
    // Repeats what a new client does: everything is reset, the same platform is put back, and the
    // seed is taken before the deal. The result is a name, tag and rotation for each shape, so two
    // deals can be compared as a whole.
    auto deal = [this] {
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        VEDErire::ZuvRandom::ResetForTests();
        AppConfig::ResetStat();
        QNU::GamePlayUI match(QNU::GamePlaySettings::Load());
        VedErireController::SeedFromMatch();
        match.StartGamePlay(QNU::GameMode::Classic);
        std::vector<std::string> shapes;
        for (const auto& container : match.blockShapeController.allShapeContainers)
            shapes.push_back(container.blockShape->name + container.blockShape->spriteTag +
                             std::to_string(container.blockShape->rotation));
        return shapes;
    };
    platform->seed = 777;
    const std::vector<std::string> first = deal();
    const std::vector<std::string> second = deal();
    EXPECT_EQ(first, second);
    EXPECT_EQ(VedErireController::_seed, 777);
    platform->seed = 778;
    // Another seed deals differently somewhere in the first few games.
    bool differs = false;
    // Two different seeds may happen to deal the same few shapes, so up to twelve are tried and
    // one difference is enough.
    for (int seed = 778; seed < 790 && !differs; ++seed) {
        platform->seed = seed;
        differs = deal() != first;
    }
    EXPECT_TRUE(differs);
}

TEST_F(BlocksGlueTest, TheInputGatePassesOncePerDelay) {
    Tests::FrameRunner run;
    QNU::InputManager::isTouchAvailable = true;
    auto* gate = Engine::GameObject::Create("Gate")->AddComponent<QNU::InputManager>();
    EXPECT_TRUE(gate->canInput(0.25f, true));
    EXPECT_FALSE(gate->canInput(0.25f, true));
    run.RunFor(0.2);
    EXPECT_FALSE(gate->canInput(0.25f, false));
    run.RunFor(0.1);
    EXPECT_TRUE(gate->canInput(0.25f, false));
    // Without closing, the gate stays open.
    EXPECT_TRUE(gate->canInput(0.25f, false));
    Engine::Destroy(gate->gameObject());
    // The flag is static and this fixture does not reset it, so the test leaves it open itself.
    QNU::InputManager::isTouchAvailable = true;
}

TEST_F(BlocksGlueTest, TheVolumesLiveUnderTheGamesOwnKeys) {
    Engine::Preferences::DeleteKey(QNU::UIControllerBase::MUSIC_VOLUME_KEY);
    Engine::Preferences::DeleteKey(QNU::UIControllerBase::EFFECTS_VOLUME_KEY);
    // A value that would be noticed if the game read the shared name: the expected volume is the
    // default of 1, not -20.
    Engine::Preferences::SetFloat("MusicVolume", -20.0f);
    QNU::GamePlayUI match(QNU::GamePlaySettings{});
    QNU::UIControllerBase shell(match);
    shell.Start();
    EXPECT_FLOAT_EQ(QNU::UIControllerBase::MusicVolume(), 1.0f);
    shell.OnSoundSliderChangedValue(0.25f);
    shell.OnEffectsSliderChangedValue(0.5f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Blocks_MusicVolume"), 0.25f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("Blocks_EffectsVolume"), 0.5f);
    // Another game's value under the shared name is left as it was.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("MusicVolume"), -20.0f);
    Engine::Preferences::DeleteKey("MusicVolume");
}

}  // namespace
