#pragma once

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/RewardRecords.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

// "Buy Prize": the chosen prize with its price. Checks the account e-mail and the shop balance,
// then buys the prize at once and leads to the wallet with its deposit offer, or hands a physical
// product over to the shipping form.
class BuyPopup : public PopUp {
public:
    using BalanceAction = std::function<void(double)>;
    using IndexAction = std::function<void(int)>;
    using Action = std::function<void()>;

    static constexpr const char* PRODUCT = "product";

    Engine::Ref<Engine::Button> _buyButtonBuyPanel;
    Engine::Ref<Engine::Image> _imageBuyPanel;
    Engine::Ref<Engine::Text> _productNameBuyPanel;
    Engine::Ref<Engine::Text> _productDescriptionBuyPanel;
    Engine::Ref<Engine::Text> _productPriceBuyPanel;

    static Engine::Template PlaceholderTemplate();

    // The popup takes its data only through InitData and has no texts of its own.
    void Populate(const std::vector<std::any>&) override {}
    void Localize() override {}
    void ClearListeners() override;
    void GoBack() override { ClosedPopUp(); }

    void InitData(int prizeIndex, const Prize& prize, double totalSpins, const Engine::Sprite* prizeSprite,
                  BalanceAction updateFakeBalanceAction, Action offerRedeemed, IndexAction offerToRedeem,
                  Action showNotEnoughPopup);
    void Buy();
    void ClosedPopUp();
    // The answer of a direct purchase; handled by the closed popup.
    void SendedBuyPrize(const std::optional<ResponseBuyData>& reply);
    void CloseOffer();

    const Prize& ShownPrize() const { return _prize; }
    double TotalSpins() const { return _totalSpins; }

private:
    Prize _prize;
    int _prizeIndex = 0;
    double _totalSpins = 0;
    IndexAction _offerToRedeem;
    Action _offerRedeemed;
    Action _showNotEnoughPopup;
    BalanceAction _totalFakeBalanceUpdated;
};

// "Personal Info Prize": the shipping form of a physical prize; sending it carries out the purchase.
// Opened with [prize id (string), balance-updated action (std::function<void(double)>)].
class PersonalInfoPrizePopup : public PopUp {
public:
    enum Field { NAME, SURNAME, ADDRESS, POSTAL_CODE, CITY, COUNTRY, PHONE, EMAIL, FIELD_COUNT };

    static constexpr const char* REQUIRED_MARK = "<b><color=red> *";
    static constexpr const char* PHONE_PLACEHOLDER = "(+000)-(000-000-000)";
    static constexpr const char* PLACEHOLDER_KEY = "#POP_PERSONAL_INFO_DESC_PLACEHOLDER";
    // Title keys in field order.
    static constexpr std::array<const char*, FIELD_COUNT> TITLE_KEYS = {
        "#NAME", "#SURNAME", "#WITHDRAW_ADRESS",         "#WITHDRAW_POSTAL_CODE",
        "#CITY", "#COUNTRY", "#POP_PERSONAL_INFO_PHONE", "#EMAIL"};

    Engine::Ref<Engine::Text> _header;
    std::array<Engine::Ref<Engine::Text>, FIELD_COUNT> _titles;
    std::array<Engine::Ref<Engine::Text>, FIELD_COUNT> _placeholders;
    std::array<Engine::Ref<Engine::InputField>, FIELD_COUNT> _fields;
    Engine::Ref<Engine::Button> _updateButton;
    Engine::Ref<Engine::Text> _updateButtonText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Text> _errorText;
    std::optional<Engine::Sprite> _disableButtonSprite;
    std::optional<Engine::Sprite> _enableButtonSprite;

    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void GoToUpdate();
    void SendedBuyPrize(const std::optional<ResponseBuyData>& reply);

    // Whether the text passes the form's e-mail check (untrimmed).
    static bool IsValidEmail(const std::string& text);
    // The stored shipping texts travel form-escaped; the form shows them plain.
    static std::string PercentDecode(const std::string& text);

    const std::string& ProductId() const { return _productID; }
    bool SendEnabled() const;

private:
    void ResetFields();
    void CheckPlaceholders(const std::string& = {});
    bool CheckRequiredFields();
    void SetSendButton(bool enabled);
    void StopListening();
    std::string FieldText(Field field) const;
    std::string Text(const std::string& key, bool upper) const;

    std::vector<Engine::Ref<Engine::InputField>> _inputFields;
    std::string _productID;
    std::function<void(double)> _updatedFakeBalance;
    UnSubscribeListener m_unSubscribeForm;
};

// "Bonus Cash Prize": an alert saying the bonus cash was redeemed.
class BonusCashPrizePopup : public AlertPopup {
public:
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void Localize() override;
};

}  // namespace VEDErire
