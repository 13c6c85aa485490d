/*
 * Runs a game without its lobby: launches it, loads its scene, fades out the title screen and
 * reports button presses through the adapter.
 */
#include "Games/Kits/StandaloneStart.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Kits {

void Launcher::Start() {
    VedErireAdapter::LaunchGame();
}

void LaunchGame::Launch() {
    if (sceneName.empty()) {
        Engine::Debug::LogWarning("LaunchGame: no scene to launch");
        return;
    }
    Engine::SceneManager::LoadScene(sceneName, Engine::LoadSceneMode::Single);
}

void HomeController::Start() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    // Adds a group when the object has none, so that the fade has an alpha to change.
    if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<Engine::CanvasGroup>();
}

void HomeController::OnPlayButtonTapped() {
    // Never reset, so further taps can't start a second fade.
    if (m_fading) return;
    m_fading = true;
    StartRoutine(FadeOut());
}

Engine::Routine HomeController::FadeOut() {
    float t = 0.01f;
    for (;;) {
        co_await Engine::NextFrame{};
        // Capped at 1, so the last alpha is exactly 0. A frame of 0.5 s takes t from 0.01 to 0.51
        // and alpha to 0.49.
        t = std::min(t + Engine::Time::deltaTime(), FADEOUT_ANIMATION_TIME);
        if (_canvasGroup) _canvasGroup->SetAlpha(1.0f - t);
        if (t >= FADEOUT_ANIMATION_TIME) break;
    }
    Engine::Destroy(gameObject());
}

void EnterZuvScript::EnterZuv() {
    VedErireAdapter::SendWelcomeScreenPress("PlayNow");
}

void OtherGamesAnalyticsButton::GameButtonPress() {
    VedErireAdapter::SendWelcomeScreenPress(_gameName);
}

}  // namespace Kits
