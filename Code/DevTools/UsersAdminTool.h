#pragma once

#if ZUV_DEVELOPER_TOOLS

#include <string>

#include "Code/DevTools/UserList.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class InputField;
class Text;
class ToggleGroup;
class Transform;
}  // namespace Engine

namespace VEDErire {

class SecretMenu;

// The QA menu's panel of test accounts: a row per user of every environment, and a form for a new one.
class UsersAdminTool : public Engine::Behaviour {
public:
    void OnEnable() override;

    void SetPlayers(const std::optional<UserList>& list, const std::string& environment, SecretMenu* menu);
    void CreateNewUser();
    void ClosePanel();
    // The environment of the first toggle that is on, in child order; empty when none is.
    std::string SelectedEnvironment() const;

    Engine::Template _userTemplate;
    Engine::Ref<Engine::Transform> _content;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::InputField> _name;
    Engine::Ref<Engine::InputField> _pass;
    Engine::Ref<Engine::ToggleGroup> _toggleGroup;
    Engine::Ref<Engine::Button> _newUser;
    Engine::Ref<SecretMenu> _secretMenu;
};

// One row of the admin panel: the user's name and environment, the password masked, and a delete button.
class UserAdminToolItem : public Engine::Behaviour {
public:
    void SetPlayer(const std::string& name, const std::string& pass, const std::string& environment,
                   SecretMenu* menu);

    Engine::Ref<Engine::Text> Name;
    Engine::Ref<Engine::Text> Pass;
    Engine::Ref<Engine::Text> Environment;
    Engine::Ref<Engine::Button> _delete;
    Engine::Ref<SecretMenu> _secretMenu;

    const std::string& name() const { return m_name; }
    const std::string& environment() const { return m_environment; }

private:
    std::string m_name, m_pass, m_environment;
};

}  // namespace VEDErire

#endif
