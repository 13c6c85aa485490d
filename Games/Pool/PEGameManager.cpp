/*
 * Holds the scene's single manager and sets up what the pool match needs before play: frame rate,
 * gravity, seed and language. Awake claims the static instance that InTutorial and other code
 * read, then calls InitZuv if the match platform is present.
 */
#include "Games/Pool/PEGameManager.h"

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/Settings/PoolPreferences.h"

namespace Pool {

void PEGameManager::Awake() {
    if (s_instance && s_instance != this) {
        // A second manager removes its own object and returns before it can seed the match again.
        Engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
    Engine::Application::Current().targetFrameRate = 60;
    // The balls roll on a table seen from above, so nothing may pull them along y.
    Engine::Physics2D::SetGravity({0, 0});
    if (Kits::MatchPlatform::IsPresent()) InitZuv();
}

void PEGameManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager in use.
    if (s_instance == this) s_instance = nullptr;
}

void PEGameManager::InitZuv() {
    if (!IsTutorial) Kits::MatchPlatform::SeedMatch();
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    const std::string code = manager ? manager->Language() : std::string();
    // "es" and "fr" have their own languages; any other code, or the empty one without a manager,
    // gives English.
    Engine::Preferences::SetString(PoolPreferences::LANGUAGE, code == "es" ? "Spanish" : code == "fr" ? "French" : "English");
}

void PEGameManager::LaunchTutorialEvents(const std::string& eventName) {
    if (_dispatcher) _dispatcher->Invoke("TUTORIAL", eventName);
}

std::optional<int> PEGameManager::GetBestDayScore() const {
    return Kits::MatchPlatform::BestScoreToday(IsTutorial);
}

std::optional<int> PEGameManager::GetBestScoreAllTime() const {
    return Kits::MatchPlatform::BestScoreAllTime(IsTutorial);
}

}  // namespace Pool
