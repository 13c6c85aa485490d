/*
 * Runs the lobby side menus' switches, coming-soon label and button wiring. A change of the toggle
 * reaches SwitchValue, which moves the animation and then calls the registered action. A menu's
 * Init fills its texts, rebinds its listeners and subscribes to the event that later clears them.
 * The caption, binding and visibility helpers skip a null entry, so a panel may lack some of its
 * parts.
 */
#include "Code/UI/SideMenus/SideMenuWidgets.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {

void SideMenuSwitch::SetToggle(Engine::Toggle* t) {
    // The old toggle is detached first, or it would go on driving this switch. A null t only
    // detaches.
    if (Engine::Toggle* old = toggle.Get()) old->onValueChanged.Remove(this, &SideMenuSwitch::SwitchValue);
    toggle = t;
    if (!t) return;
    t->onValueChanged.Remove(this, &SideMenuSwitch::SwitchValue);
    t->onValueChanged.Add(this, &SideMenuSwitch::SwitchValue);
}

void SideMenuSwitch::OnDestroy() {
    if (Engine::Toggle* t = toggle.Get()) t->onValueChanged.Remove(this, &SideMenuSwitch::SwitchValue);
}

void SideMenuSwitch::SwitchValue(bool isOn) {
    // The animation goes first, so an action that refuses the change with SetSwitchValue(false,
    // true) has the last word on what is shown.
    SetAnimation(isOn);
    if (onValueChanged) onValueChanged(isOn);
}

void SideMenuSwitch::SetSwitchValue(bool isOn, bool forceSwitch) {
    Engine::Toggle* t = toggle.Get();
    if (forceSwitch) {
        if (t) t->SetIsOnWithoutNotify(isOn);
        SetAnimation(isOn);
        return;
    }
    if (t) t->SetIsOn(isOn);
}

void SideMenuSwitch::SetAnimation(bool isOn) {
    if (Engine::Animator* animator = _switchAnim.Get()) animator->SetBool(TOGGLE_BOOL, isOn);
}

bool SideMenuSwitch::Value() const {
    Engine::Toggle* t = toggle.Get();
    return t && t->isOn();
}

void ComingSoonPanel::OnEnable() {
    Engine::Text* text = label ? label.Get() : GetComponentInChildren<Engine::Text>(true);
    ZUVManager* app = ZUVManager::Instance();
    // With no app manager or localization manager, the label keeps the text it has.
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    if (text && texts) text->SetText(texts->GetLocalizedText("#COMING_SOON", false));
}

void LobbySideMenu::Init() {
    SideMenu::Init();
    Localize();
    // Clearing before adding keeps a repeated Init from binding the entries twice.
    ClearListeners();
    AddListeners();
    m_menuUnSubscribe.Listen([this] { MenuUnSubscribe(); });
}

void LobbySideMenu::Close() {
    if (sideMenuManager) sideMenuManager->HideView(true);
}

void LobbySideMenu::OnDestroy() {
    // The subscription's callback captures this, so it must stop before the menu is gone.
    m_menuUnSubscribe.Stop();
    SideMenu::OnDestroy();
}

void LobbySideMenu::MenuUnSubscribe() {
    m_menuUnSubscribe.Stop();
    ClearListeners();
}

std::string LobbySideMenu::Localized(const std::string& key, bool upper) const {
    LocalizationManager* texts = localizationManager;
    // The menu's own manager is preferred, then the app's. With neither, the result is an empty
    // string.
    if (!texts)
        if (ZUVManager* app = ZUVManager::Instance()) texts = app->GetLocalizationManager();
    return texts ? texts->GetLocalizedText(key, upper) : std::string();
}

void LobbySideMenu::SetCaption(SideMenuButton* entry, const std::string& text) {
    if (entry) SetCaption(entry->buttonText.Get(), text);
}

void LobbySideMenu::SetCaption(Engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void LobbySideMenu::Bind(SideMenuButton* entry, std::function<void()> action) {
    Engine::Button* button = entry ? entry->button.Get() : nullptr;
    if (!button) return;
    // Clear drops every listener on the button, including ones added outside Bind.
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

void LobbySideMenu::Unbind(SideMenuButton* entry) {
    if (Engine::Button* button = entry ? entry->button.Get() : nullptr) button->onClick.Clear();
}

void LobbySideMenu::Show(SideMenuButton* entry, bool shown) {
    if (entry) entry->gameObject()->SetActive(shown);
}

}  // namespace VEDErire
