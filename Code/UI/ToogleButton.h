#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {

// An animated on/off switch over the engine's toggle: the animator shows the knob's position and
// the game's action hears every change.
class ToogleButton : public Engine::Behaviour {
public:
    static constexpr const char* INIT_TRIGGER = "Init";
    static constexpr const char* IS_ON = "IsOn";
    static constexpr const char* STATE_ON = "Toggle_On";
    static constexpr const char* STATE_OFF = "Toggle_Off";

    Engine::Ref<Engine::Text> _switchLabel;
    Engine::Ref<Engine::Toggle> _toogle;
    Engine::Ref<Engine::Animator> _switchAnim;

    Engine::Text* SwitchLabel() const { return _switchLabel.Get(); }

    void Start() override;
    void OnDestroy() override;

    // Puts the switch in a state without animating from the other one; a given action replaces the
    // stored one (a change of value is still reported to the previous action).
    void InitAnimation(bool isOn, std::function<void(bool)> actionOnValueChanged = {});
    void SetOnValueChanged(std::function<void(bool)> action) { _onValueChanged = std::move(action); }
    // The toggle's change handler.
    void SwitchValue(bool isOn);
    // Shows the current state's final position at once.
    void PlayAnimation();

    // The states and parameters the switch's animator needs.
    static std::shared_ptr<Engine::RuntimeAnimatorController> MakeSwitchController();

private:
    std::function<void(bool)> _onValueChanged;
    Engine::Ref<Engine::Toggle> m_attachedTo;
};

}  // namespace VEDErire
