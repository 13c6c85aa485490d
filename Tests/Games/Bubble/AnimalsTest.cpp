/*
 * Checks the animals of a Bubble match: which ones a seed deals, how they are handed to animal
 * bubbles, what freeing one is worth and how the last one ends the match. The fixture puts the
 * real models on one dispatcher, so a freed animal can be followed into the score, the clock and
 * the match state. Build has to run before anything else in a test, and it may run again to start
 * over with new models. All random draws come from one global generator, so the order of the calls
 * that use it matters.
 */
#include "Games/Bubble/Models/AnimalsData.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/StateData.h"
#include "Tests/Support/FrameRunner.h"

using Bubble::AnimalData;
using Bubble::AnimalsData;
using Bubble::AnimalsDataConfig;
using Bubble::AnimalsId;
using Bubble::State;
using VEDErire::ZuvRandom;

namespace {

// Seven animals worth 100 to 700, so that a credit names its animal.
AnimalsDataConfig Valued(int count = 7) {
    // Starts from the shipped records and changes only their number and values. The values are 100
    // * (i + 1), so the first is worth 100 and the seventh 700.
    AnimalsDataConfig config = AnimalsDataConfig::Shipped();
    config.Animals.resize(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < config.Animals.size(); ++i) config.Animals[i].Value = 100 * static_cast<int>(i + 1);
    return config;
}

// The match models on the scene's bus, registered in the composition root's order after the
// seed, so that the boosters are drawn first and the animals next.
class AnimalModels : public ::testing::Test {
protected:
    // Makes a fresh set of models on a new root object. The pointers then refer to the new set,
    // while notices keeps its entries, so a test that compares them clears it first.
    void Build(int seed, AnimalsDataConfig config = Valued(), bool tutorial = false) {
        Engine::GameObject* root = Engine::GameObject::Create("Bubble models");
        dispatcher = root->AddComponent<VEDErire::Dispatcher>();
        gameData = root->AddComponent<Bubble::GameData>(Bubble::GameDataConfig{}, Bubble::LevelInfoConfig::Load(),
                                                        tutorial);
        stateData = root->AddComponent<Bubble::StateData>();
        timerData = root->AddComponent<Bubble::TimerData>(tutorial);
        animalsData = root->AddComponent<AnimalsData>(std::move(config), tutorial);
        boosterData = root->AddComponent<Bubble::BoosterData>();
        // Seeded once the components exist and before they are connected, so that the draws of the
        // match start from a known point.
        ZuvRandom::InitState(seed);
        // Replaces the set of an earlier Build, which ends the life of the old one.
        models.emplace();
        for (Bubble::IModel* model :
             std::initializer_list<Bubble::IModel*>{gameData, stateData, timerData, animalsData, boosterData})
            models->AddModel(model);
        // A second pass, after all models have been added, so that a model can already reach the
        // others through the set when it gets it. The address stays valid until the next Build.
        for (Bubble::IModel* model : models->Models()) model->SetData(dispatcher, &*models);
        // Both kinds of notice go into one list, which lets a test check their order as well as
        // their number.
        dispatcher->AddListener(AnimalsData::ACHIEVED_ANIMAL, [this] { notices.emplace_back("achieved"); });
        dispatcher->AddListener<std::string>(AnimalsData::TUTORIAL_NOTICE,
                                             [this](const std::string& step) { notices.push_back(step); });
        run.Step();
    }
    // The generator is global, so its state would otherwise carry over into the next test.
    void TearDown() override { ZuvRandom::ResetForTests(); }

