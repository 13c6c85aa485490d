#pragma once

#include <functional>
#include <string>

#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Core/SideMenu.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Text;
class Toggle;
}  // namespace Engine

namespace VEDErire {

// One entry of a side menu: its button and caption.
class SideMenuButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> buttonText;
};

// One setting of a side menu: a caption and an on/off switch whose change runs onValueChanged.
class SideMenuSwitch : public Engine::Behaviour {
public:
    // The switch that moves; its changes come here.
    void SetToggle(Engine::Toggle* toggle);
    void OnDestroy() override;

    // Moves the switch; forced moves it without running the handler.
    void SetSwitchValue(bool value, bool forced);
    // The switch still moves, but nothing runs.
    void DisableSwitch() { onValueChanged = nullptr; }
    bool Value() const;

    Engine::Ref<Engine::Text> switchLabel;
    std::function<void(bool)> onValueChanged;

private:
    void Changed(bool value);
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
