#include "Games/Bubble/Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Games/Bubble/StateData.h"
#include "Games/Bubble/ZuvConnection.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Bubble/BubbleFakes.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Bubble::PoolsId;
using Bubble::State;

// A presenter that notes the states it hears, under its name, in one shared log.
class NotingPresenter : public Bubble::Presenter {
public:
    // Static because the presenters are created from templates, out of the test's reach. It points
    // at the fixture's log and has to be set before any presenter hears a state.
    static inline std::vector<std::string>* log = nullptr;
    void ChangedState(State state) override {
        log->push_back(gameObject()->name() + " " + std::to_string(static_cast<int>(state)));
    }
};

// Makes a template for a presenter with a child object as its view. The root is inactive while the
// component is added and given its view, so the presenter becomes active with the view already in
// place.
Engine::Template PresenterTemplate(const std::string& name) {
    return Engine::Template(name, [](Engine::GameObject& root) {
        Engine::GameObject* view = Engine::GameObject::Create("View", root.transform());
        root.SetActive(false);
        auto* presenter = root.AddComponent<NotingPresenter>();
        presenter->_viewObject = view;
        root.SetActive(true);
    });
}

Engine::Template PoolTemplate(const std::string& name, int amount) {
    // Name and amount are captured by value because the builder runs later, when the template is
    // instantiated and the arguments are gone.
    return Engine::Template(name, [name, amount](Engine::GameObject& root) {
        auto* pool = root.AddComponent<Kits::Presenter::ObjectPooling>();
        pool->_amountToPool = amount;
        pool->_objectToPool = Engine::Template(name + " item", [](Engine::GameObject&) {});
    });
}

class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        NotingPresenter::log = &log;
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
    }
    void TearDown() override {
        // Both are global and would otherwise reach into the next test; the log also dies with the
        // fixture.
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
        NotingPresenter::log = nullptr;
    }

    // Assembles the scene and returns the active root, without stepping a frame. The first state
    // change therefore needs a step by the caller.
    Bubble::Main* Build() {
        Engine::GameObject* game = Engine::GameObject::Create("GameData");
        gameData = game->AddComponent<Tests::FakeBubbleGameData>();
        Engine::GameObject* state = Engine::GameObject::Create("StateData");
        states = state->AddComponent<Bubble::StateData>();
        Engine::GameObject* root = Engine::GameObject::Create("Main");
        // Kept inactive until every field is filled, because activation is what makes the root
        // read its containers.
        root->SetActive(false);
        auto* main = root->AddComponent<Bubble::Main>();
        main->_modelObjects = {game, state};
        main->_gameParent = Engine::GameObject::Create("Game");
        main->_gameUIParent = Engine::GameObject::Create("GameUI");
        main->_commonUIParent = Engine::GameObject::Create("CommonUI");
        main->_poolsParent = Engine::GameObject::Create("Pools");
        // The empty template in the middle stands for an unfilled slot. It yields no presenter,
        // and Shooter still follows Grid in the log.
        main->_templateContainers.GameTemplates = {PresenterTemplate("Grid"), Engine::Template(),
                                                   PresenterTemplate("Shooter")};
        main->_templateContainers.GameUITemplates = {PresenterTemplate("Hud")};
        main->_templateContainers.CommonUITemplates = {PresenterTemplate("Pause")};
        // The pools are listed as Bubbles, Effects, Scores, with different sizes so that a mix-up
        // between Bubbles and Scores shows in the counts.
        main->_templateContainers.Pools = {PoolTemplate("Bubbles", 3), PoolTemplate("Effects", 1),
                                           PoolTemplate("Scores", 2)};
        main->_zuvConnection = root->AddComponent<Bubble::ZuvConnection>();
        root->SetActive(true);
        return main;
    }

    Tests::FrameRunner runner;
    std::shared_ptr<Tests::RecordingPlatform> platform;
    std::vector<std::string> log;
    Tests::FakeBubbleGameData* gameData = nullptr;
    Bubble::StateData* states = nullptr;
};