    // The animals a seed deals after the 50 draws of the boosters: one pick from what is left, four times.
    static std::vector<AnimalsId> Dealt(int seed, const AnimalsDataConfig& config) {
        // Seeds the global generator again, so the match's own animals have to be read before this
        // is called.
        ZuvRandom::InitState(seed);
        // The results are thrown away; the draws only move the generator on to the place where the
        // animals begin.
        for (int i = 0; i < 50; ++i) ZuvRandom::Range(0, 2);
        std::vector<AnimalsId> left;
        for (const AnimalData& animal : config.Animals) left.push_back(animal.Id);
        std::vector<AnimalsId> dealt;
        while (dealt.size() < 4 && !left.empty()) {
            // The upper bound is exclusive, as the result is used as an index. With seven animals
            // the ranges are 7, 6, 5 and 4, because each pick is removed and cannot come twice.
            const int j = ZuvRandom::Range(0, static_cast<int>(left.size()));
            dealt.push_back(left[static_cast<std::size_t>(j)]);
            left.erase(left.begin() + j);
        }
        return dealt;
    }
    static std::vector<AnimalsId> Ids(const std::vector<AnimalData*>& animals) {
        std::vector<AnimalsId> ids;
        // An empty entry becomes -1 instead of being skipped, so the list keeps its length and
        // positions.
        for (const AnimalData* animal : animals) ids.push_back(animal ? animal->Id : static_cast<AnimalsId>(-1));
        return ids;
    }

    Tests::FrameRunner run;
    VEDErire::Dispatcher* dispatcher = nullptr;
    Bubble::GameData* gameData = nullptr;
    Bubble::StateData* stateData = nullptr;
    Bubble::TimerData* timerData = nullptr;
    AnimalsData* animalsData = nullptr;
    Bubble::BoosterData* boosterData = nullptr;
    // Optional so that the set can be made inside Build and replaced by the next one.
    std::optional<Bubble::DataModels> models;
    std::vector<std::string> notices;
};

}  // namespace

TEST_F(AnimalModels, TheMatchAnimalsAreFourDistinctOnesDrawnFromTheSeedAfterTheBoosters) {
    for (int seed : {0, 4, 17, 63, 99}) {
        SCOPED_TRACE(seed);
        Build(seed);
        // Taken before Dealt runs, since that would reseed the generator under the models.
        const std::vector<AnimalsId> ids = Ids(animalsData->GetStartAnimals());
        // The order is compared too, not just which animals were picked.
        EXPECT_EQ(ids, Dealt(seed, Valued()));
        EXPECT_EQ(std::set<AnimalsId>(ids.begin(), ids.end()).size(), 4u);
        EXPECT_EQ(Ids(animalsData->GameAnimals()), ids);
    }
}

TEST_F(AnimalModels, WithTooFewConfiguredAnimalsTheMissingEntriesStayEmpty) {
    Build(12, Valued(3));
    const std::vector<AnimalData*>& animals = animalsData->GetStartAnimals();
    // The list is four long even with three animals, so whoever walks it has to expect a null
    // entry.
    ASSERT_EQ(animals.size(), 4u);
    EXPECT_NE(animals[2], nullptr);
    EXPECT_EQ(animals[3], nullptr);
}

