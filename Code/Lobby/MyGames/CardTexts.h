#pragma once

// Small steps the my-games cards and sections share: localized words, texts and amounts.

#include <cmath>
#include <string>
#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Text.h"

namespace VEDErire::CardTexts {

// The localized text of a key, upper-cased when asked; the empty text without a localization.
std::string Localized(const std::string& key, bool toUpper);
// The text in upper case, as the localization upper-cases its texts.
std::string Upper(std::string_view text);
// The amount in the currency, as the lobby writes amounts on cards.
void WriteAmount(Engine::Text* label, float amount, std::string_view currency);
// The amount rounded to what the automatic decimals show: two decimals with a fraction, else whole.
float RoundedAsShown(float amount);

inline void Set(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* label = text.Get()) label->SetText(value);
}

template <class T>
void Show(const Engine::Ref<T>& target, bool show) {
    if (T* t = target.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            t->SetActive(show);
        else
            t->gameObject()->SetActive(show);
    }
}

}  // namespace VEDErire::CardTexts
