/*
 * Switches a toggle on and off and keeps the toggles of a group exclusive. Clicks, submits and
 * SetIsOn all end in Set, which lets the group's rule overrule the change, then fades the graphic
 * and raises onValueChanged. The group turns the others off by calling their Set in turn, so the
 * two classes call into each other; the early return on an unchanged value ends that.
 */
#include "Engine/UI/Toggle.h"

#include <algorithm>

#include "Engine/UI/EventData.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

// ---------------------------------------------------------------- Toggle

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // m_group is kept through a disable, so this only registers again, which puts the toggle at
    // the end of the group's list.
    JoinGroup(m_group.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(this);
}

void Toggle::Start() {
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    JoinGroup(group, true);
    PlayEffect(true);
}

void Toggle::JoinGroup(ToggleGroup* newGroup, bool setMember) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(this);
    if (setMember) m_group = newGroup;
    if (newGroup && isActiveAndEnabled()) newGroup->RegisterToggle(this);
    // Joining a group while on turns the others off.
    if (newGroup && m_isOn && isActiveAndEnabled()) newGroup->NotifyToggleOn(this);
}

void Toggle::SetGraphic(Graphic* g) {
    m_graphic = g;
    PlayEffect(true);
}

void Toggle::Set(bool on, bool sendCallback) {
    if (m_isOn == on) return;
    m_isOn = on;
    ToggleGroup* g = m_group.Get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // m_isOn is already written, so AnyTogglesOn counts this toggle at its new value.
        // Switching off the only one on, without allowSwitchOff, finds none on and goes back to
        // true; onValueChanged then still fires, with true. Toggles turned off by NotifyToggleOn
        // stay off, because the one coming on already counts.
        if (m_isOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            m_isOn = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(m_isOn);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = m_graphic.Get()) g->CrossFadeAlpha(m_isOn ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

// ---------------------------------------------------------------- ToggleGroup

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : m_toggles)
        if (t.Get() == toggle) return;
    m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Entries whose toggle no longer exists are dropped along the way.
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& t : m_toggles)
        if (Toggle* p = t.Get()) out.push_back(p);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // toggles() returns a copy, so a callback that joins or leaves the group does not disturb the
    // loop.
    for (Toggle* t : toggles()) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::EnsureValidState() {
    auto all = toggles();
    if (!m_allowSwitchOff && !AnyTogglesOn() && !all.empty()) {
        all.front()->SetIsOn(true);
        // Set skips the group while the group or the toggle is inactive, so the others are told
        // here as well.
        NotifyToggleOn(all.front());
    }
    auto on = ActiveToggles();
    if (on.size() > 1) {
        // The earliest registered toggle wins; as it stays on, the others can go off without Set
        // reverting them.
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : m_toggles)
        if (t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = m_allowSwitchOff;
    // Otherwise Set would put the last toggle back on, since none would be left on. Callbacks run
    // while this is raised.
    m_allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_allowSwitchOff = old;
}

}  // namespace Engine
