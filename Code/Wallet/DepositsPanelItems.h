#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

// One deposit preset tile: its amount alone, or its amount beside its bonus cash.
class DepositItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_depositButton;
    Engine::Ref<Engine::Image> m_bonusBackground;
    Engine::Ref<Engine::Text> m_depositText;
    Engine::Ref<Engine::Text> m_depositFullText;
    // Optional: not every tile has a bonus amount of its own.
    Engine::Ref<Engine::Text> m_bonusDepositAmountText;
    Engine::Ref<Engine::Text> m_bonusDepositText;

    Engine::Button* DepositButton() const { return m_depositButton.Get(); }
    Engine::Image* BonusBackground() const { return m_bonusBackground.Get(); }
    Engine::Text* DepositText() const { return m_depositText.Get(); }
    Engine::Text* DepositFullText() const { return m_depositFullText.Get(); }
    Engine::Text* BonusDepositAmountText() const { return m_bonusDepositAmountText.Get(); }
    Engine::Text* BonusDepositText() const { return m_bonusDepositText.Get(); }

    // With useBonus the amount beside the bonus, the bonus amount, its label and background show
    // and the amount alone hides; without it the opposite.
    void Configurate(const std::string& depositAmountText, const std::string& bonusDepositAmountText,
                     const std::string& bonusDepositText, bool useBonus);
};

// The free amount: a field, its limit message and its confirm button, with a bonus-cash panel.
class FreeDepositItem : public Engine::Behaviour {
public:
    // Where the text area stands with and without the bonus-cash panel.
    struct TextAreaLayout {
        Engine::Vector2 anchoredPosition;
        Engine::Vector2 sizeDelta;
    };

    Engine::Ref<Engine::InputField> m_depositInputField;
    Engine::Ref<Engine::Text> m_placeHolderinputFieldText;
    Engine::Ref<Engine::Text> m_errorText;
    Engine::Ref<Engine::Button> m_confirmDepositButton;
    Engine::Ref<Engine::GameObject> m_bonusCashPanel;
    Engine::Ref<Engine::Text> m_bonusCashAmountText;
    Engine::Ref<Engine::Text> m_bonusCashMessageText;
    Engine::Ref<Engine::RectTransform> m_textArea;
    TextAreaLayout m_layoutWithBonus;
    TextAreaLayout m_layoutWithoutBonus;

    Engine::InputField* DepositInputField() const { return m_depositInputField.Get(); }
    Engine::Text* PlaceHolderinputFieldText() const { return m_placeHolderinputFieldText.Get(); }
    Engine::Text* ErrorText() const { return m_errorText.Get(); }
    Engine::Button* ConfirmDepositButton() const { return m_confirmDepositButton.Get(); }

    // An empty message hides the bonus-cash panel and gives the text area its layout without it.
    void ActivateBonusCashPanel(const std::string& bonusCashAmount, const std::string& bonusCashMessage);
};

}  // namespace VEDErire
