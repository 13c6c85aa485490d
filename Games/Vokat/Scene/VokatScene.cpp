/*
 * Assembles the playable scene in code and finds it again later. BuildVokatScene creates the
 * composition root, the camera, the canvases and the models, fills in the fields of Main, and only
 * then activates Main, the audio and the models, in that order. FindVokatScene collects the same
 * pointers from the live Main and its model registry. RegisterScenes ties the builders to scene
 * names, so that loading a scene by name runs its builder.
 */
#include "Games/Vokat/Scene/VokatScene.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Presenter/CompositionRoot.h"
#include "Games/Kits/ToneClips.h"
#include "Games/Vokat/Grid/WordGrid.h"
#include "Games/Vokat/Keyboard/KeyBoard.h"
#include "Games/Vokat/Models/BoosterData.h"
#include "Games/Vokat/Models/DictionaryData.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Models/ServerManager.h"
#include "Games/Vokat/Models/TimerData.h"
#include "Games/Vokat/Scene/VokatTutorial.h"
#include "Games/Vokat/Screens/Hud.h"
#include "Games/Vokat/Screens/Look.h"
#include "Games/Vokat/Screens/Popups.h"
#include "Games/Vokat/StateData.h"
#include "Games/Vokat/ZuvConnection.h"

namespace VOKAT {

namespace WB = VEDErire::WidgetBuild;

namespace {

// Higher orders lie over lower ones: the backdrop, then the game's widgets, then the start, pause
// and game-over screens.
constexpr int BACKGROUND_ORDER = 0;
constexpr int GAME_UI_ORDER = 10;
constexpr int COMMON_UI_ORDER = 20;
// The music and sounds volumes a first run stores.
constexpr float DEFAULT_VOLUME = 0.5f;
constexpr const char* TONES_ASSET = "Games/Vokat/Tones.json";

template <class M>
M* ModelOn(const char* name) {
    // The object is switched off before the component is added, so the model does not wake until
    // BuildVokatScene has set its fields and activates it.
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<M>();
}

void BuildCamera() {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    object->transform()->SetPosition({0, 0, -10});
}

void BuildBackground() {
    Engine::GameObject* canvas = Kits::PortraitScreenCanvas("Background", BACKGROUND_ORDER);
    Engine::GameObject* fill = WB::TintedBox("Fill", canvas->transform(), {0, 0}, {}, Look::BACKGROUND);
    WB::Stretch(fill);
}

}  // namespace

SceneTemplates SceneTemplates::Shipped() {
    SceneTemplates templates;
    // The game group stays empty: the presenters here all belong to one of the two interface
    // groups.
    templates.gameUI = {
        TopBarPresenter::PlaceholderTemplate(),        WordGridPresenter::PlaceholderTemplate(),
        BoosterButtonPresenter::PlaceholderTemplate(), SkipButtonPresenter::PlaceholderTemplate(),
        KeyBoardPresenter::PlaceholderTemplate(),      GameMessagePresenter::PlaceholderTemplate()};
    templates.commonUI = {StartButtonPresenter::PlaceholderTemplate(), PausePresenter::PlaceholderTemplate(),
                          GameOverPresenter::PlaceholderTemplate()};
    return templates;
}

VokatScene BuildVokatScene(const SceneTemplates& templates) {
    // The game is played upright: a screen turned for another game turns back.
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);

    VokatScene scene;
    const auto first = Kits::Presenter::CompositionRoot<Kit, ZuvConnection>::Create("VokatSounds");
    // Main and the audio are switched on near the end of this function, so their fields can be
    // filled in first.
    scene.main = first.main;
    scene.bridge = first.bridge;
    scene.audio = first.audio;
    scene.audio->_defaultVolume = DEFAULT_VOLUME;
    // Two tracks where recorded music is missing; the start of the audio draws one of them.
    const Kits::ToneClipMap tones = Kits::LoadToneClips(TONES_ASSET, "Vokat");
    // A track missing from the tones is skipped, so two, one or no tracks are added.
    for (const char* track : {"MusicCalm", "MusicBright"})
        if (auto found = tones.find(track); found != tones.end())
            scene.audio->_musicTracks.push_back(found->second);
    BuildCamera();
    scene.events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    BuildBackground();

