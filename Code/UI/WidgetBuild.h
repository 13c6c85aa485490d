#pragma once

#include <optional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire::WidgetBuild {

// The small pieces the widgets' templates are made of; the art is left to plain named images.

inline Engine::GameObject* Element(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                   Engine::Vector2 position = {}) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    if (auto* rt = dynamic_cast<Engine::RectTransform*>(go->transform())) {
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
    }
    return go;
}

inline Engine::Text* Label(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                           Engine::Vector2 position = {}) {
    auto* text = Element(name, parent, size, position)->AddComponent<Engine::Text>();
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

inline Engine::Image* Picture(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                              Engine::Vector2 position = {}) {
    return Element(name, parent, size, position)->AddComponent<Engine::Image>();
}

// A button with an image and a centred label named "Label".
inline Engine::Button* TextButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                  Engine::Vector2 position, Engine::Text** label = nullptr) {
    Engine::GameObject* go = Element(name, parent, size, position);
    auto* image = go->AddComponent<Engine::Image>();
    auto* button = go->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    Engine::Text* text = Label("Label", go->transform(), size);
    if (label) *label = text;
    return button;
}

// The element's rectangle; none for an element that is not a UI element.
inline Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
}

// Covers its parent exactly.
inline void Stretch(Engine::GameObject* go) {
    if (Engine::RectTransform* rect = RectOf(go)) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

// A label that shrinks its text to fit, down to minSize, with a placeholder text until filled.
inline Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                             Engine::Vector2 position, int fontSize, const std::string& placeholder,
                             Engine::Color color, int minSize) {
    Engine::Text* text = Label(name, parent, size, position);
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetText(placeholder);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(minSize);
    text->SetResizeTextMaxSize(fontSize);
    return text;
}

// A game's name across a square entry of that side, on one line, as large as it fits.
inline Engine::Text* GameCaption(Engine::GameObject& entry, float side) {
    Engine::Text* text =
        Caption("Name", entry.transform(), {side - 8, side / 2}, {}, 40, "", {0.1f, 0.12f, 0.2f, 1}, 28);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    return text;
}

// A best-fit label that shrinks down to half its size, with a placeholder text until filled.
inline Engine::Text* FitLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                              Engine::Vector2 position, int fontSize, const std::string& placeholder = "",
                              Engine::Color color = {1, 1, 1, 1}) {
    return Caption(name, parent, size, position, fontSize, placeholder, color, fontSize / 2);
}

// A plain rectangle of one colour.
inline Engine::GameObject* TintedBox(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                     Engine::Vector2 position, Engine::Color color) {
    Engine::Image* image = Picture(name, parent, size, position);
    image->SetColor(color);
    return image->gameObject();
}

// A button of one colour with its label; the label keeps the default text colour unless one is given.
inline Engine::Button* LabelledButton(const std::string& name, Engine::Transform* parent,
                                      Engine::Vector2 size, Engine::Vector2 position, Engine::Color color,
                                      const std::string& label, int fontSize,
                                      std::optional<Engine::Color> textColor,
                                      Engine::Text** caption = nullptr) {
    Engine::Text* text = nullptr;
    Engine::Button* button = TextButton(name, parent, size, position, &text);
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(color);
    text->SetText(label);
    text->SetFontSize(fontSize);
    if (textColor) text->SetColor(*textColor);
    if (caption) *caption = text;
    return button;
}

}  // namespace VEDErire::WidgetBuild
