#pragma once

#include <functional>
#include <string>

#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Core/SideMenu.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
class Toggle;
}  // namespace Engine

namespace VEDErire {

// One entry of a side menu: its button, caption, background and icon (the last two may be absent).
class SideMenuButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonText;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _icon;

    Engine::Button* Button() const { return button.Get(); }
    Engine::Text* ButtonText() const { return buttonText.Get(); }
    Engine::Image* Background() const { return _background.Get(); }
    Engine::Image* Icon() const { return _icon.Get(); }
};

// One setting of a side menu: a caption and an on/off switch whose change runs onValueChanged.
class SideMenuSwitch : public Engine::Behaviour {
public:
    static constexpr const char* TOGGLE_BOOL = "ToggleBool";

    // The switch that moves; its changes come to SwitchValue, wired once.
    void SetToggle(Engine::Toggle* toggle);
    void OnDestroy() override;

    // The switch's animation follows isOn, then the registered action runs with it.
    void SwitchValue(bool isOn);
    // Moves the switch. Unforced, a change notifies and so runs SwitchValue; forced, the switch
    // and its animation move silently and the action is not called.
    void SetSwitchValue(bool isOn, bool forceSwitch);
    void InitSwitch(std::function<void(bool)> action) { onValueChanged = std::move(action); }
    // The switch still moves, but nothing runs.
    void DisableSwitch() { onValueChanged = nullptr; }
    bool Value() const;
    Engine::Text* SwitchLabel() const { return switchLabel.Get(); }

    Engine::Ref<Engine::Text> switchLabel;
    // The switch's animation, with the bool parameter "ToggleBool"; may be absent.
    Engine::Ref<Engine::Animator> _switchAnim;
    std::function<void(bool)> onValueChanged;

private:
    void SetAnimation(bool isOn);
    Engine::Ref<Engine::Toggle> toggle;
};

// A lobby panel's "coming soon" label.
class ComingSoonPanel : public Engine::Behaviour {
public:
    void OnEnable() override;

    Engine::Ref<Engine::Text> label;
};

// What the lobby's side menus share: the opening sequence (the base's Init, Localize, listeners
// cleared and bound again) and the one subscription that clears the listeners when the platform
// UI is left.
class LobbySideMenu : public SideMenu {
public:
    void Init() override;
    // The menus close at once.
    void Close() override;
    void OnDestroy() override;

protected:
    // The localized text of a key, in its upper-case form when upper.
    std::string Localized(const std::string& key, bool upper) const;
    static void SetCaption(SideMenuButton* entry, const std::string& text);
    static void SetCaption(Engine::Text* label, const std::string& text);
    // Replaces an entry's listeners by the one action.
    static void Bind(SideMenuButton* entry, std::function<void()> action);
    static void Unbind(SideMenuButton* entry);
    static void Show(SideMenuButton* entry, bool shown);

private:
    void MenuUnSubscribe();
    UnSubscribeListener m_menuUnSubscribe;
};

}  // namespace VEDErire
