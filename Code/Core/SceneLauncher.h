#pragma once

#include <functional>
#include <string>

#include "Code/Core/VedErireSettings.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class LoadingBar;

// The component of the small scene "Launcher": performs the pending launch action of the
// settings as a sequence of steps, each waiting for the one before it across frames.
class SceneLauncher : public Engine::Behaviour {
public:
    static constexpr const char* UI_SCENE = "zUvUI";
    static constexpr const char* LAUNCHER_SCENE = "Launcher";
    static constexpr const char* TUTORIAL_SCENE = "Tutorial";
    static constexpr float UNLOAD_DELAY = 0.33f;

    // The builder of the "Launcher" scene: one object with this component.
    static void BuildScene(Engine::Scene& scene, Engine::Template loadingBarTemplate = {});

    // Screen turns happen only in a landscape build on a screen held in the hand: a phone, or the
    // desktop window standing in for one.
    static bool TurnsScreen();
    // Turns to portrait or landscape and waits until the screen has the new shape; in every other
    // case it returns after one frame.
    static Engine::Routine TurnScreen(bool portrait);

    void Launch();
    void OnLoadedGame();

    std::string m_background;
    Engine::Template loadingBarTemplate;
    const std::string& nameSceneTutorial() const { return _nameSceneTutorial; }
    LoadingBar* loadingBarGame() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Finished = std::function<void()>;

    VedErireSettings& Settings() const;
    bool IsMultiGamesAnExcludedInBuild() const;
    void CreateLoadingBarGame();

    Engine::Routine CleanLoop(Finished finished = {});
    Engine::Routine CleanZuvSceneResources();
    Engine::Routine SequenceRotateToPortraid();
    Engine::Routine SequenceRotateToLandscape();
    Engine::Routine LoadAsyncScene(std::string name, Engine::LoadSceneMode mode, Finished finished = {});
    Engine::Routine UnloadAsyncScene(std::string name, Finished finished = {});
    Engine::Routine UnloadTutorialWhenLoaded();

    Engine::Routine SequenceEnterZuv();
    Engine::Routine SequenceExitZuv();
    Engine::Routine SequenceEnterGame();
    Engine::Routine SequenceExitGame();
    Engine::Routine SequenceOpenQT(std::string scene);
    Engine::Routine SequenceCloseQT();
    Engine::Routine SequenceEnterInteractiveTutorial();
    Engine::Routine SequenceExitInteractiveTutorial();

    void OnSettingsChanged() { Launch(); }

    SO_VedErireSettings* m_launcherSettings = nullptr;
    std::string _nameSceneTutorial;
    Engine::Ref<LoadingBar> _loadingBarGame;
    Engine::Event<>::Id m_changeSubscription = 0;
};

}  // namespace VEDErire
