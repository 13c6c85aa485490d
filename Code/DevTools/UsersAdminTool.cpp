/*
 * Shows the test accounts as rows and passes additions and deletions on to the menu that supplied
 * them. SetPlayers is the entry point: it remembers the menu, rebuilds the rows and binds the
 * buttons. The panel keeps no list of its own, so after a change the rows stay as they are until
 * SetPlayers is called again.
 */
#if ZUV_DEVELOPER_TOOLS

#include "Code/DevTools/UsersAdminTool.h"

#include <array>

#include "Code/DevTools/DevToolsShared.h"
#include "Code/DevTools/SecretMenu.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

constexpr float ROW_HEIGHT = 120;

}  // namespace

void UsersAdminTool::OnEnable() {
    // Runs at every enabling, so a password typed earlier is replaced by the default one.
    if (Engine::InputField* pass = _pass.Get()) pass->SetText(DevTools::QaSettings().defaultTestPassword);
}

void UsersAdminTool::SetPlayers(const std::optional<UserList>& list, const std::string&, SecretMenu* menu) {
    _secretMenu = menu;
    Engine::Transform* content = _content.Get();
    if (content) {
        // Counting down keeps the remaining indices valid even if a child leaves its parent during
        // the loop.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            Engine::GameObject* row = content->GetChild(i)->gameObject();
            // Hidden at once; the object itself goes at the end of the frame.
            row->SetActive(false);
            Engine::Destroy(row);
        }
        // No list counts as zero users: the old rows still go and the content shrinks to height 0.
        // Five users give 5 * 120 = 600.
        const std::size_t count = list ? list->users.size() : 0;
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(content))
            rect->SetSizeDelta({rect->sizeDelta().x, ROW_HEIGHT * static_cast<float>(count)});
        for (std::size_t i = 0; list && _userTemplate && i < count; ++i) {
            Engine::GameObject* row = Engine::Instantiate(_userTemplate, content);
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(row->transform())) {
                // Each row stretches across the width and hangs from the top edge. Row 2 sits at y
                // = -240 and is 110 high, which leaves a gap of 10 before row 3.
                rect->SetAnchors({0, 1}, {1, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({0, ROW_HEIGHT - 10});
                rect->SetAnchoredPosition({0, -ROW_HEIGHT * static_cast<float>(i)});
            }
            const UserPass& user = list->users[i];
            if (auto* item = row->GetComponent<UserAdminToolItem>())
                item->SetPlayer(user.Name, user.Pass, user.Environment, menu);
        }
    }
    if (Engine::Button* close = _closeButton.Get()) {
        // SetPlayers can run many times on one panel; without the clearing, one click would act
        // once per earlier call.
        close->onClick.Clear();
        close->onClick.Add([this] { ClosePanel(); });
    }
    if (Engine::Button* add = _newUser.Get()) {
        add->onClick.Clear();
        add->onClick.Add([this] { CreateNewUser(); });
    }
}

std::string UsersAdminTool::SelectedEnvironment() const {
    Engine::ToggleGroup* group = _toggleGroup.Get();
    if (!group) return {};
    Engine::Transform* holder = group->transform();
    // The index counts toggles, not children: with a label, an off toggle and an on toggle as
    // children, the result is the environment of index 1.
    std::size_t index = 0;
    for (int i = 0; i < holder->childCount(); ++i) {
        auto* toggle = holder->GetChild(i)->gameObject()->GetComponent<Engine::Toggle>();
        if (!toggle) continue;
        if (toggle->isOn()) return DevTools::ToggleEnvironment(index);
        ++index;
    }
    return {};
}

void UsersAdminTool::CreateNewUser() {
    Engine::InputField* name = _name.Get();
    Engine::InputField* pass = _pass.Get();
    SecretMenu* menu = _secretMenu.Get();
    // An incomplete form is ignored without a message. The environment is not checked, so with no
    // toggle on the user is added with an empty one.
    if (!name || !pass || !menu || name->text().empty() || pass->text().empty()) return;
    menu->AddNewUser(name->text(), pass->text(), SelectedEnvironment());
}

void UsersAdminTool::ClosePanel() {
    gameObject()->SetActive(false);
}

void UserAdminToolItem::SetPlayer(const std::string& name, const std::string& pass,
                                  const std::string& environment, SecretMenu* menu) {
    // The row keeps its own copies because the delete click comes long after this call, and the
    // menu finds the user by name and password together.
    m_name = name;
    m_pass = pass;
    m_environment = environment;
    _secretMenu = menu;
    if (Engine::Text* shown = Name.Get()) shown->SetText(name);
    if (Engine::Text* shown = Environment.Get()) shown->SetText(environment);
    // The same mask for every password, so that not even its length shows.
    if (Engine::Text* shown = Pass.Get()) shown->SetText("********");
    if (Engine::Button* remove = _delete.Get()) {
        remove->onClick.Clear();
        remove->onClick.Add([this] {
            if (SecretMenu* owner = _secretMenu.Get()) owner->DeleteUser(m_name, m_pass);
        });
    }
}

}  // namespace VEDErire

#endif
