/*
 * These tests run the pin puzzle frame by frame and check how it draws its level, reacts to taps
 * and physics, and settles on won or lost. The fixture builds the puzzle with its own cameras and
 * level entry, then follows the order the puzzle needs: pick a level, set it up, let it settle,
 * start it. Scripted draws replace chance, so a test decides which level comes up. Most tests then
 * pull pins by tap or by direct call and step frames until an outcome appears. The later ones
 * leave that path: they parse level lists as text, load the shipped list, or run a whole match
 * through the sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/UI/Camera.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/Minigames/PullThePin/FluidsMechanics.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PinsLevels.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"
#include "Tests/Games/LogicChallenge/LogicFixture.h"
#include "Tests/Games/LogicChallenge/Players/PinsPlayer.h"
#include "Tests/Support/LogCapture.h"

namespace {

using Logic::FluidsCharacter;
using Logic::FluidsPin;
using Logic::MinigameInterstitial;

// The puzzle as the sequence drives it, in tutorial mode when asked.
class Pins : public MinigameInterstitial {
public:
    // The flag changes what GetLevelIndex returns, so it has to be set before the level is drawn.
    // Build does this as its last step.
    void MakeTutorial() { _isTutorial = true; }
};

// A figure walking at a rock that lies on the floor ahead of it.
void RockAhead(Engine::GameObject& root) {
    // The rock's centre is 2.5 units ahead of the figure (x from -2 to 0.5) and rests low, so the
    // two meet through the figure's own walk and not through a fall.
    Logic::PinsLevels::MakeLevelRoot(root);
    Logic::PinsLevels::MakeBlock(root.transform(), "Floor", {0, -3.25f}, {9, 0.5f}, false);
    Logic::PinsLevels::MakeCharacter(root.transform(), {-2, -2.6f}, true);
    Logic::PinsLevels::MakeRock(root.transform(), {0.5f, -2.55f});
}

// A figure over nothing but a kill zone.
void FallIntoTheKillZone(Engine::GameObject& root) {
    // With no floor the figure starts to fall as soon as physics runs, towards a zone centred 3
    // units below it.
    Logic::PinsLevels::MakeLevelRoot(root);
    Logic::PinsLevels::MakeCharacter(root.transform(), {0, 0}, true);
    Logic::PinsLevels::MakeKillZone(root.transform(), {0, -3}, {6, 1});
}

// A rock on the floor of a narrow tank that water is poured into.
void RockInWater(Engine::GameObject& root) {
    // The spawner's centre is at y = 0.5 and the rock's at -2.55, so the water comes down on the
    // rock from above, and the two walls keep it there.
    Logic::PinsLevels::MakeLevelRoot(root);
    Logic::PinsLevels::MakeBlock(root.transform(), "Floor", {0, -3.25f}, {4, 0.5f}, false);
    Logic::PinsLevels::MakeBlock(root.transform(), "Left", {-1.25f, -1}, {0.5f, 5}, false);
    Logic::PinsLevels::MakeBlock(root.transform(), "Right", {1.25f, -1}, {0.5f, 5}, false);
    Logic::PinsLevels::MakeRock(root.transform(), {0, -2.55f});
    Logic::PinsLevels::MakeSpawner(root.transform(), {0, 0.5f}, {1.4f, 1}, 32);
}

// Holds one puzzle at a time. Build may be called repeatedly within a test, and each call replaces
// the runner, cameras, data and puzzle, so pointers taken from an earlier puzzle must not be used
// after it.
class PullThePinTest : public Tests::LogicTest {
protected:
    // The puzzle on its own, over fluid cameras, with one level entry of these levels.
    void Build(std::vector<std::string> levels, bool tutorial = false) {
        Logic::RegisterMinigames();
        Logic::MinigameTemplates::Register("TestRockAhead", Engine::Template("TestRockAhead", RockAhead));
        Logic::MinigameTemplates::Register("TestRockInWater", Engine::Template("TestRockInWater", RockInWater));
        Logic::MinigameTemplates::Register("TestKillZone", Engine::Template("TestKillZone", FallIntoTheKillZone));
        // The old runner is destroyed before the new one is constructed. Assigning the new one
        // directly would have both alive for a moment.
        runner.reset();
        // Tests that loop over cases count the recorded draws, so each build starts from an empty
        // record.
        draws.clear();
        runner = std::make_unique<Tests::FrameRunner>();
        Engine::Screen::SetResolution(1080, 1920);
        cameras = Logic::MakeFluidCameras();
        // Both cameras are switched on by hand because no match sequence runs here to do it. Tap
        // relies on the first one to turn world positions into screen positions.
        cameras.fluidCamera->SetActive(true);
        cameras.renderFluidCamera->SetActive(true);
        data = std::make_shared<Logic::MinigameInterstitialData>();
        data->WaterAmbienceClips = {"WaterFlow1", "WaterFlow2"};
        // The fixture keeps its own shared pointers to the data and the entry, since the puzzle is
        // handed raw pointers to both.
        entry = std::make_shared<Logic::MinigameInterstitialDificultyData>();
        entry->Levels = std::move(levels);
        data->DifficultyDataList.push_back(entry);
        pins = Engine::GameObject::Create("Pins")->AddComponent<Pins>();
        if (tutorial) pins->MakeTutorial();
    }
    // The level drawn (one scripted draw), set up, its water settled, then started.
    void Play(int drawn, bool start = true) {
        // One answer is enough: the last level passed below is -1, which no drawn index equals, so
        // the first draw stands.
        ScriptDraws({drawn});
        pins->GetLevelIndex(entry.get(), -1);
        // The level exists only from here on. Pin and Figure read it through SpawnedLevel without
        // a null check, so they must not be called earlier.
        pins->SetUp(data.get(), entry.get());
        runner->RunFor(1.0);
        if (start) pins->OnStartMinigame();
    }
    // Returns false when the time runs out with neither outcome. Seconds are turned into steps at
    // 60 a second, so the default of 12 allows 720.
    bool UntilOutcome(double seconds = 12) {
        return runner->StepUntil([&] { return pins->HasWon() || pins->HasLost(); },
                                 static_cast<int>(seconds * 60));
    }
    // Searches the level that is spawned now, so after a reset a new call finds the new pin. Gives
    // null for a name the level does not have.
    FluidsPin* Pin(const std::string& name) const {
        for (FluidsPin* pin : pins->SpawnedLevel()->gameObject()->GetComponentsInChildren<FluidsPin>())
            if (pin->gameObject()->name() == name) return pin;
        return nullptr;
    }
    FluidsCharacter* Figure() const {
        return pins->SpawnedLevel()->gameObject()->GetComponentInChildren<FluidsCharacter>();
    }
    // Presses and releases at a world position, with a frame after each event so that the press
    // and the release are seen in different frames.
    void Tap(Engine::Vector3 world) {
        const Engine::Vector3 screen = cameras.fluidCamera->GetComponent<Engine::Camera>()->WorldToScreenPoint(world);
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, {screen.x, screen.y}, {}});
        runner->Step();
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, {screen.x, screen.y}, {}});
        runner->Step();
    }
    Engine::Vector3 HeadOf(FluidsPin* pin) const { return pin->transform()->Find("Head")->position(); }

    Logic::FluidCameras cameras;
    std::shared_ptr<Logic::MinigameInterstitialData> data;
    std::shared_ptr<Logic::MinigameInterstitialDificultyData> entry;
    // Set by Build and null before it. The component belongs to its game object, not to the
    // fixture.
    Pins* pins = nullptr;
};

// Two results are compared: the index GetLevelIndex returns and the one SpawnedLevelIndex reports.
// They differ only in tutorial mode.
TEST_F(PullThePinTest, TheLevelIsDrawnAgainWhileItEqualsTheLastOneAndTheTutorialTakesTheSecond) {
    struct Case {
        std::vector<int> answers;
        int last;
        bool tutorial;
        int index, spawned;
        std::size_t draws;
    };
    // In the third case the last level is 1, so the draws 1 and 1 are refused and 0 stands after
    // three draws. In the last case 1 is refused and 0 stands, so SpawnedLevelIndex reports 0, yet
    // the tutorial makes GetLevelIndex return 1.
    const Case cases[] = {
        {{0}, -1, false, 0, 0, 1},        // the first draw stands after -1
        {{1}, -1, false, 1, 1, 1},
        {{1, 1, 0}, 1, false, 0, 0, 3},   // drawn again while equal to the last
        {{0, 0, 0, 1}, 0, false, 1, 1, 4},
        {{0}, -1, true, 1, 0, 1},         // the tutorial's level after the same draws
        {{1, 0}, 1, true, 1, 0, 2},
    };
    for (const Case& c : cases) {
        Build({"PinsWater", "PinsRock", "PinsTwoGatesWater"}, c.tutorial);
        // The entry shrinks from three levels to two after the build. The expected range (0, 2)
        // for every draw therefore shows that the bound comes from the entry as it is at the time
        // of the draw.
        entry->Levels.resize(2);
        ScriptDraws(c.answers);
        EXPECT_EQ(pins->GetLevelIndex(entry.get(), c.last), c.index);
        EXPECT_EQ(pins->SpawnedLevelIndex(), c.spawned);
        ASSERT_EQ(draws.size(), c.draws);
        for (const auto& [lo, hi] : draws) EXPECT_EQ(std::pair(lo, hi), std::pair(0, 2));
    }
}

TEST_F(PullThePinTest, EachLevelIsWonByPullingItsGatesAndLostByLettingItsWaterOrRockDown) {
    for (const std::string& level : Logic::PinsLevels::Names())
        for (const bool right : {true, false}) {
            SCOPED_TRACE(level + (right ? " right" : " wrong"));
            // The second level only fills the entry up to two; the scripted draw of 0 picks the
            // level under test.
            Build({level, "PinsWater"});
            Play(0);
            // A level with Water in its name spawns 32 drops and any other spawns none:
            // PinsTwoGatesWater gives 32, PinsRock gives 0.
            EXPECT_EQ(pins->SpawnedLevel()->SpawnedParticles().size(), level.find("Water") != std::string::npos ? 32u : 0u);
            // Let the figure reach its first pin, then play.
            runner->RunFor(1.5);
            // Neither the settling second nor the walk to the first pin may decide the puzzle,
            // otherwise the outcome below would not come from the pins.
            EXPECT_FALSE(pins->HasWon() || pins->HasLost());
            ASSERT_TRUE(Tests::PlayPins(*pins, right));
            ASSERT_TRUE(UntilOutcome());
            EXPECT_EQ(pins->HasWon(), right);
            EXPECT_EQ(pins->HasLost(), !right);
            // A loss here has to come from the figure's death, not merely from the puzzle being
            // marked as lost.
            EXPECT_EQ(Figure()->IsDead(), !right);
        }
}

TEST_F(PullThePinTest, TheFirstOutcomeLatchesAndTheEndCountsAsLost) {
    struct Case {
        std::string events;  // d: died, g: goal, e: ended
        bool won, lost;
    };
    // In "gd" the goal comes first, so the later death changes nothing; in "dg" it is the other
    // way round. In "eg" the end has already counted as a loss, so the goal gives no win.
    const Case cases[] = {
        {"g", true, false}, {"d", false, true}, {"dg", false, true}, {"gd", true, false},
        {"dd", false, true}, {"ed", false, true}, {"eg", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.events);
        Build({"PinsWater", "PinsRock"});
        Play(0);
        // The events are called directly with no frame between them, so nothing but their order
        // can affect the result.
        for (const char e : c.events) {
            if (e == 'd') pins->OnCharacterDied(true);
            if (e == 'g') pins->OnCharacterReachedGoal();
            if (e == 'e') pins->OnEndMinigame();
        }
        EXPECT_EQ(pins->HasWon(), c.won);
        EXPECT_EQ(pins->HasLost(), c.lost);
    }
}

TEST_F(PullThePinTest, WaterAfterTheWinChangesNothing) {
    Build({"PinsWater", "PinsRock"});
    Play(0);
    ASSERT_TRUE(Tests::PlayPins(*pins, true));
    ASSERT_TRUE(UntilOutcome());
    ASSERT_TRUE(pins->HasWon());
    // The water is let down only after the win, and three seconds give it time to fall. This
    // checks the latch with real physics where the test above uses direct calls.
    Pin("WaterPin")->StartMoving();
    runner->RunFor(3);
    EXPECT_TRUE(pins->HasWon());
    EXPECT_FALSE(pins->HasLost());
}

TEST_F(PullThePinTest, ATapPullsAPinOnlyOnceAndOnlyAfterTheStart) {
    Build({"PinsWater", "PinsRock"});
    Play(0, false);
    FluidsPin* gate = Pin("GatePin1");
    ASSERT_NE(gate, nullptr);
    const Engine::Vector3 held = gate->transform()->position();
    // Before the start the puzzle is hidden and its pins are not running.
    Tap(HeadOf(gate));
    // Besides the tap, the puzzle's own check and a direct call on the pin are tried, so all three
    // ways of pulling are shown to be closed before the start.
    pins->CheckPositionPin();
    gate->StartMoving();
    EXPECT_FALSE(gate->HasMoved());
    pins->OnStartMinigame();
    // A tap beside every head does nothing.
    Tap({0, -5, 0});
    EXPECT_FALSE(gate->HasMoved());
    Tap(HeadOf(gate));
    EXPECT_TRUE(gate->HasMoved());
    EXPECT_FALSE(Pin("WaterPin")->HasMoved());
    runner->RunFor(1);
    const Engine::Vector3 pulled = gate->transform()->position();
    // The gate slides 2.6 units upwards and has come to rest within the second.
    EXPECT_NEAR(pulled.y - held.y, 2.6f, 0.1f);
    EXPECT_FALSE(gate->IsMoving());
    // Once moved, it stays where it went.
    Tap(HeadOf(gate));
    runner->RunFor(0.5);
    EXPECT_FALSE(gate->IsMoving());
    // Exact equality is meant: a second tap must not shift the pin at all.
    EXPECT_EQ(gate->transform()->position().y, pulled.y);
}

TEST_F(PullThePinTest, TheTutorialIgnoresTapsAndItsGoalGivesNoWinToTheSequence) {
    Build({"PinsWater", "PinsRock"}, true);
    // The draw is 0, which names PinsWater, but the tutorial builds index 1. The RockPin found
    // below shows that PinsRock was spawned.
    Play(0);
    // The tutorial's level, whatever was drawn.
    EXPECT_NE(Pin("RockPin"), nullptr);
    FluidsPin* gate = Pin("GatePin1");
    Tap(HeadOf(gate));
    EXPECT_FALSE(gate->HasMoved());
    // Its pin step pulls through the same check.
    const Engine::Vector3 screen =
        cameras.fluidCamera->GetComponent<Engine::Camera>()->WorldToScreenPoint(HeadOf(gate));
    // A move without a press only places the pointer over the head. The pull then comes from the
    // direct call to CheckPositionPin, after a frame has passed with the pointer there.
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Move, 0, {screen.x, screen.y}, {}});
    runner->Step();
    pins->CheckPositionPin();
    EXPECT_TRUE(gate->HasMoved());
    ASSERT_TRUE(UntilOutcome());
    EXPECT_TRUE(pins->HasWon());
}

TEST_F(PullThePinTest, ARockMetFromTheSideDoesNotKill) {
    Build({"TestRockAhead", "TestRockAhead"});
    Play(0);
    FluidsCharacter* figure = Figure();
    const float start = figure->transform()->position().x;
    runner->RunFor(3);
    EXPECT_FALSE(figure->IsDead());
    EXPECT_FALSE(pins->HasLost());
    // It walked up to the rock.
    EXPECT_GT(figure->transform()->position().x, start + 1.5f);
}

TEST_F(PullThePinTest, WaterOverARockPassesIntoItAndTheRunningRockRisesOutOfItWithItsPictureEasingAfter) {
    // The same pour twice: the rock floats only once the puzzle runs.
    struct Seen {
        // Plain values, so the result of the first pour outlives the rebuild for the second.
        float rest = 0, highest = 0;
        bool eased = false;
    };
    const auto pour = [&](bool running) {
        Build({"TestRockInWater", "TestRockInWater"});
        // The same seed is set before each pour, ahead of the set-up that spawns the water, so
        // that the two runs differ in whether the puzzle is started and not in their random
        // numbers.
        Engine::Random::InitState(7);
        Play(0, false);
        auto* rock = pins->SpawnedLevel()->gameObject()->GetComponentInChildren<Logic::FluidsRock>();
        Seen seen;
        // If the running pour finds no rock, its zeros make the final comparison fail, since 0 is
        // not greater than 0 + 0.2.
        if (!rock) return seen;
        seen.rest = seen.highest = rock->transform()->position().y;
        // Drops that came down on it from above pass into it rather than resting on top.
        EXPECT_FALSE(rock->TouchedParticles().empty());
        for (const auto& drop : rock->TouchedParticles())
            EXPECT_TRUE(Engine::Physics2D::GetIgnoreCollision(*rock->_collider, *drop));
        if (running) pins->OnStartMinigame();
        // The condition returns false each time, so all 120 steps run and the lambda serves as a
        // probe called along the way.
        runner->StepUntil(
            [&] {
                seen.highest = std::max(seen.highest, rock->transform()->position().y);
                const float body = rock->transform()->position().y, picture = rock->_spriteTransform->position().y;
                // Easing counts as seen once the picture is more than 0.001 away from the body
                // while drops are inside the rock. One such frame is enough.
                seen.eased = seen.eased || (!rock->TouchedParticles().empty() && std::abs(body - picture) > 1e-3f);
                return false;
            },
            120);
        // While running, a drop stays let in only while it is above the line (as of the last step,
        // give or take its move).
        if (running) {
            for (const auto& drop : rock->TouchedParticles()) {
                EXPECT_GT(drop->transform()->position().y, rock->transform()->position().y + rock->_buoyancyLine - 0.1f);
            }
        }
        return seen;
    };
    const Seen held = pour(false), floating = pour(true);
    // Each rise is measured from that run's own resting height. The rock that is not running may
    // be pushed about a little, so the floating one has to rise at least 0.2 further than it did.
    EXPECT_GT(floating.highest - floating.rest, held.highest - held.rest + 0.2f);
    EXPECT_TRUE(floating.eased);
}

TEST_F(PullThePinTest, AFigureInTheKillZoneDiesAfterItsDelay) {
    Build({"TestKillZone", "TestKillZone"});
    // The steps of Play are written out without its settling second, because the fall starts at
    // set-up and would be over by then. The puzzle is never started, so the death and the loss do
    // not depend on the start.
    ScriptDraws({0});
    pins->GetLevelIndex(entry.get(), -1);
    pins->SetUp(data.get(), entry.get());
    FluidsCharacter* figure = Figure();
    // About 0.7 seconds to fall into the zone, then one second more.
    ASSERT_TRUE(runner->StepUntil([&] { return figure->transform()->position().y < -2.4f; }, 120));
    // The two waits bracket the delay: 0.8 seconds after reaching the zone the figure still lives,
    // and at 1.2 seconds it is dead.
    runner->RunFor(0.8);
    EXPECT_FALSE(figure->IsDead());
    runner->RunFor(0.4);
    EXPECT_TRUE(figure->IsDead());
    EXPECT_TRUE(pins->HasLost());
}

TEST_F(PullThePinTest, WaterSoundsPlayOneAtATimeWhileTheWaterMoves) {
    Build({"PinsWater", "PinsRock"});
    Play(0);
    // Settled water makes no sound.
    runner->RunFor(1);
    EXPECT_EQ(pins->WaterSoundsPlayed(), 0);
    Pin("WaterPin")->StartMoving();
    ASSERT_TRUE(runner->StepUntil([&] { return pins->WaterSoundsPlayed() == 1; }, 60));
    EXPECT_NE(pins->LastWaterSound().find("WaterFlow"), std::string::npos);
    // Stops 0.1 seconds short of the sound's span, so a second sound before then would show that
    // two can overlap.
    runner->RunFor(MinigameInterstitial::WATER_SOUND_SECONDS - 0.1);
    EXPECT_EQ(pins->WaterSoundsPlayed(), 1);
}

TEST_F(PullThePinTest, AResetRebuildsTheLevelWithFreshWaterAndIsNoLoss) {
    Build({"PinsWater", "PinsRock"});
    Play(0);
    Logic::MinigameInterstitialLevel* before = pins->SpawnedLevel();
    // The reference turns false once its drop is destroyed, which is how the test sees that the
    // old water is gone. The old level pointer is only compared after the reset, never followed.
    Engine::Ref<Logic::FluidParticle> oldDrop = before->SpawnedParticles().front();
    Pin("WaterPin")->StartMoving();
    runner->RunFor(0.2);
    pins->OnResetMinigame();
    runner->Step();
    Logic::MinigameInterstitialLevel* after = pins->SpawnedLevel();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_FALSE(oldDrop);
    // Still 32 and not 64: the new level does not take over the old drops.
    EXPECT_EQ(after->SpawnedParticles().size(), 32u);
    EXPECT_FALSE(pins->HasLost());
    EXPECT_FALSE(Pin("WaterPin")->HasMoved());
    // The fresh level runs at once: its pins answer.
    Pin("GatePin1")->StartMoving();
    EXPECT_TRUE(Pin("GatePin1")->HasMoved());
    // Pulling GatePin1 alone is enough to win this level, while WaterPin stays in and holds the
    // water.
    ASSERT_TRUE(UntilOutcome());
    EXPECT_TRUE(pins->HasWon());
}

TEST_F(PullThePinTest, LevelEntriesThatCannotGiveTwoLevelsAreLeftOut) {
    Logic::RegisterMinigames();
    struct Case {
        std::string levels;
        std::string why;  // empty: playable
    };
    const Case cases[] = {
        {R"(["PinsWater","PinsRock"])", ""},
        {R"(["PinsWater"])", "needs two"},
        {R"([])", "needs two"},
        {R"(["PinsWater","NoSuchLevel"])", "unknown pin level \"NoSuchLevel\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        // The pin mini-game gets two difficulty entries. The first is always good and the second
        // carries the case's levels, so the reason has to name level 1, counted from zero.
        const std::string text =
            R"({"List":[{"Id":0,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]},)"
            R"({"Id":1,"Kind":"PullThePin","WaterAmbienceClips":["WaterFlow1"],"DifficultyDataList":[)"
            R"({"Template":"PullThePin","Levels":["PinsWater","PinsRock"]},)"
            R"({"Template":"PullThePin","Levels":)" + c.levels + "}]}]}";
        const std::optional<Logic::MinigameDataList> list = Logic::MinigameDataList::Parse(text, nullptr);
        ASSERT_TRUE(list);
        // One bad entry takes the whole mini-game out, even though its other entry is good.
        EXPECT_EQ(list->IsPlayable(1), c.why.empty());
        if (c.why.empty()) {
            auto* pins = dynamic_cast<Logic::MinigameInterstitialData*>(list->GetMinigame(1));
            ASSERT_NE(pins, nullptr);
            EXPECT_EQ(pins->WaterAmbienceClips, std::vector<std::string>{"WaterFlow1"});
            continue;
        }
        // Each record pairs the mini-game's id with the reason. The test mini-game with id 0 must
        // not appear among them.
        ASSERT_EQ(list->leftOut.size(), 1u);
        EXPECT_EQ(list->leftOut[0].first, 1);
        EXPECT_NE(list->leftOut[0].second.find("level 1"), std::string::npos) << list->leftOut[0].second;
        EXPECT_NE(list->leftOut[0].second.find(c.why), std::string::npos) << list->leftOut[0].second;
    }
}

TEST_F(PullThePinTest, AMatchWithAPinEntryOfOneLevelStartsWithoutIt) {
    Logic::RegisterMinigames();
    std::string text = R"({"List":[)";
    // Fills the ids below PINS_ID with test mini-games, so that the draw has something else to
    // land on.
    for (int i = 0; i < Logic::PINS_ID; ++i)
        text += R"({"Id":)" + std::to_string(i) + R"(,"Kind":"Test","DifficultyDataList":[{"Template":"TestMinigame"}]},)";
    // The id is written as a literal and has to equal PINS_ID, because the scripted draw below
    // uses the constant.
    text += R"({"Id":6,"Kind":"PullThePin","DifficultyDataList":[{"Template":"PullThePin","Levels":["PinsWater"]}]}]})";
    // The capture must exist before the list is parsed to catch what is logged on the way.
    Engine::Testing::LogCapture logs;
    auto list = std::make_shared<Logic::MinigameDataList>(*Logic::MinigameDataList::Parse(text, nullptr));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "mini-game 6 is left out of the draw: level 0 has 1 pin level(s)"))
        << logs.All();
    // The first answer lands on the mini-game that was left out and is refused; the second, 2, is
    // the one that gets played.
    ScriptDraws({Logic::PINS_ID, 2});
    StartGame(list);
    ASSERT_TRUE(UntilPlaying());
    EXPECT_EQ(Sequence().LastUsedMinigame(), 2);
    EXPECT_EQ(dynamic_cast<MinigameInterstitial*>(Current()), nullptr);
}

TEST_F(PullThePinTest, TheShippedPuzzleHasThreeEntriesOfTwoLevelsAndWaterSounds) {
    Logic::RegisterMinigames();
    const Logic::MinigameDataList list = Logic::MinigameDataList::Load();
    auto* pins = dynamic_cast<Logic::MinigameInterstitialData*>(list.GetMinigame(Logic::PINS_ID));
    ASSERT_NE(pins, nullptr);
    EXPECT_TRUE(list.IsPlayable(Logic::PINS_ID));
    EXPECT_FALSE(pins->WaterAmbienceClips.empty());
    ASSERT_EQ(pins->DifficultyDataList.size(), 3u);
    for (const auto& level : pins->DifficultyDataList) {
        // Each entry must name the puzzle's own template and also be of the puzzle's entry type,
        // which the cast below checks.
        EXPECT_EQ(level->Template, MinigameInterstitial::TEMPLATE_NAME);
        auto* entry = dynamic_cast<Logic::MinigameInterstitialDificultyData*>(level.get());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->LevelCount(), 2);
    }
}

TEST_F(PullThePinTest, TheSequenceDrawsTheLevelSwitchesToTheFluidCamerasAndCountsTheGoal) {
    // The first answer picks the pin puzzle and the second picks its level, so draws[1] below is
    // the level draw with its range of two.
    ScriptDraws({Logic::PINS_ID, 1});
    StartGame(nullptr);
    ASSERT_TRUE(UntilPlaying());
    auto* puzzle = dynamic_cast<MinigameInterstitial*>(Current());
    ASSERT_NE(puzzle, nullptr);
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[1], std::pair(0, 2));
    EXPECT_EQ(puzzle->SpawnedLevelIndex(), 1);
    // The sequence has to remember the level, as that is the kind of value GetLevelIndex takes to
    // avoid a repeat.
    EXPECT_EQ(Sequence().LastUsedPinsLevel(), 1);
    EXPECT_TRUE(manager->CameraManager()->UsesFluidCameras());
    ASSERT_TRUE(Tests::PlayPins(*puzzle, true));
    // The result reaches the sequence some time after the goal, so the test waits for the list to
    // fill, for at most 600 steps.
    ASSERT_TRUE(runner->StepUntil([&] { return !Sequence().GetMinigameResults().empty(); }, 600));
    EXPECT_TRUE(Sequence().GetMinigameResults().front().MinigameWon());
    EXPECT_GT(Points().GetTotalPoints(), 0);
}

}  // namespace
