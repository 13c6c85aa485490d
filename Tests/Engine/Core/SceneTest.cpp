/*
 * Loads and unloads scenes through SceneManager and checks what survives, which callbacks run and
 * when an operation counts as done. RegisterScene supplies a builder that creates one root object
 * with a Marker, whose entries in a shared log tell when it awoke, started and was destroyed. The
 * calls only request the work; the following frames carry it out, two for a load and one for an
 * unload in these tests.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

struct Marker : Behaviour {
    std::vector<std::string>* log = nullptr;
    // log is assigned only after AddComponent has returned, so this relies on Awake being held
    // back until then while a scene is built.
    void Awake() override { log->push_back(gameObject()->name() + " awake"); }
    void Start() override {
        log->push_back(gameObject()->name() + " start " + std::to_string(Time::frameCount()));
    }
    void OnDestroy() override { log->push_back(gameObject()->name() + " destroyed"); }
};

void RegisterScene(const std::string& name, std::vector<std::string>& log) {
    // The name is copied but log is held by reference: the builder runs in a later frame, after
    // this function has returned, and the vector must still exist then.
    SceneManager::Register(name, [name, &log](Scene&) {
        auto* go = GameObject::Create(name + "Root");
        go->AddComponent<Marker>()->log = &log;
    });
}

}  // namespace

TEST(Scene, SingleLoadTakesFramesReportsProgressAndUnloadsTheOthers) {
    // Declared before the runner and so destroyed after it: an OnDestroy during the runner's
    // teardown would still find the log.
    std::vector<std::string> log;
    Tests::FrameRunner run;
    RegisterScene("SceneA", log);
    RegisterScene("SceneB", log);
    auto* survivor = GameObject::Create("Survivor");
    DontDestroyOnLoad(survivor);

    std::vector<std::string> notices;
    SceneManager::sceneLoaded().Add(
        [&](Scene& s, LoadSceneMode) { notices.push_back("loaded " + s.name()); });
    SceneManager::sceneUnloaded().Add([&](Scene& s) { notices.push_back("unloaded " + s.name()); });

    auto op = SceneManager::LoadSceneAsync("SceneA");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    // The first frame leaves the load partly done, the second finishes it.
    run.Step();
    EXPECT_FALSE(op->isDone());
    EXPECT_GT(op->progress(), 0.f);
    EXPECT_LT(op->progress(), 1.f);
    run.Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "SceneA");
    // Awake ran before the notice; Start comes with the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"SceneARoot awake", "SceneARoot start 2"}));

    auto opB = SceneManager::LoadSceneAsync("SceneB", LoadSceneMode::Single);
    run.Steps(2);
    ASSERT_TRUE(opB->isDone());
    EXPECT_NE(std::find(log.begin(), log.end(), "SceneARoot destroyed"), log.end());
    EXPECT_EQ(SceneManager::GetSceneByName("SceneA"), nullptr);
    EXPECT_EQ(GameObject::Find("Survivor"), survivor);
    EXPECT_NE(std::find(notices.begin(), notices.end(), "unloaded SceneA"), notices.end());
    EXPECT_NE(std::find(notices.begin(), notices.end(), "loaded SceneB"), notices.end());
}

TEST(Scene, AdditiveLoadKeepsOthersAndUnloadDestroysItsObjects) {
    std::vector<std::string> log;
    Tests::FrameRunner run;
    RegisterScene("Overlay", log);
    run.LoadScene("Base",
                  [&log](Scene&) { GameObject::Create("BaseRoot")->AddComponent<Marker>()->log = &log; });
    auto op = SceneManager::LoadSceneAsync("Overlay", LoadSceneMode::Additive);
    run.Steps(2);
    ASSERT_TRUE(op->isDone());
    // An additive load does not change the active scene.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Base");
    EXPECT_NE(GameObject::Find("BaseRoot"), nullptr);
    Scene* overlay = SceneManager::GetSceneByName("Overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->rootCount(), 1);
    EXPECT_EQ(GameObject::Find("OverlayRoot")->scene(), overlay);

    auto unload = SceneManager::UnloadSceneAsync("Overlay");
    ASSERT_TRUE(unload);
    run.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(GameObject::Find("OverlayRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("Overlay"), nullptr);
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Overlay"));  // not loaded any more
}

TEST(Scene, UnknownSceneAndLastSceneAreRefused) {
    std::vector<std::string> log;
    Tests::FrameRunner run;
    EXPECT_FALSE(SceneManager::LoadSceneAsync("NoSuchScene"));
    EXPECT_TRUE(run.Logged(LogType::Error, "NoSuchScene"));
    RegisterScene("Only", log);
    auto op = SceneManager::LoadSceneAsync("Only");
    run.Steps(2);
    // The last loaded scene cannot be unloaded, so no operation comes back.
    EXPECT_FALSE(SceneManager::UnloadSceneAsync("Only"));
}

TEST(Scene, TimeSinceLevelLoadRestartsWithASingleLoad) {
    std::vector<std::string> log;
    Tests::FrameRunner run;
    RegisterScene("Timed", log);
    run.RunFor(3.0, 0.25);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 3.0f);
    auto op = SceneManager::LoadSceneAsync("Timed");
    // The load completes in the second of these frames, and that frame's own 0.25 s is not counted
    // for the new scene.
    run.Steps(2, 0.25);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
    run.Step(0.25);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.25f);
    // Total time does not restart: 3.0 + 3 * 0.25.
    EXPECT_FLOAT_EQ(Time::time(), 3.75f);
    run.Step(1.0);  // a long frame is capped at the maximum delta
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
}