    // The downloader runs its requests on its own object, which ends with the scene.
    scene.server = Engine::GameObject::Create("ServerManager")->AddComponent<ServerManager>();
    scene.game = ModelOn<GameData>("GameData");
    scene.states = ModelOn<StateData>("StateData");
    scene.timer = ModelOn<TimerData>("TimerData");
    scene.boosters = ModelOn<BoosterData>("BoosterData");
    scene.dictionary = ModelOn<DictionaryData>("DictionaryData");
    // The dictionary gets its downloader before Main is activated, since that activation already
    // asks for the lists.
    scene.dictionary->_serverManager = scene.server;
    const std::vector<Engine::GameObject*> modelObjects = {
        scene.game->gameObject(), scene.states->gameObject(), scene.timer->gameObject(),
        scene.boosters->gameObject(), scene.dictionary->gameObject()};

    Main* main = scene.main;
    main->_modelObjects = modelObjects;
    main->_gameParent = Engine::GameObject::Create("Game");
    main->_poolsParent = Engine::GameObject::Create("Pools");
    main->_gameUIParent = Kits::PortraitScreenCanvas("GameUI", GAME_UI_ORDER);
    main->_commonUIParent = Kits::PortraitScreenCanvas("CommonUI", COMMON_UI_ORDER);
    // Templates are handed over before activation because Main creates the presenters from them at
    // that point.
    main->_templateContainers.GameTemplates = templates.game;
    main->_templateContainers.GameUITemplates = templates.gameUI;
    main->_templateContainers.CommonUITemplates = templates.commonUI;
    // The scene can be built without the platform manager; Main's localization is then left as it
    // was created.
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance())
        main->_localization = manager->GetLocalizationManager();
    main->_audioController = scene.audio;
    main->_zuvConnection = scene.bridge;

    // Registers the models (the lists asked for), seeds a match, creates the presenters.
    first.main->gameObject()->SetActive(true);
    // The music's draw comes when the audio starts, before the first frame and so before any list.
    first.audioObject->SetActive(true);
    // The models' objects wake last, after Main has registered them and created the presenters.
    // Activating them sooner would run their start-up before either.
    for (Engine::GameObject* object : modelObjects) object->SetActive(true);
    return scene;
}

VokatScene FindVokatScene() {
    VokatScene scene;
    scene.main = Engine::FindObjectOfType<Main>();
    // A Main whose model registry does not exist yet counts as no scene, so the result is either
    // empty, and false in a test, or has its main set. The other pointers may still be null and
    // need their own check.
    if (!scene.main || !scene.main->Models()) return VokatScene{};
    const DataModels& models = *scene.main->Models();
    scene.events = Engine::FindObjectOfType<Engine::EventSystem>();
    scene.game = models.GetModelAs<GameData>(ModelsId::GameData);
    scene.states = models.GetModelAs<StateData>(ModelsId::StateData);
    scene.timer = models.GetModelAs<TimerData>(ModelsId::TimerData);
    scene.boosters = models.GetModelAs<BoosterData>(ModelsId::BoosterData);
    scene.dictionary = models.GetModelAs<DictionaryData>(ModelsId::DictionaryData);
    scene.server = scene.dictionary ? scene.dictionary->_serverManager.Get() : nullptr;
    // Main holds the bridge under a wider type; the cast gives null when it is of another kind.
    scene.bridge = dynamic_cast<ZuvConnection*>(scene.main->_zuvConnection.Get());
    scene.audio = scene.main->AudioController();
    return scene;
}

void RegisterScenes() {
    // The scene argument is ignored, as BuildVokatScene puts its objects in the active scene; its
    // default argument supplies the shipped templates.
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) { BuildVokatScene(); });
    Engine::SceneManager::Register(TUTORIAL_SCENE, [](Engine::Scene&) { BuildVokatTutorialScene(); });
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE,
                                   [](Engine::Scene&) { BuildVokatQuickTutorialScene(); });
}

}  // namespace VOKAT
