#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class CanvasGroup;
}

namespace Kits {

// The start of a game scene run by itself, without the lobby: the scene's launcher takes the
// platform (absent here) as a match would.
class Launcher : public Engine::Behaviour {
public:
    void Start() override;
};

// Loads the game's scene in place of the current one; the game names its scene.
class LaunchGame : public Engine::Behaviour {
public:
    std::string sceneName;
    void Launch();
};

// The title screen over a stand-alone game; play fades it out and removes it.
class HomeController : public Engine::Behaviour {
public:
    static constexpr float FADEOUT_ANIMATION_TIME = 1.0f;

    void Start() override;
    void OnPlayButtonTapped();

private:
    Engine::Routine FadeOut();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool m_fading = false;
};

// The title screen's play button's analytics hook: "PlayNow" pressed.
class EnterZuvScript : public Engine::Behaviour {
public:
    void EnterZuv();
};

// On each button of the other-games panel: which game was pressed, for the analytics.
class OtherGamesAnalyticsButton : public Engine::Behaviour {
public:
    std::string _gameName;

    void GameButtonPress();
};

}  // namespace Kits
