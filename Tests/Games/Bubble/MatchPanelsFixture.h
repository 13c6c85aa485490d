#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/StateData.h"
#include "Games/Bubble/ZuvConnection.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Presenter/GameAudioController.h"
#include "Games/Kits/Presenter/ModelObject.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The grid model as a scene object's component, so that the composition root registers it.
using GridModelObject = Kits::Presenter::ModelObject<Bubble::BubbleData>;

// A colour table of every colour.
inline Bubble::BubbleDataConfig ColouredGridTable() {
    using C = Bubble::BubbleColor;
    const std::pair<C, Engine::Color> colours[] = {
        {C::Blue, {0.2f, 0.4f, 0.95f, 1}},  {C::Red, {0.9f, 0.2f, 0.2f, 1}},
        {C::Green, {0.2f, 0.75f, 0.3f, 1}}, {C::Yellow, {0.98f, 0.85f, 0.2f, 1}},
        {C::Orange, {1, 0.55f, 0.1f, 1}},   {C::Purple, {0.6f, 0.3f, 0.85f, 1}},
        {C::Pink, {1, 0.5f, 0.75f, 1}}};
    Bubble::BubbleDataConfig config;
    for (const auto& [type, colour] : colours) {
        Bubble::BubbleDataValues values;
        values.Type = type;
        values.Color = colour;
        config.Bubbles.push_back(values);
    }
    return config;
}

// A game scene on a portrait screen (1080 x 1920 unless told) with the match's models and the presenters the
// templates give, built by the composition root; the level is set by hand (the match model's object stays
// asleep, so it draws none). Without the platform manager unless a seed is given. Built on the
// caller's frames (the gallery's); MatchPanelsScene brings its own.
class MatchPanels {
public:
    struct Options {
        bool tutorial = false;
        int seed = -1;
        std::vector<Engine::Template> gameTemplates;
        std::vector<Engine::Template> uiTemplates;
        Bubble::AnimalsDataConfig animalsTable = Bubble::AnimalsDataConfig::Shipped();
        // The app's texts; without them every text reads as in a stand-alone run.
        VEDErire::LocalizationManager* texts = nullptr;
        // The game's audio (its start draws the music track), for the screens that switch it.
        bool audio = false;
        // The screen, upright.
        int width = 1080, height = 1920;
        // The parts a test may leave out or add: the grid model, the camera, the bridge to the
        // platform.
        bool grid = true;
        Bubble::BubbleDataConfig gridColours = ColouredGridTable();
        // The level's ball colours, when a test gives them instead of the level.
        std::vector<Bubble::BubbleColor> ballColours;
        bool timer = true;
        bool animals = true;
        // A first frame once built.
        bool firstFrame = true;
        bool camera = true;
        bool bridge = false;
        // The match model asleep, so that it draws no level and the test lays one by hand.
        bool levelByHand = true;
        // The pools and what they hold, for the presenters that take from them.
        std::vector<Engine::Template> pools;
        // What the test does once the root has built the scene, before its first frame.
        std::function<void(MatchPanels&)> beforeFirstFrame;
        // The platform the test set up itself (present or not); else one made from the seed.
        std::shared_ptr<RecordingPlatform> platform;
    };

