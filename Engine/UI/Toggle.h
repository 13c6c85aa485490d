#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class ToggleGroup;

// An on/off switch: a click flips it; its graphic (the check mark) shows while it is on; in a
// group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition = ToggleTransition::Fade;

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);
    void JoinGroup(ToggleGroup* group, bool setMember);

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

// Keeps at most one of its toggles on; with allowSwitchOff off, exactly one once any is.
class ToggleGroup : public Behaviour {
public:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_allowSwitchOff = on; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Turns every toggle off, even when the group would not allow it.
    void SetAllTogglesOff(bool sendCallback = true);
    std::vector<Toggle*> toggles() const;

private:
    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace Engine
