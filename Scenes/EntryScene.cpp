#include "Scenes/EntryScene.h"

#include "Code/Account/Module_AppleSign.h"
#include "Code/Account/Module_GoogleSign.h"
#include "Code/Analytics/Module_AdMediation.h"
#include "Code/Analytics/Module_Engagement.h"
#include "Code/Analytics/Module_InstallAttribution.h"
#include "Code/Analytics/ZuvCrashReporter.h"
#include "Code/Analytics/ZuvMobileAnalytics.h"
#include "Code/Core/IModule.h"
#include "Code/Core/Module_ErrorMonitor.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Core/ZuvAPILauncher.h"
#include "Code/Recording/FrameRecorder/Module_ZUVRecorder.h"
#include "Code/Recording/Rig/RecordScreenVideo.h"
#include "Code/Tutorial/TutorialManager.h"
#include "Code/UI/LoadingBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Games/BallBlast/Scene/BallBlastScene.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Bowling/Scenes/BowlingScenes.h"
#include "Games/BrickBreaker/Scene/BrickBreakerScene.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/Cooking/Scene/CookingScenes.h"
#include "Games/LogicChallenge/Scenes/LogicScenes.h"
#include "Games/Pool/Scenes/PoolScene.h"
#include "Games/Pool/Tutorial/PoolTutorial.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Games/Vokat/Scene/VokatScene.h"
#include "Games/ZuvFake/ZuvFakeScene.h"
#include "Scenes/LobbyScene.h"

namespace Scenes {

void RegisterAll() {
    Engine::SceneManager::Register(ENTRY_SCENE, [](Engine::Scene&) {
        auto* launcher =
            Engine::GameObject::Create("ZuvAPILauncher")->AddComponent<VEDErire::ZuvAPILauncher>();
        launcher->managerTemplate = VEDErire::MakeZUVManagerTemplate();
        launcher->m_vedErireSettings = VEDErire::SO_VedErireSettings::LoadFromAssets();
        launcher->m_modulesSettings.modules.push_back(Engine::Template(
            "ModuleExample", [](Engine::GameObject& root) { root.AddComponent<VEDErire::ModuleExample>(); }));
        // The sign-in providers register their connectors with the data layer when woken.
        launcher->m_modulesSettings.modules.push_back(VEDErire::Module_Google::MakeTemplate());
        launcher->m_modulesSettings.modules.push_back(VEDErire::Module_AppleSign::MakeTemplate());
        // The frame recorder, with the camera it records, for the app's run.
        launcher->m_modulesSettings.modules.push_back(VEDErire::Module_ZUVRecorder::MakeTemplate());
        // The MP4 recording rig, for the whole run under the manager.
        launcher->m_modulesSettings.modules.push_back(VEDErire::RecordScreen::RecordScreenVideo::MakeTemplate());
        // The analytics services' bindings: engagement and push, mobile analytics, crash reporting
        // and install attribution.
        launcher->m_modulesSettings.modules.push_back(VEDErire::Module_Engagement::MakeTemplate());
        launcher->m_modulesSettings.modules.push_back(VEDErire::Module_Analytics::MakeTemplate());
        launcher->m_modulesSettings.modules.push_back(VEDErire::Module_CrashReporter::MakeTemplate());
        launcher->m_modulesSettings.modules.push_back(VEDErire::Module_InstallAttribution::MakeTemplate());
        // The ad provider behind the advert facade.
        launcher->m_modulesSettings.modules.push_back(VEDErire::Module_AdMediation::MakeTemplate());
    });
    // The scene switcher.
    Engine::SceneManager::Register(VEDErire::SceneLauncher::LAUNCHER_SCENE, [](Engine::Scene& scene) {
        VEDErire::SceneLauncher::BuildScene(scene,
                                            Engine::Template("LoadingBar", [](Engine::GameObject& root) {
                                                root.AddComponent<VEDErire::LoadingBar>();
                                            }));
    });
    Engine::SceneManager::Register(VEDErire::SceneLauncher::UI_SCENE, BuildLobbyScene);
    // The first-run onboarding's place, over the lobby.
    Engine::SceneManager::Register(VEDErire::SceneLauncher::TUTORIAL_SCENE, VEDErire::TutorialManager::BuildScene);
    // The games of this build: their platform match scenes and their stand-alone starts.
    Solitaire::RegisterScenes();
    Bubble::RegisterScenes();
    Sumtor::RegisterScenes();
    QNU::RegisterScenes();
    Bingo::RegisterScenes();
    Logic::RegisterScenes();
    Bowling::RegisterScenes();
    Pool::RegisterScenes();
    BrickBreaker::RegisterScenes();
    Pool::RegisterTutorialScenes();
    BallBlast::RegisterScenes();
    Cooking::RegisterScenes();
    VOKAT::RegisterScenes();
    // The platform's test game and its quick tutorial.
    ZuvFake::RegisterScenes();
}

}  // namespace Scenes
