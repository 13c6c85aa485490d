#pragma once

#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/BallBlast/Main.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace BallBlast {

// The icons of the boosters running, each with a bar that empties over the booster's time.
class BoosterPanelView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _shieldBooster;
    Engine::Ref<Engine::Image> _doubleBooster;
    Engine::Ref<Engine::Image> _x10Booster;
    Engine::Ref<Engine::Image> _freezingBooster;

    void ShowBooster(CannonBoosterType type, int seconds);
    void EnableBooster(Engine::Image* icon, int seconds);
    void PauseBoosterAnimation(bool pause);
    void OnCompleteMultiplierAnimation(Engine::GameObject* object);

    Engine::Image* IconOf(CannonBoosterType type) const;
    // The share of the bar left, 0 when the icon is not shown.
    float BarOf(CannonBoosterType type) const;

    static Engine::Template PlaceholderTemplate();

private:
    std::array<Engine::Tween, CANNON_BOOSTER_COUNT> _bars{};
    std::array<bool, CANNON_BOOSTER_COUNT> _running{};
};

class BoosterPanelPresenter : public Presenter {
public:
    void Start() override;
    void ChangedState(State state) override;
    void ActivateBooster(CannonBoosterType type);

    BoosterPanelView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    BoosterPanelView* _view = nullptr;
};

}  // namespace BallBlast
