#pragma once

#include <functional>

#include "Code/Core/VedErireSettings.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class ZUVManager;

// The bottom bar's icon of the selected game (the cross-sell panel's icon of the same name lives
// in VEDErire; this one lives with the shell): in a multi-game build it swaps between the "no game"
// icon and the selected game's icon as the games panel and the game's matches open.
namespace Shell {

class GameIconButton : public Engine::Behaviour {
public:
    static constexpr float EXCHANGE_ICON_ANIMATION_TIME = 0.15f;

    Engine::Ref<Engine::Image> _selectedGameIcon;
    Engine::Ref<Engine::GameObject> _unselectedGameIcon;
    GamesConfig _gamesConfig;
    // Closes the hot-matches opponent finder; the bottom bar's navigator sets it.
    std::function<void()> hideOpponentFinder;

    void Awake() override;
    void OnDestroy() override;

    void UpdateGameIcon(bool hideHotMatches);

    bool GameSelected() const { return _gameSelected; }

private:
    void SetSizes(float unselected, float selected);
    void ShowIconOf(const GameConfig* game);

    DataManager* _dataManager = nullptr;
    Engine::Ref<ZUVManager> _zuvManager;
    Engine::Sequence _sequence;
    bool _gameSelected = false;
    bool m_listening = false;
};

}  // namespace Shell
}  // namespace VEDErire
