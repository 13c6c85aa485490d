#pragma once

#include <functional>
#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace QNU::ScreenShapes {

inline const Engine::Color SHADE{0.02f, 0.03f, 0.08f, 0.7f};
inline const Engine::Color PANEL{0.13f, 0.16f, 0.3f, 1};
inline const Engine::Color BUTTON{0.98f, 0.78f, 0.25f, 1};
inline const Engine::Color INK{0.1f, 0.1f, 0.15f, 1};
inline const Engine::Color WHITE{1, 1, 1, 1};

// A label in white, centred, of this size and font.
inline Engine::Text* Words(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                           Engine::Vector2 at, int font, const std::string& text) {
    Engine::Text* label = VEDErire::WidgetBuild::Label(name, parent, size, at);
    label->SetFontSize(font);
    label->SetColor(WHITE);
    label->SetText(text);
    return label;
}

// A screen: a shade over everything (it takes the touches beneath) and a panel with its title.
inline Engine::GameObject* Screen(const std::string& name, Engine::Vector2 panelSize,
                                  const std::string& title, Engine::Text** titleText = nullptr,
                                  Engine::Transform** panelOut = nullptr) {
    Engine::GameObject* root = VEDErire::WidgetBuild::Element(name, nullptr, {1920, 1080});
    // Closed until opened: its components wake when it first shows.
    root->SetActive(false);
    VEDErire::WidgetBuild::Stretch(root);
    root->AddComponent<Engine::Image>()->SetColor(SHADE);
    Engine::Image* panel = VEDErire::WidgetBuild::Picture("Panel", root->transform(), panelSize);
    panel->SetColor(PANEL);
    Engine::Text* heading =
        Words("Title", panel->transform(), {panelSize.x - 80, 90}, {0, panelSize.y / 2 - 70}, 52, title);
    if (titleText) *titleText = heading;
    if (panelOut) *panelOut = panel->transform();
    return root;
}

// A button with its caption, calling the action when pressed.
inline Engine::Button* Press(const std::string& name, Engine::Transform* parent, const std::string& caption,
                             Engine::Vector2 at, std::function<void()> action = nullptr,
                             Engine::Vector2 size = {380, 96}, Engine::Text** captionOut = nullptr) {
    Engine::Text* label = nullptr;
    Engine::Button* button = VEDErire::WidgetBuild::TextButton(name, parent, size, at, &label);
    if (auto* image = button->gameObject()->GetComponent<Engine::Image>()) image->SetColor(BUTTON);
    label->SetText(caption);
    label->SetFontSize(40);
    label->SetColor(INK);
    if (captionOut) *captionOut = label;
    if (action) button->onClick.Add(std::move(action));
    return button;
}

}  // namespace QNU::ScreenShapes
