#pragma once

#include <string>

#include "Code/Core/LeagueRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

// The lock panel of the league tab: why the money league is still closed and how far the player is
// from opening it (a level to reach or a deposit to make).
class BlockedLeague : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Slider> _levelSlider, _depositSlider;
    Engine::Ref<Engine::Text> _prizeText, _infoText, _unlockText, _reachLevelText, _orText, _deposit,
        _currentLevelText, _currentDepositText;

    // No data, or a league that is not blocked, hides the panel.
    void Init(const LeagueUnblockConditions* data);

    // current / minimum in 0..1; 0 when the minimum is not above 0.
    static float Progress(float current, float minimum);
    // A level as a plain decimal number: a whole level without decimals.
    static std::string LevelText(float level);
};

}  // namespace VEDErire