TEST_F(MainTest, BuildsPresentersInGroupOrderAfterTheBridgeAndStartsOnTheStartScreen) {
    Bubble::Main* main = Build();
    EXPECT_EQ(Bubble::Main::Instance(), main);
    runner.Step();
    EXPECT_EQ(states->CurrentState(), State::InitScreen);
    // Each entry is the instance's name followed by the state's number, 1 being InitScreen. One
    // entry per presenter also shows that no other state was announced in this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"Grid(Clone) 1", "Shooter(Clone) 1", "Hud(Clone) 1", "Pause(Clone) 1"}));
    // The four noting presenters account for four listeners; the fifth belongs to something else
    // the root has set up.
    EXPECT_EQ(main->Bus()->ListenerCount(Kits::Presenter::CHANGED_STATE), 5u);
    // Every view starts hidden.
    for (Engine::GameObject* parent : {main->_gameParent, main->_gameUIParent, main->_commonUIParent})
        for (NotingPresenter* presenter : parent->GetComponentsInChildren<NotingPresenter>())
            EXPECT_FALSE(presenter->_viewObject->activeSelf());
}

// The composition root and its bus may go before the presenters' holders: a presenter disabled
// afterwards finds no bus and touches nothing.
TEST_F(MainTest, PresentersOutliveTheBusTheyListenedTo) {
    Bubble::Main* main = Build();
    runner.Step();
    // Taken beforehand, since the root may not be read once it is destroyed.
    Engine::GameObject* holder = main->_gameUIParent;
    Engine::Destroy(main->gameObject());
    // Lets the destruction take place, so that disabling the holder really happens without a bus.
    runner.Step();
    holder->SetActive(false);
    // Inactive objects have to be included: the holder has just been switched off, and a plain
    // search would leave the loop with nothing to check.
    for (NotingPresenter* presenter : holder->GetComponentsInChildren<NotingPresenter>(true))
        EXPECT_FALSE(presenter->isActiveAndEnabled());
}

TEST_F(MainTest, PoolsAnswerByIdFallBackToScoresAndGrowWhenAllAreInUse) {
    Bubble::Main* main = Build();
    runner.Step();
    Kits::Presenter::ObjectPooling* bubbles = main->GetPool(PoolsId::Bubbles);
    ASSERT_NE(bubbles, nullptr);
    EXPECT_NE(bubbles, main->GetPool(PoolsId::Effects));
    // 7 is an id that no pool carries, so the answer is the Scores pool instead of null.
    EXPECT_EQ(main->GetPool(static_cast<PoolsId>(7)), main->GetPool(PoolsId::Scores));
    ASSERT_EQ(bubbles->PooledObjects().size(), 3u);
    EXPECT_EQ(main->GetPool(PoolsId::Scores)->PooledObjects().size(), 2u);

    std::vector<Engine::GameObject*> taken;
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* object = bubbles->GetPooledObject();
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->activeSelf());
        // Activating an object is what marks it as in use. Without it the pool would hand out the
        // same one again.
        object->SetActive(true);
        taken.push_back(object);
    }
    EXPECT_EQ(taken[0], bubbles->PooledObjects()[0].Get());
    // Three objects were prepared and four taken, so the last request added one to the pool.
    EXPECT_EQ(bubbles->PooledObjects().size(), 4u);
    // Deactivating gives the object back; it is reused before the pool grows any further.
    taken[1]->SetActive(false);
    EXPECT_EQ(bubbles->GetPooledObject(), taken[1]);
}

TEST_F(MainTest, ASecondMainDestroysItsOwnObject) {
    Bubble::Main* main = Build();
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->AddComponent<Bubble::Main>();
    runner.Step();
    // The first root keeps its place as the instance, and the newcomer removes its whole object
    // rather than just the component.
    EXPECT_EQ(Bubble::Main::Instance(), main);
    EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr);
}

TEST_F(MainTest, APlatformMatchDealsFromTheMatchSeed) {
    VEDErire::ZuvRandom::InitState(platform->seed);
    const int expected = VEDErire::ZuvRandom::Range(0, 1000000);
    // Moves the generator away from the expected sequence, so that the match below can only come
    // from Build seeding it again.
    VEDErire::ZuvRandom::InitState(1);
    Build();
    EXPECT_EQ(platform->seedRequests, 1);
    // Equality also needs Build to leave the generator unused after seeding, as one extra draw
    // would shift this value.
    EXPECT_EQ(VEDErire::ZuvRandom::Range(0, 1000000), expected);
}

}  // namespace
