/*
 * Runs a row of payment buttons in which one method at a time is selected.
 * ConfigurePayMethodsAvailable matches the offered names against each button's type, hides the
 * rest and selects the first match. From then on a tap goes from the button's listener to the
 * group's SelectPayMethod, which stores the type, reports it through the action and repaints each
 * button. The action should be set before configuring, or the first automatic selection goes
 * unreported.
 */
#include "Code/Wallet/PayButtonsGroup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

std::string Upper(std::string text) {
    // toupper is undefined for negative values, which a plain char can have, so the character is
    // taken as unsigned. Only comparison uses the result.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// These spellings serve twice: they are matched against the offered names and returned by
// GetSelectedPayMethod. Changing one affects both.
std::string PayButtonsGroup::MethodName(PayMethodType type) {
    switch (type) {
        case PayMethodType::PayPal:
            return "paypalaccount";
        case PayMethodType::Card:
            return "creditcard";
        case PayMethodType::ApplePay:
            return "applepaycard";
        case PayMethodType::GooglePay:
            return "googlepaycard";
    }
    // Reached only by a value outside the four enumerators, for instance one cast from a number.
    return {};
}

void PayButtonsGroup::SetPayMethodAction(std::function<void(PayMethodType)> action) {
    _selectedPayMethodAction = std::move(action);
}

void PayButtonsGroup::ConfigurePayMethodsAvailable(const std::vector<std::string>& names) {
    // Later calls return here, so a refreshed list neither changes the row nor overrides the
    // player's choice.
    if (_isPayMethodsConfigured) return;
    std::vector<std::string> offered;
    for (const std::string& name : names) offered.push_back(Upper(name));
    bool first = true;
    for (const Engine::Ref<PayMethodButton>& ref : _payMethodButtons) {
        PayMethodButton* button = ref.Get();
        if (!button) continue;
        const std::string name = Upper(MethodName(button->payMethodType()));
        // Both sides are in upper case: "CreditCard" and "creditcard" both become "CREDITCARD" and
        // match.
        const bool shown = std::find(offered.begin(), offered.end(), name) != offered.end();
        button->gameObject()->SetActive(shown);
        if (!shown) continue;
        // Initialize also marks the button deselected, so it has to come before SelectPayMethod.
        button->Initialize([this](PayMethodType type) { SelectPayMethod(type); });
        // First means the order of the row, not of the names: for "creditcard", "paypalaccount" in
        // a row that starts with PayPal, PayPal is selected. With no match the stored type keeps
        // its earlier value.
        if (first) {
            first = false;
            SelectPayMethod(button->payMethodType());
        }
    }
    _isPayMethodsConfigured = true;
}

void PayButtonsGroup::SelectPayMethod(PayMethodType type) {
    _paymentMethodSelected = type;
    // The action may be replaced while it runs: it is taken first.
    std::function<void(PayMethodType)> action = _selectedPayMethodAction;
    for (const Engine::Ref<PayMethodButton>& ref : _payMethodButtons) {
        PayMethodButton* button = ref.Get();
        if (!button) continue;
        const bool selected = button->payMethodType() == type;
        // Runs once for each button of the chosen type, before that button is repainted; without
        // such a button the type is stored but not reported.
        if (selected && action) action(type);
        button->SetSelected(selected);
    }
}

std::string PayButtonsGroup::GetSelectedPayMethod() const {
    return MethodName(_paymentMethodSelected);
}

void PayButtonsGroup::SetButtonsInteractable(bool interactable) {
    for (const Engine::Ref<PayMethodButton>& ref : _payMethodButtons)
        if (PayMethodButton* button = ref.Get()) button->SetInteractable(interactable);
}

bool PayButtonsGroup::IsApplePayAvailable() const {
    for (const Engine::Ref<PayMethodButton>& ref : _payMethodButtons)
        if (PayMethodButton* button = ref.Get(); button &&
                                                 button->payMethodType() == PayMethodType::ApplePay &&
                                                 button->gameObject()->activeSelf())
            return true;
    return false;
}

void PayMethodButton::Initialize(std::function<void(PayMethodType)> onClick) {
    if (Engine::Button* button = _button.Get()) {
        button->onClick.Clear();
        const PayMethodType type = _payMethodType;
        // The type is copied at binding; a later change of _payMethodType needs another Initialize
        // to reach the tap.
        button->onClick.Add([onClick = std::move(onClick), type] {
            if (onClick) onClick(type);
        });
    }
    SetSelected(false);
}

void PayMethodButton::SetSelected(bool isSelected) {
    // The flag is kept apart from the pictures, so IsSelected answers even when images are not
    // wired.
    m_selected = isSelected;
    if (Engine::Image* background = _backgroundImage.Get())
        background->SetSprite(isSelected ? _backgroundSpriteSelected : _backgroundSpriteDeselected);
    // The two icons are separate objects of which one is active at a time.
    if (Engine::GameObject* icon = _iconImageDeselected.Get()) icon->SetActive(!isSelected);
    if (Engine::GameObject* icon = _iconImageSelected.Get()) icon->SetActive(isSelected);
}

void PayMethodButton::SetInteractable(bool interactable) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(interactable);
}

Engine::Template PayButtonsGroup::PlaceholderTemplate() {
    return Engine::Template(
        "PayButtonsGroup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            auto* group = root.AddComponent<PayButtonsGroup>();
            auto* row = root.AddComponent<Engine::HorizontalLayoutGroup>();
            row->SetSpacing(16);
            row->SetChildForceExpandWidth(false);
            struct Method {
                PayMethodType type;
                const char* label;
            };
            for (const Method& m :
                 {Method{PayMethodType::PayPal, "PAYPAL"}, Method{PayMethodType::Card, "CARD"},
                  Method{PayMethodType::ApplePay, "APPLE PAY"},
                  Method{PayMethodType::GooglePay, "GOOGLE PAY"}}) {
                Engine::Text* caption = nullptr;
                Engine::Button* button =
                    TextButton(std::string("Method") + m.label, root.transform(), {190, 110}, {}, &caption);
                caption->SetText(m.label);
                caption->SetFontSize(26);
                button->gameObject()->AddComponent<Engine::LayoutElement>()->SetPreferredWidth(190);
                auto* item = button->gameObject()->AddComponent<PayMethodButton>();
                item->_payMethodType = m.type;
                item->_button = button;
                // The button's own image doubles as the background that SetSelected repaints.
                item->_backgroundImage = button->gameObject()->GetComponent<Engine::Image>();
                // No art yet: the icons tell the selection apart.
                Engine::Image* off = Picture("IconDeselected", button->transform(), {40, 40}, {-70, 30});
                off->SetColor({0.6f, 0.6f, 0.6f, 1});
                Engine::Image* on = Picture("IconSelected", button->transform(), {40, 40}, {-70, 30});
                on->SetColor({0.2f, 0.8f, 0.3f, 1});
                item->_iconImageDeselected = off->gameObject();
                item->_iconImageSelected = on->gameObject();
                // Hidden until the server's methods are known.
                button->gameObject()->SetActive(false);
                // The push order is the row order, and so decides which offered method is selected
                // first.
                group->_payMethodButtons.push_back(item);
            }
        },
        true);
}

}  // namespace VEDErire