    MatchPanels(Options options, FrameRunner& runner, UiDriver& ui) {
        platform = options.platform;
        if (!platform) {
            platform = std::make_shared<RecordingPlatform>();
            platform->present = options.seed >= 0;
            if (options.seed >= 0) platform->seed = options.seed;
        }
        Kits::MatchPlatform::SetPlatformForTests(platform);
        Engine::Screen::SetResolution(options.width, options.height);
        if (options.camera) {
            Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
            cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
            cameraObject->transform()->SetPosition({0, 0, -10});
            camera = cameraObject->AddComponent<Engine::Camera>();
            camera->SetOrthographic(true);
            camera->SetOrthographicSize(8.9f);
        }
        canvas = ui.CreateCanvas("Canvas", 0, {1080, 1920});

        Engine::GameObject* gameObject = Engine::GameObject::Create("GameData");
        if (options.levelByHand) gameObject->SetActive(false);
        game = gameObject->AddComponent<Bubble::GameData>();
        game->IsTutorial = options.tutorial;
        if (!options.ballColours.empty()) game->PossiblesBubblesColors() = std::move(options.ballColours);
        states = Engine::GameObject::Create("StateData")->AddComponent<Bubble::StateData>();
        if (options.timer)
            timer = Engine::GameObject::Create("TimerData")->AddComponent<Bubble::TimerData>(options.tutorial);
        if (options.grid)
            grid = Engine::GameObject::Create("BubbleData")->AddComponent<GridModelObject>(std::move(options.gridColours));
        if (options.animals)
            animals = Engine::GameObject::Create("AnimalsData")
                          ->AddComponent<Bubble::AnimalsData>(options.animalsTable, options.tutorial);
        boosters = Engine::GameObject::Create("BoosterData")->AddComponent<Bubble::BoosterData>();
        Engine::GameObject* root = Engine::GameObject::Create("Main");
        root->SetActive(false);
        main = root->AddComponent<Bubble::Main>();
        // In the registry's order of ids.
        for (Engine::Component* model : std::initializer_list<Engine::Component*>{
                 game, states, timer, grid, animals, boosters})
            if (model) main->_modelObjects.push_back(model->gameObject());
        if (options.bridge) main->_zuvConnection = root->AddComponent<Bubble::ZuvConnection>();
        main->_gameParent = Engine::GameObject::Create("Game");
        main->_gameUIParent = canvas->gameObject();
        main->_commonUIParent = canvas->gameObject();
        if (!options.pools.empty()) {
            main->_poolsParent = Engine::GameObject::Create("Pools");
            main->_templateContainers.Pools = std::move(options.pools);
        }
        main->_templateContainers.GameTemplates = std::move(options.gameTemplates);
        main->_templateContainers.GameUITemplates = std::move(options.uiTemplates);
        main->_localization = options.texts;
        if (options.audio) {
            Engine::GameObject* audioObject = Engine::GameObject::Create("Audio");
            audio = audioObject->AddComponent<Kits::Presenter::GameAudioController>();
            audio->_musicSource = audioObject->AddComponent<Engine::AudioSource>();
            audio->_soundEffectsSource = audioObject->AddComponent<Engine::AudioSource>();
            main->_audioController = audio;
        }
        root->SetActive(true);
        if (options.beforeFirstFrame) options.beforeFirstFrame(*this);
        if (options.firstFrame) runner.Step();
        // What the TUTORIAL notices say, in order.
        Bus()->AddListener<std::string>(Bubble::StateData::TUTORIAL_NOTICE,
                                        [this](const std::string& step) { tutorial.push_back(step); });
    }
    ~MatchPanels() { Kits::MatchPlatform::SetPlatformForTests(nullptr); }
    MatchPanels(const MatchPanels&) = delete;
    MatchPanels& operator=(const MatchPanels&) = delete;

    VEDErire::Dispatcher* Bus() const { return main->Bus(); }
    // Counts the raises of a notice without payload from now on.
    std::shared_ptr<int> Count(const char* notice) {
        auto count = std::make_shared<int>(0);
        Bus()->AddListener(notice, [count] { ++*count; });
        return count;
    }
    // The first component of type T under the canvas or the game's holder.
    template <class T>
    T* Find() const {
        if (T* found = canvas->gameObject()->GetComponentInChildren<T>(true)) return found;
        return main->_gameParent->GetComponentInChildren<T>(true);
    }
    // Live root objects of that name: the world messages on screen.
    static int Shown(const std::string& name) {
        const std::vector<Engine::GameObject*> roots = Engine::AllRootObjects();
        return static_cast<int>(std::count_if(roots.begin(), roots.end(), [&](Engine::GameObject* root) {
            return root->name() == name + "(Clone)" && root->activeInHierarchy();
        }));
    }

    std::shared_ptr<RecordingPlatform> platform;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
    Bubble::GameData* game = nullptr;
    Bubble::StateData* states = nullptr;
    Bubble::TimerData* timer = nullptr;
    GridModelObject* grid = nullptr;
    Bubble::AnimalsData* animals = nullptr;
    Bubble::BoosterData* boosters = nullptr;
    Bubble::Main* main = nullptr;
    Kits::Presenter::GameAudioController* audio = nullptr;
    std::vector<std::string> tutorial;
};

// The frames a test's scene runs on; a base, so that they exist before the scene is built.
struct OwnFrames {
    FrameRunner runner;
    UiDriver ui{runner};
};

// The match panels on frames of their own, for the game's tests.
class MatchPanelsScene : public OwnFrames, public MatchPanels {
public:
    explicit MatchPanelsScene(Options options) : MatchPanels(std::move(options), runner, ui) {}
};

}  // namespace Tests
