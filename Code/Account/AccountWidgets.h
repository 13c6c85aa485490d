#pragma once

#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Native/NativeEditBox.h"
#include "Engine/UI/InputField.h"

namespace VEDErire::AccountWidgets {

// The look the account screens share while their art is missing.
inline constexpr Engine::Color BACKGROUND{0.1f, 0.13f, 0.22f, 1};
inline constexpr Engine::Color FIELD{0.92f, 0.93f, 0.96f, 1};
inline constexpr Engine::Color FIELD_TEXT{0.1f, 0.1f, 0.15f, 1};
inline constexpr Engine::Color HINT{0.5f, 0.52f, 0.6f, 1};
inline constexpr Engine::Color PRIMARY{0.2f, 0.55f, 0.95f, 1};
inline constexpr Engine::Color SECONDARY{0.3f, 0.34f, 0.46f, 1};
inline constexpr Engine::Color GOOGLE{0.86f, 0.27f, 0.22f, 1};
inline constexpr Engine::Color APPLE{0.05f, 0.05f, 0.05f, 1};

// A white label in that size, with a placeholder text until filled.
inline Engine::Text* WhiteText(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                               Engine::Vector2 at, int fontSize, const std::string& placeholder) {
    Engine::Text* text = WidgetBuild::Label(name, parent, size, at);
    text->SetFontSize(fontSize);
    text->SetColor(Engine::Color::White());
    text->SetText(placeholder);
    return text;
}

// A button of one colour with its white caption.
inline Engine::Button* FilledButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                    Engine::Vector2 at, Engine::Color color, const std::string& caption,
                                    Engine::Text** label = nullptr) {
    return WidgetBuild::LabelledButton(name, parent, size, at, color, caption, 44, Engine::Color::White(),
                                       label);
}

// A one-line field typed through the platform's edit box; a hint shows while it is empty, unless
// none is given.
inline Engine::InputField* TextField(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                     Engine::Vector2 at, const std::string& hint,
                                     Engine::Text** typedText = nullptr) {
    Engine::Image* box = WidgetBuild::Picture(name, parent, size, at);
    box->SetColor(FIELD);
    auto* field = box->gameObject()->AddComponent<Engine::InputField>();
    field->SetTargetGraphic(box);
    field->SetLineType(Engine::InputField::LineType::SingleLine);
    const Engine::Vector2 inner{size.x - 40, size.y - 20};
    Engine::Text* typed = WidgetBuild::Label("Text", box->transform(), inner);
    typed->SetFontSize(44);
    typed->SetColor(FIELD_TEXT);
    field->SetTextComponent(typed);
    if (!hint.empty()) {
        Engine::Text* shown = WidgetBuild::Label("Placeholder", box->transform(), inner);
        shown->SetFontSize(40);
        shown->SetColor(HINT);
        shown->SetText(hint);
        field->SetPlaceholder(shown);
    }
    box->gameObject()->AddComponent<Engine::NativeEditBox>();
    if (typedText) *typedText = typed;
    return field;
}

}  // namespace VEDErire::AccountWidgets
