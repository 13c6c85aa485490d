#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace VEDErire {
class Dispatcher;
}

namespace Pool {

// What the whole pool scene shares: the seeding, the tutorial switch and its event channel, the
// trick-shot count and the best scores.
class PEGameManager : public Engine::Behaviour {
public:
    static PEGameManager* instance() { return s_instance; }

    // Kept with the scene; nothing reads it.
    bool partidaReal = false;
    bool IsTutorial = false;
    bool TutorialEnabledClicks = true;
    Engine::Ref<VEDErire::Dispatcher> _dispatcher;

    void Awake() override;
    void OnDestroy() override;

    // Seeds the match (not in the tutorial) and takes the player's language.
    void InitZuv();
    void LaunchTutorialEvents(const std::string& eventName);
    void UpdateTrickyCount() { ++_trickShoots; }
    int GetTrickyShoots() const { return _trickShoots; }
    std::optional<int> GetBestDayScore() const;
    std::optional<int> GetBestScoreAllTime() const;
    bool isPartidaReal() const { return true; }

    // The tutorial state of the running scene: false without a manager.
    static bool InTutorial() { return s_instance && s_instance->IsTutorial; }

private:
    int _trickShoots = 0;
    static inline PEGameManager* s_instance = nullptr;
};

}  // namespace Pool
