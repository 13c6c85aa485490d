#pragma once

#include <functional>

#include "Code/UI/Widgets/LeagueMoneyType.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace VEDErire {

// One league tab of the tabs menu: its logos, its type and a selected background that pops in.
class LeagueTabButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _logoOn;
    Engine::Ref<Engine::Image> _logoOff;
    Engine::Ref<Engine::Image> _backgroundOn;

    LeagueMoneyType TypeLeague() const { return _typeLeague; }

    void OnEnable() override;
    void OnDisable() override;

    // Sets the logos, the type and the callback, and turns the tab off.
    void SetData(const Engine::Sprite& logoOn, const Engine::Sprite& logoOff, LeagueMoneyType typeLeague,
                 std::function<void(LeagueTabButton*)> onClickedButton);
    void SetOnOff(bool isOn);
    void OnClick();

private:
    std::function<void(LeagueTabButton*)> _onClickedButton;
    LeagueMoneyType _typeLeague = LeagueMoneyType::Bronze;
    Engine::Event<>::Id m_click = 0;
};

}  // namespace VEDErire
