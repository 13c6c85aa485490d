// The presenter kit's waking order, as the word game's scene runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Tests/Games/Vokat/VokatSceneFixture.h"

namespace {

using VOKAT::State;

// What a presenter saw when it woke, and every notice it heard with what the others had done by then.
struct Probe {
    std::string name;
    bool mainRegistered = false;
    bool modelsPresent = false;
    bool busSet = false;
    std::vector<State> heard;
    // At the first InitPanel: the bridge had sent the first-move marker.
    bool markerBeforeMe = false;
    // At each CheckWord: the running score already sent was the settled one.
    std::vector<float> scoreSentBeforeMe;
};
std::vector<Probe>* probes = nullptr;

class ProbePresenter : public VOKAT::Presenter {
public:
    std::string name;
    std::shared_ptr<Tests::RecordingPlatform> platform;
    void Awake() override {
        Probe probe;
        probe.name = name;
        // Looked up without registering: Main must be the registered one already.
        probe.mainRegistered =
            VOKAT::Main::Existing() != nullptr && VOKAT::Main::Existing()->Models() != nullptr;
        Presenter::Awake();
        probe.modelsPresent = _GameData && _StateData && _LocalizationData;
        probe.busSet = _Dispatcher.Get() != nullptr;
        probes->push_back(probe);
        index = probes->size() - 1;
    }
    void ChangedState(State state) override {
        Probe& probe = (*probes)[index];
        probe.heard.push_back(state);
        if (state == State::InitPanel &&
            std::count(probe.heard.begin(), probe.heard.end(), State::InitPanel) == 1)
            probe.markerBeforeMe = !platform->runningScores.empty() && platform->runningScores.front() == -1;
        if (state == State::CheckWord)
            probe.scoreSentBeforeMe.push_back(
                platform->runningScores.empty() ? -2 : platform->runningScores.back());
    }
    std::size_t index = 0;
};

Engine::Template ProbeTemplate(const std::string& name, std::shared_ptr<Tests::RecordingPlatform> platform) {
    return Engine::Template(
        name,
        [name, platform](Engine::GameObject& root) {
            root.SetActive(false);
            auto* probe = root.AddComponent<ProbePresenter>();
            probe->name = name;
            probe->platform = platform;
            root.SetActive(true);
        },
        true);
}

class KitWakingOrder : public Tests::VokatSceneFixture {
protected:
    void SetUp() override {
        VokatSceneFixture::SetUp();
        probes = &seen;
    }
    void TearDown() override {
        probes = nullptr;
        VokatSceneFixture::TearDown();
    }
    std::vector<Probe> seen;
};

// Models first, then the bridge, then the presenters in their groups' order: each presenter finds
// the root registered with its models and bus, its first notice is InitScreen, and a notice changed
// inside the models' listener reaches the presenters with the state already settled.
TEST_F(KitWakingOrder, PresentersWakeAfterTheModelsAndTheBridgeAndHearEachStateAfterThem) {
    platform->present = true;
    VOKAT::SceneTemplates templates = VOKAT::SceneTemplates::Shipped();
    templates.gameUI.insert(templates.gameUI.begin(), ProbeTemplate("first", platform));
    templates.commonUI.push_back(ProbeTemplate("last", platform));
    scene = VOKAT::BuildVokatScene(templates);
    start = Named<VOKAT::StartButtonView>();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].name, "first");
    EXPECT_EQ(seen[1].name, "last");
    for (const Probe& probe : seen) {
        EXPECT_TRUE(probe.mainRegistered) << probe.name;
        EXPECT_TRUE(probe.modelsPresent) << probe.name;
        EXPECT_TRUE(probe.busSet) << probe.name;
        // Woken inside the root's creation: nothing heard before its start.
        EXPECT_TRUE(probe.heard.empty()) << probe.name;
    }
    Start(true);
    // The grid, between the two, moves the first panel on to WaitClickWord inside the InitPanel
    // notice: the presenter before it hears InitPanel first, the one after it hears the later state
    // first.
    EXPECT_EQ(seen[0].heard, (std::vector<State>{State::InitScreen, State::InitPanel, State::WaitClickWord}));
    EXPECT_EQ(seen[1].heard, (std::vector<State>{State::InitScreen, State::WaitClickWord, State::InitPanel}));
    for (const Probe& probe : seen) EXPECT_TRUE(probe.markerBeforeMe) << probe.name;
    // The answer at once: the model settles the check inside the CheckWord notice, so every
    // presenter hears AnimateWord before CheckWord, and the bridge has sent the settled score.
    Tap(Answer() + "*");
    for (const Probe& probe : seen) {
        const auto check = std::find(probe.heard.begin(), probe.heard.end(), State::CheckWord);
        ASSERT_NE(check, probe.heard.end()) << probe.name;
        EXPECT_EQ(*(check - 1), State::AnimateWord) << probe.name;
        EXPECT_EQ(probe.scoreSentBeforeMe, std::vector<float>{10000}) << probe.name;
    }
}

}  // namespace