TEST_F(AnimalModels, AnimalBubblesReceiveTheMatchAnimalsInOrderAndATutorialOnlyTheFirst) {
    struct Case {
        bool tutorial;
        std::vector<int> handed;  // index into the match's animals, -1 for none
    };
    // In a match the calls give animals 0 to 3 and then null, as there is no fifth. In a tutorial
    // the first animal comes back however often it is asked for.
    for (const Case& c : {Case{false, {0, 1, 2, 3, -1}}, Case{true, {0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.tutorial ? "tutorial" : "match");
        Build(30, Valued(), c.tutorial);
        const std::vector<AnimalData*> animals = animalsData->GetStartAnimals();
        // Every call moves on to the next animal, so the rows list the answers in call order.
        for (std::size_t i = 0; i < c.handed.size(); ++i)
            EXPECT_EQ(animalsData->GetPanelAnimal(),
                      c.handed[i] < 0 ? nullptr : animals[static_cast<std::size_t>(c.handed[i])])
                << "animal bubble " << i;
    }
}

TEST_F(AnimalModels, FreedAnimalsAreCreditedDoubledUnderDoubleScoreAndAnnounced) {
    Build(8);
    const std::vector<AnimalData*> animals = animalsData->GetStartAnimals();
    std::set<AnimalsId> inMatch;
    for (const AnimalData* animal : animals) inMatch.insert(animal->Id);
    AnimalsId outside = AnimalsId::PandaBear;
    // Of the seven ids at most four are in the match, so at least three qualify and the last of
    // them is kept. The starting value is always overwritten.
    for (int id = 0; id < 7; ++id)
        if (!inMatch.count(static_cast<AnimalsId>(id))) outside = static_cast<AnimalsId>(id);
    stateData->ChangeState(State::WaitShoot);

    struct Step {
        const char* name;
        std::optional<std::size_t> animal;  // none: an animal that is not in the match
        bool x2;
        int credit;
    };
    // The credit is the animal's value, doubled while double score is on: 300 would add 600. The
    // stranger comes under double score and must still add nothing, and the plain step after it
    // shows that the doubling does not stick.
    const std::vector<Step> steps = {
        {"the first, plain", 0, false, animals[0]->Value},
        {"the second, under double score", 1, true, 2 * animals[1]->Value},
        {"one not in the match", std::nullopt, true, 0},
        {"the third, plain", 2, false, animals[2]->Value},
    };
    int total = 0;
    int freed = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        notices.clear();
        boosterData->SetIsX2booster(step.x2);
        animalsData->SetCollectedAnimal(step.animal ? animals[*step.animal]->Id : outside);
        total += step.credit;
        // Both totals are running sums, so they must stay where they were after a step worth 0.
        EXPECT_EQ(gameData->TotalScore(), total);
        EXPECT_EQ(animalsData->TotalAnimalsScore(), total);
        if (!step.animal) {
            EXPECT_TRUE(notices.empty());
            continue;
        }
        ++freed;
        const AnimalData* animal = animals[*step.animal];
        // Read through the pointer from the deal, which works because the match writes into that
        // same record.
        EXPECT_TRUE(animal->Collected);
        EXPECT_EQ(animal->HasX2, step.x2);
        EXPECT_EQ(animalsData->CurrentCollectedAnimal(), animal);
        EXPECT_EQ(animalsData->TotalCollectedAnimals(), freed);
        // The general notice comes first and the tutorial's step name after it, each once.
        EXPECT_EQ(notices, (std::vector<std::string>{"achieved", "ANIMAL"}));
    }
    EXPECT_EQ(stateData->CurrentState(), State::WaitShoot) << "three of four freed";
    EXPECT_FALSE(animals[3]->Collected);

    // A new deal clears the flags the last match wrote into the records.
    for (const AnimalData* animal : animalsData->GetStartAnimals()) {
        EXPECT_FALSE(animal->Collected);
        EXPECT_FALSE(animal->HasX2);
    }
}

TEST_F(AnimalModels, FreeingTheLastAnimalPaysTheSecondsLeftAndEndsTheMatchOnceTheShotIsResolved) {
    struct Case {
        const char* name;
        State state;
        bool endsAtOnce;
    };
    // The two cases differ only in the state at the moment when the last animal is freed.
    for (const Case& c : {Case{"waiting for a shot", State::WaitShoot, true},
                          Case{"while the ball is resolved", State::CheckCollision, false}}) {
        SCOPED_TRACE(c.name);
        Build(50);
        const std::vector<AnimalData*> animals = animalsData->GetStartAnimals();
        stateData->ChangeState(State::WaitShoot);
        timerData->InitPlayTime();
        // Ten seconds pass in quarter-second frames, after which 80 are left on the clock.
        run.RunFor(10, 0.25);
        stateData->ChangeState(c.state);
        int credits = 0;
        for (const AnimalData* animal : animals) {
            credits += animal->Value;
            animalsData->SetCollectedAnimal(animal->Id);
        }
        // Each second left pays 200, so 80 seconds give 16000 on top of the animals' own values.
        EXPECT_EQ(gameData->TotalTimeBonusScore(), 200 * 80);
        EXPECT_EQ(gameData->TotalScore(), credits + 200 * 80);
        // A shot still being resolved is not cut off: the state stays as it is until the game next
        // goes back to waiting for a shot.
        EXPECT_EQ(stateData->CurrentState(), c.endsAtOnce ? State::GameOver : c.state);
        if (!c.endsAtOnce) {
            stateData->WaitingForShoot();
            EXPECT_EQ(stateData->CurrentState(), State::GameOver);
        }
        // Twenty more seconds pass and the clock still reads 80, so the seconds that were paid out
        // are not counted down afterwards.
        run.RunFor(20, 0.25);
        EXPECT_EQ(timerData->GameTimeRemaining(), 80) << "the clock stopped";
    }
}
