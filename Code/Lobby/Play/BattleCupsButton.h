#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// What the battle-cups popup hands the header with "updateBattleCupButton": the player's rank
// and the time left of the running cup, as its ranking showed them.
struct BattleCupsUpdatedUserData {
    int32_t rank = 0;
    Chrono::TimeSpan timeLeft{0};
};

// The header's battle-cups button: the running cup's group (the player's rank and the time left)
// or the waiting group (the time until the next cup). When the running cup's count ends it runs
// the finished action once.
class BattleCupsButton : public Engine::Behaviour {
public:
    using TimeSpan = Chrono::TimeSpan;

    // Written after the running cup's time; not a text key.
    static constexpr const char* TIME_LEFT_SUFFIX = " Left";
    static constexpr const char* CURRENT_RANK_KEY = "#CURRENT_RANK";

    Engine::Ref<Engine::Image> _imageButton;
    Engine::Sprite _battleCupsActiveSprite;
    Engine::Sprite _battleCupsInactiveSprite;
    Engine::Ref<Engine::GameObject> _activeGroup;
    Engine::Ref<Chrono> _timeValue;
    Engine::Ref<Engine::Text> _currentRankTitleText;
    Engine::Ref<Engine::Text> _currentRankValueText;
    Engine::Ref<Engine::GameObject> _inactiveGroup;
    Engine::Ref<Engine::Text> _timeStartsTitleText;
    Engine::Ref<Chrono> _timeStartsValue;

    void SetActiveGroup(int32_t currentRank, TimeSpan timeLeft);
    void SetInactiveGroup(TimeSpan timeStartsIn);
    void SetOnFinishedBattleCup(std::function<void()> action) { _finishedBattleCup = std::move(action); }
    void OnChronoFinished();

    bool IsActiveGroupShown() const;
    bool IsInactiveGroupShown() const;
    // The rank as the button writes it.
    static std::string RankText(int32_t rank);

private:
    void ShowGroup(bool active);

    std::function<void()> _finishedBattleCup;
    // A count that ended keeps calling its finish action: only the first call of a count counts.
    std::uint64_t m_count = 0;
    std::uint64_t m_finishedCount = 0;
};

}  // namespace VEDErire
