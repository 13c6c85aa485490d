#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace VEDErire {

class PayMethodButton;

// The wallet popup's row of payment-method buttons: only the methods the server offers are shown,
// the first of them is selected, and every selection is reported to the popup.
class PayButtonsGroup : public Engine::Behaviour {
public:
    enum class PayMethodType { PayPal = 0, Card = 1, ApplePay = 2, GooglePay = 3 };

    // The method's name as the server spells it; empty for any other value.
    static std::string MethodName(PayMethodType type);

    void SetPayMethodAction(std::function<void(PayMethodType)> action);
    // Shows the buttons whose method the names list (letter case aside) and selects the first of
    // them. Only the first call in the life of the group acts.
    void ConfigurePayMethodsAvailable(const std::vector<std::string>& names);
    void SelectPayMethod(PayMethodType type);
    std::string GetSelectedPayMethod() const;
    void SetButtonsInteractable(bool interactable);
    bool IsApplePayAvailable() const;

    bool IsConfigured() const { return _isPayMethodsConfigured; }
    PayMethodType Selected() const { return _paymentMethodSelected; }

    std::vector<Engine::Ref<PayMethodButton>> _payMethodButtons;

    // One labelled button per method, in this order: PayPal, card, Apple Pay, Google Pay.
    static Engine::Template PlaceholderTemplate();

private:
    bool _isPayMethodsConfigured = false;
    PayMethodType _paymentMethodSelected = PayMethodType::PayPal;
    std::function<void(PayMethodType)> _selectedPayMethodAction;
};

// One button of the row.
class PayMethodButton : public Engine::Behaviour {
public:
    using PayMethodType = PayButtonsGroup::PayMethodType;

    PayMethodType payMethodType() const { return _payMethodType; }
    // Binds the tap to onClick(its type), shown deselected.
    void Initialize(std::function<void(PayMethodType)> onClick);
    void SetSelected(bool isSelected);
    void SetInteractable(bool interactable);
    bool IsSelected() const { return m_selected; }

    PayMethodType _payMethodType = PayMethodType::PayPal;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::GameObject> _iconImageDeselected;
    Engine::Ref<Engine::GameObject> _iconImageSelected;
    Engine::Sprite _backgroundSpriteDeselected;
    Engine::Sprite _backgroundSpriteSelected;

private:
    bool m_selected = false;
};

}  // namespace VEDErire
