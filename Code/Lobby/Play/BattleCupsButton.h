#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// What the battle-cups popup hands the header with "updateBattleCupButton": the player's rank
// and the milliseconds left of the running cup.
struct BattleCupsUpdatedUserData {
    int32_t rank = 0;
    double timeLeft = 0;
};

// The logic of the header's battle-cups button: the running cup's group (the player's rank and the
// time left) or the waiting group (the time until the next cup). When the count of either ends it
// runs finishedBattleCup once.
class BattleCupsButton : public Engine::Behaviour {
public:
    using TimeSpan = Chrono::TimeSpan;

    Engine::Ref<Engine::GameObject> _activeGroup;
    Engine::Ref<Engine::GameObject> _inactiveGroup;
    Engine::Ref<Engine::Text> _rankText;
    Engine::Ref<Chrono> _activeChrono;
    Engine::Ref<Chrono> _inactiveChrono;
    std::function<void()> finishedBattleCup;

    void SetActiveGroup(int32_t currentRank, TimeSpan timeLeft);
    void SetInactiveGroup(TimeSpan timeStartsIn);

    bool IsActiveGroupShown() const;
    bool IsInactiveGroupShown() const;
    // The rank as the button writes it.
    static std::string RankText(int32_t rank);

private:
    void ShowGroup(bool active);
    void Count(Chrono* chrono, TimeSpan left);
    void Finished();

    // A count that ended keeps calling its finish action: only the first call of a count counts.
    std::uint64_t m_count = 0;
    std::uint64_t m_finishedCount = 0;
};

}  // namespace VEDErire
