/*
 * Links a toggle to its animator and to one stored action. Start hooks SwitchValue to the toggle,
 * and each change then sets the animator's bool, shows the end pose and calls the action.
 * InitAnimation sets the same state directly, and MakeSwitchController builds the states and
 * parameters that these calls name.
 */
#include "Code/UI/ToogleButton.h"

namespace VEDErire {

void ToogleButton::Start() {
    // Remembering the attached toggle keeps a second Start from adding the handler twice.
    if (!_toogle || m_attachedTo == _toogle) return;
    m_attachedTo = _toogle;
    _toogle->onValueChanged.Add(this, &ToogleButton::SwitchValue);
}

void ToogleButton::OnDestroy() {
    if (m_attachedTo) m_attachedTo->onValueChanged.Remove(this, &ToogleButton::SwitchValue);
}

void ToogleButton::InitAnimation(bool isOn, std::function<void(bool)> actionOnValueChanged) {
    if (_toogle) _toogle->SetIsOn(isOn);
    // An empty action keeps the stored one; SetOnValueChanged is the way to clear it.
    if (actionOnValueChanged) _onValueChanged = std::move(actionOnValueChanged);
    if (_switchAnim) {
        _switchAnim->SetTrigger(INIT_TRIGGER);
        // The toggle's actual state wins over isOn; the argument counts only when there is no
        // toggle.
        _switchAnim->SetBool(IS_ON, _toogle ? _toogle->isOn() : isOn);
    }
    PlayAnimation();
}

void ToogleButton::SwitchValue(bool isOn) {
    if (_switchAnim) _switchAnim->SetBool(IS_ON, isOn);
    PlayAnimation();
    if (_onValueChanged) _onValueChanged(isOn);
}

void ToogleButton::PlayAnimation() {
    if (!_switchAnim || !_toogle) return;
    // Starting at normalized time 1 lands on the clip's last pose, skipping its 0.25 length.
    _switchAnim->Play(_toogle->isOn() ? STATE_ON : STATE_OFF, 0, 1.f);
}

std::shared_ptr<Engine::RuntimeAnimatorController> ToogleButton::MakeSwitchController() {
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    controller->name = "Switch";
    controller->AddParameter(INIT_TRIGGER, Engine::AnimatorParameterType::Trigger);
    controller->AddParameter(IS_ON, Engine::AnimatorParameterType::Bool);
    Engine::AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
    layer.AddState(STATE_OFF, std::make_shared<Engine::AnimationClip>(STATE_OFF, 0.25f));
    layer.AddState(STATE_ON, std::make_shared<Engine::AnimationClip>(STATE_ON, 0.25f));
    return controller;
}

}  // namespace VEDErire
